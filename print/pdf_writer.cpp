// The PDF writer on cairo's PDF surface with DejaVu Sans Mono. Each line
// is drawn run by run (form text, data) at the column where it prints, so
// the text of the PDF keeps the columns of the printed page.
//
// cairo is loaded when the first PDF is begun, not linked: with its twenty
// libraries (fonts, X11) linked in, the dynamic loader mapped and relocated
// them at every start of rtprint and txtool, most of which never write a
// PDF.
#include "print/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>

#include <string>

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
#define RT_CAIRO_FUNCTIONS(X)                                                                   \
  X(cairo_pdf_surface_create_for_stream) X(cairo_surface_status) X(cairo_surface_destroy)       \
  X(cairo_surface_finish) X(cairo_create) X(cairo_destroy) X(cairo_select_font_face)            \
  X(cairo_set_font_size) X(cairo_text_extents) X(cairo_set_source_rgb) X(cairo_move_to)         \
  X(cairo_show_text) X(cairo_set_line_width) X(cairo_line_to) X(cairo_stroke) X(cairo_show_page)
#define RT_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  RT_CAIRO_FUNCTIONS(RT_CAIRO_POINTER)
};

Cairo& C() {
  static Cairo c;
  if (!c.tried) {
    c.tried = true;
    void* lib = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) lib = dlopen("libcairo.so", RTLD_NOW | RTLD_LOCAL);
    if (lib != nullptr) {
      c.ok = true;
#define RT_CAIRO_LOOKUP(name)                                          \
  c.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
  c.ok = c.ok && c.name != nullptr;
      RT_CAIRO_FUNCTIONS(RT_CAIRO_LOOKUP)
    }
  }
  return c;
}

struct PdfState {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int lineOnPage = 0;
  double fontSize = 12;
  PdfFrame frame;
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

void SelectFace(bool bold) {
  PdfState& s = Pdf();
  C().cairo_select_font_face(s.cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  C().cairo_set_font_size(s.cr, s.fontSize);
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
  s.surface =
      C().cairo_pdf_surface_create_for_stream(WriteToFile, f, s.frame.width, s.frame.height);
  if (C().cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
    C().cairo_surface_destroy(s.surface);
    s.surface = nullptr;
    return false;
  }
  s.cr = C().cairo_create(s.surface);
  // The size at which one character advances exactly one column.
  C().cairo_select_font_face(s.cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  C().cairo_set_font_size(s.cr, 10);
  cairo_text_extents_t e;
  C().cairo_text_extents(s.cr, "MMMMMMMMMM", &e);
  if (e.x_advance > 0) s.fontSize = 10 * kColumn * 10 / e.x_advance;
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

  for (int k = 0; k < len;) {
    bool data = line[k] & 0x80;
    int end = k;
    std::string run;
    while (end < len && static_cast<bool>(line[end] & 0x80) == data) {
      run += PrintedChar(line[end]);
      ++end;
    }
    if (run.find_first_not_of(' ') != std::string::npos) {
      SelectFace(data && bold);
      C().cairo_move_to(s.cr, x0 + kColumn * k, baseline);
      C().cairo_show_text(s.cr, run.c_str());
    }
    k = end;
  }
  if (underline) {
    C().cairo_set_line_width(s.cr, 0.5);
    C().cairo_move_to(s.cr, x0, baseline + 2);
    C().cairo_line_to(s.cr, x0 + kColumn * kUnderlineColumns, baseline + 2);
    C().cairo_stroke(s.cr);
  }
  ++s.lineOnPage;
}

void PdfPageBreak() {
  PdfState& s = Pdf();
  if (!s.cr || s.lineOnPage == 0) return;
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
