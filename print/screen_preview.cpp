// The screen preview: a run to the screen keeps the pages it prints, and
// the operator reads them afterwards as with a pager, forward and back, by
// page number and by searching; the prompt line says where the view is.
#include <algorithm>
#include <string>

#include "core/console/console.h"
#include "print/preview_pager.h"
#include "print/print_output.h"
#include "print/print_state.h"

namespace {

constexpr int kPromptRow = 23;
constexpr int kHalfScreen = kPreviewRows / 2;
constexpr int kSearchWidth = 40;

const char kKeys[] = "  SP=NEXT B=BACK G=PAGE /=FIND Q=QUIT";

int Upper(int c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// Shows `prompt` on row 23 in the message colour and reads one key.
int Ask(const char* prompt) {
  ClrLin(0, kPromptRow);
  ColMsg();
  PutAt(0, kPromptRow, prompt, 0);
  int key = Upper(GetKey());
  ColDesc();
  return key;
}

// Rows 0..22: the lines of the view, each occurrence of the search text in
// the entry colour.
void DrawView(const PagerView& v, const std::string& found) {
  const std::vector<std::string>& lines = (*v.pages)[v.page];
  for (int r = 0; r < kPreviewRows; ++r) {
    const int n = v.top + r;
    const std::string line = n < static_cast<int>(lines.size()) ? lines[n] : std::string();
    ColDesc();
    PutAt(0, r, line.c_str(), 80);
    for (int at : Occurrences(line, found)) {
      ColEnt();
      PutAt(at, r, line.substr(at, found.size()).c_str(), 0);
    }
  }
  ColDesc();
}

// "PAGE 3 OF 12, LINES 24-46 OF 62", "(END)" once nothing lies ahead, then
// the keys.
void DrawPrompt(const PagerView& v) {
  const int lines = PageLines(v, v.page);
  const int last = std::min(lines, v.top + kPreviewRows);
  std::string text =
      "PAGE " + std::to_string(v.page + 1) + " OF " + std::to_string(v.pages->size());
  if (lines > 0)
    text += ", LINES " + std::to_string(v.top + 1) + "-" + std::to_string(last) + " OF " +
            std::to_string(lines);
  if (AtEnd(v)) text += " (END)";
  text += kKeys;
  if (text.size() > 79) text.resize(79);
  ClrLin(0, kPromptRow);
  ColMsg();
  PutAt(0, kPromptRow, text.c_str(), 0);
  ColDesc();
}

// A question on row 23 answered on the same row; "" when left empty.
std::string AskLine(const char* question, int width) {
  ClrLin(0, kPromptRow);
  ColMsg();
  PutAt(0, kPromptRow, question, 0);
  ColDesc();
  std::string answer(static_cast<size_t>(width) + 1, '\0');
  KeyIn(static_cast<int>(std::string(question).size()), kPromptRow, answer.data(), width, "t");
  answer.resize(answer.find('\0'));
  return answer;
}

}  // namespace

void WriteScreenLine(const unsigned char* line, int len) {
  PrintState& p = Prt();
  // The page the interpreter started last; lines before any page go to
  // the first.
  const size_t page = p.pageCount > 0 ? static_cast<size_t>(p.pageCount - 1) : 0;
  if (p.preview.size() <= page) p.preview.resize(page + 1);
  std::string text;
  for (int k = 0; k < len; ++k) text += PrintedChar(line[k]);  // never a control byte
  p.preview[page].push_back(text);
}

bool PreviewPause() {
  PrintState& p = Prt();
  if (p.device != Device::kScreen) return true;
  for (;;) {
    int key = Ask("S,P,<SP>=NEXT PAGE, Q=QUIT:  _\b");
    if (key == ' ' || key == 'P' || key == 'S') return true;
    if (key == 'Q') {
      p.quit = true;
      return false;
    }
    Beep();
  }
}

void ShowPreview() {
  PrintState& p = Prt();
  // Pages the interpreter started without printing a line still count.
  if (p.preview.size() < static_cast<size_t>(p.pageCount)) p.preview.resize(p.pageCount);
  if (p.preview.empty()) return;
  PagerView v;
  v.pages = &p.preview;
  std::string pattern;  // the last search text
  std::string message;  // shown in place of the prompt until the next key
  bool beep = false;
  for (;;) {
    DrawView(v, v.matchPage >= 0 ? pattern : std::string());
    if (message.empty()) {
      DrawPrompt(v);
    } else {
      if (beep) Beep();
      ClrLin(0, kPromptRow);
      ColMsg();
      PutAt(0, kPromptRow, message.c_str(), 0);
      ColDesc();
      message.clear();
      beep = false;
    }
    const bool atEnd = AtEnd(v);
    int key = GetKey();
    // Every forward move at the end leaves, so paging on through the last
    // page returns to the menu.
    auto forward = [&](int lines) {
      if (atEnd) return false;
      Forward(v, lines);
      return true;
    };
    auto find = [&](bool ahead) {
      if (pattern.empty()) return;
      if (!Find(v, pattern, ahead)) {
        message = "PATTERN NOT FOUND";
        beep = true;
      }
    };
    switch (key) {
      case ' ':
      case 's':
      case 'S':
      case 'f':
      case 'F':
      case kKeyPgDn:
      case kKeyF2:
        if (!forward(kPreviewRows)) return;
        break;
      case kKeyEnter:
      case 'l':
      case 'L':
      case 'j':
      case 'J':
      case kKeyDown:
        if (!forward(1)) return;
        break;
      case 'h':
      case 'H':
      case 'd':
      case 'D':
        if (!forward(kHalfScreen)) return;
        break;
      case 'p':
      case 'P':
        if (atEnd || !GoToPage(v, v.page + 1)) return;
        break;
      case 'b':
      case 'B':
      case kKeyPgUp:
      case kKeyF1:
        if (!Back(v, kPreviewRows)) Beep();
        break;
      case 'k':
      case 'K':
      case kKeyUp:
        if (!Back(v, 1)) Beep();
        break;
      case 'u':
      case 'U':
        if (!Back(v, kHalfScreen)) Beep();
        break;
      case kKeyHome:
        GoToPage(v, 0);
        break;
      case kKeyEnd:
        GoToEnd(v);
        break;
      case 'g':
      case 'G': {
        const std::string count = std::to_string(p.preview.size());
        const std::string question = "GO TO PAGE (1-" + count + "): ";
        std::string answer = AskLine(question.c_str(), static_cast<int>(count.size()));
        if (answer.empty()) break;
        int n = 0;
        for (char c : answer) n = c >= '0' && c <= '9' && n < 100000 ? n * 10 + (c - '0') : -1;
        if (n < 1 || !GoToPage(v, n - 1)) {
          message = "NO PAGE " + answer;
          beep = true;
        }
        break;
      }
      case '/':
      case '?': {
        std::string answer = AskLine(key == '/' ? "/" : "?", kSearchWidth);
        // An empty answer searches again for the last text.
        if (!answer.empty()) pattern = answer;
        find(key == '/');
        break;
      }
      case 'n':
        find(true);
        break;
      case 'N':
        find(false);
        break;
      case 'q':
      case 'Q':
      case kKeyEscape:
      case kKeyF3:
        return;
      default:
        Beep();
    }
  }
}
