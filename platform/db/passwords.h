#pragma once

#include <QString>

#include <optional>

namespace db {

/// A salted Argon2id hash. Letter case does not count.
QString hashPassword(const QString& password);

/// Without a hash (an unknown account) the answer is no, and takes as long as for a wrong password.
bool passwordMatches(const std::optional<QString>& hash, const QString& password);

/// What stands where a seal's key should be.
enum class KeyState { Usable, Missing, Damaged, NotAFile, Unreadable };

/// Seals texts with a random key that lies in a file of its own, made on first need and never replaced.
class Seal {
public:
    explicit Seal(QString keyFile);

    /// Empty if there is no key and none can be made: `keyState` says why.
    QString close(const QString& text) const;
    /// Nothing unless `sealed` was closed with this key.
    std::optional<QString> open(const QString& sealed) const;
    KeyState keyState() const;
    const QString& keyFile() const { return m_keyFile; }

private:
    QString m_keyFile;
};

} // namespace db
