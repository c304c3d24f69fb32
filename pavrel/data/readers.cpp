/*
 * Keeps the library's readers in one SQL table: checks typed numbers, searches rows, and adds,
 * changes or removes them. The column list, Reader's fields and valuesOf share one order, on which
 * the positional SQL parameters rest. The three writing functions repeat their checks at the
 * moment of writing, because another program may have changed the table since the user saw it, and
 * report a clash by throwing.
 */
#include "pavrel/data/readers.h"

#include "pavrel/data/loans.h"
#include "platform/db/case_folding.h"

#include <algorithm>

namespace pavrel {
namespace {

// The order is that of Reader's fields. updateReader's ?1 to ?8 count along it too, so a new
// column has to go into all of them at the same place.
const QString readerColumns =
    "USER_ID, USER_NAME, USER_SEX, USER_IDENTIFICATION, USER_TEL, USER_ADDRESS, USER_PHOTO, USER_CHECK_DATE";

db::Values valuesOf(const Reader& reader)
{
    // The binding must name every field, so a field added to Reader stops the build here until it
    // is passed on.
    const auto& [id, name, sex, idCard, phone, address, photoPath, registered] = reader;
    return {id, name, sex, idCard, phone, address, photoPath, registered};
}

// ASCII alone, as neither a telephone nor an ID card is written in full width.
bool isDigits(QStringView text)
{
    return !text.isEmpty()
        && std::ranges::all_of(text, [](QChar letter) { return letter >= '0' && letter <= '9'; });
}

} // namespace

IdCardTaken::IdCardTaken()
    : Error("身份证号是唯一的而它已存在")
{
}

BooksOut::BooksOut(qsizetype count)
    : Error("该读者尚有" + QString::number(count) + "本书未还，请归还后再注销")
{
}

bool isPhoneNumber(const QString& text)
{
    return isDigits(text);
}

bool isIdCardNumber(const QString& text)
{
    // The size is tested first, because back() needs a text that is not empty. Seventeen digits
    // and an "x" pass; fourteen digits and an "x" do not. Whether the check character fits the
    // digits is not computed.
    const bool endsInCheck = text.size() == 18 && QStringView(u"0123456789xX").contains(text.back());
    return (text.size() == 15 && isDigits(text)) || (endsInCheck && isDigits(QStringView(text).left(17)));
}

QString nextReaderId(db::Database& db)
{
    // The cast makes the comparison numeric, as in text "9" would be greater than "10". An empty
    // table gives 0.
    const db::Row greatest =
        db::existing(db.first("SELECT ifnull(max(CAST(USER_ID AS INTEGER)), 0) FROM 读者信息"));
    return numberAfter(greatest.integer(0), "读者编号");
}

std::optional<Reader> findReader(db::Database& db, const QString& id)
{
    return db.find<Reader>("SELECT " + readerColumns + " FROM 读者信息 WHERE USER_ID = ?", {id});
}

db::RowList searchReaders(db::Database& db, const ReaderCriteria& criteria)
{
    QStringList conditions;
    db::Values parameters;
    // Condition and value are appended together, so the placeholders and the parameters stay in
    // the same order.
    const auto require = [&](const QString& typed, const QString& condition, const QString& value) {
        if (!typed.isEmpty()) {
            conditions.append(condition);
            parameters.emplace_back(value);
        }
    };
    const auto contain = [&](const QString& typed, const QString& column) {
        if (!typed.isEmpty()) {
            const db::Condition containing = db::like(column, '%' + typed.trimmed() + '%');
            conditions.append(containing.sql);
            parameters.insert(parameters.end(), containing.parameters.begin(), containing.parameters.end());
        }
    };
    require(criteria.id, "USER_ID = ?", criteria.id.trimmed());
    contain(criteria.name, "USER_NAME");
    require(criteria.sex, "USER_SEX = ?", criteria.sex);
    require(criteria.idCard, "USER_IDENTIFICATION = ?", criteria.idCard.trimmed());
    require(criteria.phone, "USER_TEL = ?", criteria.phone);
    contain(criteria.address, "USER_ADDRESS");
    return {db, {"读者信息", {"rowid"}, conditions.join(" AND "), parameters, "rowid", readerColumns}};
}

bool idCardIsTaken(db::Database& db, const Reader& reader)
{
    // The reader's own row is left out, so saving a reader with an unchanged ID card is no clash.
    return db.exists(
        "SELECT 1 FROM 读者信息 WHERE USER_IDENTIFICATION = ? AND USER_ID <> ?", {reader.idCard, reader.id});
}

void addReader(db::Database& db, const Reader& reader)
{
    db::Transaction transaction(db);
    if (idCardIsTaken(db, reader))
        throw IdCardTaken();
    // If 7 was shown and another program has stored 7 since, the next number is 8, and the
    // exception carries that 8.
    if (QString next = nextReaderId(db); next != reader.id)
        throw NumberTaken(std::move(next));
    db.run("INSERT INTO 读者信息 (" + readerColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)", valuesOf(reader));
    transaction.commit();
}

void updateReader(db::Database& db, const Reader& shown, const Reader& reader)
{
    Reader stored = reader;
    stored.id = shown.id;
    db::updateAsShown(
        db, shown,
        [&] {
            if (idCardIsTaken(db, stored))
                throw IdCardTaken();
            return findReader(db, shown.id);
        },
        "UPDATE 读者信息 SET USER_NAME = ?2, USER_SEX = ?3, USER_IDENTIFICATION = ?4, USER_TEL = ?5, "
        "USER_ADDRESS = ?6, USER_PHOTO = ?7, USER_CHECK_DATE = ?8 WHERE USER_ID = ?1",
        valuesOf(stored));
}

void removeReader(db::Database& db, const Reader& shown)
{
    db::deleteAsShown(db, shown,
        [&] {
            // Loans are looked at before the row itself, so a reader with books out is reported as
            // such even if the row has changed.
            if (const auto loans = loansOf(db, shown.id); !loans.empty())
                throw BooksOut(std::ssize(loans));
            return findReader(db, shown.id);
        },
        "DELETE FROM 读者信息 WHERE USER_ID = ?", {shown.id});
}

} // namespace pavrel
