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
    /// A total, or a product within it, that 64 bits cannot hold.
    static Error outOfRange();
    /// A row that has to be there is not.
    static Error rowMissing();
    /// What stands where the journal of a database would be is not a plain file: what it is.
    static Error journalNotAFile(const QString& journalPath);

    QString description() const { return QString::fromUtf8(what()); }
    /// Another program holds the file, which passes by itself.
    bool isLock() const { return m_isLock; }
    /// A total that 64 bits cannot hold: a sum of whole numbers, which SQLite refuses, or a product within it.
    bool isOverflow() const { return m_isOverflow; }
    /// The description names what stopped the work, such as a lock, a full disk, a file that cannot be written or
    /// damage, which a window's own words for a failed write would hide.
    bool namesCause() const { return m_namesCause; }
    /// A failure whose description names its cause.
    static Error withCause(const QString& description);

private:
    bool m_isLock = false;
    bool m_isOverflow = false;
    bool m_namesCause = false;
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

/// The account that is signed in is gone, or may no longer do the work, by another program's change. Nothing
/// was written, and the program goes back to the sign-in. The description says which.
struct AccountLapsed : Error {
    explicit AccountLapsed(const QString& why)
        : Error(withCause(why))
    {
    }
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
