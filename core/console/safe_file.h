// Creating and reusing the files the system writes when other users share
// the machine. A file is created owner-only (0600) with O_EXCL and
// O_NOFOLLOW, so a name planted beforehand (a file or a symbolic link)
// makes the creation fail instead of sending our bytes somewhere else; a
// file that replaces another is written under a fresh name beside it and
// renamed over it; an existing file is written to again only when it is a
// regular file of our own, and is then made 0600.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <string>

// Whether a directory entry of that name exists: a symbolic link counts,
// also one that points nowhere.
bool PathExists(const std::string& path);

// Creates `path`, which must not exist: a descriptor open for writing, or
// -1 with errno set (EEXIST when anything, a link included, has the name).
int CreateExclusive(const std::string& path);

// Opens `path` to write to: an existing regular file we own is reused
// (emptied unless `append`) and made 0600; a missing one is created as
// CreateExclusive does. -1 with errno set otherwise: ELOOP for a symbolic
// link, EPERM for a file of another user, EINVAL for anything but a
// regular file.
int OpenOwnFileForWrite(const std::string& path, bool append);

// A new empty file beside `target`, named after it with a unique suffix,
// to be renamed over it by ReplaceWithTemp: its descriptor, or -1 with
// errno set. `temp` receives its path.
int CreateTempBeside(const std::string& target, std::string* temp);
// Syncs and closes `fd` (the file at `temp`) and renames it to `target`,
// syncing the directory. On a failure the temporary file is removed and
// errno says why.
bool ReplaceWithTemp(int fd, const std::string& temp, const std::string& target);

// What is wrong with trusting the file or directory `path` (whose status is
// `st`) with the preparer's data: "" when it belongs to this user (or, with
// `rootToo`, to root) and no other user may write it; otherwise a message
// naming it and saying what to change.
std::string TrustProblem(const std::string& path, const struct stat& st, bool rootToo = false);

// An output file named by the operator (txtool export -o, print -o),
// written whole under a temporary name beside it and put in its place by
// CloseReplacement; a device or pipe of that name is written to directly
// (`temp` is then left empty). A symbolic link is refused (ELOOP). Null
// with errno set when it cannot be opened.
FILE* OpenReplacement(const std::string& path, std::string* temp);
// Flushes and closes `f`; when `keep`, the temporary file replaces `path`,
// otherwise it is removed. False when a write, the sync or the rename
// failed (the temporary file is then removed).
bool CloseReplacement(FILE* f, const std::string& temp, const std::string& path, bool keep);
