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
#include <unordered_set>
#include <vector>

namespace db {
namespace {

constexpr std::array<unsigned char, 8> headerMagic{0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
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

/// Whether a page or sector size is a power of two that SQLite takes.
bool isSize(std::uint32_t size, std::uint32_t least)
{
    return size >= least && size <= 65536 && (size & (size - 1)) == 0;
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

/// A page in a journal: its number, and the offset of its content.
struct Record {
    std::uint32_t page = 0;
    sqlite3_int64 offset = 0;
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

/// What SQLite does with a hot journal, found by reading it as SQLite's playback does. Before the first header it
/// looks for the name of a super-journal at the end: where one is named and gone, the transaction over several
/// files had committed, and the journal is dropped unplayed. Then it reads headers at sector boundaries, and stops
/// at the first one that is cut, lacks its mark or states sizes out of range. The first header cuts or grows the
/// file to its first page count. Each header is followed by its count of records, each a page number, the page and
/// a checksum: a count of all ones stands for every whole record up to the end. The playback stops for good at a
/// record cut short, at page 0 or the page of the lock byte (where the name of a super-journal begins), and at a
/// checksum that fails; it skips a page beyond the first page count. Whatever follows where it stops, as the rest
/// of an earlier transaction in a journal that is kept, is not read.
class Journal {
public:
    Journal(sqlite3_file* file, std::uint32_t readerSector, std::uint32_t readerPageSize)
        : m_file(file)
        , m_size(sizeOf(file))
    {
        play(readerSector, readerPageSize);
    }

    /// Whether the playback changes the file at all.
    bool playsBack() const { return m_truncates; }
    const Layout& layout() const { return m_layout; }
    /// The pages that the playback writes, in its order, each with the offset of its content in the journal.
    const std::vector<Record>& played() const { return m_played; }
    /// Whether every header read after the first states the same sizes, and every record of the transaction names a
    /// page within the first page count and not played before: SQLite writes nothing else, and plays back the rest
    /// regardless.
    bool isOfOneTransaction() const
    {
        if (m_skipped
            || std::ranges::any_of(m_laterLayouts, [&](const Layout& later) { return later != m_layout; }))
            return false;
        std::unordered_set<std::uint32_t> seen;
        return std::ranges::all_of(m_played, [&](const Record& record) { return seen.insert(record.page).second; });
    }
    /// Whether nothing can have been written into the file before the transaction's commit but where it was played
    /// back: a journal whose records count as they go, or one of several segments, lets pages be written earlier.
    bool writesOnlyAtCommit() const { return !m_unsynced && m_segments == 1 && !m_unfinished; }
    /// The records of a segment whose header was written without its mark and count, after the last one played
    /// back. They were never synced, so none of their pages has been written into the file.
    const std::vector<Record>& unsynced() const { return m_unfinishedRecords; }
    sqlite3_file* file() const { return m_file; }

    sqlite3_int64 recordSize() const { return sqlite3_int64{m_layout.pageSize} + 8; }

private:
    void play(std::uint32_t readerSector, std::uint32_t readerPageSize)
    {
        if (committedOverSeveralFiles())
            return;
        std::uint32_t sector = readerSector;
        for (sqlite3_int64 offset = 0;;) {
            const sqlite3_int64 header = offset == 0 ? 0 : roundedUp(offset, sector);
            if (header + sector > m_size)
                return;
            if (!hasMark(header))
                return noteStopAt(header);
            std::uint32_t records = word(header + 8);
            const std::uint32_t nonce = word(header + 12);
            if (header == 0) {
                m_layout = {word(16), word(20), word(24)};
                if (m_layout.pageSize == 0) // as written by versions of SQLite before 2008
                    m_layout.pageSize = readerPageSize;
                if (!isSize(m_layout.sectorSize, 32) || !isSize(m_layout.pageSize, 512))
                    return;
                sector = m_layout.sectorSize;
                m_truncates = true;
                m_unsynced = records == toTheEnd;
                if (records == toTheEnd)
                    records = static_cast<std::uint32_t>(static_cast<int>((m_size - sector) / recordSize()));
            } else {
                m_laterLayouts.push_back({word(header + 16), word(header + 20), word(header + 24)});
            }
            ++m_segments;
            offset = header + sector;
            for (std::uint32_t record = 0; record < records; ++record) {
                if (offset + recordSize() - 4 > m_size)
                    return; // cut short: the rest is not played back
                const std::uint32_t number = word(offset);
                const sqlite3_int64 page = offset + 4;
                offset += recordSize();
                if (number == 0 || number == lockBytePage())
                    return;
                const bool whole = offset <= m_size && checksumOf(nonce, page) == word(page + m_layout.pageSize);
                // SQLite skips such a page before it reads the checksum, which only a record of this transaction
                // passes: the rest of an earlier one, in a journal that was kept, fails it.
                if (number > m_layout.initialPages) {
                    m_skipped = m_skipped || whole;
                    continue;
                }
                if (!whole)
                    return;
                m_played.push_back({number, page});
            }
        }
    }

    bool committedOverSeveralFiles() const
    {
        const std::string super = superJournal();
        int exists = 1;
        return !super.empty()
            && defaultVfs->xAccess(defaultVfs, super.c_str(), SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK
            && exists == 0;
    }

    // The name of a super-journal, written after the last record: the page of the lock byte, the name, its length,
    // a sum of its bytes, and a header's mark. A name whose sum fails counts as none.
    std::string superJournal() const
    {
        constexpr sqlite3_int64 longestName = 512;
        if (m_size < 16 || !hasMark(m_size - 8))
            return {};
        const std::uint32_t length = word(m_size - 16);
        if (length == 0 || length > longestName || length > m_size - 16)
            return {};
        std::string name(length, '\0');
        db::read(m_file, name.data(), length, m_size - 16 - length);
        std::uint32_t sum = word(m_size - 12);
        for (const char byte : name)
            sum -= static_cast<std::uint32_t>(static_cast<signed char>(byte));
        if (sum != 0)
            return {};
        return name.substr(0, name.find('\0'));
    }

    // Where the playback stopped at a header without its mark, as SQLite writes the header of a segment before its
    // records: with the mark and count 0, and the rest as in the first header.
    void noteStopAt(sqlite3_int64 header)
    {
        if (!m_truncates)
            return;
        std::array<unsigned char, 12> markAndCount{};
        db::read(m_file, markAndCount.data(), markAndCount.size(), header);
        if (std::ranges::any_of(markAndCount, [](unsigned char byte) { return byte != 0; })
            || Layout{word(header + 16), word(header + 20), word(header + 24)} != m_layout)
            return;
        m_unfinished = true;
        const std::uint32_t nonce = word(header + 12);
        for (sqlite3_int64 offset = header + m_layout.sectorSize; offset + recordSize() <= m_size;
             offset += recordSize()) {
            const std::uint32_t number = word(offset);
            if (number == 0 || number == lockBytePage() || number > m_layout.initialPages
                || checksumOf(nonce, offset + 4) != word(offset + 4 + m_layout.pageSize))
                return;
            // A transaction journals a page once: one played back before belongs to an earlier transaction whose
            // rest the journal kept.
            if (std::ranges::find(m_played, number, &Record::page) != m_played.end()) {
                m_unfinishedRecords.clear();
                return;
            }
            m_unfinishedRecords.push_back({number, offset + 4});
        }
    }

    std::uint32_t lockBytePage() const { return static_cast<std::uint32_t>(lockByte / m_layout.pageSize + 1); }

    bool hasMark(sqlite3_int64 offset) const
    {
        if (offset < 0 || offset + sqlite3_int64{headerMagic.size()} > m_size)
            return false;
        std::array<unsigned char, headerMagic.size()> mark{};
        db::read(m_file, mark.data(), mark.size(), offset);
        return mark == headerMagic;
    }

    static sqlite3_int64 roundedUp(sqlite3_int64 offset, std::uint32_t sector)
    {
        return (offset + sector - 1) / sector * sector;
    }

    // SQLite's own sum: the nonce and every 200th byte from the end of the page.
    std::uint32_t checksumOf(std::uint32_t nonce, sqlite3_int64 page) const
    {
        std::vector<unsigned char> content(m_layout.pageSize);
        db::read(m_file, content.data(), m_layout.pageSize, page);
        std::uint32_t sum = nonce;
        for (auto at = static_cast<std::ptrdiff_t>(content.size()) - 200; at > 0; at -= 200)
            sum += content[at];
        return sum;
    }

    std::uint32_t word(sqlite3_int64 offset) const
    {
        std::array<unsigned char, 4> data{};
        db::read(m_file, data.data(), data.size(), offset);
        return bigEndian(data.data());
    }

    sqlite3_file* m_file;
    sqlite3_int64 m_size;
    Layout m_layout;
    bool m_truncates = false;
    bool m_unsynced = false;
    bool m_skipped = false;
    bool m_unfinished = false;
    int m_segments = 0;
    std::vector<Layout> m_laterLayouts;
    std::vector<Record> m_played;
    std::vector<Record> m_unfinishedRecords;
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
};

FileHeader headerOf(sqlite3_file* file, sqlite3_int64 offset)
{
    FileHeader header;
    read(file, header.bytes.data(), header.bytes.size(), offset);
    return header;
}

bool holdsPage(sqlite3_file* database, const Journal& journal, const Record& record)
{
    const std::uint32_t pageSize = journal.layout().pageSize;
    std::vector<unsigned char> live(pageSize);
    std::vector<unsigned char> kept(pageSize);
    const sqlite3_int64 at = sqlite3_int64{record.page - 1} * pageSize;
    if (database->pMethods->xRead(database, live.data(), static_cast<int>(pageSize), at) != SQLITE_OK)
        return false;
    read(journal.file(), kept.data(), pageSize, record.offset);
    return live == kept;
}

// Refuses a journal that cannot have been left beside this file by a crash in the middle of a transaction: a page
// is written into the journal before the file is changed, and its record counts before the page is written into the
// file.
void refuseUnlessOfThisFileAndMoment(const Journal& journal, sqlite3_file* database)
{
    const Layout& layout = journal.layout();
    if (!journal.isOfOneTransaction())
        refuse();
    const sqlite3_int64 size = sizeOf(database);
    const FileHeader live = size >= fileHeaderBytes ? headerOf(database, 0) : FileHeader{};
    // The first transaction of an empty file journals no page, and its playback empties the file again: only that
    // transaction's own first page may stand in it.
    if (layout.initialPages == 0) {
        if (live.isOfSQLite() ? live.changeCounter() > 1 : size >= fileHeaderBytes)
            refuse();
        return;
    }
    if (!live.isOfSQLite())
        refuse();
    const std::vector<Record>& played = journal.played();
    if (const auto first = std::ranges::find(played, 1U, &Record::page); first != played.end()) {
        // Every change of the file raises the counter in its header by one, where page 1 is written: the live file
        // holds the counter of the journal's page 1 or the next.
        const FileHeader before = headerOf(journal.file(), first->offset);
        const std::uint32_t written = live.changeCounter() - before.changeCounter();
        if (!before.isOfSQLite() || before.pageSize() != layout.pageSize || written > 1)
            refuse();
        if (const auto pages = before.pageCount(); pages && *pages != layout.initialPages)
            refuse();
        // A commit writes page 1 first. Where nothing could be written before the commit and page 1 is still as the
        // journal holds it, the commit had not begun, or a playback cut short had got as far as page 1: either way
        // the file holds every page played before page 1 as the journal does.
        if (written == 0 && journal.writesOnlyAtCommit() && holdsPage(database, journal, *first)
            && !std::all_of(
                played.begin(), first, [&](const Record& record) { return holdsPage(database, journal, record); }))
            refuse();
    } else {
        // The transaction has not changed page 1: the file still states the page size and size that it had, and
        // only a commit cuts a file.
        if (live.pageSize() != layout.pageSize || size < sqlite3_int64{layout.initialPages} * layout.pageSize)
            refuse();
        if (const auto pages = live.pageCount(); pages && *pages != layout.initialPages)
            refuse();
    }
    if (!std::ranges::all_of(
            journal.unsynced(), [&](const Record& record) { return holdsPage(database, journal, record); }))
        refuse();
}

/// What a file reads as once a playback has cut or grown it to the first page count and written the journal's pages
/// into it; without a journal, the file as it is.
struct Playback {
    sqlite3_file* database;
    sqlite3_int64 size;
    sqlite3_int64 pageSize;
    sqlite3_file* journal = nullptr;
    /// The offset in the journal of each page that the playback writes last.
    std::unordered_map<std::uint32_t, sqlite3_int64> pages;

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
        if (const auto played = pages.find(page); played != pages.end())
            return journal->pMethods->xRead(journal, into, count, played->second + within);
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

/// The sector size that SQLite assumes for a file's journal, and the page size that it reads in the file's header.
std::uint32_t sectorSizeOf(sqlite3_file* file)
{
    if ((file->pMethods->xDeviceCharacteristics(file) & SQLITE_IOCAP_POWERSAFE_OVERWRITE) != 0)
        return 512;
    return static_cast<std::uint32_t>(std::clamp(file->pMethods->xSectorSize(file), 32, 65536));
}

/// What the file reads as after SQLite has played the journal back: cut or grown to the first page count as SQLite
/// does (it grows a file only by whole pages), and the journal's pages written into it.
Playback playbackOf(const Journal& journal, sqlite3_file* database)
{
    const Layout& layout = journal.layout();
    const sqlite3_int64 pageSize = layout.pageSize;
    const sqlite3_int64 live = sizeOf(database);
    sqlite3_int64 size = sqlite3_int64{layout.initialPages} * pageSize;
    if (live < size && live + pageSize > size)
        size = live;
    Playback playback{database, size, pageSize, journal.file(), {}};
    for (const Record& record : journal.played()) {
        playback.pages[record.page] = record.offset;
        playback.size = std::max(playback.size, sqlite3_int64{record.page} * pageSize);
    }
    return playback;
}

/// Judges a journal that SQLite opens to play back, while it holds the file's exclusive lock.
void judgePlayback(sqlite3_file* journalFile, sqlite3_filename name)
{
    VfsFile database;
    if (const int result =
            database.open(sqlite3_filename_database(name), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB);
        result != SQLITE_OK)
        throw Verdict{result};
    sqlite3_file* file = database.file();
    const sqlite3_int64 size = sizeOf(file);
    const FileHeader live = size >= fileHeaderBytes ? headerOf(file, 0) : FileHeader{};
    const bool hasPageSize = live.isOfSQLite() && isSize(live.pageSize(), 512);
    const Journal journal(journalFile, sectorSizeOf(file), hasPageSize ? live.pageSize() : 4096);
    if (!journal.playsBack()) {
        // SQLite drops the journal and leaves the file as it is, which must then be whole.
        if (hasPageSize)
            refuseUnlessWhole({file, size, live.pageSize()});
        return;
    }
    refuseUnlessOfThisFileAndMoment(journal, file);
    refuseUnlessWhole(playbackOf(journal, file));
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
