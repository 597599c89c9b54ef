// Structural check of one lio file, used by `txtool check`.
#pragma once
#include <functional>
#include <string>

// Walks the whole file of `slot` and calls `report` once per problem found:
// header sanity, file length against the record count, the free chain
// (no loops, zero-filled, counts), and for an index file the B-tree itself
// (key order, 10..20 entries in every non-root node, all leaves at one
// depth, key count, nodes reachable = records in use). Returns the number
// of problems (LIO_EOPEN for a slot that is not open); never changes the
// file, the slot's counts or its current key.
int lioCheck(int slot, const std::function<void(const std::string&)>& report);
