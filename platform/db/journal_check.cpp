#include "platform/db/journal_check.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {
namespace {

constexpr std::array<unsigned char, 8> headerMagic{0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
// The bytes of a header that SQLite reads: mark, record count, nonce, first page count, sector and page size.
constexpr sqlite3_int64 headerBytes = 28;
// A header's record count that stands for every whole record up to the end of the file.
constexpr std::uint32_t toTheEnd = 0xFFFFFFFF;
// The page that holds the byte on which SQLite locks, and that no journal can hold.
constexpr sqlite3_int64 lockByte = 0x40000000;
// What the first page of a database file begins with, and how much of it tells of the whole file.
constexpr std::string_view fileMagic{"SQLite format 3\0", 16};
constexpr int fileHeaderBytes = 100;

sqlite3_vfs* defaultVfs = nullptr;

std::uint32_t bigEndian(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// A file of the default VFS that we open for reading. Unlike a descriptor of our own, closing it keeps the locks
/// that SQLite holds on the same file in this process.
class VfsFile {
public:
    VfsFile()
        : m_storage(static_cast<std::size_t>(defaultVfs->szOsFile) / sizeof(std::max_align_t) + 1)
    {
    }
    ~VfsFile()
    {
        if (m_open)
            file()->pMethods->xClose(file());
    }
    VfsFile(const VfsFile&) = delete;
    VfsFile& operator=(const VfsFile&) = delete;

    int open(sqlite3_filename name, int flags)
    {
        int opened = 0;
        const int result = defaultVfs->xOpen(defaultVfs, name, file(), flags, &opened);
        m_open = result == SQLITE_OK && file()->pMethods != nullptr;
        return result;
    }

    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(m_storage.data()); }

private:
    std::vector<std::max_align_t> m_storage;
    bool m_open = false;
};

/// The first page count, sector size and page size that a journal's headers state.
struct Layout {
    std::uint32_t initialPages = 0;
    std::uint32_t sectorSize = 0;
    std::uint32_t pageSize = 0;

    bool operator==(const Layout&) const = default;
};

/// A refusal or a failure to read, which ends a check.
struct Verdict {
    int result;
};

[[noreturn]] void refuse()
{
    throw Verdict{journalRefused};
}

void read(sqlite3_file* file, void* into, sqlite3_int64 count, sqlite3_int64 offset)
{
    if (const int result = file->pMethods->xRead(file, into, static_cast<int>(count), offset); result != SQLITE_OK)
        throw Verdict{result == SQLITE_IOERR_SHORT_READ ? journalRefused : result};
}

sqlite3_int64 sizeOf(sqlite3_file* file)
{
    sqlite3_int64 size = 0;
    if (const int result = file->pMethods->xFileSize(file, &size); result != SQLITE_OK)
        throw Verdict{result};
    return size;
}

/// A journal as SQLite reads it for a playback: headers at sector boundaries, each followed by the records of its
/// segment, each record a page number, the page, and a checksum. SQLite cuts or grows the file to the first
/// page count, then writes the pages back.
class Journal {
public:
    explicit Journal(sqlite3_file* file)
        : m_file(file)
        , m_size(sizeOf(file))
    {
    }

    /// Reads the whole journal, and refuses one that a playback would restore only in part, or that no crash of
    /// SQLite could have left.
    void read()
    {
        // SQLite takes a journal for hot where its first byte is not 0; that byte is written only with the first
        // header's mark, once the first records are on the disk. A hot journal without the mark lost its header.
        if (!hasMark(0)) {
            if (firstByte() != 0)
                refuse();
            return;
        }
        m_playsBack = true;
        m_layout = layoutAt(0);
        if (!isSize(m_layout.sectorSize, 32) || !isSize(m_layout.pageSize, 512))
            refuse();
        for (sqlite3_int64 offset = 0;;) {
            if (offset > 0 && layoutAt(offset) != m_layout)
                refuse();
            if (!bytes(offset, m_layout.sectorSize))
                refuse();
            const std::uint32_t records = word(offset + 8);
            const std::uint32_t nonce = word(offset + 12);
            offset += m_layout.sectorSize;
            // SQLite plays back nothing of a segment whose count is 0, and no segment can follow one.
            if (records == 0)
                return noMarkFrom(offset);
            offset = readRecords(offset, records, nonce);
            if (offset == m_size)
                return;
            // The next header is written as soon as a segment is complete, whole at the next sector boundary: a
            // journal that ends between the two was cut there.
            const sqlite3_int64 next = nextSector(offset);
            if (!bytes(next, m_layout.sectorSize))
                refuse();
            if (!hasMark(next))
                return unfinishedAt(next);
            offset = next;
        }
    }

    bool playsBack() const { return m_playsBack; }
    const Layout& layout() const { return m_layout; }
    /// The pages that a playback writes, each with the offset of its content in the journal.
    const std::unordered_map<std::uint32_t, sqlite3_int64>& pages() const { return m_pages; }
    sqlite3_file* file() const { return m_file; }

private:
    sqlite3_int64 readRecords(sqlite3_int64 offset, std::uint32_t records, std::uint32_t nonce)
    {
        const sqlite3_int64 recordSize = sqlite3_int64{m_layout.pageSize} + 8;
        sqlite3_int64 count = records;
        if (records == toTheEnd) {
            if ((m_size - offset) % recordSize != 0)
                refuse();
            count = (m_size - offset) / recordSize;
        }
        std::vector<unsigned char> page(m_layout.pageSize);
        for (; count > 0; --count, offset += recordSize) {
            if (!bytes(offset, recordSize))
                refuse();
            const std::uint32_t number = word(offset);
            // A page beyond the first page count is not in the file that the playback leaves, and each page is
            // written to the journal once: SQLite would skip the one and write the other twice.
            if (number == 0 || number == lockByte / m_layout.pageSize + 1 || number > m_layout.initialPages
                || !m_pages.try_emplace(number, offset + 4).second)
                refuse();
            db::read(m_file, page.data(), m_layout.pageSize, offset + 4);
            if (checksum(nonce, page) != word(offset + 4 + m_layout.pageSize))
                refuse();
        }
        return offset;
    }

    // SQLite writes a segment's header without its mark and count, and adds them once the segment's records are on
    // the disk and before any of its pages is written to the file. The last segment may lack them, and is then not
    // played back.
    void unfinishedAt(sqlite3_int64 header)
    {
        std::array<unsigned char, 12> markAndCount{};
        db::read(m_file, markAndCount.data(), markAndCount.size(), header);
        if (std::ranges::any_of(markAndCount, [](unsigned char byte) { return byte != 0; })
            || layoutAt(header) != m_layout)
            refuse();
        noMarkFrom(header + m_layout.sectorSize);
    }

    /// Refuses the journal where a whole segment would follow the one that ends a playback.
    void noMarkFrom(sqlite3_int64 offset) const
    {
        for (sqlite3_int64 at = nextSector(offset); bytes(at, headerBytes); at += m_layout.sectorSize)
            if (hasMark(at))
                refuse();
    }

    Layout layoutAt(sqlite3_int64 header) const
    {
        if (!bytes(header, headerBytes))
            refuse();
        return {word(header + 16), word(header + 20), word(header + 24)};
    }

    bool hasMark(sqlite3_int64 offset) const
    {
        if (!bytes(offset, headerMagic.size()))
            return false;
        std::array<unsigned char, headerMagic.size()> mark{};
        db::read(m_file, mark.data(), mark.size(), offset);
        return mark == headerMagic;
    }

    // The default VFS gives the size of a file of one byte as 0, but SQLite reads that byte to find a journal hot.
    unsigned char firstByte() const
    {
        unsigned char first = 0;
        return m_file->pMethods->xRead(m_file, &first, 1, 0) == SQLITE_OK ? first : 0;
    }

    sqlite3_int64 nextSector(sqlite3_int64 offset) const
    {
        return (offset + m_layout.sectorSize - 1) / m_layout.sectorSize * m_layout.sectorSize;
    }

    static bool isSize(std::uint32_t size, std::uint32_t least)
    {
        return size >= least && size <= 65536 && (size & (size - 1)) == 0;
    }

    // SQLite's own sum: the nonce and every 200th byte from the end of the page.
    static std::uint32_t checksum(std::uint32_t nonce, const std::vector<unsigned char>& page)
    {
        std::uint32_t sum = nonce;
        for (auto at = static_cast<std::ptrdiff_t>(page.size()) - 200; at > 0; at -= 200)
            sum += page[at];
        return sum;
    }

    bool bytes(sqlite3_int64 offset, sqlite3_int64 count) const { return offset + count <= m_size; }

    std::uint32_t word(sqlite3_int64 offset) const
    {
        std::array<unsigned char, 4> data{};
        db::read(m_file, data.data(), data.size(), offset);
        return bigEndian(data.data());
    }

    sqlite3_file* m_file;
    sqlite3_int64 m_size;
    bool m_playsBack = false;
    Layout m_layout;
    std::unordered_map<std::uint32_t, sqlite3_int64> m_pages;
};

/// The header of a database file, on its first page.
struct FileHeader {
    std::array<unsigned char, fileHeaderBytes> bytes{};

    bool isOfSQLite() const { return std::ranges::equal(std::span(bytes).first(fileMagic.size()), fileMagic); }
    std::uint32_t pageSize() const
    {
        const std::uint32_t size = std::uint32_t{bytes[16]} << 8 | bytes[17];
        return size == 1 ? 65536 : size;
    }
    std::uint32_t changeCounter() const { return bigEndian(&bytes[24]); }
    /// The size in pages that the header states, where it is valid: SQLite's file format takes it as valid only
    /// where it was written by the version that last changed the file.
    std::optional<std::uint32_t> pageCount() const
    {
        if (bigEndian(&bytes[92]) != changeCounter())
            return std::nullopt;
        return bigEndian(&bytes[28]);
    }
    /// What no transaction changes: page size, format versions, reserved space, payload fractions, text
    /// encoding and the application's mark.
    bool isOfTheSameFile(const FileHeader& other) const
    {
        const auto same = [&](int from, int to) {
            return std::equal(&bytes[from], &bytes[to], &other.bytes[from]);
        };
        return isOfSQLite() && other.isOfSQLite() && same(16, 24) && same(56, 60) && same(68, 72);
    }
};

FileHeader headerOf(sqlite3_file* file, sqlite3_int64 offset)
{
    FileHeader header;
    read(file, header.bytes.data(), header.bytes.size(), offset);
    return header;
}

// Every change of the file raises the counter in its header by one; a transaction raises it once, when it writes
// its first page, so the live file holds the counter of the journal's first page or the next.
void refuseUnlessOfThisFileAndMoment(const Journal& journal, sqlite3_file* database)
{
    const Layout& layout = journal.layout();
    if (sizeOf(database) < fileHeaderBytes)
        refuse();
    const FileHeader live = headerOf(database, 0);
    if (!live.isOfSQLite() || live.pageSize() != layout.pageSize || layout.initialPages == 0)
        refuse();
    FileHeader before = live;
    if (const auto first = journal.pages().find(1); first != journal.pages().end()) {
        before = headerOf(journal.file(), first->second);
        const std::uint32_t written = live.changeCounter() - before.changeCounter();
        if (!before.isOfTheSameFile(live) || written > 1)
            refuse();
    } else if (sizeOf(database) < sqlite3_int64{layout.initialPages} * layout.pageSize) {
        // Until the first page is in the journal, the file is neither written over at its start nor cut.
        refuse();
    }
    if (const auto pages = before.pageCount(); pages && *pages != layout.initialPages)
        refuse();
}

/// What a file reads as once a playback has cut or grown it to the first page count and written the journal's pages
/// into it; without a journal, the file as it is.
struct Playback {
    sqlite3_file* database;
    sqlite3_int64 size;
    sqlite3_int64 pageSize;
    const Journal* journal = nullptr;

    int read(void* into, int count, sqlite3_int64 offset) const
    {
        auto* bytes = static_cast<unsigned char*>(into);
        while (count > 0) {
            if (offset >= size) {
                std::memset(bytes, 0, count);
                return SQLITE_IOERR_SHORT_READ;
            }
            const auto page = static_cast<std::uint32_t>(offset / pageSize + 1);
            const sqlite3_int64 within = offset % pageSize;
            const int part = static_cast<int>(std::min({sqlite3_int64{count}, pageSize - within, size - offset}));
            const int result = readPage(page, bytes, part, offset, within);
            if (result != SQLITE_OK)
                return result;
            bytes += part;
            count -= part;
            offset += part;
        }
        return SQLITE_OK;
    }

private:
    int readPage(
        std::uint32_t page, unsigned char* into, int count, sqlite3_int64 offset, sqlite3_int64 within) const
    {
        if (journal) {
            if (const auto played = journal->pages().find(page); played != journal->pages().end())
                return journal->file()->pMethods->xRead(journal->file(), into, count, played->second + within);
        }
        // Zeros beyond the end of the file, as where a playback grows it.
        const int result = database->pMethods->xRead(database, into, count, offset);
        return result == SQLITE_IOERR_SHORT_READ ? SQLITE_OK : result;
    }
};

/// A database file of the previewing VFS, which reads what a playback would leave.
struct PlaybackFile {
    sqlite3_file base;
    const Playback* playback;

    static const Playback& of(sqlite3_file* file) { return *reinterpret_cast<PlaybackFile*>(file)->playback; }
};

const sqlite3_io_methods playbackMethods{
    .iVersion = 1,
    .xClose = [](sqlite3_file*) { return SQLITE_OK; },
    .xRead = [](sqlite3_file* file, void* into, int count,
                 sqlite3_int64 offset) { return PlaybackFile::of(file).read(into, count, offset); },
    .xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; },
    .xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; },
    .xSync = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
            *size = PlaybackFile::of(file).size;
            return SQLITE_OK;
        },
    .xLock = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xUnlock = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xCheckReservedLock =
        [](sqlite3_file*, int* reserved) {
            *reserved = 0;
            return SQLITE_OK;
        },
    .xFileControl = [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; },
    .xSectorSize = [](sqlite3_file*) { return 512; },
    .xDeviceCharacteristics = [](sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; },
};

// The check runs on the thread that opens the journal, and opens its file there.
thread_local const Playback* previewed = nullptr;

const char* previewingVfs()
{
    static const char* const name = [] {
        static sqlite3_vfs previewing;
        previewing = *defaultVfs;
        previewing.pNext = nullptr;
        previewing.zName = "playback-previewing";
        previewing.szOsFile = std::max(defaultVfs->szOsFile, static_cast<int>(sizeof(PlaybackFile)));
        previewing.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
            if ((flags & SQLITE_OPEN_MAIN_DB) == 0)
                return defaultVfs->xOpen(defaultVfs, name, file, flags, outFlags);
            auto* played = reinterpret_cast<PlaybackFile*>(file);
            played->base.pMethods = &playbackMethods;
            played->playback = previewed;
            if (outFlags)
                *outFlags = SQLITE_OPEN_READONLY;
            return SQLITE_OK;
        };
        sqlite3_vfs_register(&previewing, 0);
        return previewing.zName;
    }();
    return name;
}

/// Refuses what the playback would leave where SQLite's check of the whole file finds it damaged.
void refuseUnlessWhole(const Playback& playback)
{
    previewed = &playback;
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(
        "file:playback?immutable=1", &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, previewingVfs());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(handle, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (result == SQLITE_OK)
        result = sqlite3_prepare_v2(handle, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> check(statement, sqlite3_finalize);
    bool whole = false;
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        whole = result == SQLITE_ROW
            && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    }
    previewed = nullptr;
    if (whole)
        return;
    if (result == SQLITE_ROW || (result & 0xFF) == SQLITE_CORRUPT || (result & 0xFF) == SQLITE_NOTADB)
        refuse();
    throw Verdict{result};
}

/// Judges a journal that SQLite opens to play back, while it holds the file's exclusive lock.
void judgePlayback(sqlite3_file* journalFile, sqlite3_filename name)
{
    Journal journal(journalFile);
    journal.read();
    if (!journal.playsBack())
        return;
    VfsFile database;
    if (const int result =
            database.open(sqlite3_filename_database(name), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB);
        result != SQLITE_OK)
        throw Verdict{result};
    refuseUnlessOfThisFileAndMoment(journal, database.file());
    const Layout& layout = journal.layout();
    refuseUnlessWhole(
        {database.file(), sqlite3_int64{layout.initialPages} * layout.pageSize, layout.pageSize, &journal});
}

/// Judges a journal that SQLite only opens to see whether it is hot, while it holds a shared lock on the file and
/// another connection may be writing the journal.
void judgeLeftover(sqlite3_file* journalFile, sqlite3_filename name)
{
    unsigned char first = 0;
    if (journalFile->pMethods->xRead(journalFile, &first, 1, 0) == SQLITE_OK && first != 0)
        return; // hot, and judged when it is opened for its playback
    VfsFile database;
    if (database.open(sqlite3_filename_database(name), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB) != SQLITE_OK)
        return;
    sqlite3_file* file = database.file();
    // Where nobody writes, a crash left the journal before any record in it counted: a disk that reordered or lost
    // writes may still have left part of a change in the file.
    if (file->pMethods->xLock(file, SQLITE_LOCK_SHARED) != SQLITE_OK)
        return;
    const auto unlock = [file] { file->pMethods->xUnlock(file, SQLITE_LOCK_NONE); };
    int reserved = 0;
    if (file->pMethods->xCheckReservedLock(file, &reserved) != SQLITE_OK || reserved != 0) {
        unlock();
        return;
    }
    try {
        const sqlite3_int64 size = sizeOf(file);
        const FileHeader live = size >= fileHeaderBytes ? headerOf(file, 0) : FileHeader{};
        if (live.isOfSQLite())
            refuseUnlessWhole({file, size, live.pageSize()});
    } catch (const Verdict&) {
        unlock();
        throw;
    }
    // What SQLite does at the next write, and so no later opening checks the file again.
    if (file->pMethods->xLock(file, SQLITE_LOCK_RESERVED) == SQLITE_OK)
        defaultVfs->xDelete(defaultVfs, name, 0);
    unlock();
}

Standing standingAt(const std::filesystem::path& path)
{
    using std::filesystem::file_type;
    std::error_code error;
    switch (std::filesystem::symlink_status(path, error).type()) {
    case file_type::not_found:
        return Standing::Nothing;
    case file_type::regular:
        return Standing::PlainFile;
    case file_type::directory:
        return Standing::Folder;
    case file_type::symlink:
        return std::filesystem::exists(path, error) ? Standing::Link : Standing::BrokenLink;
    case file_type::fifo:
        return Standing::Pipe;
    case file_type::block:
    case file_type::character:
        return Standing::Device;
    case file_type::socket:
        return Standing::Socket;
    default: // also what cannot be looked at
        return Standing::Other;
    }
}

bool isPlainOrAbsent(const std::filesystem::path& path)
{
    const Standing standing = standingAt(path);
    return standing == Standing::PlainFile || standing == Standing::Nothing;
}

// A journal is opened without creating it only to see whether it is hot, for reading, or to play it back, for
// reading and writing while SQLite holds the file's exclusive lock: a journal that another connection writes at
// the moment is never judged.
int openChecked(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const bool isJournal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    if (isJournal && name != nullptr && !isPlainOrAbsent(name)) {
        file->pMethods = nullptr;
        return journalNotAFile;
    }
    int opened = 0;
    const int result = defaultVfs->xOpen(defaultVfs, name, file, flags, &opened);
    if (outFlags)
        *outFlags = opened;
    if (!isJournal || (flags & SQLITE_OPEN_CREATE) != 0)
        return result;
    const bool playback = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (result != SQLITE_OK)
        return playback && (result & 0xFF) == SQLITE_CANTOPEN ? journalUnopenable : result;
    int verdict = SQLITE_OK;
    if (playback && (opened & SQLITE_OPEN_READONLY) != 0) {
        verdict = journalUnopenable;
    } else {
        try {
            playback ? judgePlayback(file, name) : judgeLeftover(file, name);
        } catch (const Verdict& refused) {
            verdict = refused.result;
        }
    }
    if (verdict != SQLITE_OK) {
        file->pMethods->xClose(file);
        file->pMethods = nullptr;
    }
    return verdict;
}

bool isJournalName(std::string_view name)
{
    constexpr std::string_view suffix = "-journal";
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

bool standsThere(const std::filesystem::path& path)
{
    return standingAt(path) != Standing::Nothing;
}

// SQLite does not find an empty journal, which a crash may leave beside a file that a disk wrote in part, nor a
// link that leads nowhere. Both are found here, and judged when they are opened.
int accessChecked(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* found)
{
    const int result = defaultVfs->xAccess(defaultVfs, name, flags, found);
    if (result == SQLITE_OK && flags == SQLITE_ACCESS_EXISTS && *found == 0 && isJournalName(name)
        && standsThere(name))
        *found = 1;
    return result;
}

std::filesystem::path nativePath(const QString& path)
{
    return {QFile::encodeName(path).toStdString()};
}

} // namespace

const char* journalCheckingVfs()
{
    static const char* const name = [] {
        static sqlite3_vfs checking;
        defaultVfs = sqlite3_vfs_find(nullptr);
        // Every other method of the default VFS finds what it needs in the copy: the same sizes and data.
        checking = *defaultVfs;
        checking.pNext = nullptr;
        checking.zName = "journal-checking";
        checking.xOpen = openChecked;
        checking.xAccess = accessChecked;
        sqlite3_vfs_register(&checking, 0);
        return checking.zName;
    }();
    return name;
}

bool journalStandsBeside(const QString& databasePath)
{
    return standsThere(nativePath(databasePath + "-journal"));
}

Standing whatStandsAt(const QString& path)
{
    return standingAt(nativePath(path));
}

} // namespace db
