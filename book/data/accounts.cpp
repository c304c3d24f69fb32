#include "book/data/accounts.h"

#include "platform/db/case_folding.h"
#include "platform/db/passwords.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace book {
namespace {

// The key lies outside the program folder, so that a copied database gives no password away.
db::Seal passwordSeal()
{
    return db::Seal(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/book-suite/password.key");
}

QString within(Reach reach)
{
    return reach == Reach::MembersOnly ? " AND 用户身份 = '会员'" : "";
}

/// The account's ID as stored, with its sealed password and its hash.
std::optional<db::Row> accountOf(db::Database& db, const QString& id, Reach reach = Reach::Everyone)
{
    const db::Condition byId = db::same("用户ID", id);
    return db::keyed(
        db.all("SELECT 用户ID, 密码副本, 用户密码 FROM Admin WHERE " + byId.sql + within(reach), byId.parameters),
        id);
}

} // namespace

Role roleOf(const QString& roleText)
{
    static const QHash<QString, Role> roles{
        {role::manager, Role::Manager},
        {role::keeper, Role::Keeper},
        {role::seller, Role::Seller},
        {role::member, Role::Member},
    };
    return roles.value(roleText, Role::Guest);
}

StoredPassword::StoredPassword(const QString& typed)
    : hash(db::hashPassword(typed))
    , sealedCopy(passwordSeal().close(typed))
{
}

namespace {

QString keyPath(const db::Seal& seal)
{
    return QDir::toNativeSeparators(seal.keyFile());
}

/// Why a copy cannot be opened, fit for a message.
QString whyUnreadable(const db::Seal& seal, const QString& sealed)
{
    switch (seal.keyState()) {
    case db::KeyState::Missing:
        return "无法查看该帐号的密码：\n本机找不到保存密码副本所用的密钥文件。\n" + keyPath(seal)
            + "\n您仍然可以为该帐号设置新密码。";
    case db::KeyState::Damaged:
        return "无法查看该帐号的密码：\n保存密码副本所用的密钥文件已损坏。\n" + keyPath(seal)
            + "\n您仍然可以为该帐号设置新密码。";
    case db::KeyState::NotAFile:
        return "无法查看该帐号的密码：\n保存密码副本所用的密钥文件不是普通文件。\n" + keyPath(seal)
            + "\n您仍然可以为该帐号设置新密码。";
    case db::KeyState::Unreadable:
        return "无法查看该帐号的密码：\n无法读取保存密码副本所用的密钥文件。\n" + keyPath(seal)
            + "\n您仍然可以为该帐号设置新密码。";
    case db::KeyState::Usable:
        break;
    }
    if (sealed.isEmpty())
        return "无法查看该帐号的密码：设置它时没有保存可以查看的副本。\n您仍然可以为该帐号设置新密码。";
    return "无法查看该帐号的密码：本机没有保存它时所用的密钥。\n您仍然可以为该帐号设置新密码。";
}

} // namespace

std::optional<QString> unsealedCopy()
{
    const db::Seal seal = passwordSeal();
    switch (seal.keyState()) {
    case db::KeyState::Usable:
        return std::nullopt;
    case db::KeyState::Missing:
        return "无法建立保存密码副本所用的密钥文件，\n以后不能在本机查看这个密码。\n" + keyPath(seal);
    case db::KeyState::Damaged:
        return "保存密码副本所用的密钥文件已损坏，\n以后不能在本机查看这个密码。\n" + keyPath(seal);
    case db::KeyState::NotAFile:
        return "保存密码副本所用的密钥文件不是普通文件，\n以后不能在本机查看这个密码。\n" + keyPath(seal);
    case db::KeyState::Unreadable:
        return "无法读取保存密码副本所用的密钥文件，\n以后不能在本机查看这个密码。\n" + keyPath(seal);
    }
    return std::nullopt;
}

std::optional<Account> authenticate(db::Database& db, const QString& id, const QString& password)
{
    const db::Condition byId = db::same("用户ID", id);
    const auto account =
        db::keyed(db.all("SELECT 用户ID, 用户密码, 用户身份 FROM Admin WHERE " + byId.sql, byId.parameters), id);
    const bool matches = db::passwordMatches(account ? std::optional(account->text(1)) : std::nullopt, password);
    if (!account || !matches)
        db.requireWhole(); // a damaged index finds no account, or another's
    return account && matches ? std::optional(Account{account->text(0), account->text(2)}) : std::nullopt;
}

bool accountExists(db::Database& db, const QString& id)
{
    const db::Condition byId = db::same("用户ID", id);
    return db.exists("SELECT 用户身份 FROM Admin WHERE " + byId.sql, byId.parameters);
}

std::optional<QString> roleOfAccount(db::Database& db, const QString& storedId)
{
    // The sign-in takes an ID in any case of its letters, and so does this: another program may have changed it so.
    const std::vector<db::Row> accounts = db.all("SELECT 用户ID, 用户身份 FROM Admin WHERE 用户ID = ?", {storedId});
    for (const db::Row& account : accounts)
        if (account.text(0) == storedId)
            return account.text(1);
    return accounts.size() == 1 ? std::optional(accounts.front().text(1)) : std::nullopt;
}

bool changePassword(db::Database& db, const QString& id, const QString& oldPassword, const QString& newPassword)
{
    const StoredPassword stored(newPassword);
    const auto account = accountOf(db, id);
    if (!account || !db::passwordMatches(account->text(2), oldPassword))
        return false;
    // The check is slow and so runs outside the write, which takes only the hash that passed it: a password set
    // meanwhile by another program stays.
    return db.run("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE 用户ID = ? AND 用户密码 = ?",
               {stored.hash, stored.sealedCopy, account->text(0), account->text(2)})
        > 0;
}

bool setPassword(db::Database& db, const QString& id, const QString& password, Reach reach)
{
    const StoredPassword stored(password);
    const auto account = accountOf(db, id, reach);
    if (!account)
        return false;
    // By the stored ID, which NOCASE finds alone: keys that fold to one may be stored in other cases.
    return db.run("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE 用户ID = ?" + within(reach),
               {stored.hash, stored.sealedCopy, account->text(0)})
        > 0;
}

std::optional<ShownPassword> revealPassword(db::Database& db, const QString& id, Reach reach)
{
    const auto account = accountOf(db, id, reach);
    if (!account)
        return std::nullopt;
    const db::Seal seal = passwordSeal();
    ShownPassword shown{account->text(2), seal.open(account->text(1))};
    if (!shown.typed)
        shown.unreadable = whyUnreadable(seal, account->text(1));
    return shown;
}

QString replacePassword(
    db::Database& db, const QString& id, const QString& password, Reach reach, const QString& shownHash)
{
    const StoredPassword stored(password);
    std::optional<db::Row> account;
    db::writeAsShown(
        db, shownHash,
        [&] {
            account = accountOf(db, id, reach);
            return account ? std::optional(account->text(2)) : std::nullopt;
        },
        [&] {
            db.update("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE 用户ID = ?" + within(reach),
                {stored.hash, stored.sealedCopy, account->text(0)});
        });
    return stored.hash;
}

} // namespace book
