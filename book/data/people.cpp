/*
 * Creates, reads, lists, corrects and removes members and staff through one set of functions.
 * registerOf supplies the table, key and column names in which the two kinds differ, and the SQL
 * is put together from them. A person is spread over two tables, the profile in 会员表 or 员工表 and the
 * sign-in in Admin, so creation and removal touch both. Updates and removals take the person as
 * the window showed it and compare that with a fresh read before they write.
 */
#include "book/data/people.h"

#include "book/data/accounts.h"
#include "book/data/policy.h"
#include "book/data/postings.h"
#include "platform/db/case_folding.h"
#include "platform/db/dates.h"

namespace book {
namespace {

/// The names in which the two profile tables differ.
struct Register {
    QString table;
    QString key;
    QString unitOrMobile;
    // Selected in the order of Person's fields, with the Profile ones in the middle, because a row
    // is read straight into a Person. A column moved here without its field would land in the
    // wrong member.
    QString personColumns;
};

const Register& registerOf(People people)
{
    static const Register members{"会员表", "会员卡号", "单位",
        "会员卡号, 会员等级, 姓名, 性别, 地址, 单位, 电子邮件, 电话, 人生格言, 注册日期"};
    static const Register staff{"员工表", "员工帐号", "手机",
        "员工帐号, 用户身份, 姓名, 性别, 地址, 手机, 电子邮件, 电话, 人生格言, 创建日期"};
    return people == People::Members ? members : staff;
}

// `insertProfile` must take its parameters in the order of `profile`. A throw at any step leaves
// before the commit, so no profile stays behind without its account.
void createAccount(db::Database& db, const QString& id, const QString& role, const QString& insertProfile,
    const db::Values& profile)
{
    // The ID serves as the first password. Hash and sealed copy are made before the transaction
    // opens, so that it is not held open for that work.
    const StoredPassword password(id);
    db::Transaction transaction(db);
    // By another copy of the program since the window looked, or a profile of either kind that another program
    // left without its account: the ID would sign in as that one's too.
    if (accountExists(db, id) || db::keyIsTaken(db, "会员表", "会员卡号", id)
        || db::keyIsTaken(db, "员工表", "员工帐号", id))
        throw IdTaken();
    db.run(insertProfile, profile);
    db.run("INSERT INTO Admin (用户ID, 用户密码, 用户身份, 密码副本) VALUES (?, ?, ?, ?)",
        {id, password.hash, role, password.sealedCopy});
    transaction.commit();
}

} // namespace

void createMember(db::Database& db, const QString& card, const Profile& profile)
{
    const auto& [name, sex, address, unit, email, phone, motto] = profile;
    createAccount(db, card, role::member,
        "INSERT INTO 会员表 (会员卡号, 会员等级, 姓名, 性别, 地址, 单位, 电子邮件, 电话, 人生格言, 注册日期) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {card, noLevel, name, sex, address, unit, email, phone, motto, db::nowText()});
}

// 员工表 gets no role here: the role goes into Admin alone, which is why findPerson joins that table.
void createStaff(db::Database& db, const QString& id, const QString& role, const Profile& profile)
{
    const auto& [name, sex, address, mobile, email, phone, motto] = profile;
    createAccount(db, id, role,
        "INSERT INTO 员工表 (员工帐号, 姓名, 性别, 地址, 手机, 电子邮件, 电话, 人生格言, 创建日期) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, name, sex, address, mobile, email, phone, motto, db::nowText()});
}

// The LEFT JOIN keeps a profile whose account is gone, with no role in 用户身份. The condition may
// match more than one row, and db::keyed settles which of them, if any, stands for `id`.
std::optional<Person> findPerson(db::Database& db, People people, const QString& id)
{
    const Register& names = registerOf(people);
    const db::Condition byId = db::same(names.key, id);
    const auto row = db::keyed(db.all("SELECT " + names.personColumns + " FROM " + names.table
                                       + " LEFT JOIN Admin ON 用户ID = " + names.key + " WHERE " + byId.sql,
                                   byId.parameters),
        id);
    return row ? std::optional(row->as<Person>()) : std::nullopt;
}

db::RowList listPeople(db::Database& db, People people)
{
    const QString& columns = registerOf(people).personColumns;
    if (people == People::Members)
        return {db, {.source = "会员表", .key = {"rowid"}, .order = "rowid", .columns = columns}};
    // Staff come from 员工信息 because their columns include 用户身份, which createStaff does not store in
    // 员工表.
    return {db, {.source = "员工信息", .key = {"员工帐号"}, .columns = columns}};
}

Person updateProfile(db::Database& db, People people, const Person& shown, const Profile& profile)
{
    const Register& names = registerOf(people);
    const auto& [name, sex, address, unitOrMobile, email, phone, motto] = profile;
    // A level that a sale raised meanwhile is no change to what the clerk corrects.
    Person stored = db::updateAsShown(
        db, shown, [&] { return findPerson(db, people, shown.id); },
        "UPDATE " + names.table + " SET 姓名 = ?, 性别 = ?, 地址 = ?, " + names.unitOrMobile
            + " = ?, 电子邮件 = ?, 电话 = ?, 人生格言 = ? WHERE " + names.key + " = ?",
        {name, sex, address, unitOrMobile, email, phone, motto, shown.id}, &Person::profile);
    // `stored` comes from the fresh read, so its level may be newer than the one in `shown`. If
    // the window showed ☆☆☆☆☆ and a sale has since made it ★☆☆☆☆, the caller gets ★☆☆☆☆ back with
    // the corrected profile.
    stored.profile = profile;
    return stored;
}

IdTaken::IdTaken()
    : Error("该帐号已经存在。")
{
}

HasPurchases::HasPurchases()
    : Error("该会员有购书记录。")
{
}

void removePerson(db::Database& db, People people, const Person& shown)
{
    const Register& names = registerOf(people);
    db::removeAsShown(
        db, shown,
        [&] {
            // Asked here, in the read that comes before the deletes, so that a sale posted since
            // the window opened still keeps the member.
            if (people == People::Members && hasPurchases(db, shown.id))
                throw HasPurchases();
            return findPerson(db, people, shown.id);
        },
        [&] {
            // Only the sign-in of the same kind: the ID may be another kind's where another program left a
            // profile without its own.
            db.update("DELETE FROM Admin WHERE 用户ID = ? AND (用户身份 = '会员') = ?",
                {shown.id, qint64{people == People::Members}});
            db.update("DELETE FROM " + names.table + " WHERE " + names.key + " = ?", {shown.id});
        });
}

} // namespace book
