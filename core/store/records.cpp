// Screen records: GetRec, PutRec, EraRec, AvlRec and the byte packer.
//
// A sub-record of T87SC.DAT (256 bytes):
//
//   offset  size  content
//   0       11    the first 11 characters of the record key
//   11      1     sequence character: '0' in the first sub-record, then '1'...
//   12      2     SrNext: the next sub-record's number, 0 in the last
//                 (signed 16-bit little-endian)
//   14      242   payload: the next 242 bytes of the packed record; the last
//                 sub-record is filled up with 0xEE
//
// One sub-record buffer and one packing position serve every record buffer;
// one record operation runs at a time.
#include "core/store/records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/console/debug_log.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/memory_records.h"
#include "core/store/record_codec.h"
#include "core/store/store_fail.h"

namespace {

constexpr int kPayload = kSubRecordSize - kPayloadOffset;

struct PackState {
  uint8_t sr[kSubRecordSize];
  int pos = kPayloadOffset;  // next payload byte
  int cur = 0;               // Nextp entry of the sub-record in sr
  char seq = '0';            // sequence character of the sub-record in sr
  RecBuf* rb = nullptr;
};

PackState pk;

int16_t SrNextOf(const uint8_t* sr) {
  return static_cast<int16_t>(sr[12] | (sr[13] << 8));
}

void SetSrNext(uint8_t* sr, int16_t n) {
  sr[12] = static_cast<uint8_t>(n & 0xFF);
  sr[13] = static_cast<uint8_t>((n >> 8) & 0xFF);
}

// Starts a sub-record for the current buffer with the current sequence.
void StartSubRecord() {
  memset(pk.sr, 0, sizeof pk.sr);
  memcpy(pk.sr, pk.rb->key, 11);
  pk.sr[11] = static_cast<uint8_t>(pk.seq);
  pk.pos = kPayloadOffset;
}

// Inserts the key of a record that is new on file, with its first
// sub-record as value. An existing key with another first sub-record means
// the buffer does not mirror the file; writing on would lose the stored
// record's chain.
void InsertKey(const char* caller) {
  RecBuf& rb = *pk.rb;
  int32_t r = lioInsert(Files().ScKF, rb.key, rb.Nextp[0]);
  if (r <= 0) {
    char format[64];
    snprintf(format, sizeof format, "lioInsert() error %%d in %s()", caller);
    StoreFail(format, r);
  }
  if (r != rb.Nextp[0]) {
    // Give the sub-record just taken back, so the files stay consistent.
    lioFree(Files().ScDF, rb.Nextp[0]);
    rb.Nextp[0] = 0;
    char text[64];
    snprintf(text, sizeof text, "Key already on file in %s()", caller);
    ErrExit(text);
  }
}

// Reads sub-record n as the next of the chain and checks its sequence
// character and key; readFmt, seqMsg and keyMsg are the messages of a
// failed read, a wrong sequence character and a wrong key.
void ReadSubRecord(int16_t n, const char* readFmt, const char* seqMsg, const char* keyMsg) {
  int r = lioRead(Files().ScDF, n, pk.sr);
  if (r < 0) StoreFail(readFmt, r);
  if (pk.sr[11] != static_cast<uint8_t>(pk.seq)) ErrExit(seqMsg);
  if (memcmp(pk.sr, pk.rb->key, 11) != 0) ErrExit(keyMsg);
  ++pk.seq;
  pk.pos = kPayloadOffset;
}

}  // namespace

const char* const kSearchFileName = "T87PT.SCH";
const char* const kScreenDataName = "T87SC.DAT";
const char* const kScreenKeyName = "T87SC.KEY";
const char* const kPreparerFileName = "T87PR.DAT";

// Records kept in memory need no update of the files: a unit is then
// done from the start.
StoreUnit::StoreUnit(const char* caller) : caller_(caller), done_(MemoryRecordsInUse() != nullptr) {
  if (!done_) lioBegin();
}

StoreUnit::~StoreUnit() {
  if (!done_) lioAbandon();
}

void StoreUnit::Commit() {
  if (done_) return;
  done_ = true;
  int r = lioEnd();
  if (r != 0) {
    char format[80];
    snprintf(format, sizeof format, "lioEnd() error %%d in %s()", caller_);
    StoreFail(format, r);
  }
}

RecBuf::RecBuf(int values, int textSize)
    : num(values, 0), text(textSize, ' '), numCopy(values, 0), textCopy(textSize, ' ') {
  static uint32_t made = 0;
  serial = ++made;
  text[textSize - 1] = '\0';
  textCopy[textSize - 1] = '\0';
}

void ClearRec(RecBuf& rb) {
  rb.exists = 0;
  rb.changed = 0;
  std::fill(rb.num.begin(), rb.num.end(), 0);
  std::fill(rb.text.begin(), rb.text.end(), ' ');
  rb.text.back() = '\0';
  memset(rb.Nextp, 0, sizeof rb.Nextp);
}

RecPlace::RecPlace(const RecBuf& rb) : exists(rb.exists) {
  memcpy(Nextp, rb.Nextp, sizeof Nextp);
}

void RecPlace::Restore(RecBuf& rb) const {
  memcpy(rb.Nextp, Nextp, sizeof Nextp);
  rb.exists = exists;
}

bool DataFilesNearlyFull() {
  return lioCount(Files().ScDF) >= kMaxSubRecordNumber / 100 * 95;
}

int AvlRec(int16_t& entry) {
  if (entry != 0) return entry;
  int32_t n = lioAvl(Files().ScDF);
  if (n < 0) StoreFail("lioAvl error %d in AvlRec()", n);
  // Sub-record numbers are signed 16-bit in the chain. PutRec refuses a
  // record that would grow the file past that, so a larger number comes
  // from the free chain of a damaged file: the update is refused, not the
  // program ended.
  if (n > kMaxSubRecordNumber) throw DataFilesFull{kDataFilesDamaged};
  entry = static_cast<int16_t>(n);
  return entry;
}

// Puts bytes into the packed stream, writing each full sub-record and
// moving on to the next of the chain (an existing one, else a new one).
void PackByt(const uint8_t* bytes, int count) {
  RecBuf& rb = *pk.rb;
  for (int i = 0; i < count;) {
    if (pk.pos == kSubRecordSize) {
      if (rb.Nextp[0] == 0) {
        AvlRec(rb.Nextp[0]);
        InsertKey("PackByt");
      }
      if (pk.cur + 1 >= kMaxSubRecords) ErrExit("Record too large in PackByt()");
      SetSrNext(pk.sr, static_cast<int16_t>(AvlRec(rb.Nextp[pk.cur + 1])));
      int r = lioWrite(Files().ScDF, rb.Nextp[pk.cur], pk.sr);
      if (r < 0) StoreFail("lioWrite() error %d in PackByt()", r);
      ++pk.cur;
      ++pk.seq;
      StartSubRecord();
    }
    const int take = std::min(count - i, kSubRecordSize - pk.pos);
    memcpy(pk.sr + pk.pos, bytes + i, static_cast<size_t>(take));
    pk.pos += take;
    i += take;
  }
}

// Takes bytes out of the packed stream, following SrNext from one
// sub-record to the next.
void UnpkByt(uint8_t* bytes, int count) {
  RecBuf& rb = *pk.rb;
  for (int i = 0; i < count; ++i) {
    if (pk.pos == kSubRecordSize) {
      int16_t n = SrNextOf(pk.sr);
      if (pk.cur + 1 >= kMaxSubRecords) ErrExit("Too many sub-records in UnpkByt()");
      rb.Nextp[++pk.cur] = n;
      if (n <= 0) ErrExit("Not enough sub-records in UnpkByt()");
      ReadSubRecord(n, "lioRead() error %d in UnpkByt()", "Sub-record sequence error in UnpkByt()",
                    "Unequal key in UnpkByt()");
    }
    bytes[i] = pk.sr[pk.pos++];
  }
}

namespace {

// Reads the chain of the record rb.key, whose first sub-record the index
// gave as `found` (0: not on file), into rb.
int ReadChain(RecBuf& rb, int32_t found) {
  pk.rb = &rb;
  pk.seq = '0';
  pk.cur = 0;
  int16_t first = static_cast<int16_t>(found);
  rb.Nextp[0] = first;
  if (first == 0) return 0;
  if (first < 0) StoreFail("lioSearch() error %d in GetRec()", first);

  int r = lioRead(Files().ScDF, first, pk.sr);
  if (r < 0) StoreFail("lioRead() error %d in GetRec()", r);
  if (pk.sr[11] != static_cast<uint8_t>(pk.seq)) ErrExit("Sub-record sequence error in GetRec()");
  if (memcmp(pk.sr, rb.key, 11) != 0) ErrExit("Key error in GetRec()");
  ++pk.seq;
  pk.pos = kPayloadOffset;

  UnpackError e = UnpackRecord(rb, [](uint8_t* b) {
    if (pk.pos < kSubRecordSize) {
      *b = pk.sr[pk.pos++];  // within the sub-record at hand
    } else {
      UnpkByt(b, 1);
    }
    return true;
  });
  if (e == UnpackError::kNumericSubscript) ErrExit("Numeric subscript too large in GetRec()");
  if (e == UnpackError::kStringSubscript) ErrExit("String subscript too large in GetRec()");
  if (SrNextOf(pk.sr) != 0) ErrExit("Final SrNext != 0 in GetRec()");
  rb.exists = 1;
  return 1;
}

}  // namespace

int GetRec(RecBuf& rb, const char* id, int mod) {
  if (DebugLevel() >= 2) {
    DebugLog("GetRec(rc=%lx,key=[%s],mod=%d)\n", static_cast<unsigned long>(rb.serial), id, mod);
  }
  rb.read = 1;
  MakeRecordKey(rb.key, CurrentRef(), id, mod);
  if (const MemoryRecords* memory = MemoryRecordsInUse()) {
    // A kept record overwrites the whole buffer: clearing it first would
    // be work done twice.
    rb.exists = 0;
    rb.changed = 0;
    memset(rb.Nextp, 0, sizeof rb.Nextp);
    if (memory->Get(rb, rb.key)) return 1;
    ClearRec(rb);
    return 0;
  }
  ClearRec(rb);
  int32_t found = lioSearch(Files().ScKF, rb.key);
  if (found < 0) StoreFail("lioSearch() error %d in GetRec()", found);
  return ReadChain(rb, found);
}

int GetRecAt(RecBuf& rb, const char* key, int32_t found) {
  ClearRec(rb);
  rb.read = 1;
  memcpy(rb.key, key, 15);
  rb.key[15] = '\0';
  return ReadChain(rb, found);
}

void PutRec(RecBuf& rb, int force) {
  if (DebugLevel() >= 2) {
    DebugLog("PutRec(rc=%lx,force=%d)\n", static_cast<unsigned long>(rb.serial), force);
  }
  if (!rb.read) ErrExit("GetRec() not called before PutRec()");
  if (!force && !rb.changed) return;
  if (rb.numCount() > kMaxValues) ErrExit("Numeric record too large in PutRec()");
  if (MemoryRecords* memory = MemoryRecordsInUse()) {
    rb.exists = 1;
    memory->Put(rb);
    return;
  }
  // Refused before anything changes when the sub-records it needs beyond
  // those it has are more than the numbers left.
  // The record is packed once into `packed`, then laid out in sub-records.
  static std::vector<uint8_t> packed;
  if (packed.size() < PackedBound(rb)) packed.resize(PackedBound(rb));
  uint8_t* at = packed.data();
  const bool nonEmpty = PackRecord(rb, [&at](uint8_t b) { *at++ = b; });
  const long packedSize = at - packed.data();
  const int32_t need = nonEmpty ? static_cast<int32_t>((packedSize + kPayload - 1) / kPayload) : 0;
  int32_t have = 0;
  for (int16_t n : rb.Nextp) have += n != 0;
  if (need - have > kMaxSubRecordNumber - lioCount(Files().ScDF)) throw DataFilesFull{};
  rb.exists = 1;

  StoreUnit unit("PutRec");
  pk.rb = &rb;
  pk.seq = '0';
  pk.cur = 0;
  StartSubRecord();
  PackByt(packed.data(), static_cast<int>(packedSize));
  SetSrNext(pk.sr, 0);

  if (nonEmpty) {
    if (rb.Nextp[0] == 0) {
      AvlRec(rb.Nextp[0]);
      InsertKey("PutRec");
    }
    memset(pk.sr + pk.pos, 0xEE, kSubRecordSize - pk.pos);
    int r = lioWrite(Files().ScDF, rb.Nextp[pk.cur], pk.sr);
    if (r < 0) StoreFail("lioWrite() error %d in PutRec()", r);
    ++pk.cur;
  } else if (rb.Nextp[0] != 0) {
    int32_t r = lioDelete(Files().ScKF, rb.key);
    if (r < 0) StoreFail("lioDelete() error %d in PutRec()", r);
  }

  for (int i = pk.cur; i < kMaxSubRecords; ++i) {
    if (rb.Nextp[i] == 0) continue;
    int r = lioFree(Files().ScDF, rb.Nextp[i]);
    if (r < 0) StoreFail("lioFree() error %d in PutRec()", r);
    rb.Nextp[i] = 0;
  }

  int r = lioFlush(Files().ScKF);
  if (r != 0) StoreFail("lioFlush(ScKF) error %d in PutRec()", r);
  r = lioFlush(Files().ScDF);
  if (r != 0) StoreFail("lioFlush(ScDF) error %d in PutRec()", r);
  unit.Commit();
}

void EraRec(RecBuf& rb) {
  if (!rb.read) ErrExit("GetRec() not called before EraRec()");
  if (MemoryRecords* memory = MemoryRecordsInUse()) {
    memory->Erase(rb.key);
    ClearRec(rb);
    return;
  }
  StoreUnit unit("EraRec");
  if (rb.Nextp[0] != 0) {
    int32_t r = lioDelete(Files().ScKF, rb.key);
    if (r < 0) StoreFail("lioDelete() error %d in EraRec()", r);
    if (r != rb.Nextp[0]) ErrExit("Sr.SrNext!=Nextp[0] in EraRec()");
    r = lioFlush(Files().ScKF);
    if (r != 0) StoreFail("lioFlush(ScKF) error %d in EraRec()", r);
    for (int i = 0; i < kMaxSubRecords && rb.Nextp[i] != 0; ++i) {
      int f = lioFree(Files().ScDF, rb.Nextp[i]);
      if (f < 0) StoreFail("lioFree() error %d in EraRec()", f);
    }
  }
  int r = lioFlush(Files().ScDF);
  if (r != 0) StoreFail("lioFlush(ScDF) error %d in EraRec()", r);
  unit.Commit();
  ClearRec(rb);
}
