#pragma once

#include <QString>

#include <sqlite3.h>

namespace db {

// SQLite plays back whatever hot journal it finds beside a file: one that is shorter than its headers say, as when
// a disk lost writes that it had reported as done, one of another file or of an earlier moment, one whose header
// would cut or grow the file. It says nothing, and the file then holds part of a transaction or another file's
// pages. These results tell of a journal that is refused instead; the file and the journal stay as they are.

/// A journal that would not bring the file back whole to the moment before the crash: cut, damaged, of another
/// file or moment, or leaving a file that fails SQLite's check of the whole file. Also a file that a crash left
/// damaged beside a journal that holds nothing to play back.
inline constexpr int journalRefused = SQLITE_CORRUPT | (0x4A << 8);
/// A hot journal that cannot be opened for reading and writing.
inline constexpr int journalUnopenable = SQLITE_CANTOPEN | (0x4A << 8);
/// Something other than a plain file where the journal would be: a folder, a pipe, a device or a link.
inline constexpr int journalNotAFile = SQLITE_CANTOPEN | (0x4B << 8);

/// The name of the default VFS with these differences: before a crash's journal is played back, it checks that the
/// journal fits the file beside it and that the file is whole after the playback; where a crash left a journal that
/// holds nothing to play back, it checks the file whole. It fails with one of the results above otherwise, and
/// refuses at once a journal that is not a plain file.
const char* journalCheckingVfs();

/// Whether something stands at the journal's path of this database, as after a crash, which can take a while to
/// check.
bool journalStandsBeside(const QString& databasePath);

/// What stands at a path.
enum class Standing { Nothing, PlainFile, Folder, Pipe, Device, Link, BrokenLink, Socket, Other };
Standing whatStandsAt(const QString& path);

} // namespace db
