// Files and records: create, open, flush and the in-use flag, record read
// and write, allocation from the free chain, slots.
#include <sys/stat.h>

#include <functional>

#include "core/store/lio_check.h"
#include "tests/store/lio_fixture.h"

namespace {

// Drives the lio calls on files in a temporary directory and compares return codes and raw file
// bytes with what the fixture's own encoder predicts. A typical test creates a file, opens it to
// get a slot number, works through that slot and then reads the file directly, without going
// through the library. The root and the counts reach the header at lioFlush or lioClose, so tests
// that expect them there flush or close first.
struct CreateCase {
  int size;
  int kind;
  // For an index this is 20 * size + 165, so key length 15 gives 465; for a data file it is the
  // size itself.
  int recordSize;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const CreateCase& c, std::ostream* os) {
  *os << "size " << c.size << " kind " << c.kind;
}

class LioCreate : public LioTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(LioCreate, WritesOnlyTheHeaderOwnerOnly) {
  const CreateCase c = GetParam();
  std::string path = Path("F");
  ASSERT_EQ(lioCreate(path.c_str(), c.size, c.kind), 0);
  THeader h;
  h.kind = c.kind;
  // A data file has no key length; EncodeHeader then puts the low byte of the record size in byte
  // 22, which is 0 for 256 and 192 for 192.
  h.keyLength = c.kind == kLioDataKind ? 0 : c.size;
  h.recordSize = c.recordSize;
  // Comparing the whole file also proves that nothing follows the 128 header bytes. The name field
  // takes 20 characters of the path, which the directory and its slash already fill, so the F is
  // cut off.
  EXPECT_EQ(ReadAll(path), EncodeHeader(path, h));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  int slot = lioOpen(path.c_str());
  ASSERT_GE(slot, 0);
  LioInfo info;
  ASSERT_EQ(lioInfo(slot, &info), 0);
  EXPECT_EQ(info.recordSize, c.recordSize);
  EXPECT_EQ(info.kind, c.kind);
  EXPECT_EQ(info.path, path);
  EXPECT_EQ(lioCount(slot), 0);
}

// Key lengths 1 and 20 are the two ends of the allowed range, and kinds 0 and 2 must be laid out
// as indexes too.
INSTANTIATE_TEST_SUITE_P(Kinds, LioCreate,
                         ::testing::Values(CreateCase{15, kLioIndexKind, 465},
                                           CreateCase{11, kLioIndexKind, 385},
                                           CreateCase{1, 0, 185}, CreateCase{20, 2, 565},
                                           CreateCase{256, kLioDataKind, 256},
                                           CreateCase{192, kLioDataKind, 192}));

TEST_F(LioTest, CreateRefusesExistingFilesBadPlacesAndSizes) {
  std::string path = Path("F");
  ASSERT_EQ(lioCreate(path.c_str(), 15, kLioIndexKind), 0);
  Bytes before = ReadAll(path);
  EXPECT_EQ(lioCreate(path.c_str(), 11, kLioIndexKind), LIO_EEXIST);
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(lioCreate(Path("no/such/dir/F").c_str(), 15, kLioIndexKind), LIO_ECREATE);

  // Each entry breaks one limit: key lengths outside 1..20, data records shorter than the
  // four-byte link a free record holds, a record size that overflows its two header bytes (65536),
  // and kinds that do not fit in one byte.
  struct Bad {
    int size, kind;
  } bad[] = {{0, kLioIndexKind},    {21, kLioIndexKind}, {0, kLioDataKind}, {3, kLioDataKind},
             {65536, kLioDataKind}, {15, 256},           {15, -1}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(testing::Message() << "size " << b.size << " kind " << b.kind);
    EXPECT_EQ(lioCreate(Path("G").c_str(), b.size, b.kind), LIO_EVALUE);
    EXPECT_FALSE(std::filesystem::exists(Path("G")));
  }
}

TEST_F(LioTest, OpenFailures) {
  EXPECT_EQ(lioOpen(Path("missing").c_str()), LIO_EOPEN);

  // 100 bytes is less than the 128-byte header, so the open fails while reading.
  WriteAll(Path("short"), Bytes(100, 0));
  EXPECT_EQ(lioOpen(Path("short").c_str()), LIO_EREAD);

  THeader h;
  h.keyLength = 15;
  h.recordSize = 465;
  h.flag = 1;
  WriteAll(Path("inuse"), EncodeHeader("inuse", h));
  EXPECT_EQ(lioOpen(Path("inuse").c_str()), LIO_EINUSE);

  // Ten slots; the refused opens above took none.
  ASSERT_EQ(lioCreate(Path("F").c_str(), 15, kLioIndexKind), 0);
  // One file may occupy several slots at once; nothing is written here, so its in-use flag stays 0
  // and no open is refused.
  for (int i = 0; i < kLioSlots; ++i) EXPECT_EQ(lioOpen(Path("F").c_str()), i);
  EXPECT_EQ(lioOpen(Path("F").c_str()), LIO_ESLOTS);
  EXPECT_EQ(lioClose(4), 0);
  // Slot 4 is the only free one, so it must be the one handed out again.
  EXPECT_EQ(lioOpen(Path("F").c_str()), 4);
}

// Header byte 41 is set by the first write after an open or a flush and
// cleared by lioFlush and lioClose, which also write the counts.
TEST_F(LioTest, InUseFlagFollowsWritesAndFlushes) {
  std::string path = Path("K");
  int slot = NewIndex("K", 3);
  EXPECT_EQ(ReadAll(path)[41], 0);
  ASSERT_EQ(lioInsert(slot, "AAA", 5), 5);
  Bytes dirty = ReadAll(path);
  EXPECT_EQ(dirty[41], 1);
  EXPECT_EQ(GetLe(dirty, 29, 4), 0u) << "the root reaches the header only at the flush";

  // A copy of the file in this state is refused.
  WriteAll(Path("copy"), dirty);
  EXPECT_EQ(lioOpen(Path("copy").c_str()), LIO_EINUSE);

  ASSERT_EQ(lioFlush(slot), 0);
  THeader h;
  h.keyLength = 3;
  h.recordSize = NodeSize(3);
  // The first insert into an empty index allocates record 1 as the root node, hence root, key
  // count and records in use are all 1.
  h.root = 1;
  h.keyCount = 1;
  h.inUse = 1;
  Bytes flushed = ReadAll(path);
  // The node record follows the header in the file, so only the first 128 bytes are compared.
  EXPECT_EQ(Bytes(flushed.begin(), flushed.begin() + 128), EncodeHeader(path, h));

  ASSERT_EQ(lioInsert(slot, "BBB", 6), 6);
  EXPECT_EQ(ReadAll(path)[41], 1);
  ASSERT_EQ(lioClose(slot), 0);
  Bytes closed = ReadAll(path);
  EXPECT_EQ(closed[41], 0);
  EXPECT_EQ(GetLe(closed, 33, 4), 2u);
  EXPECT_EQ(lioOpen(path.c_str()), 0);
}

TEST_F(LioTest, RecordsReadAndWriteAtTheirOffsets) {
  std::string path = Path("D");
  ASSERT_EQ(lioCreate(path.c_str(), 8, kLioDataKind), 0);
  int slot = lioOpen(path.c_str());
  ASSERT_GE(slot, 0);
  const uint8_t rec[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Record n starts at 128 + (n - 1) * size, so record 3 of 8 bytes starts at 144 and the file
  // grows to 152 although records 1 and 2 were never written.
  ASSERT_EQ(lioWrite(slot, 3, rec), 0);
  Bytes file = ReadAll(path);
  ASSERT_EQ(file.size(), 128u + 3 * 8);
  EXPECT_EQ(Bytes(file.begin() + 144, file.end()), Bytes(rec, rec + 8));
  EXPECT_EQ(file[41], 1);

  uint8_t back[8] = {};
  EXPECT_EQ(lioRead(slot, 3, back), 0);
  EXPECT_EQ(Bytes(back, back + 8), Bytes(rec, rec + 8));
  // Record 4 would start at 152, exactly the end of the file.
  EXPECT_EQ(lioRead(slot, 4, back), LIO_EREAD);
  // Record numbers start at 1; INT32_MIN also covers the extreme where subtracting 1 would
  // overflow 32 bits.
  for (int32_t bad : {0, -1, INT32_MIN}) {
    EXPECT_EQ(lioRead(slot, bad, back), LIO_ESEEK);
    EXPECT_EQ(lioWrite(slot, bad, rec), LIO_ESEEK);
    EXPECT_EQ(lioFree(slot, bad), LIO_ESEEK);
  }
}

// Freed records are handed out again, most recently freed first, before
// the file grows.
TEST_F(LioTest, FreeChainIsReusedLastFreedFirst) {
  std::string path = Path("D");
  ASSERT_EQ(lioCreate(path.c_str(), 16, kLioDataKind), 0);
  int slot = lioOpen(path.c_str());
  // Nonzero filling makes it visible that lioFree clears the rest of a record.
  const uint8_t fill[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  for (int32_t i = 1; i <= 10; ++i) {
    ASSERT_EQ(lioAvl(slot), i);
    ASSERT_EQ(lioWrite(slot, i, fill), 0);
  }
  // The chain is now 9, then 7, then the end, and the count drops from 10 to 8.
  ASSERT_EQ(lioFree(slot, 7), 0);
  ASSERT_EQ(lioFree(slot, 9), 0);
  EXPECT_EQ(lioFree(slot, 9), LIO_EVALUE) << "freeing the chain's head again";
  EXPECT_EQ(lioCount(slot), 8);
  ASSERT_EQ(lioFlush(slot), 0);

  Bytes file = ReadAll(path);
  EXPECT_EQ(GetLe(file, 23, 4), 9u);
  EXPECT_EQ(GetLe(file, 37, 4), 8u);
  // Record 9 starts at 128 + 8 * 16 = 256 and begins with the number of the next free record, 7,
  // low byte first; record 7 ends the chain with link 0.
  Bytes rec9(file.begin() + 128 + 8 * 16, file.begin() + 128 + 9 * 16);
  Bytes rec7(file.begin() + 128 + 6 * 16, file.begin() + 128 + 7 * 16);
  EXPECT_EQ(rec9, (Bytes{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rec7, Bytes(16, 0));
  EXPECT_TRUE(Check(slot).empty());

  EXPECT_EQ(lioAvl(slot), 9);
  EXPECT_EQ(lioAvl(slot), 7);
  // With the chain used up, the next number is one past the ten records in the file; the count is
  // then 8 + 3 = 11.
  EXPECT_EQ(lioAvl(slot), 11);
  EXPECT_EQ(lioCount(slot), 11);
}

TEST_F(LioTest, ClosedSlotsAnswerNotOpen) {
  ASSERT_EQ(lioCreate(Path("K").c_str(), 3, kLioIndexKind), 0);
  int open = lioOpen(Path("K").c_str());
  ASSERT_EQ(lioClose(open), 0);
  char key[kLioMaxKey + 1];
  uint8_t buf[600];
  LioInfo info;
  // Wrapping each call as a function of the slot alone lets one loop try them all; the buffers are
  // shared because no call should get as far as using them.
  const std::function<int(int)> ops[] = {
      [](int s) { return lioClose(s); },
      [](int s) { return lioFlush(s); },
      [&](int s) { return lioRead(s, 1, buf); },
      [&](int s) { return lioWrite(s, 1, buf); },
      [](int s) { return lioAvl(s); },
      [](int s) { return lioFree(s, 1); },
      [](int s) { return lioSearch(s, "A"); },
      [](int s) { return lioInsert(s, "A", 1); },
      [](int s) { return lioDelete(s, "A"); },
      [&](int s) { return lioLocate(s, "A", key); },
      [&](int s) { return lioNext(s, key); },
      [&](int s) { return lioPrev(s, key); },
      [&](int s) { return lioFirst(s, key); },
      [&](int s) { return lioLast(s, key); },
      [](int s) { return lioCount(s); },
      [&](int s) { return lioInfo(s, &info); },
      [](int s) { return lioCheck(s, nullptr); },
  };
  // Covers a slot that was closed, one that was not opened in this test, and the numbers just
  // outside the table at both ends.
  for (int slot : {open, 9, -1, kLioSlots}) {
    for (size_t i = 0; i < std::size(ops); ++i) {
      EXPECT_EQ(ops[i](slot), LIO_EOPEN) << "operation " << i << " on slot " << slot;
    }
  }
  EXPECT_EQ(ReadAll(Path("K")).size(), 128u);
}

TEST_F(LioTest, IndexOperationsRefuseDataFiles) {
  ASSERT_EQ(lioCreate(Path("D").c_str(), 16, kLioDataKind), 0);
  int slot = lioOpen(Path("D").c_str());
  char key[kLioMaxKey + 1];
  EXPECT_EQ(lioInsert(slot, "A", 1), LIO_EVALUE);
  EXPECT_EQ(lioSearch(slot, "A"), LIO_EVALUE);
  EXPECT_EQ(lioDelete(slot, "A"), LIO_EVALUE);
  EXPECT_EQ(lioLocate(slot, "A", key), LIO_EVALUE);
  EXPECT_EQ(lioFirst(slot, key), LIO_EVALUE);
  // Still only the header, so the refused insert added no node.
  EXPECT_EQ(ReadAll(Path("D")).size(), 128u);
}

// lioInit forgets every slot and leaves the files as they are on disk.
TEST_F(LioTest, InitFreesSlotsWithoutTouchingFiles) {
  int slot = NewIndex("K", 3);
  ASSERT_EQ(lioInsert(slot, "AAA", 1), 1);
  Bytes before = ReadAll(Path("K"));
  lioInit();
  EXPECT_EQ(lioCount(slot), LIO_EOPEN);
  EXPECT_EQ(ReadAll(Path("K")), before);
  // The insert set the in-use flag on disk and lioInit dropped the slot without a flush, so the
  // file still counts as in use.
  EXPECT_EQ(lioOpen(Path("K").c_str()), LIO_EINUSE);
}

}  // namespace
