// Screen records: packing, sub-record chains, empty records, the selector
// listing and the consistency messages.
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "core/store/lio_check.h"
#include "core/store/preparers.h"
#include "store_fixture.h"

namespace {

class RecordsTest : public StoreTest {
 protected:
  // The first `n` payload bytes of sub-record `rec`.
  std::vector<uint8_t> Packed(int32_t rec, size_t n) {
    auto sr = Raw(Files().ScDF, rec, kSubRecordSize);
    return std::vector<uint8_t>(sr.begin() + kPayloadOffset, sr.begin() + kPayloadOffset + n);
  }
  void SetText(RecBuf& rb, const std::string& s) { memcpy(rb.text.data(), s.data(), s.size()); }
  int CheckProblems() {
    int n = 0;
    for (int slot : {Files().ScKF, Files().ScDF}) {
      n += lioCheck(slot, [](const std::string& what) { ADD_FAILURE() << what; });
    }
    return n;
  }
};

TEST_F(RecordsTest, NumericIndexEncoding) {
  struct Case {
    int index;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {0, {0}},          {249, {249}},    {250, {250, 0}},
      {499, {250, 249}}, {500, {251, 0}}, {999, {252, 249}},
  };
  CurrentRef() = 1;
  for (const Case& c : cases) {
    RecBuf rb(kMaxValues);
    GetRec(rb, "T010", 0);
    rb.num[c.index] = 0x01020304;
    PutRec(rb, 1);
    std::vector<uint8_t> want = c.bytes;
    for (uint8_t b : {4, 3, 2, 1, 0xFF, 0xFF}) want.push_back(b);
    EXPECT_EQ(Packed(rb.Nextp[0], want.size()), want) << "index " << c.index;
    RecBuf back(kMaxValues);
    ASSERT_EQ(GetRec(back, "T010", 0), 1);
    EXPECT_EQ(back.num, rb.num);
    EraRec(back);
  }
}

TEST_F(RecordsTest, BlankRunEncoding) {
  const std::string run255(255, ' ');
  struct Case {
    std::string text;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"A   B", {'A', 0x1F, 3, 'B'}},
      {"A  B", {'A', ' ', ' ', 'B'}},
      {"A B    ", {'A', ' ', 'B'}},  // trailing blanks are left out
      {"   X", {0x1F, 3, 'X'}},
      {"A" + run255 + "B", {'A', 0x1F, 255, 'B'}},
      {"A" + run255 + " B", {'A', 0x1F, 255, ' ', 'B'}},
      {"A" + run255 + "  B", {'A', 0x1F, 255, ' ', ' ', 'B'}},
      {"A" + run255 + "   B", {'A', 0x1F, 255, 0x1F, 3, 'B'}},
      // A character in the last place of the area, after blanks that end
      // and do not end on a multiple of eight.
      {"A" + std::string(510, ' ') + "Z", {'A', 0x1F, 255, 0x1F, 255, 'Z'}},
      {std::string(503, ' ') + "Z", {0x1F, 255, 0x1F, 248, 'Z'}},
  };
  CurrentRef() = 2;
  for (const Case& c : cases) {
    RecBuf rb;
    GetRec(rb, "T020", 0);
    SetText(rb, c.text);
    PutRec(rb, 1);
    std::vector<uint8_t> want = {0xFF};  // no values, then the text part
    for (uint8_t b : c.bytes) want.push_back(b);
    want.push_back(0xFF);
    EXPECT_EQ(Packed(rb.Nextp[0], want.size()), want) << "[" << c.text << "]";
    RecBuf back;
    ASSERT_EQ(GetRec(back, "T020", 0), 1);
    EXPECT_EQ(std::string(back.text.data()), std::string(rb.text.data()));
    EraRec(back);
  }
}

TEST(RecordKeyTest, ReferenceIdAndModNumber) {
  struct Case {
    int32_t ref;
    const char* id;
    int mod;
    const char* key;
  } cases[] = {
      {1, "0010", 0, "000010010  0000"},      {99999, "C010 Z", 9999, "99999C010 Z9999"},
      {123, "W010", 17, "00123W010  0017"},   {5, "", 0, "00005      0000"},
      {5, "ABCDEFGH", 0, "00005ABCDEF0000"},   // the id is cut to six
      {123456, "W010", 0, "123456W010  000"},  // too long: cut to fifteen
      {1, "W010", 12345, "00001W010  1234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordKey(c.ref, c.id, c.mod), c.key) << c.ref << " " << c.id << " " << c.mod;
  }
}

TEST_F(RecordsTest, TwoSubRecordsShrinkAndGrow) {
  CurrentRef() = 42;
  RecBuf rb;
  GetRec(rb, "W010", 0);
  for (int i = 0; i < 60; ++i) rb.num[i] = i + 1;  // 60 x 5 bytes + 2 ends: two sub-records
  PutRec(rb, 1);
  ASSERT_NE(rb.Nextp[0], 0);
  ASSERT_NE(rb.Nextp[1], 0);
  EXPECT_EQ(rb.Nextp[2], 0);
  auto first = Raw(Files().ScDF, rb.Nextp[0], kSubRecordSize);
  auto second = Raw(Files().ScDF, rb.Nextp[1], kSubRecordSize);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(first.data()), 12), "00042W010  0");
  EXPECT_EQ(second[11], '1');
  EXPECT_EQ(first[12] | (first[13] << 8), rb.Nextp[1]);
  EXPECT_EQ(second[12] | (second[13] << 8), 0);
  EXPECT_EQ(second[kSubRecordSize - 1], 0xEE);  // filled after the packed record

  RecBuf back;
  ASSERT_EQ(GetRec(back, "W010", 0), 1);
  EXPECT_EQ(back.num, rb.num);
  EXPECT_EQ(back.Nextp[1], rb.Nextp[1]);

  // Shrink: the second sub-record goes back to the free chain.
  int16_t freed = rb.Nextp[1];
  for (int i = 10; i < 60; ++i) rb.num[i] = 0;
  PutRec(rb, 1);
  EXPECT_EQ(rb.Nextp[1], 0);
  LioInfo info;
  lioInfo(Files().ScDF, &info);
  EXPECT_EQ(info.freeHead, freed);
  EXPECT_EQ(info.inUse, 1);

  // Grow again without a new GetRec: a record from lioAvl (the freed one).
  for (int i = 10; i < 60; ++i) rb.num[i] = -i;
  PutRec(rb, 1);
  EXPECT_EQ(rb.Nextp[1], freed);
  ASSERT_EQ(GetRec(back, "W010", 0), 1);
  EXPECT_EQ(back.num, rb.num);
  EXPECT_EQ(CheckProblems(), 0);
}

TEST_F(RecordsTest, EmptyRecordsAreNeverStored) {
  CurrentRef() = 7;
  RecBuf rb;
  GetRec(rb, "A010", 0);
  PutRec(rb, 1);  // new and empty: nothing stored
  EXPECT_EQ(lioCount(Files().ScKF), 0);
  EXPECT_EQ(lioCount(Files().ScDF), 0);
  EXPECT_EQ(rb.Nextp[0], 0);

  rb.num[3] = 5;
  SetText(rb, "X");
  PutRec(rb, 1);
  EXPECT_EQ(lioCount(Files().ScKF), 1);
  rb.num[3] = 0;
  SetText(rb, " ");
  PutRec(rb, 1);  // on file and now empty: removed
  EXPECT_EQ(lioCount(Files().ScKF), 0);
  EXPECT_EQ(lioCount(Files().ScDF), 0);
  RecBuf back;
  EXPECT_EQ(GetRec(back, "A010", 0), 0);
}

TEST_F(RecordsTest, UnchangedRecordIsNotWritten) {
  CurrentRef() = 8;
  RecBuf rb;
  GetRec(rb, "A010", 0);
  rb.num[0] = 99;  // changed flag left 0
  PutRec(rb, 0);
  EXPECT_EQ(lioCount(Files().ScKF), 0);
  rb.changed = 1;
  PutRec(rb, 0);
  EXPECT_EQ(lioCount(Files().ScKF), 1);
}

TEST_F(RecordsTest, NotReadBeforeWriteOrErase) {
  RecBuf rb;
  EXPECT_EQ(EXIT_MESSAGE(PutRec(rb, 1)), "GetRec() not called before PutRec()");
  EXPECT_EQ(EXIT_MESSAGE(EraRec(rb)), "GetRec() not called before EraRec()");
}

TEST_F(RecordsTest, EraRecRemovesKeyAndSubRecords) {
  CurrentRef() = 9;
  RecBuf rb;
  GetRec(rb, "W010", 0);
  for (int i = 0; i < 100; ++i) rb.num[i] = 1000 + i;
  PutRec(rb, 1);
  EraRec(rb);
  EXPECT_EQ(rb.read, 1);
  EXPECT_EQ(rb.Nextp[0], 0);
  EXPECT_EQ(lioCount(Files().ScKF), 0);
  EXPECT_EQ(lioCount(Files().ScDF), 0);
  RecBuf back;
  EXPECT_EQ(GetRec(back, "W010", 0), 0);
  EXPECT_EQ(CheckProblems(), 0);
}

TEST_F(RecordsTest, SelectorListingInKeyOrder) {
  CurrentRef() = 5;
  for (const char* id : {"C010 A", "C010 C", "C010 B", "D010 A"}) {
    RecBuf rb;
    GetRec(rb, id, 0);
    rb.num[0] = 1;
    PutRec(rb, 1);
  }
  CurrentRef() = 6;  // another taxpayer's instances are not listed
  RecBuf other;
  GetRec(other, "C010 Z", 0);
  other.num[0] = 1;
  PutRec(other, 1);

  char out[32];
  CurrentRef() = 5;
  SelectorList(out, "C010");
  EXPECT_STREQ(out, "ABC");
  SelectorList(out, "E010");
  EXPECT_STREQ(out, "");
  CurrentRef() = 6;  // its instance is the last key of the index
  SelectorList(out, "C010");
  EXPECT_STREQ(out, "Z");
}

TEST_F(RecordsTest, SelectorListingStopsAt26) {
  CurrentRef() = 11;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ[";
  for (char letter : letters) {
    std::string id = std::string("C010 ") + letter;
    RecBuf rb;
    GetRec(rb, id.c_str(), 0);
    rb.num[0] = 1;
    PutRec(rb, 1);
  }
  char out[32];
  bios_.SetScript("x\r");  // the message waits for Enter; other keys beep
  SelectorList(out, "C010");
  EXPECT_EQ(std::string(out), letters.substr(0, 26));
  EXPECT_EQ(bios_.ScriptLeft(), 0u);
  EXPECT_EQ(bios_.Beeps(), 2);  // the message and the "x"
}

// Damaged chains: each is planted with raw writes and must end with its
// message, never with a crash or a hang.
TEST_F(RecordsTest, DamagedChainsEndWithTheirMessage) {
  struct Case {
    const char* name;
    // Builds the damage on sub-records 1 and 2 for key 00001T010  0000.
    std::function<void(uint8_t* s1, uint8_t* s2)> plant;
    const char* message;
  } cases[] = {
      {"sequence", [](uint8_t* s1, uint8_t*) { s1[11] = '1'; },
       "Sub-record sequence error in GetRec()"},
      {"key", [](uint8_t* s1, uint8_t*) { s1[3] = '9'; }, "Key error in GetRec()"},
      {"final next", [](uint8_t* s1, uint8_t*) { s1[12] = 2; }, "Final SrNext != 0 in GetRec()"},
      {"numeric subscript", [](uint8_t* s1, uint8_t*) { s1[14] = 200; },
       "Numeric subscript too large in GetRec()"},
      {"string subscript",
       [](uint8_t* s1, uint8_t*) {
         uint8_t bytes[] = {0xFF, 0x1F, 255, 0x1F, 255, 0x1F, 3, 'X', 0xFF};
         memcpy(s1 + 14, bytes, sizeof bytes);
       },
       "String subscript too large in GetRec()"},
      {"not enough",
       [](uint8_t* s1, uint8_t*) {
         memset(s1 + 14, 1, 242);  // never ends
         s1[12] = 0xFF;
         s1[13] = 0xFF;  // SrNext -1
       },
       "Not enough sub-records in UnpkByt()"},
      {"past the end",
       [](uint8_t* s1, uint8_t*) {
         s1[14] = 0x7F;
         memset(s1 + 15, 0x1F, 241);
         s1[12] = 0x00;
         s1[13] = 0x10;  // 4096
       },
       "lioRead() error -2 in UnpkByt()"},
      {"loop",
       [](uint8_t* s1, uint8_t* s2) {
         memset(s1 + 14, 0x41, 242);
         s1[14] = 0xFF;
         s1[12] = 2;
         memset(s2 + 14, 0x41, 242);
         s2[12] = 1;  // back to the first
       },
       "Sub-record sequence error in UnpkByt()"},
      {"other key",
       [](uint8_t* s1, uint8_t* s2) {
         memset(s1 + 14, 0x41, 242);
         s1[14] = 0xFF;
         s1[12] = 2;
         s2[0] = '7';
       },
       "Unequal key in UnpkByt()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    uint8_t s1[kSubRecordSize], s2[kSubRecordSize];
    for (uint8_t* s : {s1, s2}) {
      memset(s, 0xEE, kSubRecordSize);
      memcpy(s, "00001T010  ", 11);
      s[12] = s[13] = 0;
      s[14] = 0xFF;
      s[15] = 0xFF;
    }
    s1[11] = '0';
    s2[11] = '1';
    c.plant(s1, s2);
    ASSERT_EQ(lioAvl(Files().ScDF), 1);
    ASSERT_EQ(lioAvl(Files().ScDF), 2);
    ASSERT_EQ(lioWrite(Files().ScDF, 1, s1), 0);
    ASSERT_EQ(lioWrite(Files().ScDF, 2, s2), 0);
    ASSERT_EQ(lioInsert(Files().ScKF, "00001T010  0000", 1), 1);
    CurrentRef() = 1;
    RecBuf rb;
    EXPECT_EQ(EXIT_MESSAGE(GetRec(rb, "T010", 0)), c.message);
  }
}

TEST_F(RecordsTest, EraRecChecksTheDeletedValue) {
  CurrentRef() = 3;
  RecBuf rb;
  GetRec(rb, "A010", 0);
  rb.num[0] = 1;
  PutRec(rb, 1);
  rb.Nextp[0] = 9;  // the buffer no longer mirrors the file
  EXPECT_EQ(EXIT_MESSAGE(EraRec(rb)), "Sr.SrNext!=Nextp[0] in EraRec()");
}

// Two buffers read while the record was not on file: the second write
// must not point the key at a new chain and orphan the first.
TEST_F(RecordsTest, SecondNewBufferForAStoredKeyIsRefused) {
  CurrentRef() = 4;
  RecBuf first, second;
  GetRec(first, "W010", 0);
  GetRec(second, "W010", 0);
  first.num[0] = 111;
  PutRec(first, 1);
  second.num[0] = 222;
  EXPECT_EQ(EXIT_MESSAGE(PutRec(second, 1)), "Key already on file in PutRec()");
  CloseFiles();
  OpenFiles();
  EXPECT_EQ(CheckProblems(), 0);
  RecBuf back;
  ASSERT_EQ(GetRec(back, "W010", 0), 1);
  EXPECT_EQ(back.num[0], 111);
}

TEST_F(RecordsTest, MissingKeyFileAtStart) {
  CloseFiles();
  std::filesystem::remove(Path("T87SC.KEY"));
  std::string want = "Error -4 opening file \"" + Path("T87SC.KEY") + "\" (probably not found)";
  EXPECT_EQ(EXIT_MESSAGE(OpenFiles()), want);
  EXPECT_NE(bios_.RowText(22).find("Error -4 opening file"), std::string::npos);
  CloseFiles();
  EXPECT_EQ(Files().TpSF, -1);
  EXPECT_EQ(Files().ScDF, -1);
}

// A header that gives a file another record size or key length than its
// role has: the record layer reads whole records into buffers of its own
// size, so the file is refused at the start, before any record is read
// (a T87SC.DAT of 512-byte records overran the sub-record buffer).
TEST_F(RecordsTest, FileOfAnotherSizeIsRefusedAtStart) {
  CloseFiles();
  struct Case {
    const char* file;
    long offset;
    std::string bytes;
  } cases[] = {
      {"T87SC.DAT", 27, std::string("\x00\x02", 2)},  // 512-byte records
      {"T87PR.DAT", 27, std::string("\x00\x02", 2)},
      // Key length 16, with the record size that goes with it.
      {"T87SC.KEY", 22, std::string("\x10\x00\x00\x00\x00\xe5\x01", 7)},
      {"T87PT.SCH", 21, std::string("\x06", 1)},  // a data file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Path(c.file);
    std::string saved;
    {
      std::ifstream in(path, std::ios::binary);
      saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string patched = saved;
    patched.replace(static_cast<size_t>(c.offset), c.bytes.size(), c.bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << patched;
    const std::string message = EXIT_MESSAGE(OpenFiles());
    EXPECT_NE(message.find("opening file \"" + path + "\" (its header is not that of a"),
              std::string::npos)
        << message;
    CloseFiles();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << saved;
  }
  OpenFiles();
}

// The traces name the buffer by its number, not by its address.
TEST_F(RecordsTest, DebugTraces) {
  SetDebugLevel(2);
  OpenDebugLog();
  CurrentRef() = 12;
  RecBuf rb;
  GetRec(rb, "W010", 0);
  rb.num[0] = 1;
  PutRec(rb, 1);
  CloseDebugLog();
  SetDebugLevel(0);
  FILE* f = fopen(Path("debug.log").c_str(), "r");  // beside the data files
  ASSERT_TRUE(f);
  char line[200];
  std::vector<std::string> lines;
  while (fgets(line, sizeof line, f)) lines.push_back(line);
  fclose(f);
  char want[2][100];
  snprintf(want[0], sizeof want[0], "GetRec(rc=%lx,key=[W010],mod=0)\n",
           static_cast<unsigned long>(rb.serial));
  snprintf(want[1], sizeof want[1], "PutRec(rc=%lx,force=1)\n",
           static_cast<unsigned long>(rb.serial));
  EXPECT_NE(std::find(lines.begin(), lines.end(), want[0]), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), want[1]), lines.end());
  EXPECT_NE(RecBuf().serial, rb.serial);
}

// A long random mix of writes and erases of records of every size, checked
// against a model and by the structural check of both files.
TEST_F(RecordsTest, RandomMixAgainstModel) {
  std::mt19937 rng(1987);
  struct Model {
    std::vector<int32_t> num;
    std::string text;
  };
  std::map<std::string, Model> model;
  const char* ids[] = {"W010", "A010", "C010 A", "C010 B", "1040A", "E010 C"};
  for (int step = 0; step < 4000; ++step) {
    CurrentRef() = 1 + rng() % 40;
    const char* id = ids[rng() % 6];
    std::string key = RecordKey(CurrentRef(), id, 0);
    RecBuf rb;
    int found = GetRec(rb, id, 0);
    ASSERT_EQ(found, model.count(key) ? 1 : 0) << key;
    if (found) {
      ASSERT_EQ(rb.num, model[key].num);
      ASSERT_EQ(std::string(rb.text.data()), model[key].text);
    }
    if (rng() % 5 == 0) {
      EraRec(rb);
      model.erase(key);
      continue;
    }
    int values = rng() % 4 == 0 ? 0 : rng() % 130;
    std::fill(rb.num.begin(), rb.num.end(), 0);
    for (int i = 0; i < values; ++i) rb.num[rng() % 130] = static_cast<int32_t>(rng());
    std::fill(rb.text.begin(), rb.text.end() - 1, ' ');
    int chars = rng() % 3 == 0 ? 0 : rng() % 512;
    for (int i = 0; i < chars; ++i)
      rb.text[rng() % 512] = static_cast<char>(rng() % 2 ? 'A' + rng() % 26 : ' ');
    rb.changed = 1;
    PutRec(rb, 0);
    bool empty = std::all_of(rb.num.begin(), rb.num.end(), [](int32_t v) { return v == 0; }) &&
                 std::string(rb.text.data()).find_first_not_of(' ') == std::string::npos;
    if (empty) {
      model.erase(key);
    } else {
      model[key] = {rb.num, std::string(rb.text.data())};
    }
  }
  EXPECT_EQ(lioCount(Files().ScKF), static_cast<int32_t>(model.size()));
  EXPECT_EQ(CheckProblems(), 0);
}

}  // namespace
