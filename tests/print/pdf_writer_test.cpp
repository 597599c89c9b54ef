// The PDF writer: form text in the regular face and data in the bold one
// as the options ask, each character in its column and a line read in its
// order, and the faces kept for the next document of the same process.
#include "print/pdf_writer.h"

#include <string>

#include "print_fixture.h"
#include "print_helpers.h"

namespace {

class PdfWriterTest : public PrintTest {
 protected:
  // Writes `lines` as one page of a PDF at `name`; its path.
  std::string WritePdf(const char* name, const std::vector<std::string>& lines) {
    const std::string path = dir_ + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return path;
    EXPECT_TRUE(PdfBegin(f, PdfPaper::kLetter));
    for (const std::string& l : lines)
      PdfLine(reinterpret_cast<const unsigned char*>(l.data()), static_cast<int>(l.size()));
    PdfEnd();
    std::fclose(f);
    return path;
  }
};

TEST_F(PdfWriterTest, DataInBoldEveryCharacterInItsColumnInReadingOrder) {
  OptionsBlock()[kOptBold] = 1;
  const std::vector<std::string> lines = {
      DataLine("7 Wages, salaries, tips ....[   43,730.]  x"),
      DataLine("[SMITH]  JOHN Q[ 123-45-6789]"),
      DataLine("          [ ]   \x01[Y]"),
  };
  // The same lines in a second document of this process: the faces made
  // for the first are used again.
  for (const char* name : {"first.pdf", "second.pdf"}) {
    SCOPED_TRACE(name);
    const std::string pdf = WritePdf(name, lines);
    const std::string fonts = Capture("pdffonts '" + pdf + "' 2>&1");
    EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSansMono-Bold "), std::string::npos) << fonts;
    // In the order the content draws it, each line as printed (the control
    // character a blank), the faces taking turns within a line.
    EXPECT_EQ(Capture("pdftotext -raw '" + pdf + "' - 2>&1"),
              "7 Wages, salaries, tips .... 43,730. x\n"
              "SMITH JOHN Q 123-45-6789\n"
              "Y\n\f");
    // Laid out at 10 characters per inch from the left margin, each
    // character sits in its column.
    EXPECT_EQ(Capture("pdftotext -layout -fixed 7.2 -x 18 -y 0 -W 576 -H 792 '" + pdf + "' - 2>&1"),
              "     7 Wages, salaries, tips ....   43,730.  x\n"
              "     SMITH  JOHN Q 123-45-6789\n"
              "                    Y\n\f");
  }
}

}  // namespace
