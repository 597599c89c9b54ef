// lio: the indexed-file library under all four data files.
//
// Two kinds of file share one physical format: a data file of fixed-size
// records addressed by record number, and an index file holding an order-10
// B-tree of text keys (at most 20 characters), each with one 24-bit value.
// Every operation reads the nodes it needs, writes changed nodes at once
// and frees all node memory before it returns; the reads reach the bytes
// through the pager (pager.h), which keeps what it has read of a file while
// this process holds the lock of its directory. lioNext and lioPrev step
// from the slot's path when nothing was written since the last call. The header is kept in the slot
// while the file is open and written by lioFlush; header byte 41 on disk says "written since the
// last flush".
//
// File layout (header numbers little-endian):
//
//   offset  size  content
//   0       20    name given at creation, NUL-padded (informational)
//   20      1     constant 10
//   21      1     kind: 6 = data file, anything else = index file
//   22      1     index: key length L (1..20); data: low byte of record size
//   23      4     head of the free chain (most recently freed record), 0 none
//   27      2     record size: data record length, or 20 * L + 165
//   29      4     index: root node number, 0 = empty
//   33      4     index: number of keys
//   37      4     records in use
//   41      1     in-use flag: 1 = written after the last flush
//   42      86    zero
//   128...        records of the record size, numbered from 1
//
// A free record holds the next free record number in its first 4 bytes
// (little-endian) and zeros after. An index node record:
//
//   0              1  entry count 0..20
//   1              3  leftmost child (0 in a leaf)
//   4 + i*(L+6)    L  key of entry i, NUL-terminated when shorter than L
//   ... + L        3  child of entry i (keys between entry i and i+1)
//   ... + L + 3    3  value of entry i
//   (rest zero)
//
// 3-byte numbers are big-endian unsigned, so node numbers and values are
// limited to 0..16,777,215.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// Failure codes (every operation: 0 or a value on success, these on failure).
// Any operation on a slot that is not open returns LIO_EOPEN.
enum LioError {
  LIO_ESEEK = -1,       // positioning in the file failed
  LIO_EREAD = -2,       // a record or the header was not read (written) in full
  LIO_EHEADER = -3,     // the header was not written in full
  LIO_EOPEN = -4,       // lioOpen: the file cannot be opened
  LIO_EINUSE = -6,      // lioOpen: in-use flag set, not flushed after its last change
  LIO_EEXIST = -7,      // lioCreate: a file of that name already exists
  LIO_ECREATE = -8,     // lioCreate: the file cannot be created
  LIO_ESLOTS = -10,     // lioOpen: all 10 slots are in use
  LIO_EDAMAGED = -11,   // the file's contents are impossible (see lioDamage)
  LIO_EVALUE = -12,     // an argument the file cannot hold: a value outside
                        // 1..16,777,215, a key length or record size lioCreate
                        // cannot make, an index operation on a data file, a
                        // record freed twice, a file with no record number left
  LIO_EWRITE = -13,     // lioEnd: writing or syncing the update failed; the
                        // files were put back as they were before it
  LIO_EREADONLY = -14,  // a write to a file opened with lioOpenRead
};

constexpr int kLioSlots = 10;
constexpr int kLioDataKind = 6;
constexpr int kLioIndexKind = 1;
constexpr int kLioMaxKey = 20;
constexpr int kLioHeaderSize = 128;
constexpr int32_t kLioMaxValue = 16777215;

// Frees every slot (files untouched) and empties the page stack.
void lioInit();
// Makes an empty file, mode 0600; `size` is the key length (1..20) for an
// index file and the record length (4..65535) for kind 6. 0, LIO_EEXIST,
// LIO_ECREATE, LIO_EHEADER or LIO_EVALUE (a size or kind out of range).
int lioCreate(const char* name, int size, int kind);
// A slot number 0..9, or LIO_EREAD, LIO_EOPEN, LIO_EINUSE, LIO_ESLOTS,
// LIO_EDAMAGED (a header no file of ours can have).
int lioOpen(const char* name);
// The same for reading only: the file is never written, not even its
// header; every write to the slot gives LIO_EREADONLY.
int lioOpenRead(const char* name);
// lioOpenRead that opens a file whose in-use flag is set as well (for the
// checker and repair, which report the flag; LioInfo::flagSet).
int lioOpenInspect(const char* name);
// Flushes, closes and frees the slot in every case; the flush's result.
// Inside an update the update is abandoned first (nothing of it is
// written): a file closed half-way through an update was not updated.
int lioClose(int slot);
// Writes the slot's counts to the header and clears the in-use flag.
int lioFlush(int slot);
// Reads / writes one record of the record size: 0, LIO_ESEEK for a record
// number <= 0, LIO_EREAD when not read (written) in full (past the end),
// LIO_EHEADER when the in-use marking before the first write failed.
int lioRead(int slot, int32_t rec, void* buf);
int lioWrite(int slot, int32_t rec, const void* buf);
// A record number for a new record (from the free chain first).
int32_t lioAvl(int slot);
// Returns record `rec` to the free chain.
int lioFree(int slot, int32_t rec);
// Index operations; 0 means no such key, negative a failure (LIO_EVALUE on
// a data file). Keys are the first L characters of the caller's text.
// lioNext and lioPrev without a current key on the slot (nothing searched
// yet) give the first and the last key.
int32_t lioSearch(int slot, const char* key);
int32_t lioInsert(int slot, const char* key, int32_t value);
int32_t lioDelete(int slot, const char* key);
int32_t lioLocate(int slot, const char* key, char* out);
int32_t lioNext(int slot, char* out);
int32_t lioPrev(int slot, char* out);
int32_t lioFirst(int slot, char* out);
int32_t lioLast(int slot, char* out);
// Records in use for a data file, key count for an index file.
int32_t lioCount(int slot);
// Prints the tree, one line per node, indented three blanks per level.
// 0, or LIO_EDAMAGED when it stopped at damage (a node reached twice, keys
// out of order; see lioDamage).
int32_t lioDump(int slot, FILE* out = stdout);

// Updates. Between lioBegin and lioEnd nothing reaches the files: the
// writes are kept in memory (and seen by every read), and lioEnd commits
// them all at once through the rollback journal (core/store/journal.h), so
// the files hold all of the update or none of it. Updates nest; only the
// outermost lioEnd commits. lioEnd returns 0, or LIO_EWRITE when a write or
// sync failed (the files then hold none of the update and the slots their
// counts from before it), or LIO_EVALUE when the update was abandoned.
// lioAbandon forgets the update instead (the slots get their counts from
// before it back); inside nested updates the whole outermost one is lost.
// Outside an update every write goes to the file at once, as it always
// did, and a crash leaves the in-use flag set.
void lioBegin();
int lioEnd();
void lioAbandon();
// What failed in the last LIO_EWRITE ("No space left on device").
const char* lioWriteError();
// Where the journal of an update is kept (by default beside the first
// file the update changes).
void lioJournalPath(const std::string& path);

// What the slot holds, for the checker and the tools.
struct LioInfo {
  int keyLength;
  int kind;
  int recordSize;
  int32_t freeHead;
  int32_t inUse;
  int32_t keyCount;
  int32_t root;
  std::string path;
  bool flagSet;  // the in-use flag was set on disk when the file was opened
};
// 0, or LIO_EOPEN for a slot that is not open.
int lioInfo(int slot, LioInfo* info);

// Text describing the last LIO_EDAMAGED failure, naming the file and what
// was found ("T87SC.KEY: node 12 has 31 entries").
const std::string& lioDamage();
