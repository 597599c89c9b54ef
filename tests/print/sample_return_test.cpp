// The sample return: txtool sample adds it calculated, with only the
// messages expected of it; it checks clean, uses a page of every form of
// the complete proof return, and every page of that return prints.
#include <sys/wait.h>

#include <set>
#include <string>

#include "core/calc/calc_pass.h"
#include "print/module_call.h"
#include "print/page_api.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print_fixture.h"

namespace {

// Item 29, the complete proof return, prints every page of every form.
constexpr int kCompleteProofReturn = 29;

// The one message the sample leaves: its pensions, social security and IRA
// depend on each other, which the calculation always points out.
const char kExpectedMessages[] =
    "5 Possible feedback among screens WP, SS, IRA and 8606.  See user manual.\n"
    "AMOUNT YOU OWE, FORM 1040 LINE 65 ..        881\n";

class SampleReturnTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    CloseFiles();
  }
  void TearDown() override {
    OpenFiles();
    PrintTest::TearDown();
  }
  int Txtool(const std::string& args, const std::string& data = "") {
    std::string d = data.empty() ? dir_ : data;
    std::string cmd = "TXDATA='" + d + "' TXPATH='" + d + "' " RT_BINARY_DIR "/txtool " + args +
                      " >'" + dir_ + "/out' 2>'" + dir_ + "/err' </dev/null";
    int status = std::system(cmd.c_str());
    out_ = ReadFile(dir_ + "/out");
    err_ = ReadFile(dir_ + "/err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string out_, err_;
};

TEST_F(SampleReturnTest, AddedCalculatedAndClean) {
  ASSERT_EQ(Txtool("sample"), 0) << err_;
  EXPECT_EQ(out_.substr(out_.rfind('\n', out_.size() - 2) + 1),
            "A sample return is in reference 1: SAMPLE\n");
  ASSERT_EQ(Txtool("calc 1"), 0) << err_;
  EXPECT_EQ(out_, kExpectedMessages);
  EXPECT_EQ(Txtool("check"), 0) << out_;
  EXPECT_EQ(out_, "no problems: 1 taxpayer record checked\n");

  // Another sample goes under the next free number.
  ASSERT_EQ(Txtool("sample"), 0) << err_;
  EXPECT_NE(out_.find("A sample return is in reference 2: SAMPLE\n"), std::string::npos) << out_;
  EXPECT_EQ(Txtool("check"), 0) << out_;
}

TEST_F(SampleReturnTest, MakesTheDataDirectoryAndTheFileImportsAsItIs) {
  std::string fresh = dir_ + "/fresh";
  ASSERT_EQ(Txtool("sample '" + fresh + "'", "/nonexistent"), 0) << err_;
  EXPECT_NE(out_.find("A sample return is in reference 1: SAMPLE"), std::string::npos) << out_;
  EXPECT_EQ(Txtool("check", fresh), 0) << out_;

  // The file in the repository is an ordinary import file.
  std::string plain = dir_ + "/plain";
  ASSERT_EQ(Txtool("init '" + plain + "'", plain), 0) << err_;
  ASSERT_EQ(Txtool("import " RT_SOURCE_DIR "/tools/txtool/sample_return.json", plain), 0) << err_;
  EXPECT_EQ(Txtool("check", plain), 0) << out_;
}

TEST_F(SampleReturnTest, EveryFormIsUsedAndEveryPagePrints) {
  ASSERT_EQ(Txtool("sample"), 0) << err_;
  OpenFiles();
  CurrentRef() = 1;
  ASSERT_EQ(LoadTaxpayer(), 1);
  MakeCurrentRecord(Areas().form);
  TakePrintTaxpayer();
  PrintList list = BuildPrintList(PrintMenuItem(kCompleteProofReturn).pages);
  EXPECT_FALSE(list.needsCalc && TaxpayerRec().text[kTpStatusChanged] != ' ')
      << "the sample is calculated";

  // Every page of the item has an entry: for the forms kept per business,
  // property, farm, asset group or person, an instance is on file.
  std::set<int> listed;
  for (const PrintEntry& e : list.entries) listed.insert(e.page);
  for (const PageId* p = PrintMenuItem(kCompleteProofReturn).pages; *p != kPageCount; ++p)
    EXPECT_TRUE(listed.count(*p)) << Page(*p).templateName;

  // A record of every form and worksheet with screens (single-instance
  // pages are listed whether or not their form is on file).
  for (const char* group :
       {"1040A", "1040B", "W010",  "W020",  "W030",  "W040",  "W050",  "W060",  "W080",
        "W090",  "A010",  "B010",  "B020",  "C010",  "D010",  "D020",  "E010",  "E030",
        "F010",  "R010",  "S010",  "2106A", "2119A", "2210A", "2441A", "3903A", "4137A",
        "4562A", "4562B", "4562C", "5695A", "6251A", "8606A"}) {
    char prefix[16];
    snprintf(prefix, sizeof prefix, "00001%s", group);
    char key[kLioMaxKey + 1] = {};
    EXPECT_GT(lioLocate(Files().ScKF, prefix, key), 0);
    EXPECT_EQ(std::string(key).compare(0, strlen(prefix), prefix), 0) << group;
  }

  BeginFileRun();
  for (const PrintEntry& e : list.entries) {
    SCOPED_TRACE(std::string(Page(e.page).templateName) + " " + e.selector);
    const size_t before = Printed().size();
    ASSERT_NE(Page(e.page).routine, nullptr);
    RunEntry(e);
    std::string page = Printed().substr(before);
    EXPECT_NE(page.find_first_not_of(" \r\n\f"), std::string::npos) << "printed nothing";
  }
}

}  // namespace
