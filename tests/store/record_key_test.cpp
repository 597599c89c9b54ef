// Record keys built and taken apart.
#include "core/store/record_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A key is 15 characters: ref in five digits, the id padded with blanks to six, mod in four
// digits. Ref 42, id "2106 T" and mod 0 give 00042, 2106 T, 0000.
TEST(RecKeyTest, ParsesWhatItBuilds) {
  struct Case {
    int32_t ref;
    const char* id;
    int mod;
    const char* key;
    // The id without its padding; a blank inside it stays, as in "2106 T".
    const char* name;
    // Depends on mod too: id 0010 counts with mod 0 but not with mod 1.
    bool taxpayer;
  };
  const Case cases[] = {
      {1, "W010", 0, "00001W010  0000", "W010", false},
      {42, "2106 T", 0, "000422106 T0000", "2106 T", false},
      {99999, "E010 A", 12, "99999E010 A0012", "E010 A", false},
      {7, "0010", 0, "000070010  0000", "0010", true},
      {7, "0010", 1, "000070010  0001", "0010", false},
      {3, "CALC", 0, "00003CALC  0000", "CALC", false},
      {5, "ABCDEFGH", 0, "00005ABCDEF0000", "ABCDEF", false},  // cut to six
  };
  for (const Case& c : cases) {
    const RecKey built(c.ref, c.id, c.mod);
    EXPECT_EQ(built.Text(), c.key);
    RecKey parsed;
    ASSERT_TRUE(RecKey::Parse(c.key, &parsed)) << c.key;
    EXPECT_EQ(parsed.ref, c.ref) << c.key;
    EXPECT_EQ(parsed.mod, c.mod) << c.key;
    EXPECT_EQ(parsed.Name(), c.name) << c.key;
    EXPECT_EQ(parsed.Text(), c.key);
    EXPECT_EQ(parsed.IsTaxpayer(), c.taxpayer) << c.key;
    // Unlike Name(), IdOf keeps the padding: "W010" comes back with two trailing blanks.
    EXPECT_EQ(RecKey::IdOf(c.key), std::string(c.key).substr(5, 6));
    EXPECT_EQ(RecKey::RefPrefix(c.ref), std::string(c.key).substr(0, 5));
  }
}

TEST(RecKeyTest, RefusesWhatIsNoKey) {
  // Lengths 0, 14 and 16, then a non-digit in either number; the leading blank and minus sign are
  // ones strtol would accept.
  for (const char* key : {"", "00001W010  000", "00001W010  00000", "0000xW010  0000",
                          "00001W010  000x", " 0001W010  0000", "-0001W010  0000"}) {
    RecKey k;
    EXPECT_FALSE(RecKey::Parse(key, &k)) << "[" << key << "]";
  }
}

}  // namespace
