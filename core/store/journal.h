// The rollback journal of the data files. Before an update changes the
// files, the original bytes of every header, node and record it will
// overwrite go into the journal "T87JN.JNL" beside the files, which is
// synced; then the files are written and synced; removing the journal (or
// zeroing its header, see below) is the commit. A journal found at the
// next open is "hot": the update did not complete, and writing its
// original bytes back (and cutting each file to its old length) restores
// the files as they were before it.
//
// Journal layout (numbers little-endian):
//
//   offset  size  content
//   0       8     "T87JNL" 0x00, then the version: 0x03 (0x02 and 0x01,
//                 without the new bytes' checksums, are read too; 0x01
//                 checksums with one FNV-1a over the bytes in turn)
//   8       4     total length of the journal in bytes
//   12      4     number of files F
//   16      4     number of pages P
//   20      4     checksum of every byte from offset 24 to the end: the
//                 bytes as 64-bit words (the last padded with zeros), word
//                 k in lane k % 4 of 64-bit FNV-1a (lane i starting from
//                 the offset basis xor i), the four lanes' 32 bytes then
//                 hashed by 32-bit FNV-1a
//   24      ...   F files: name length (2), name, old length (8), new length (8)
//   ...     ...   P pages: file index (2), offset (8), length n (4) of the
//                 bytes the update writes there, their checksum (4, as
//                 above), length m (4) of the original bytes, the original
//                 bytes (m is 0 past the file's old end, and below n where
//                 the page straddles it)
//
// Versions 1 and 2 record only the original bytes of each page within the
// old length: file index (2), offset (8), length (4), original bytes.
//
// A file name is the bare name when the file lies beside the journal, its
// whole path otherwise. A journal shorter than its header says, or with a
// wrong checksum, was cut off while it was being written, before any data
// file was touched: it is removed and the files are used as they are.
//
// A whole journal of version 3 tells by itself whether its update reached
// the files: when every page it lists holds the bytes of its checksum and
// every file has its new length, the update is complete and the journal is
// removed without touching the files; otherwise it is rolled back. So a
// commit is on disk once the files are synced after the journal: two syncs.
//
// A program holding its directory exclusively keeps the journal file from
// one update to the next instead of creating and removing it each time:
// the next journal is written over the last one from offset 0 (bytes past
// the length its header gives are what is left of a longer one, and are
// not part of it), and after the files are synced the journal's header is
// zeroed, without a sync of its own, so that readers opening the files
// meanwhile see no journal.
// A journal whose first 24 bytes are zero (or an empty one) is no journal:
// it is what a program that ended without closing its files left behind,
// and it is removed without a word.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* kJournalName = "T87JN.JNL";

struct JournalFile {
  std::string name;
  int64_t oldSize = 0;
  int64_t newSize = 0;
};
struct JournalPage {
  int file = 0;
  int64_t offset = 0;
  std::string bytes;      // the original bytes (none past the old end)
  int64_t newLength = 0;  // how many bytes the update writes at `offset`
  uint32_t newSum = 0;    // their checksum (JournalChecksum)
};
struct Journal {
  std::vector<JournalFile> files;
  std::vector<JournalPage> pages;
  // Whether the pages carry the checksums of their new bytes (version 3;
  // a journal of an older version can only be rolled back).
  bool newSums = true;
};

// The checksum of the journal and of the pages' new bytes.
uint32_t JournalChecksum(const void* bytes, size_t n);

std::string EncodeJournal(const Journal& j);
// False when the bytes are not a whole journal (cut off or garbled).
bool DecodeJournal(const std::string& bytes, Journal* j);
// The name under which `dataPath` is recorded in the journal `journalPath`.
std::string JournalFileName(const std::string& journalPath, const std::string& dataPath);
// The journal's path for data files in directory `dir` ("" = current).
std::string JournalPathIn(const std::string& dir);
std::string DirectoryOf(const std::string& path);

enum class Recovery {
  kNone,        // no journal
  kRolledBack,  // a hot journal was rolled back and removed
  kCompleted,   // the journal's update was found whole in the files; it was removed
  kDiscarded,   // a journal cut off while it was written was removed
  kForeign,     // the journal does not belong to these files; nothing done
  kFailed,      // the roll-back could not be written; the journal stays
};
struct RecoveryResult {
  Recovery what = Recovery::kNone;
  std::string text;  // what was done or found, for the log and txtool check
};
constexpr size_t kJournalHeaderSize = 24;

// Whether a journal that may need rolling back lies at `journalPath` (one
// that is not there, is empty or has a zeroed header does not).
bool JournalIsHot(const std::string& journalPath);
// Rolls back the journal at `journalPath` if there is one. `dataPaths` are
// the data files it may name; a journal naming any other file, or giving a
// file a length it cannot have, is not applied.
RecoveryResult RollBackJournal(const std::string& journalPath,
                               const std::vector<std::string>& dataPaths);
// Whether commits sync the files: yes unless TXSYNC is "0", "off" or "no".
bool SyncsEnabled();
