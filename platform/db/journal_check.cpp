#include "platform/db/journal_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
            switch (headerAt(offset, first)) {
            case Header::None:
                return SQLITE_OK;
            case Header::Cut:
                return journalCut;
            case Header::Whole:
                break;
            }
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

    enum class Header { None, Cut, Whole };

    // A header is written whole, and SQLite takes a journal for hot where its first byte is not 0: that byte is
    // written only with the first header's mark. A hot journal that does not begin with the mark lost its first
    // header, and a mark that the end of the journal cuts short belongs to a header that was written.
    Header headerAt(sqlite3_int64 offset, bool first) const
    {
        const sqlite3_int64 present = std::min<sqlite3_int64>(m_size - offset, headerMagic.size());
        const std::vector<unsigned char> mark = present > 0 ? read(offset, present) : std::vector<unsigned char>();
        if (std::ranges::equal(mark, headerMagic))
            return Header::Whole;
        if (first)
            return isHot() ? Header::Cut : Header::None;
        return !mark.empty() && std::ranges::equal(mark, std::span(headerMagic).first(mark.size())) ? Header::Cut
                                                                                                    : Header::None;
    }

    // The default VFS gives the size of a file of one byte as 0, but SQLite reads that byte to find a journal hot.
    bool isHot() const
    {
        unsigned char firstByte = 0;
        return m_file->pMethods->xRead(m_file, &firstByte, 1, 0) == SQLITE_OK && firstByte != 0;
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
