// Test support for the lio library: a fresh temporary directory per test,
// raw file access, and an independent encoder and decoder of the header
// and node formats so that tests can state expected bytes and plant faults.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/store/lio.h"
#include "core/store/lio_check.h"

using Bytes = std::vector<uint8_t>;

struct TEntry {
  std::string key;
  int32_t child = 0;
  int32_t value = 0;
};

struct TNode {
  int count = -1;  // -1: as many as there are entries
  int32_t left = 0;
  std::vector<TEntry> entries;
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (const TEntry& e : entries) k.push_back(e.key);
    return k;
  }
};

struct THeader {
  int kind = kLioIndexKind;
  int keyLength = 0;
  int recordSize = 0;
  int32_t freeHead = 0;
  int32_t root = 0;
  int32_t keyCount = 0;
  int32_t inUse = 0;
  int flag = 0;
};

inline void PutLe(Bytes& b, size_t at, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t GetLe(const Bytes& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}
inline void PutBe24(Bytes& b, size_t at, int32_t v) {
  b[at] = static_cast<uint8_t>(v / 65536);
  b[at + 1] = static_cast<uint8_t>((v % 65536) / 256);
  b[at + 2] = static_cast<uint8_t>(v % 256);
}
inline int32_t GetBe24(const Bytes& b, size_t at) {
  return b[at] * 65536 + b[at + 1] * 256 + b[at + 2];
}

inline int NodeSize(int L) {
  return 20 * L + 165;
}

// The 128 header bytes as lioCreate and lioFlush leave them.
inline Bytes EncodeHeader(const std::string& name, const THeader& h) {
  Bytes b(128, 0);
  for (size_t i = 0; i < name.size() && i < 20; ++i) b[i] = static_cast<uint8_t>(name[i]);
  b[20] = 10;
  b[21] = static_cast<uint8_t>(h.kind);
  b[22] = static_cast<uint8_t>(h.kind == kLioDataKind ? h.recordSize & 0xFF : h.keyLength);
  PutLe(b, 23, static_cast<uint32_t>(h.freeHead), 4);
  PutLe(b, 27, static_cast<uint32_t>(h.recordSize), 2);
  PutLe(b, 29, static_cast<uint32_t>(h.root), 4);
  PutLe(b, 33, static_cast<uint32_t>(h.keyCount), 4);
  PutLe(b, 37, static_cast<uint32_t>(h.inUse), 4);
  b[41] = static_cast<uint8_t>(h.flag);
  return b;
}

// A node record: count, leftmost child, entries, zeros.
inline Bytes EncodeNode(int L, const TNode& n) {
  Bytes b(static_cast<size_t>(NodeSize(L)), 0);
  b[0] = static_cast<uint8_t>(n.count >= 0 ? static_cast<size_t>(n.count) : n.entries.size());
  PutBe24(b, 1, n.left);
  for (size_t i = 0; i < n.entries.size(); ++i) {
    size_t at = 4 + i * (L + 6);
    const TEntry& e = n.entries[i];
    for (size_t j = 0; j < e.key.size() && j < static_cast<size_t>(L); ++j) {
      b[at + j] = static_cast<uint8_t>(e.key[j]);
    }
    PutBe24(b, at + L, e.child);
    PutBe24(b, at + L + 3, e.value);
  }
  return b;
}

inline TNode DecodeNode(int L, const Bytes& file, int32_t num) {
  TNode n;
  size_t at = 128 + static_cast<size_t>(num - 1) * NodeSize(L);
  n.count = file.at(at);
  n.left = GetBe24(file, at + 1);
  for (int i = 0; i < n.count && i < 20; ++i) {
    size_t e = at + 4 + i * (L + 6);
    TEntry t;
    for (int j = 0; j < L && file.at(e + j) != 0; ++j) t.key += static_cast<char>(file[e + j]);
    t.child = GetBe24(file, e + L);
    t.value = GetBe24(file, e + L + 3);
    n.entries.push_back(t);
  }
  return n;
}

class LioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/liotest-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    lioInit();
  }
  void TearDown() override {
    lioInit();
    std::filesystem::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  static Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  static void Patch(const std::string& path, size_t at, const Bytes& bytes) {
    Bytes b = ReadAll(path);
    if (b.size() < at + bytes.size()) b.resize(at + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
    WriteAll(path, b);
  }
  // Writes a whole index file from a header and its node records 1, 2, ...
  static void WriteIndex(const std::string& path, THeader h, const std::vector<TNode>& nodes) {
    h.recordSize = NodeSize(h.keyLength);
    Bytes b = EncodeHeader("crafted", h);
    for (const TNode& n : nodes) {
      Bytes r = EncodeNode(h.keyLength, n);
      b.insert(b.end(), r.begin(), r.end());
    }
    WriteAll(path, b);
  }

  // Creates and opens an index file of key length L.
  int NewIndex(const std::string& name, int L) {
    EXPECT_EQ(lioCreate(Path(name).c_str(), L, kLioIndexKind), 0);
    int slot = lioOpen(Path(name).c_str());
    EXPECT_GE(slot, 0);
    return slot;
  }

  // All keys of the index in order through lioFirst and lioNext, until
  // lioNext gives the same key again (at most one step per key counted).
  static std::vector<std::string> Walk(int slot) {
    std::vector<std::string> keys;
    char key[kLioMaxKey + 1];
    if (lioFirst(slot, key) <= 0) return keys;
    keys.push_back(key);
    for (int32_t n = lioCount(slot); n > 0; --n) {
      if (lioNext(slot, key) <= 0 || keys.back() == key) break;
      keys.push_back(key);
    }
    return keys;
  }

  // lioCheck's reports.
  static std::vector<std::string> Check(int slot) {
    std::vector<std::string> reports;
    int n = lioCheck(slot, [&](const std::string& r) { reports.push_back(r); });
    EXPECT_EQ(n, static_cast<int>(reports.size()));
    return reports;
  }

  std::string dir_;
};

// "%03d" of n: three-character keys that sort like their numbers.
inline std::string Key3(int n) {
  char k[16];
  std::snprintf(k, sizeof k, "%03d", n);
  return k;
}
