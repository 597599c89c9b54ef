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

TEST(ImportFullTest, ImportThatDoesNotFitWritesNothing) {
  char tmpl[] = "/tmp/rtimportfull-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string data = dir + "/data";
  auto run = [&](const std::string& args) {
    std::string cmd = "TXSYNC=off TXDATA='" + data + "' TXPATH='" + data + "' " RT_BINARY_DIR
                      "/txtool " + args + " >'" + dir + "/out' 2>&1";
    int status = system(cmd.c_str());
    return std::make_pair(WEXITSTATUS(status), Bytes(dir + "/out"));
  };
  ASSERT_EQ(run("init '" + data + "'").first, 0);
  {
    // 32,760 sub-records in use: room for 7 more.
    const std::string dat = data + "/T87SC.DAT";
    std::filesystem::resize_file(dat, 128 + 32760L * 256);
    std::fstream f(dat, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(37);
    const char n[4] = {static_cast<char>(32760 & 0xFF), static_cast<char>(32760 >> 8), 0, 0};
    f.write(n, 4);
  }
  std::string json = R"({"records": [)";
  for (int i = 1; i <= 10; ++i) {
    char r[96];
    snprintf(r, sizeof r, R"(%s{"key": "%05dW010  0000", "values": {"0": %d}})", i > 1 ? "," : "", i, i);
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

}  // namespace
