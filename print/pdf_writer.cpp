// The PDF writer on cairo's PDF surface with DejaVu Sans Mono. Each line
// is drawn run by run (form text, data) at the column where it prints, so
// the text of the PDF keeps the columns of the printed page.
//
// cairo is loaded when the first PDF is begun, not linked: with its twenty
// libraries (fonts, X11) linked in, the dynamic loader mapped and relocated
// them at every start of rtprint and txtool, most of which never write a
// PDF.
//
// The two faces (regular for form text, bold for data) are read by
// FreeType straight from their font files, once per process, and kept with
// their scaled fonts for every later PDF. Naming the face by family instead
// had cairo ask fontconfig for it on every document, and that lookup (its
// configuration and cache files, over a thousand system calls) cost most of
// a document's time. Where the files are not found, the family name is
// still used.
#include "print/pdf_writer.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>
#include <vector>

#include "core/store/options.h"
#include "print/print_output.h"
#include "print/print_state.h"

// fontconfig keeps its font cache until the process ends and never frees
// it; under LeakSanitizer that would end every program that wrote a PDF
// with a leak report and status 1.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

namespace {

constexpr double kColumn = 7.2;  // 10 characters per inch
constexpr double kLine = 12;     // 6 lines per inch
// The printed page is a frame of 80 columns and 60 lines (the longest page
// a form prints), centred on the sheet: on US Letter half an inch above
// line 0 and below line 59, and a quarter inch beside the 80 columns, out
// of the strip a laser printer cannot print. A page longer than the frame
// goes on to the next sheet.
constexpr int kFrameColumns = 80;
constexpr int kLinesPerPage = 60;
constexpr int kUnderlineColumns = 73;
const char kFont[] = "DejaVu Sans Mono";
// Where the distributions put the font files (Debian and Ubuntu, Fedora,
// Arch and openSUSE), regular face first and bold second.
const char* const kFontFiles[][2] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"},
    {"/usr/share/fonts/dejavu-sans-mono-fonts/DejaVuSansMono.ttf",
     "/usr/share/fonts/dejavu-sans-mono-fonts/DejaVuSansMono-Bold.ttf"},
    {"/usr/share/fonts/TTF/DejaVuSansMono.ttf", "/usr/share/fonts/TTF/DejaVuSansMono-Bold.ttf"},
    {"/usr/share/fonts/truetype/DejaVuSansMono.ttf",
     "/usr/share/fonts/truetype/DejaVuSansMono-Bold.ttf"},
};

// Where the printed page sits on a sheet, in points: the sheet's size and
// the top left corner of the frame.
struct PdfFrame {
  double width = 0, height = 0;
  double left = 0, top = 0;
};

PdfFrame PdfFrameOn(PdfPaper paper) {
  PdfFrame fr;
  fr.width = paper == PdfPaper::kA4 ? 595.28 : 612;  // A4 210 x 297 mm, Letter 8.5 x 11 in
  fr.height = paper == PdfPaper::kA4 ? 841.89 : 792;
  fr.left = (fr.width - kColumn * kFrameColumns) / 2;
  fr.top = (fr.height - kLine * kLinesPerPage) / 2;
  return fr;
}

// The cairo functions the writer calls, looked up in the library once.
struct Cairo {
  bool tried = false;
  bool ok = false;
// clang-format off
#define RT_CAIRO_FUNCTIONS(X) \
  X(cairo_pdf_surface_create_for_stream) \
  X(cairo_surface_status) \
  X(cairo_surface_destroy) \
  X(cairo_surface_finish) \
  X(cairo_create) \
  X(cairo_destroy) \
  X(cairo_toy_font_face_create) \
  X(cairo_set_source_rgb) \
  X(cairo_move_to) \
  X(cairo_show_glyphs) \
  X(cairo_set_line_width) \
  X(cairo_line_to) \
  X(cairo_stroke) \
  X(cairo_show_page) \
  X(cairo_scaled_font_text_to_glyphs) \
  X(cairo_glyph_free) \
  X(cairo_ft_font_face_create_for_ft_face) \
  X(cairo_font_face_status) \
  X(cairo_font_face_destroy) \
  X(cairo_scaled_font_create) \
  X(cairo_scaled_font_status) \
  X(cairo_scaled_font_text_extents) \
  X(cairo_scaled_font_destroy) \
  X(cairo_set_scaled_font) \
  X(cairo_font_options_create) \
  X(cairo_font_options_destroy) \
  X(cairo_font_options_set_hint_style) \
  X(cairo_font_options_set_hint_metrics) \
  X(cairo_matrix_init_scale) \
  X(cairo_matrix_init_identity)
// clang-format on
#define RT_FREETYPE_FUNCTIONS(X) X(FT_Init_FreeType) X(FT_New_Face)
#define RT_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  RT_CAIRO_FUNCTIONS(RT_CAIRO_POINTER)
  // FreeType comes with cairo (cairo's font backend links it).
  bool freetype = false;
  RT_FREETYPE_FUNCTIONS(RT_CAIRO_POINTER)
};

Cairo& C() {
  static Cairo c;
  if (!c.tried) {
    c.tried = true;
    void* lib = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) lib = dlopen("libcairo.so", RTLD_NOW | RTLD_LOCAL);
    if (lib != nullptr) {
      c.ok = true;
#define RT_CAIRO_LOOKUP(name)                                      \
  c.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
  c.ok = c.ok && c.name != nullptr;
      RT_CAIRO_FUNCTIONS(RT_CAIRO_LOOKUP)
      void* ft = dlopen("libfreetype.so.6", RTLD_NOW | RTLD_LOCAL);
      if (ft != nullptr) {
        const bool cairoOk = c.ok;
#define RT_FREETYPE_LOOKUP(name)                                  \
  c.name = reinterpret_cast<decltype(&::name)>(dlsym(ft, #name)); \
  c.ok = c.ok && c.name != nullptr;
        RT_FREETYPE_FUNCTIONS(RT_FREETYPE_LOOKUP)
        c.freetype = c.ok;
        c.ok = cairoOk;
      }
    }
  }
  return c;
}

// The faces of every PDF of this process, regular (0) and bold (1), at the
// size at which one character advances exactly one column, with the glyph
// of each printable character; null when no face could be made.
struct PdfFonts {
  bool tried = false;
  cairo_scaled_font_t* face[2] = {nullptr, nullptr};
  unsigned long glyph[2][128] = {};
};

// A scaled font of `face` at `size` points, unhinted as cairo's PDF surface
// draws its text; null on failure.
cairo_scaled_font_t* ScaledFont(cairo_font_face_t* face, double size) {
  Cairo& c = C();
  cairo_matrix_t font, ctm;
  c.cairo_matrix_init_scale(&font, size, size);
  c.cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* options = c.cairo_font_options_create();
  c.cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  c.cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_scaled_font_t* scaled = c.cairo_scaled_font_create(face, &font, &ctm, options);
  c.cairo_font_options_destroy(options);
  if (c.cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
    c.cairo_scaled_font_destroy(scaled);
    return nullptr;
  }
  return scaled;
}

// The two faces read from the first place that has both font files, or
// the family's faces as fontconfig finds them; null when neither works.
bool LoadFaces(cairo_font_face_t* face[2]) {
  Cairo& c = C();
  FT_Library ft = nullptr;
  if (c.freetype && c.FT_Init_FreeType(&ft) == 0) {
    for (const auto& files : kFontFiles) {
      FT_Face ftFace[2] = {nullptr, nullptr};
      if (c.FT_New_Face(ft, files[0], 0, &ftFace[0]) != 0) continue;
      if (c.FT_New_Face(ft, files[1], 0, &ftFace[1]) != 0) continue;  // kept, unused
      for (int b = 0; b < 2; ++b) face[b] = c.cairo_ft_font_face_create_for_ft_face(ftFace[b], 0);
      return true;
    }
  }
  for (int b = 0; b < 2; ++b)
    face[b] = c.cairo_toy_font_face_create(kFont, CAIRO_FONT_SLANT_NORMAL,
                                           b ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  return c.cairo_font_face_status(face[0]) == CAIRO_STATUS_SUCCESS &&
         c.cairo_font_face_status(face[1]) == CAIRO_STATUS_SUCCESS;
}

// The faces, made once. They live as long as the process, so that the
// next document uses them again.
PdfFonts& Fonts() {
  static PdfFonts f;
  if (f.tried) return f;
  f.tried = true;
  Cairo& c = C();
  cairo_font_face_t* face[2] = {nullptr, nullptr};
  if (LoadFaces(face)) {
    // The size at which ten characters span ten columns.
    double size = 12;
    if (cairo_scaled_font_t* probe = ScaledFont(face[0], 10)) {
      cairo_text_extents_t e;
      c.cairo_scaled_font_text_extents(probe, "MMMMMMMMMM", &e);
      c.cairo_scaled_font_destroy(probe);
      if (e.x_advance > 0) size = 10 * kColumn * 10 / e.x_advance;
    }
    for (int b = 0; b < 2; ++b) f.face[b] = ScaledFont(face[b], size);
  }
  // The scaled fonts hold their faces.
  for (cairo_font_face_t* ff : face)
    if (ff != nullptr) c.cairo_font_face_destroy(ff);
  for (int b = 0; b < 2; ++b) {
    char text[2] = {0, 0};
    for (int ch = 32; ch < 127 && f.face[b] != nullptr; ++ch) {
      text[0] = static_cast<char>(ch);
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      if (c.cairo_scaled_font_text_to_glyphs(f.face[b], 0, 0, text, 1, &glyphs, &count, nullptr,
                                             nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
          count == 1)
        f.glyph[b][ch] = glyphs[0].index;
      c.cairo_glyph_free(glyphs);
    }
  }
  if (f.face[0] == nullptr || f.face[1] == nullptr) {
    for (cairo_scaled_font_t*& sf : f.face) {
      if (sf != nullptr) c.cairo_scaled_font_destroy(sf);
      sf = nullptr;
    }
  }
  return f;
}

// The document in progress. A page is gathered as it is printed, its
// characters with their positions in reading order, cut where the face
// changes, and the baselines to underline; it is drawn at its end in a
// call per change of face and one for the underlines: few drawing
// operations make the page's content quick to write.
struct PdfState {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int lineOnPage = 0;
  PdfFrame frame;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<std::pair<int, size_t>> faceRuns;       // face, end of its glyphs
  std::vector<std::pair<double, double>> underlines;  // left end, baseline
};

PdfState& Pdf() {
  static PdfState state;
  return state;
}

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  FILE* f = static_cast<FILE*>(closure);
  return std::fwrite(data, 1, length, f) == length ? CAIRO_STATUS_SUCCESS
                                                   : CAIRO_STATUS_WRITE_ERROR;
}

// A byte that prints as a blank: a blank, or a control byte (as on the
// printer and the screen).
bool Blank(unsigned char byte) {
  return PrintedChar(byte) == ' ';
}

void DrawPage() {
  PdfState& s = Pdf();
  Cairo& c = C();
  size_t begin = 0;
  for (auto [face, end] : s.faceRuns) {
    c.cairo_set_scaled_font(s.cr, Fonts().face[face]);
    c.cairo_show_glyphs(s.cr, s.glyphs.data() + begin, static_cast<int>(end - begin));
    begin = end;
  }
  s.glyphs.clear();
  s.faceRuns.clear();
  if (!s.underlines.empty()) {
    c.cairo_set_line_width(s.cr, 0.5);
    for (auto [x, y] : s.underlines) {
      c.cairo_move_to(s.cr, x, y + 2);
      c.cairo_line_to(s.cr, x + kColumn * kUnderlineColumns, y + 2);
    }
    c.cairo_stroke(s.cr);
    s.underlines.clear();
  }
}

}  // namespace

PdfPaper PaperOfOptions() {
  return OptionsBlock()[kOptPaperA4] == 1 ? PdfPaper::kA4 : PdfPaper::kLetter;
}

bool PdfBegin(FILE* f, PdfPaper paper) {
  PdfState& s = Pdf();
  s = PdfState{};
  s.frame = PdfFrameOn(paper);
  if (!C().ok) return false;  // no cairo on this system: no PDF
  if (Fonts().face[0] == nullptr) return false;
  s.surface =
      C().cairo_pdf_surface_create_for_stream(WriteToFile, f, s.frame.width, s.frame.height);
  if (C().cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
    C().cairo_surface_destroy(s.surface);
    s.surface = nullptr;
    return false;
  }
  s.cr = C().cairo_create(s.surface);
  C().cairo_set_source_rgb(s.cr, 0, 0, 0);
  return true;
}

void PdfLine(const unsigned char* line, int len) {
  PdfState& s = Pdf();
  if (!s.cr) return;
  if (s.lineOnPage >= kLinesPerPage) PdfPageBreak();
  const PrintState& p = Prt();
  const bool bold = OptionsBlock()[kOptBold] == 1;
  const bool underline = !p.irsPage && OptionsBlock()[kOptUnderline] == 1 && p.lineCount % 2 == 1;
  const double baseline = s.frame.top + kLine * s.lineOnPage + kLine * 0.75;
  const double x0 = s.frame.left + kColumn * p.margin;
  const PdfFonts& fonts = Fonts();

  // Control characters print as blanks. A blank is drawn after a
  // character of its face on this line, where it costs less in the PDF
  // than a move, and left out elsewhere.
  int last = len - 1;
  while (last >= 0 && Blank(line[last])) --last;
  const size_t lineStart = s.glyphs.size();
  for (int k = 0; k <= last; ++k) {
    const int face = bold && (line[k] & 0x80) ? 1 : 0;
    const bool sameFace = !s.faceRuns.empty() && s.faceRuns.back().first == face;
    if (Blank(line[k]) && !(sameFace && s.glyphs.size() > lineStart)) continue;
    if (!sameFace) s.faceRuns.emplace_back(face, 0);
    const unsigned char c = Blank(line[k]) ? ' ' : line[k] & 0x7F;
    s.glyphs.push_back({fonts.glyph[face][c], x0 + kColumn * k, baseline});
    s.faceRuns.back().second = s.glyphs.size();
  }
  if (underline) s.underlines.emplace_back(x0, baseline);
  ++s.lineOnPage;
}

void PdfPageBreak() {
  PdfState& s = Pdf();
  if (!s.cr || s.lineOnPage == 0) return;
  DrawPage();
  C().cairo_show_page(s.cr);
  s.lineOnPage = 0;
}

void PdfEnd() {
  PdfState& s = Pdf();
  if (!s.cr) return;
  PdfPageBreak();
  C().cairo_destroy(s.cr);
  C().cairo_surface_finish(s.surface);
  C().cairo_surface_destroy(s.surface);
  s = PdfState{};
}
