#pragma once

#include <sqlite3.h>

namespace db {

// SQLite plays back what it finds of a hot journal and says nothing where the journal is shorter than its headers
// say, as when a disk lost writes that it had reported as done. The file then holds part of the last transaction.
// These results tell of a hot journal that is refused instead; the file and the journal stay as they are.

/// A hot journal that would be played back only in part.
inline constexpr int journalCut = SQLITE_CORRUPT | (0x4A << 8);
/// A hot journal that cannot be opened for reading and writing.
inline constexpr int journalUnopenable = SQLITE_CANTOPEN | (0x4A << 8);

/// The name of the default VFS with one difference: it opens a hot journal for its playback only where the whole
/// journal is there, and fails with one of the results above otherwise.
const char* journalCheckingVfs();

} // namespace db
