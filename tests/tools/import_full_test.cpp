// An import that does not fit the sub-record numbers of T87SC.DAT is
// refused whole: nothing of it is written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes T87SC.DAT of `data` count `used` sub-records in use.
void NearlyFill(const std::string& data, long used = 32760) {
  const std::string dat = data + "/T87SC.DAT";
  std::filesystem::resize_file(dat, 128 + used * 256);
  std::fstream f(dat, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(37);
  const char n[4] = {static_cast<char>(used & 0xFF), static_cast<char>(used >> 8), 0, 0};
  f.write(n, 4);
}

TEST(ImportFullTest, ImportThatDoesNotFitWritesNothing) {
  char tmpl[] = "/tmp/rtimportfull-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string data = dir + "/data";
  auto run = [&](const std::string& args) {
    std::string cmd = "TXSYNC=off TXDATA='" + data + "' TXPATH='" + data +
                      "' " RT_BINARY_DIR "/txtool " + args + " >'" + dir + "/out' 2>&1";
    int status = system(cmd.c_str());
    return std::make_pair(WEXITSTATUS(status), Bytes(dir + "/out"));
  };
  ASSERT_EQ(run("init '" + data + "'").first, 0);
  NearlyFill(data);
  // One return whose records need more sub-records than the seven left.
  std::string json =
      R"({"records": [{"key": "000010010  0000", "values": {"10": 1}, "text": "SMITH"})";
  for (const char* id :
       {"1040A ", "1040B ", "W010  ", "W020  ", "W040  ", "W050  ", "A010  ", "B010  ", "B020  "}) {
    char r[96];
    snprintf(r, sizeof r, R"(, {"key": "00001%s0000", "values": {"1": 100}})", id);
    json += r;
  }
  json += R"(], "search": [{"key": "SMITH 00001", "ref": 1}]})";
  std::ofstream(dir + "/in.json") << json;
  std::string before;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH"}) before += Bytes(data + "/" + n);
  auto [status, out] = run("import '" + dir + "/in.json'");
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("DATA FILES FULL"), std::string::npos) << out;
  EXPECT_NE(out.find("nothing was imported"), std::string::npos) << out;
  std::string after;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH"}) after += Bytes(data + "/" + n);
  EXPECT_EQ(after, before);
  EXPECT_FALSE(std::filesystem::exists(data + "/T87JN.JNL"));
  std::filesystem::remove_all(dir);
}

// A calculation pass that needs more sub-records than are left is refused
// whole, by txtool calc and by txtool print --calc.
TEST(ImportFullTest, PassThatDoesNotFitWritesNothing) {
  char tmpl[] = "/tmp/rtpassfull-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string data = dir + "/data";
  auto run = [&](const std::string& args) {
    std::string cmd = "TXDATA='" + data + "' TXPATH='" + data + "' " RT_BINARY_DIR "/txtool " +
                      args + " >'" + dir + "/out' 2>&1";
    int status = system(cmd.c_str());
    return std::make_pair(WEXITSTATUS(status), Bytes(dir + "/out"));
  };
  ASSERT_EQ(run("init '" + data + "'").first, 0);
  NearlyFill(data, 32767 - 3);  // room for the three records imported below
  // A return whose pass writes the Form 1040 pages, Schedule SE and CALC
  // for the first time: new sub-records where none is left.
  std::ofstream(dir + "/in.json") << R"({"records": [
    {"key": "000010010  0000", "values": {"10": 1}, "text": "SMITH NN1                     JOHN SMITH"},
    {"key": "00001W010  0000", "values": {"0": 4000000, "1": 500000}, "text": "X"},
    {"key": "00001C010 A0000", "values": {"1": 900000}, "text": "A"}],
    "search": [{"key": "SMITH 00001", "ref": 1}]})";
  ASSERT_EQ(run("import '" + dir + "/in.json'").first, 0);
  std::string before;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH"}) before += Bytes(data + "/" + n);
  for (const char* args : {"calc 1", "print 1 1 --calc"}) {
    SCOPED_TRACE(args);
    auto [status, out] = run(args);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("DATA FILES FULL; nothing was written"), std::string::npos) << out;
    std::string after;
    for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH"}) after += Bytes(data + "/" + n);
    EXPECT_TRUE(after == before);
  }
  EXPECT_FALSE(std::filesystem::exists(data + "/T87JN.JNL"));
  std::filesystem::remove_all(dir);
}

}  // namespace
