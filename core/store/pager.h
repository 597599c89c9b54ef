// The pager: every byte the lio library reads from or writes to a data file
// passes through here, and nothing else touches the files.
//
// Outside an update, writes go straight to the file. During an update (from
// Begin to Commit) they are kept in memory, page by page, and reads see
// them; Commit then makes the whole update durable through the rollback
// journal (journal.h): the original bytes of every page it overwrites, and
// the checksum of every page it writes, are written to the journal and
// synced, the pages are written to the files and synced, and the journal is
// removed (or, while the directory is held exclusively, its header zeroed
// without a sync: the journal tells by itself that its update is complete;
// after an erase it is emptied and synced). A failure on the way puts the
// original bytes back, so the files hold either all of the update or none
// of it. Discard forgets an update that did not complete.
#pragma once
#include <cstdint>
#include <string>

namespace pager {

// Opens a file for reading and writing, or for reading only. An id >= 0,
// or -1 with errno set.
int Open(const std::string& path, bool readOnly);
void Close(int id);
// Up to n bytes at `offset` as the update in progress sees them; the count
// read (short at the end of the file) or -1 on an I/O error.
long Read(int id, void* buf, long n, int64_t offset);
// The n bytes at `offset` in place in the cache, valid until the next
// Write, Commit, Discard or Close, and as the update in progress sees
// them (its page of exactly these bytes, else the file's when no page of
// it touches them); null when they are not to be had so (an uncached file,
// a page covering a part of them, bytes past the end or across two cache
// blocks): Read them instead.
const uint8_t* Peek(int id, long n, int64_t offset);
// Writes n bytes at `offset`: at once outside an update, into the update
// otherwise. False (errno set) on a failure or a read-only file.
bool Write(int id, const void* buf, long n, int64_t offset);
// The file's length as the update in progress sees it, -1 when unknown.
int64_t Size(int id);

void Begin();
// Notes that the update in progress frees a record: what the record held
// (an erased return) is in the update's journal, so the journal kept
// between updates is emptied at this commit instead of having its header
// zeroed.
void NoteErase();
// Ends the update: true when it is on disk (and synced, unless TXSYNC turns
// syncs off). False with errno set when a write or sync failed: the files
// were put back as they were before the update (or, when even that failed,
// the journal stays for the next open to roll back and every further write
// is refused).
bool Commit();
void Discard();
// Where the journal of an update goes. When unset, beside the first file
// the update changed.
void SetJournalPath(const std::string& path);
// Commit (and a write outside an update) holds the data lock exclusively
// while it writes (dir_lock.h), and fails with EBUSY when readers keep it
// from taking it. Reads are served from a cache of each file's bytes when
// the file was opened while this process held a lock of its directory,
// and the journal file is kept from one update to the next while it was
// the writer (journal.h). LockReleased, called when the
// locks are released, sends every further read of the open files to the
// files again and removes the kept journal.
void LockReleased();
// Forgets every file and update (files are closed unflushed), for lioInit.
void Reset();

}  // namespace pager
