#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace db {

/// Every failure of the data layers. The description is in Chinese and fit for a message box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description);

    /// What SQLite's result `code`, primary or extended, means to a user, followed by the engine's own words.
    static Error fromEngine(int code, const QString& engineWords);
    /// A typed text that cannot be stored, and why not.
    static Error valueRefused(const QString& reason);
    /// A row that has to be there is not.
    static Error rowMissing();
    /// What stands where the journal of a database would be is not a plain file: what it is.
    static Error journalNotAFile(const QString& journalPath);

    QString description() const { return QString::fromUtf8(what()); }
    /// Another program holds the file, which passes by itself.
    bool isLock() const { return m_isLock; }
    /// A sum of whole numbers that 64 bits cannot hold, which SQLite refuses.
    bool isOverflow() const { return m_isOverflow; }
    /// The file is damaged, which a window's own words for a failure must not hide.
    bool isDamage() const { return m_isDamage; }

private:
    bool m_isLock = false;
    bool m_isDamage = false;
    bool m_isOverflow = false;
};

/// A row that was read earlier has gone by now.
struct RowMissing : Error {
    RowMissing();
};

/// Another program has changed a row since it was read, so that writing over it would undo that change.
struct RowChanged : Error {
    enum class Refused { Save, Delete };
    explicit RowChanged(Refused refused = Refused::Save);
};

/// The result of a lookup that must not come up empty.
template <class Found>
Found existing(std::optional<Found> found)
{
    if (!found)
        throw RowMissing();
    return std::move(*found);
}

} // namespace db
