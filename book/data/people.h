#pragma once

#include "platform/db/row_list.h"

// Members and staff: a profile row in 会员表 or 员工表 that belongs to the account with the same ID.
namespace book {

enum class People { Members, Staff };

/// The card under which sales to non-members are recorded.
inline const QString guestCard = "Guest";

/// What a person can change of a profile.
struct Profile {
    QString name;
    QString sex;
    QString address;
    QString unitOrMobile; ///< a member's 单位, a staff member's 手机
    QString email;
    QString phone;
    QString motto;

    bool operator==(const Profile&) const = default;
};

struct Person {
    QString id;
    QString standing; ///< a member's level, a staff member's role
    Profile profile;
    QString since;

    bool operator==(const Person&) const = default;
};

/// An ID that an account holds already.
struct IdTaken : db::Error {
    IdTaken();
};

/// Each writes the profile and the account, both or neither, and throws IdTaken if an account has the ID. The
/// password is the ID.
void createMember(db::Database& db, const QString& card, const Profile& profile);
void createStaff(db::Database& db, const QString& id, const QString& role, const Profile& profile);

std::optional<Person> findPerson(db::Database& db, People people, const QString& id);
/// Rows that read as Person, oldest first.
db::RowList listPeople(db::Database& db, People people);
/// Writes only over the person as shown: throws db::RowMissing or db::RowChanged if that is gone.
/// Returns the person as stored.
Person updateProfile(db::Database& db, People people, const Person& shown, const Profile& profile);
/// A member whom the sales still name, and who therefore stays.
struct HasPurchases : db::Error {
    HasPurchases();
};

/// Deletes the account and the profile, only while the person reads as shown. Throws HasPurchases for a member who
/// has bought meanwhile, and db::RowMissing or db::RowChanged, with nothing deleted, if either row is gone or the
/// person has changed.
void removePerson(db::Database& db, People people, const Person& shown);

} // namespace book
