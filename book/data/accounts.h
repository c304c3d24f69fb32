#pragma once

#include "platform/db/database.h"

// The table Admin: who may sign in, and as what.
namespace book {

namespace role {
inline const QString manager = "经理";
inline const QString keeper = "仓库管理员";
inline const QString seller = "售书员";
inline const QString member = "会员";
} // namespace role

enum class Role { Guest, Member, Keeper, Seller, Manager };

/// Any text but the four above, compared exactly, is a guest's.
Role roleOf(const QString& roleText);

/// Which accounts a password command may reach.
enum class Reach { Everyone, MembersOnly };

/// A password in the two forms that are stored. Making one is slow, so it is done outside transactions.
struct StoredPassword {
    explicit StoredPassword(const QString& typed);

    QString hash;
    QString sealedCopy; ///< empty where sealing failed, so that an old password is never shown as the current one
};

/// Where a password set now gets no copy that can be shown later (the sign-in goes by the hash alone): why, fit for
/// a message.
std::optional<QString> unsealedCopy();

struct Account {
    QString id; ///< as stored, which may differ from the typed one in the case of its letters
    QString role;
};

/// The account, if the password is its own. Else it first throws any damage that the check of the whole file finds.
std::optional<Account> authenticate(db::Database& db, const QString& id, const QString& password);
bool accountExists(db::Database& db, const QString& id);
/// The role of the account stored under this ID, else under the only one that differs from it in the case of its
/// ASCII letters, if there is such an account.
std::optional<QString> roleOfAccount(db::Database& db, const QString& storedId);
/// Only where `oldPassword` holds for the very password that the new one replaces; false if it does not, or there
/// is no such account.
bool changePassword(db::Database& db, const QString& id, const QString& oldPassword, const QString& newPassword);
/// False if there is no such account.
bool setPassword(db::Database& db, const QString& id, const QString& password, Reach reach = Reach::Everyone);

/// A password as a dialog shows it.
struct ShownPassword {
    QString hash;                 ///< what a new password may be written over
    std::optional<QString> typed; ///< nothing where its copy cannot be opened here
    QString unreadable;           ///< then why, fit for a message: the key file or the copy
};
/// Nothing if there is no such account.
std::optional<ShownPassword> revealPassword(db::Database& db, const QString& id, Reach reach);
/// Writes over the password as shown only, and returns the hash written, which a further change replaces. Throws
/// db::RowMissing if there is no such account by now, and db::RowChanged if another program has set another
/// password since.
QString replacePassword(
    db::Database& db, const QString& id, const QString& password, Reach reach, const QString& shownHash);

} // namespace book
