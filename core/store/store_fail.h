// One way for the record store to stop on a library failure: the message
// names the failing operation and its caller ("lioRead() error %d in
// GetRec()"); when the library found a damaged file, what it found (with the
// file's name) is added so the operator knows which file to restore.
#pragma once

[[noreturn]] void StoreFail(const char* format, int code);
