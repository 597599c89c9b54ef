// txtool batch: one-line returns against figures worked by hand from the
// 1987 forms, the same returns through import, the screens' modules and
// calc give the same figures, bad lines are named and skipped, and the
// workers of -j keep the input's order.
#include "tools/txtool/batch.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/store/taxpayer.h"
#include "tests/tools/tool_run.h"

namespace {

using tooltest::Result;

// The result's columns by name, one map per result line.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> names;
  std::vector<std::map<std::string, std::string>> rows;
  auto split = [](const std::string& l) {
    std::vector<std::string> f;
    std::stringstream s(l);
    std::string x;
    while (std::getline(s, x, ',')) f.push_back(x);
    return f;
  };
  if (std::getline(in, line)) names = split(line);
  while (std::getline(in, line)) {
    std::vector<std::string> f = split(line);
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < f.size() && i < names.size(); ++i) row[names[i]] = f[i];
    rows.push_back(row);
  }
  return rows;
}

// A CSV input of `rows`, each a list of column=value pairs; the header is
// the union of the columns in order of first use.
std::string Csv(const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
  std::vector<std::string> columns;
  for (const auto& r : rows)
    for (const auto& [c, v] : r)
      if (std::find(columns.begin(), columns.end(), c) == columns.end()) columns.push_back(c);
  std::string out;
  for (size_t i = 0; i < columns.size(); ++i) out += (i ? "," : "") + columns[i];
  out += '\n';
  for (const auto& r : rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (i) out += ',';
      for (const auto& [c, v] : r)
        if (c == columns[i]) out += v;
    }
    out += '\n';
  }
  return out;
}

struct HandCase {
  std::vector<std::pair<std::string, std::string>> input;
  // agi, taxinc, tax, ccredit, ecredit, credits, setax, totaltax, eic, refund, owed
  std::vector<int> figures;
};

const char* const kFigureNames[] = {"agi",   "taxinc",   "tax", "ccredit", "ecredit", "credits",
                                    "setax", "totaltax", "eic", "refund",  "owed"};

// Each return worked from the 1987 forms. Tax from the table: taxable
// income below $3,000 at the middle of its $25 row, below $50,000 at the
// middle of its $50 row, then the rate schedule.
const std::vector<HandCase> kHandCases = {
    // Single: AGI 25,000 + 400 + 300 = 25,700; standard deduction 2,540 and
    // one exemption 1,900 leave 21,260; tax at 21,275: 2,448 + 28% of
    // 4,475 = 3,701; withheld 3,000, owed 701.
    {{{"taxsimid", "A"},
      {"year", "1987"},
      {"state", "0"},
      {"mstat", "1"},
      {"page", "30"},
      {"pwages", "25000"},
      {"intrec", "400"},
      {"dividends", "300"},
      {"fedwh", "3000.00"}},
     {25700, 21260, 3701, 0, 0, 0, 0, 3701, 0, 0, 701}},
    // Joint, two children: AGI 38,000; 3,760 and four exemptions 7,600
    // leave 26,640; tax at 26,625: 330 + 15% of 23,625 = 3,874. Child care:
    // 3,000 (under the 4,800 of two persons and the spouse's 8,000 earned),
    // 20% at AGI over 28,000 = 600. Paid 4,000 + 500, refund 1,226.
    {{{"taxsimid", "B"},
      {"mstat", "2"},
      {"page", "35"},
      {"sage", "33"},
      {"depx", "2"},
      {"dep13", "2"},
      {"dep17", "2"},
      {"dep18", "2"},
      {"pwages", "30000"},
      {"swages", "8000"},
      {"childcare", "3000"},
      {"fedwh", "4000"},
      {"estpay", "500"}},
     {38000, 26640, 3874, 600, 0, 600, 0, 3274, 0, 1226, 0}},
    // Head of household (single with a dependent): wages 7,000, unemployment
    // 1,000, alimony paid 500: AGI 7,500; 2,540 and two exemptions leave
    // 1,160; tax at 1,162.50: 11% = 128. Earned income credit: the smaller
    // of (15,420 - 7,000) / 10 = 842 and (15,420 - 7,500) / 10 = 792.
    {{{"taxsimid", "C"},
      {"mstat", "1"},
      {"page", "28"},
      {"depx", "1"},
      {"pwages", "7000"},
      {"ui", "1000"},
      {"alimpaid", "500"},
      {"fedwh", "300"}},
     {7500, 1160, 128, 0, 0, 0, 0, 128, 792, 964, 0}},
    // Single, 67 and blind: pensions 6,000, interest 2,000 (and 1,000 tax-
    // exempt): AGI 8,000, benefits untaxed (half of 8,000 + 9,000 is below
    // 25,000). Standard deduction with two boxes 4,500, taxable 1,600, tax
    // 177. Schedule R box 1: 5,000 less the 8,000 of untaxed benefits: 0.
    {{{"taxsimid", "D"},
      {"mstat", "1"},
      {"page", "67"},
      {"pblind", "1"},
      {"pensions", "6000"},
      {"gssi", "8000"},
      {"intrec", "2000"},
      {"taxexint", "1000"}},
     {8000, 1600, 177, 0, 0, 0, 0, 177, 0, 0, 177}},
    // Joint, both over 65, itemizing: interest 20,000, dividends 1,000,
    // gains 2,000 long and -500 short: AGI 22,500. Schedule A: medical
    // 2,000 - 1,688 = 312, taxes 4,500, interest 4,000 + 300 + 65% of
    // 1,000 = 4,950, gifts 500, miscellaneous 800 - 450 = 350, other 100:
    // 10,712. Taxable 22,500 - 10,712 - 3,800 = 7,988; tax at 7,975: 330 +
    // 15% of 4,975 = 1,076. Schedule R box 3: 7,500 - (22,500 - 10,000) / 2
    // = 1,250, 15% = 188.
    {{{"taxsimid", "E"},
      {"mstat", "2"},
      {"page", "70"},
      {"sage", "68"},
      {"intrec", "20000"},
      {"dividends", "1000"},
      {"ltcg", "2000"},
      {"stcg", "-500"},
      {"proptax", "3000"},
      {"mortgage", "4000"},
      {"statetax", "1500"},
      {"charity", "500"},
      {"medical", "2000"},
      {"persint", "1000"},
      {"invint", "300"},
      {"miscded", "800"},
      {"otheritem", "100"}},
     {22500, 7988, 1076, 0, 188, 188, 0, 888, 0, 0, 888}},
    // Separate: a business of 20,000, a rental loss of 2,000, other income
    // 1,500: AGI 19,500; 1,880 and one exemption leave 15,720; tax at
    // 15,725: 2,040 + 28% of 1,725 = 2,523. Self-employment tax 12.3% of
    // 20,000 = 2,460.
    {{{"taxsimid", "F"},
      {"mstat", "6"},
      {"page", "45"},
      {"psemp", "20000"},
      {"otherprop", "-2000"},
      {"nonprop", "1500"}},
     {19500, 15720, 2523, 0, 0, 0, 2460, 4983, 0, 0, 4983}},
    // Joint, spouse blind with a business of 3,000, both covered and paying
    // 2,000 to an IRA: total income 43,000 is within worksheet 2 (7,000
    // below 50,000: 1,400 deductible each). AGI 40,200; 5,600 and two
    // exemptions leave 30,800; tax at 30,825: 4,080 + 28% of 2,825 =
    // 4,871; the spouse's self-employment tax 369.
    {{{"taxsimid", "G"},
      {"state", "0"},
      {"mstat", "2"},
      {"page", "40"},
      {"sage", "41"},
      {"sblind", "1"},
      {"pwages", "40000"},
      {"ssemp", "3000"},
      {"pira", "2000"},
      {"sira", "2000"},
      {"iracovered", "1"},
      {"transfers", "500"},
      {"rentpaid", "6000"}},
     {40200, 30800, 4871, 0, 0, 0, 369, 5240, 0, 0, 5240}},
    // The spouse's business loses 3,000, so the spouse has no earned income:
    // total income 37,000 keeps worksheet 1 (2,000 deductible for the
    // taxpayer, nothing for the spouse) and no child care credit arises.
    // AGI 35,000; 5,600 and 3,800 leave 25,600; tax at 25,625: 330 + 15% of
    // 22,625 = 3,724.
    {{{"taxsimid", "J"},
      {"mstat", "2"},
      {"page", "40"},
      {"sage", "41"},
      {"sblind", "1"},
      {"pwages", "40000"},
      {"ssemp", "-3000"},
      {"pira", "2000"},
      {"sira", "2000"},
      {"iracovered", "1"}},
     {35000, 25600, 3724, 0, 0, 0, 0, 3724, 0, 0, 3724}},
    // Claimed as a dependent: no exemption, standard deduction the earned
    // 1,500; taxable 300, tax at 312.50: 34.
    {{{"taxsimid", "H"}, {"mstat", "8"}, {"page", "17"}, {"pwages", "1500"}, {"intrec", "300"}},
     {1800, 300, 34, 0, 0, 0, 0, 34, 0, 0, 34}},
    // A business loss of the taxpayer: 5,000 less 1,000 of expenses over
    // receipts; wages 30,000: AGI 29,000, 2,540 + 1,900 leave 24,560; tax
    // at 24,575: 2,448 + 28% of 7,775 = 4,625.
    {{{"taxsimid", "I"}, {"mstat", "1"}, {"page", "50"}, {"pwages", "30000"}, {"psemp", "-1000"}},
     {29000, 24560, 4625, 0, 0, 0, 0, 4625, 0, 0, 4625}},
};

class BatchTest : public tooltest::ToolTest {
 protected:
  Result Batch(const std::string& args, const std::string& input) {
    return Run("batch -i '" + Write("in.txt", input) + "' " + args, "TXDATA=/nonexistent");
  }
};

TEST_F(BatchTest, HandWorkedReturns) {
  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  std::set<std::string> used;
  for (const HandCase& c : kHandCases) {
    rows.push_back(c.input);
    for (const auto& [column, value] : c.input) used.insert(column);
  }
  // The table exercises every column of the input.
  for (const batch::Column& c : batch::Columns()) EXPECT_TRUE(used.count(c.name)) << c.name;

  Result r = Batch("", Csv(rows));
  ASSERT_EQ(r.status, 0) << r.err;
  auto out = ReadCsv(r.out);
  ASSERT_EQ(out.size(), kHandCases.size());
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i]["taxsimid"], kHandCases[i].input[0].second);
    for (size_t f = 0; f < std::size(kFigureNames); ++f)
      EXPECT_EQ(out[i][kFigureNames[f]], std::to_string(kHandCases[i].figures[f]))
          << "return " << out[i]["taxsimid"] << ", " << kFigureNames[f];
  }
}

// Line 37 is the sum of its boxes: the tax of the table or schedules, the
// Schedule D maximum-rate tax and the Form 8615 tax. Returns with long-term
// gains carry their tax in the second box, so L37 must still equal the tax.
TEST_F(BatchTest, Line37IsTheWholeLine) {
  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  for (const auto& c : kHandCases) rows.push_back(c.input);
  rows.push_back({{"taxsimid", "900"},
                  {"mstat", "2"},
                  {"pwages", "40000"},
                  {"swages", "20000"},
                  {"ltcg", "3000"}});
  Result r = Batch("--lines 1040B.L37", Csv(rows));
  auto out = ReadCsv(r.out);
  ASSERT_EQ(out.size(), rows.size()) << r.err;
  for (const auto& row : out) EXPECT_EQ(row.at("1040B.L37"), row.at("tax")) << row.at("taxsimid");
  EXPECT_NE(out.back().at("tax"), "0");
}

TEST_F(BatchTest, MarginalRatesAndLines) {
  struct Case {
    const char* args;
    const char* column;
    const char* want;
  } cases[] = {
      // $1 more stays in the $50 row of the table: no more tax.
      {"--marginal wages", "mrate_wages", "0.00"},
      // $100 more: taxable 21,360, tax at 21,375 = 3,729: 28 dollars.
      {"--marginal pwages:100", "mrate_pwages", "28.00"},
      {"--marginal intrec:100", "mrate_intrec", "28.00"},
      {"--lines 1040B.L37,A010.v50,1040A.L30", "1040B.L37", "3701"},
      {"--lines 1040B.L37,A010.v50,1040A.L30", "1040A.L30", "25700"},
  };
  const std::string csv = Csv({kHandCases[0].input, kHandCases[2].input});
  for (const Case& c : cases) {
    Result r = Batch(c.args, csv);
    ASSERT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(ReadCsv(r.out)[0][c.column], c.want) << c.args;
  }
  // Head of household in the credit's phase-out: $100 more wages give 11
  // more tax (taxable 1,260) and 10 less credit (earned 7,100, AGI 7,600).
  Result r = Batch("--marginal pwages:100", csv);
  EXPECT_EQ(ReadCsv(r.out)[1]["mrate_pwages"], "21.00");
  // The result of the return itself is unchanged by the second calculation.
  EXPECT_EQ(ReadCsv(r.out)[1]["eic"], "792");
}

TEST_F(BatchTest, BadLinesAreNamedAndTheOthersComputed) {
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"x1,1,1000", "line 2, column pwages: not an amount of dollars"},
      {"x2,1,-5", "line 3, column pwages: negative amount where the form has none"},
      {"x3,3,100", "line 4, column mstat: unknown filing status (1, 2, 6 or 8)"},
      {"x4,1", "line 5: has 2 fields, the header 3"},
      {"x5,1,10.505", "line 6, column pwages: not an amount of dollars"},
      {",1,100", "line 7, column taxsimid: no identifier"},
  };
  std::string csv = "taxsimid,mstat,pwages\n";
  std::string want;
  for (const Case& c : cases) {
    csv += c.line;
    csv += '\n';
    want += std::string("txtool: ") + c.error + "\n";
  }
  // "1000" is fine: the first case's fault is the letter.
  csv.replace(csv.find("x1,1,1000"), 9, "x1,1,10o0");
  csv += "ok,1,20000\n";
  Result r = Batch("", csv);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, want);
  auto out = ReadCsv(r.out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["taxsimid"], "ok");
  EXPECT_EQ(out[0]["totaltax"], "2264");

  struct Whole {
    const char* input;
    const char* error;
  } wholes[] = {
      {"taxsimid,mstat,salary\n1,1,5\n", "txtool: line 1, column salary: unknown column\n"},
      {"taxsimid,pwages\n1,5\n", "txtool: line 1, column mstat: column missing\n"},
      {"taxsimid,year,mstat\n1,1988,1\n",
       "txtool: line 2, column year: not 1987: only 1987 returns are computed\n"},
      {"taxsimid,state,mstat\n1,5,1\n",
       "txtool: line 2, column state: not 0: no state return is computed\n"},
      {"taxsimid,mstat,swages\n1,1,5\n",
       "txtool: line 2, column swages: a spouse's amount on a return that is not joint\n"},
      {"taxsimid,mstat,depx\n1,8,1\n",
       "txtool: line 2, column depx: dependents on the return of a dependent filer (mstat 8)\n"},
      {"taxsimid,mstat,mstat\n1,1,1\n", "txtool: line 1, column mstat: column given twice\n"},
      {"", "txtool: line 1: no header line\n"},
  };
  for (const Whole& w : wholes) {
    Result b = Batch("", w.input);
    EXPECT_EQ(b.status, 1) << w.input;
    EXPECT_EQ(b.err, w.error);
  }
}

TEST_F(BatchTest, OptionErrors) {
  for (const char* args : {"--format xml", "--marginal mstat", "--marginal pwages:-1",
                           "--lines 1040B.L99", "-j 0", "--frobnicate"}) {
    Result r = Batch(args, "taxsimid,mstat\n1,1\n");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
  }
  Result missing = Run("batch -i '" + dir_ + "/none.csv'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "txtool: cannot read " + dir_ + "/none.csv: No such file or directory\n");
}

TEST(BatchLinesTest, LineNames) {
  struct Case {
    const char* name;
    const char* record;  // "" when the name is refused
    int value;
  } cases[] = {
      {"1040B.L37", "1040B", 7},    {"1040b.l37", "1040B", 7},   {"A010.L26", "A010", 50},
      {"1040A.L16B", "1040A", 9},   {"S010T.L14", "S010 T", 33}, {"C010Q.L31", "C010 Q", 52},
      {"D030.L28", "D030", 18},     {"6251A.L19", "6251A", 53},  {"W090B.v20", "W090 B", 20},
      {"8606AT.v17", "8606AT", 17}, {"1040B.L38", "", 0},        {"1040B", "", 0},
      {"1040B.v130", "", 0},        {"F2106.L1", "", 0},         {"1040B.vx", "", 0},
  };
  for (const Case& c : cases) {
    batch::LineRef l;
    std::string error;
    const bool ok = batch::ParseLine(c.name, &l, &error);
    EXPECT_EQ(ok, *c.record != '\0') << c.name << error;
    if (!ok) continue;
    EXPECT_EQ(l.record, c.record) << c.name;
    EXPECT_EQ(l.value, c.value) << c.name;
  }
}

// Random returns over the columns; every tenth line is bad.
std::string RandomCsv(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string csv =
      "taxsimid,mstat,page,sage,depx,dep13,pwages,swages,intrec,dividends,ltcg,stcg,otherprop,"
      "pensions,gssi,proptax,mortgage,childcare,psemp,fedwh,pira,sira,iracovered\n";
  const int statuses[] = {1, 2, 6, 8};
  for (int i = 0; i < n; ++i) {
    const int m = statuses[rng() % 4];
    const bool joint = m == 2;
    auto a = [&](int chance, int max) { return rng() % 100 < unsigned(chance) ? rng() % max : 0; };
    const unsigned depx = m == 8 ? 0 : rng() % 3;
    std::ostringstream l;
    l << "r" << i << ',' << m << ',' << 20 + rng() % 60 << ',' << (joint ? 20 + rng() % 60 : 0)
      << ',' << depx << ',' << (depx ? rng() % (depx + 1) : 0) << ',' << a(90, 90000) << ','
      << (joint ? a(60, 50000) : 0) << ',' << a(60, 6000) << ',' << a(30, 6000) << ','
      << int(a(15, 30000)) - int(a(5, 8000)) << ',' << int(a(10, 9000)) - int(a(5, 4000)) << ','
      << int(a(10, 15000)) - int(a(5, 7000)) << ',' << a(15, 25000) << ',' << a(40, 12000) << ','
      << a(40, 4000) << ',' << a(40, 10000) << ',' << a(10, 5000) << ','
      << int(a(10, 40000)) - int(a(4, 5000)) << ',' << a(70, 12000) << ',' << a(30, 2500) << ','
      << (joint ? a(20, 2500) : 0) << ',' << rng() % 2;
    csv += i % 10 == 9 ? "bad,1,x\n" : l.str() + "\n";
  }
  return csv;
}

TEST_F(BatchTest, WorkersKeepTheInputOrder) {
  // Enough lines for several chunks per worker.
  const std::string csv = RandomCsv(4000, 7);
  Result one = Batch("", csv);
  Result four = Batch("-j 4", csv);
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(four.status, 1);
  EXPECT_EQ(four.out, one.out);
  EXPECT_EQ(four.err, one.err);
  EXPECT_EQ(ReadCsv(one.out).size(), 3600u);
}

TEST_F(BatchTest, OutputFileIsTheOwnersOnly) {
  std::string path = dir_ + "/out.csv";
  Result r = Batch("-o '" + path + "'", Csv({kHandCases[0].input}));
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadCsv(tooltest::ReadBytes(path))[0]["totaltax"], "3701");
}

// The figures of a result line that the property compares, and the form
// lines that hold them.
const char kCompared[] =
    "1040A.L30,1040B.L31,1040B.L33A,1040B.L33B,1040B.L37,1040B.L39,1040B.L40,1040B.L41,"
    "1040B.L42,1040B.L48,1040B.L49,1040B.L53,1040B.L56,1040B.L63,1040B.L65,A010.L26,"
    "W050.v19,W060.v8,W060.v38,D030.v1,2441A.v14,R010.v16,6251A.v41,S010T.L14,S010S.L14,"
    "C010A.L31,C010B.L31,D030.L18,D030.L28,E010A.L23,R010.L21,6251A.L8,6251A.L19,W050.L10,"
    "B020.L9,2441A.L8,W030.L5";

// batch and the interactive road give the same figures: each return's
// records (batch --records) imported, every record calculated as when its
// screen is left, then txtool calc, again until the export no longer
// changes, as message 5 asks; the export's lines against batch's.
TEST_F(BatchTest, SameFiguresAsImportAndCalc) {
  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  for (const HandCase& c : kHandCases) rows.push_back(c.input);
  std::string csv = Csv(rows);
  std::string random = RandomCsv(60, 11);
  // The random returns' lines, with the same header as their own.
  Result records = Batch("--records", random);
  Result handRecords = Batch("--records", csv);
  ASSERT_EQ(handRecords.status, 0) << handRecords.err;
  Result results = Batch("--lines " + std::string(kCompared), random);
  Result handResults = Batch("--lines " + std::string(kCompared), csv);
  auto out = ReadCsv(handResults.out);
  for (auto& row : ReadCsv(results.out)) out.push_back(row);
  std::vector<std::string> docs;
  for (const Result* r : {&handRecords, &records}) {
    std::istringstream in(r->out);
    std::string line;
    while (std::getline(in, line)) docs.push_back(line);
  }
  ASSERT_EQ(docs.size(), out.size());

  // One document of every return, return i under reference number i + 1.
  nlohmann::json all = {{"records", nlohmann::json::array()}, {"search", nlohmann::json::array()}};
  for (size_t i = 0; i < docs.size(); ++i) {
    nlohmann::json d = nlohmann::json::parse(docs[i]);
    char ref[24];
    snprintf(ref, sizeof ref, "%05zu", i + 1);
    for (auto& rec : d["records"]) {
      std::string key = rec["key"];
      rec["key"] = ref + key.substr(5);
      all["records"].push_back(rec);
    }
    all["search"].push_back({{"key", std::string("BATCH ") + ref}, {"ref", i + 1}});
  }
  Init();
  Result imp = Run("import '" + Write("all.json", all.dump()) + "'");
  ASSERT_EQ(imp.status, 0) << imp.err;
  std::string exported;
  for (int pass = 0; pass < 8; ++pass) {
    ASSERT_EQ(Run("calc --all").status, 0);
    Result e = Run("export");
    ASSERT_EQ(e.status, 0) << e.err;
    if (e.out == exported) break;
    exported = e.out;
  }
  std::map<std::string, std::map<int, int64_t>> values;
  const nlohmann::json doc = nlohmann::json::parse(exported);
  for (const auto& rec : doc["records"]) {
    std::string key = rec["key"];
    std::string id = key.substr(0, 11);
    while (id.back() == ' ') id.pop_back();
    for (auto it = rec["values"].begin(); it != rec["values"].end(); ++it)
      values[id][std::stoi(it.key())] = it.value().get<int64_t>();
  }
  std::vector<batch::LineRef> lines;
  std::stringstream names(kCompared);
  for (std::string name; std::getline(names, name, ',');) {
    batch::LineRef l;
    std::string error;
    ASSERT_TRUE(batch::ParseLine(name, &l, &error)) << error;
    lines.push_back(l);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    char ref[24];
    snprintf(ref, sizeof ref, "%05zu", i + 1);
    for (const batch::LineRef& l : lines) {
      const std::string key = ref + l.record;
      int64_t exported = 0;
      for (int v = l.value; v <= l.last; ++v) exported += values[key][v];
      EXPECT_EQ(out[i][l.name], std::to_string(exported))
          << "return " << out[i]["taxsimid"] << " " << l.name;
    }
  }
}

TEST_F(BatchTest, JsonLinesOfRecords) {
  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  for (const HandCase& c : kHandCases) rows.push_back(c.input);
  Result records = Batch("--records", Csv(rows));
  ASSERT_EQ(records.status, 0);
  // Bad lines in the middle: a document of another kind, and a return
  // whose Schedule R box a screen's check refuses (the records of hand
  // case D with box 10). Each is named, the rest computed.
  std::string jsonl = records.out;
  std::istringstream lines(records.out);
  std::string doc;
  for (int i = 0; i <= 3; ++i) std::getline(lines, doc);
  const std::string box = "\"00001R010  0000\", \"values\": {\"1\": 1}";
  ASSERT_NE(doc.find(box), std::string::npos);
  doc.replace(doc.find(box), box.size(), "\"00001R010  0000\", \"values\": {\"1\": 10}");
  jsonl.insert(jsonl.find('\n') + 1, "{\"records\": [{\"key\": 5}]}\n" + doc + "\n");
  Result r = Batch("--format jsonl", jsonl);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("txtool: line 2: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("txtool: line 3: TSR010 field 1: MUST BE 1 thru 9\n"), std::string::npos)
      << r.err;
  std::istringstream in(r.out);
  std::string line;
  size_t i = 0;
  for (; std::getline(in, line); ++i) {
    ASSERT_LT(i, kHandCases.size());
    nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j["taxsimid"], "1");
    for (size_t f = 0; f < std::size(kFigureNames); ++f)
      EXPECT_EQ(j[kFigureNames[f]], kHandCases[i].figures[f]) << i << " " << kFigureNames[f];
  }
  EXPECT_EQ(i, kHandCases.size());
}

}  // namespace

namespace {

// The README and the manual page give every column its row.
TEST(BatchDocsTest, EveryColumnIsDocumented) {
  const std::string readme = tooltest::ReadBytes(std::string(RT_SOURCE_DIR) + "/README.md");
  const std::string page =
      tooltest::ReadBytes(std::string(RT_SOURCE_DIR) + "/tools/txtool/txtool.1");
  for (const batch::Column& c : batch::Columns()) {
    EXPECT_NE(readme.find("| `" + std::string(c.name) + "` |"), std::string::npos) << c.name;
    EXPECT_NE(page.find("\n" + std::string(c.name) + "\t"), std::string::npos) << c.name;
  }
}

}  // namespace
