// Screen records: every value of a return lives in a screen record, stored
// as chained 256-byte sub-records of T87SC.DAT under a 15-character key in
// the index T87SC.KEY. This module also opens and closes the four data files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxSubRecords = 30;
constexpr int kScreenValues = 130;    // numeric values of a screen record
constexpr int kTaxpayerValues = 280;  // numeric values of the taxpayer record
constexpr int kMaxValues = 1000;
constexpr int kRecordText = 513;      // 512 characters and a NUL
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

void OpenFiles();
void CloseFiles();
int GetRec(RecBuf& rb, const char* id, int mod);
void PutRec(RecBuf& rb, int force);
void EraRec(RecBuf& rb);
int AvlRec(int16_t& entry);
// The selector letters of the stored instances of a multi-instance record.
void SelectorList(char* out, const char* id);

// The record key of (reference, id, mod): "%05ld%-6.6s%04d".
std::string RecordKey(int32_t ref, const char* id, int mod);
