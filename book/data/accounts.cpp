#include "book/data/accounts.h"

#include "platform/db/case_folding.h"
#include "platform/db/passwords.h"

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

PasswordUnreadable::PasswordUnreadable()
    : Error("无法查看该帐号的密码：本机没有保存它时所用的密钥。\n您仍然可以为该帐号设置新密码。")
{
}

std::optional<QString> authenticate(db::Database& db, const QString& id, const QString& password)
{
    const db::Condition byId = db::same("用户ID", id);
    const auto account = db.first("SELECT 用户密码, 用户身份 FROM Admin WHERE " + byId.sql, byId.parameters);
    const bool matches = db::passwordMatches(account ? std::optional(account->text(0)) : std::nullopt, password);
    return account && matches ? std::optional(account->text(1)) : std::nullopt;
}

bool accountExists(db::Database& db, const QString& id)
{
    const db::Condition byId = db::same("用户ID", id);
    return db.exists("SELECT 用户身份 FROM Admin WHERE " + byId.sql, byId.parameters);
}

bool changePassword(db::Database& db, const QString& id, const QString& oldPassword, const QString& newPassword)
{
    const StoredPassword stored(newPassword);
    const db::Condition byId = db::same("用户ID", id);
    const auto hash = db.text("SELECT 用户密码 FROM Admin WHERE " + byId.sql, byId.parameters);
    if (!db::passwordMatches(hash, oldPassword))
        return false;
    // The check is slow and so runs outside the write, which takes only the hash that passed it: a password set
    // meanwhile by another program stays.
    return db.run("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE " + byId.sql + " AND 用户密码 = ?",
               {stored.hash, stored.sealedCopy, byId.parameters.front(), *hash})
        > 0;
}

bool setPassword(db::Database& db, const QString& id, const QString& password, Reach reach)
{
    const StoredPassword stored(password);
    const db::Condition byId = db::same("用户ID", id);
    const int changed = db.run("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE " + byId.sql + within(reach),
        {stored.hash, stored.sealedCopy, byId.parameters.front()});
    return changed > 0;
}

std::optional<ShownPassword> revealPassword(db::Database& db, const QString& id, Reach reach)
{
    const db::Condition byId = db::same("用户ID", id);
    const auto stored =
        db.first("SELECT 用户密码, 密码副本 FROM Admin WHERE " + byId.sql + within(reach), byId.parameters);
    if (!stored)
        return std::nullopt;
    return ShownPassword{stored->text(0), passwordSeal().open(stored->text(1))};
}

void replacePassword(
    db::Database& db, const QString& id, const QString& password, Reach reach, const QString& shownHash)
{
    const StoredPassword stored(password);
    const db::Condition byId = db::same("用户ID", id);
    db::writeAsShown(
        db, shownHash,
        [&] { return db.text("SELECT 用户密码 FROM Admin WHERE " + byId.sql + within(reach), byId.parameters); },
        [&] {
            db.update("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE " + byId.sql + within(reach),
                {stored.hash, stored.sealedCopy, byId.parameters.front()});
        });
}

} // namespace book
