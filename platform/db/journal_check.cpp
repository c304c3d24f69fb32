#include "platform/db/journal_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
namespace {

constexpr std::array<unsigned char, 8> headerMagic{0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
// A header's record count that stands for every whole record up to the end of the file.
constexpr std::uint32_t toTheEnd = 0xFFFFFFFF;
// The page that holds the byte on which SQLite locks, and that no journal can hold.
constexpr sqlite3_int64 lockByte = 0x40000000;

/// A journal as SQLite reads it for a playback: headers at sector boundaries, each followed by the records of its
/// segment, each record a page number, the page, and a checksum.
class Journal {
public:
    explicit Journal(sqlite3_file* file)
        : m_file(file)
    {
    }

    /// SQLITE_OK where a playback would restore every page that the headers promise, journalCut where it would
    /// stop short, or the failure to read it.
    int verdict()
    {
        if (const int result = m_file->pMethods->xFileSize(m_file, &m_size); result != SQLITE_OK)
            return result;
        try {
            return wholeSegments();
        } catch (const ReadFailure& failure) {
            return failure.result;
        }
    }

private:
    struct ReadFailure {
        int result;
    };

    int wholeSegments()
    {
        std::uint32_t sectorSize = 0;
        std::uint32_t pageSize = 0;
        std::uint32_t initialPages = 0;
        sqlite3_int64 offset = 0;
        for (bool first = true;; first = false) {
            if (!first)
                offset = (offset + sectorSize - 1) / sectorSize * sectorSize;
            // SQLite stops where no header begins, and takes a header whose record count is 0 as promising
            // nothing, since the count is written only once the records are on the disk.
            if (!bytes(offset, headerMagic.size())
                || !std::ranges::equal(read(offset, headerMagic.size()), headerMagic))
                return SQLITE_OK;
            const std::optional<std::uint32_t> records = word(offset + 8);
            if (records == 0)
                return SQLITE_OK;
            const std::optional<std::uint32_t> nonce = word(offset + 12);
            if (first) {
                const std::optional<std::uint32_t> pages = word(offset + 16);
                const std::optional<std::uint32_t> sector = word(offset + 20);
                const std::optional<std::uint32_t> page = word(offset + 24);
                if (!records || !pages || !sector || !page || !isSize(*sector, 32) || !isSize(*page, 512))
                    return journalCut;
                initialPages = *pages;
                sectorSize = *sector;
                pageSize = *page;
            }
            if (!records || !nonce || !bytes(offset, sectorSize))
                return journalCut;
            offset += sectorSize;

            const sqlite3_int64 recordSize = pageSize + 8;
            sqlite3_int64 count = *records;
            if (*records == toTheEnd) {
                if ((m_size - offset) % recordSize != 0)
                    return journalCut;
                count = (m_size - offset) / recordSize;
            }
            for (; count > 0; --count, offset += recordSize) {
                if (!bytes(offset, recordSize))
                    return journalCut;
                const std::uint32_t page = *word(offset);
                if (page == 0 || page == lockByte / pageSize + 1)
                    return journalCut;
                // SQLite skips a page beyond the file's first size unread, since the file is cut to that size.
                if (page > initialPages)
                    continue;
                if (checksum(*nonce, read(offset + 4, pageSize)) != *word(offset + 4 + pageSize))
                    return journalCut;
            }
        }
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

    std::vector<unsigned char> read(sqlite3_int64 offset, sqlite3_int64 count) const
    {
        std::vector<unsigned char> data(count);
        if (const int result = m_file->pMethods->xRead(m_file, data.data(), static_cast<int>(count), offset);
            result != SQLITE_OK)
            throw ReadFailure{result};
        return data;
    }

    /// A big-endian number, where the file holds it.
    std::optional<std::uint32_t> word(sqlite3_int64 offset) const
    {
        if (!bytes(offset, 4))
            return std::nullopt;
        const std::vector<unsigned char> data = read(offset, 4);
        return std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 | std::uint32_t{data[2]} << 8 | data[3];
    }

    sqlite3_file* m_file;
    sqlite3_int64 m_size = 0;
};

sqlite3_vfs* defaultVfs = nullptr;

// SQLite opens a main journal for writing without creating it only to play it back, and only while it holds the
// file's exclusive lock: a journal that another connection is writing at the moment is never judged.
int openChecked(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    constexpr int playback = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE;
    int opened = 0;
    const int result = defaultVfs->xOpen(defaultVfs, name, file, flags, &opened);
    if (outFlags)
        *outFlags = opened;
    if ((flags & (playback | SQLITE_OPEN_CREATE)) != playback)
        return result;
    if (result != SQLITE_OK)
        return (result & 0xFF) == SQLITE_CANTOPEN ? journalUnopenable : result;
    const int verdict = (opened & SQLITE_OPEN_READONLY) != 0 ? journalUnopenable : Journal(file).verdict();
    if (verdict != SQLITE_OK) {
        file->pMethods->xClose(file);
        file->pMethods = nullptr;
    }
    return verdict;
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
        sqlite3_vfs_register(&checking, 0);
        return checking.zName;
    }();
    return name;
}

} // namespace db
