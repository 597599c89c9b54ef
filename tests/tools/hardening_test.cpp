// The programs are built hardened: position-independent, with the
// relocation table read-only and bound at start-up, stack canaries, and
// (in an optimised build) the checked forms of the string and memory calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Readelf(const std::string& program) {
  const std::string cmd = "readelf -W -h -l -d --dyn-syms '" RT_BINARY_DIR "/" + program + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (p) pclose(p);
  return out;
}

TEST(Hardening, EveryProgram) {
  if (system("readelf -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "readelf is not installed";
  for (const char* program : {"rtedit", "rtprint", "txtool"}) {
    SCOPED_TRACE(program);
    const std::string elf = Readelf(program);
    EXPECT_NE(elf.find("DYN (Position-Independent Executable"), std::string::npos) << "not PIE";
    EXPECT_NE(elf.find("GNU_RELRO"), std::string::npos) << "no RELRO segment";
    EXPECT_NE(elf.find("BIND_NOW"), std::string::npos) << "relocations not bound at start-up";
    EXPECT_NE(elf.find("__stack_chk_fail"), std::string::npos) << "no stack protector";
#if defined(__OPTIMIZE__) && defined(_FORTIFY_SOURCE) && _FORTIFY_SOURCE >= 2 && \
    !defined(__SANITIZE_ADDRESS__)
    // A checked call such as __memcpy_chk or __snprintf_chk.
    bool checked = false;
    for (size_t at = elf.find("_chk"); at != std::string::npos; at = elf.find("_chk", at + 1)) {
      checked = checked || elf.compare(at + 4, 5, "_fail") != 0;
    }
    EXPECT_TRUE(checked) << "no checked string or memory call";
#endif
  }
}

}  // namespace
