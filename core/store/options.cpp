#include "core/store/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/console/debug_log.h"
#include "core/console/program_exit.h"
#include "core/console/safe_file.h"
#include "core/store/options_path.h"

const char kOptionsTag[9] = "1040-1.0";
const char* const kOptionsFileName = "TOPTN.DAT";

namespace {

uint8_t options[kOptionsSize];

// The scrambler's key table. Files written with one table cannot be read
// with another, so it never changes.
const uint8_t kKeyTable[19] = {0x5A, 0xC3, 0x27, 0x91, 0x6E, 0xB4, 0x0D, 0xF8, 0x3B, 0x72,
                               0xE6, 0x19, 0xA5, 0x4C, 0xD0, 0x83, 0x2F, 0x97, 0x61};

// Stream byte n: for key position j = n / 17 and i = n % 17 + 1,
// table[i] XOR table[j].
uint8_t StreamByte(int n) {
  return kKeyTable[n % 17 + 1] ^ kKeyTable[n / 17];
}

}  // namespace

uint8_t* OptionsBlock() {
  return options;
}

void DefaultOptions(uint8_t* block) {
  memset(block, 0, kOptionsSize);
  const uint8_t colours[6] = {0, 7, 0, 11, 1, 15};  // grey, light cyan, white on blue
  memcpy(block, colours, sizeof colours);
  memset(block + kOptStartUnderline, ' ', 4 * kOptSequenceWidth);
  memcpy(block + kOptTag, kOptionsTag, 8);
  memset(block + kOptArea, ' ', kOptionsSize - kOptArea);
}

void ScrambleOptions(uint8_t* block) {
  uint8_t chain = 0;
  for (int n = 0; n < kOptionsSize; ++n) {
    uint8_t plain = block[n];
    block[n] = plain ^ StreamByte(n) ^ chain;
    chain = plain;
  }
}

void UnscrambleOptions(uint8_t* block) {
  uint8_t chain = 0;
  for (int n = 0; n < kOptionsSize; ++n) {
    block[n] = block[n] ^ StreamByte(n) ^ chain;
    chain = block[n];
  }
}

void ReadOptions() {
  const OptionsLookup lookup = FindOptionsFile();
  const std::string& path = lookup.path;
  char text[400];
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) {
    // A file that is nowhere: the message says where it was looked for.
    std::string message = "CAN'T OPEN FILE FOR READING: \"" + path + "\"";
    if (!lookup.found) message += " (" + SearchedText(lookup) + ")";
    ErrExit(message.c_str());
  }
  uint8_t block[kOptionsSize + 1];
  int count = static_cast<int>(fread(block, 1, sizeof block, f));
  int err = errno;
  fclose(f);
  bool ok = count == kOptionsSize;
  if (ok) {
    UnscrambleOptions(block);
    if (DebugLevel() == 0 && memcmp(block + kOptTag, kOptionsTag, 8) != 0) ok = false;
  }
  if (!ok) {
    snprintf(text, sizeof text, "INVALID FILE FORMAT \"%s\", %d, %d", path.c_str(), err, count);
    ErrExit(text);
  }
  memcpy(block + kOptTag, kOptionsTag, 8);
  memcpy(options, block, kOptionsSize);
}

bool WriteOptionsFile(const std::string& path, const uint8_t* block) {
  uint8_t image[kOptionsSize];
  memcpy(image, block, kOptionsSize);
  ScrambleOptions(image);
  // Written under a fresh name beside the file (created 0600 with O_EXCL,
  // so nothing planted there is followed) and renamed over it, so an
  // interrupted write never leaves a damaged options file behind.
  std::string temp;
  int fd = CreateTempBeside(path, &temp);
  if (fd < 0) return false;
  ssize_t n = write(fd, image, kOptionsSize);
  if (n != kOptionsSize) {
    int err = n < 0 ? errno : ENOSPC;
    close(fd);
    unlink(temp.c_str());
    errno = err;
    return false;
  }
  return ReplaceWithTemp(fd, temp, path);
}

void WriteOptions() {
  // Back where it was read from.
  std::string path = FindOptionsFile().path;
  if (!WriteOptionsFile(path, options)) {
    char text[400];
    snprintf(text, sizeof text, "ERROR WRITING FILE: \"%s\", %d", path.c_str(), errno);
    ErrExit(text);
  }
}
