// Screen records: every value of a return lives in a screen record, stored
// as chained 256-byte sub-records of T87SC.DAT under a 15-character key in
// the index T87SC.KEY. This module also opens and closes the four data files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/store/record_key.h"

constexpr int kMaxSubRecords = 30;
constexpr int kScreenValues = 130;    // numeric values of a screen record
constexpr int kTaxpayerValues = 280;  // numeric values of the taxpayer record
constexpr int kMaxValues = 1000;
constexpr int kRecordText = 513;  // 512 characters and a NUL
constexpr int kSubRecordSize = 256;
constexpr int kPayloadOffset = 14;

// An in-memory screen record.
struct RecBuf {
  RecBuf(int values = kScreenValues, int textSize = kRecordText);
  std::vector<int32_t> num;      // numeric area
  std::vector<char> text;        // text area, NUL-terminated
  std::vector<int32_t> numCopy;  // copies kept by the data screen dialogue
  std::vector<char> textCopy;
  int numCount() const { return static_cast<int>(num.size()); }
  int textSize() const { return static_cast<int>(text.size()); }
  int exists = 0;
  int changed = 0;
  int read = 0;
  int16_t Nextp[kMaxSubRecords] = {};
  char key[16] = {};
  uint32_t serial;  // names the buffer in the debug log (not its address)
};

// Clears values, text (blanks and a NUL), exists, changed and Nextp; the
// read flag and the key stay.
void ClearRec(RecBuf& rb);

// The data files and their slots (-1 when closed).
struct DataFiles {
  int TpSF = -1;  // T87PT.SCH, taxpayer search index, key length 11
  int ScDF = -1;  // T87SC.DAT, sub-records of 256 bytes
  int ScKF = -1;  // T87SC.KEY, record keys, key length 15
  int PrDF = -1;  // T87PR.DAT, preparers, 192-byte records
};
DataFiles& Files();

extern const char* const kSearchFileName;
extern const char* const kScreenDataName;
extern const char* const kScreenKeyName;
extern const char* const kPreparerFileName;

// The selected taxpayer's reference number, 0 when none is selected.
int32_t& CurrentRef();

// OpenFiles first rolls back an update that a crash cut off (a hot
// journal beside T87SC.KEY); a journal that does not belong to the files
// ends the program without opening them.
// The files are locked for this program ("DATA FILES IN USE BY ANOTHER
// PROGRAM" when another one has them) until CloseFiles.
void OpenFiles();
// The same for reading only (txtool check, export): a shared lock, files
// opened with lioOpenRead; a hot journal is still rolled back first.
void OpenFilesRead();
void CloseFiles();
// Whether a journal of an update that did not complete lies beside the
// data files at `paths`.
bool JournalExists(const std::vector<std::string>& paths);
// The four data files as found along TXDATA, in opening order.
std::vector<std::string> DataFilePaths();
// The journal of the data files at `paths` (beside T87SC.KEY).
std::string DataJournalPath(const std::vector<std::string>& paths);
// Rolls back a hot journal of the files at `paths`; false when it could not
// be applied (does not belong to them, or the roll-back failed). *text says
// what was done, "" when there was no journal; it also goes to the debug log.
bool RecoverDataFiles(const std::vector<std::string>& paths, std::string* text);
// For a reader holding its shared lock (LockDataDirs) that found a hot
// journal: takes the files exclusively to roll it back (BeginExclusive),
// stepping aside while another reader does the same. True with the files
// held exclusively and *hot set, or with *hot cleared when someone else
// rolled the journal back meanwhile (the shared lock held again); false,
// LockRefusal() saying why, when a writer keeps them.
bool ExclusiveForRecovery(const std::vector<std::string>& paths, bool* hot);
// What the last OpenFiles found and did about a journal ("" for nothing).
const std::string& LastRecovery();
int GetRec(RecBuf& rb, const char* id, int mod);
// GetRec for the 15-character `key` whose value in the key index, `found`,
// a walk of the index has already read: the record without a second lookup.
int GetRecAt(RecBuf& rb, const char* key, int32_t found);
void PutRec(RecBuf& rb, int force);
void EraRec(RecBuf& rb);
int AvlRec(int16_t& entry);
// The selector letters of the stored instances of a multi-instance record.
void SelectorList(char* out, const char* id);

// The numbers of T87SC.DAT's sub-records end at 32,767 (signed 16-bit in
// the chains).
constexpr int32_t kMaxSubRecordNumber = 32767;
constexpr const char* kDataFilesFull = "DATA FILES FULL";
constexpr const char* kDataFilesDamaged = "DATA FILES DAMAGED, RUN TXTOOL CHECK";
// Thrown by PutRec, before it writes anything, when the record needs more
// new sub-records than the data file has numbers left; and by AvlRec when
// the free chain of a damaged data file hands out a number above 32,767,
// which no chain can hold (`message` is then kDataFilesDamaged). The
// update it belongs to is abandoned as the exception passes; the counts
// stay as they were, and the callers put their record buffers back.
struct DataFilesFull {
  const char* message = kDataFilesFull;
};
// Where a record buffer's record lies on file (its sub-records and exists
// flag), kept before an update so that an abandoned update can put the
// buffer back where the file still has it.
struct RecPlace {
  explicit RecPlace(const RecBuf& rb);
  void Restore(RecBuf& rb) const;
  int16_t Nextp[kMaxSubRecords];
  int exists;
};
// True from 95% of the sub-record numbers in use on.
bool DataFilesNearlyFull();

// One update of the data files, all or nothing: from its construction to
// Commit nothing reaches the files, and Commit writes all of it through the
// rollback journal (lioBegin, lioEnd). Units nest; the outermost commits.
// A unit left without Commit (the program ends on an error, an exception
// passes) is abandoned: none of it is written. A failing commit ends the
// program with "lioEnd() error %d in <caller>()".
class StoreUnit {
 public:
  explicit StoreUnit(const char* caller);
  ~StoreUnit();
  StoreUnit(const StoreUnit&) = delete;
  StoreUnit& operator=(const StoreUnit&) = delete;
  void Commit();

 private:
  const char* caller_;
  bool done_ = false;
};
