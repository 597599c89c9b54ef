// Screen records kept in memory instead of the data files, for work on
// returns that are never stored (txtool batch). While a MemoryRecords is in
// use, GetRec, PutRec, EraRec and the selector listing read and write it,
// with the same rules as on file: a record with no non-zero value and no
// non-blank text is not kept, PutRec writes only when changed or forced,
// and the selector listing gives the letters in key order. Nothing of it
// reaches a file and no update or journal is involved.
#pragma once
#include <cstdint>
#include <vector>

#include "core/store/records.h"

class MemoryRecords {
 public:
  // Forgets every record (the memory is kept for the next return).
  void Clear() { used_ = 0; }
  // The record of the 15-character `key` into rb, every value and text
  // byte of it (and its exists flag); 1 when it is kept, 0 (rb untouched)
  // when not.
  int Get(RecBuf& rb, const char* key) const;
  // Keeps rb's record under its key, or forgets it when it is empty.
  void Put(const RecBuf& rb);
  void Erase(const char* key);
  // The sixth id characters of the kept records whose key starts with the
  // 10-character `prefix`, in key order, at most `max`; the count found
  // (which may exceed `max`).
  int Selectors(const char* prefix, char* out, int max) const;
  // Calls visit(key, values, text) for each kept record, in the order
  // they were first kept (until one is forgotten).
  template <class Visit>
  void ForEach(Visit visit) const {
    for (int i = 0; i < used_; ++i) visit(entries_[i].key, entries_[i].num, entries_[i].text);
  }
  // How many records are kept.
  int Count() const { return used_; }

 private:
  struct Entry {
    char key[16];
    std::vector<int32_t> num;
    std::vector<char> text;
  };
  Entry* Find(const char* key);
  const Entry* Find(const char* key) const;
  std::vector<Entry> entries_;  // entries_[0..used_) are kept records
  int used_ = 0;
};

// Makes the record layer use `records` (nullptr: the data files again).
void UseMemoryRecords(MemoryRecords* records);
// The store in use, or nullptr when the record layer works on the files.
MemoryRecords* MemoryRecordsInUse();
