#pragma once

#include "pavrel/data/library.h"
#include "platform/db/patterns.h"
#include "platform/db/row_list.h"

namespace pavrel {

struct Reader {
    QString id;
    QString name;
    QString sex;
    QString idCard;
    QString phone;
    QString address;
    QString photoPath;
    QString registered;

    bool operator==(const Reader&) const = default;
};

/// Another reader has the ID-card number by now.
struct IdCardTaken : db::Error {
    IdCardTaken();
};

/// The reader has this many books out.
struct BooksOut : db::Error {
    explicit BooksOut(qsizetype count);
};

/// The longest name or address that searchReaders can look for, between two wildcards.
inline constexpr int longestContainedText = db::longestPatternText(2);

/// As typed; an empty text asks for nothing. The name and the address need only be contained.
struct ReaderCriteria {
    QString id;
    QString name;
    QString sex;
    QString idCard;
    QString phone;
    QString address;
};

/// Digits alone.
bool isPhoneNumber(const QString& text);
/// 15 digits, or 18 of which the last may be an X.
bool isIdCardNumber(const QString& text);

QString nextReaderId(db::Database& db);
std::optional<Reader> findReader(db::Database& db, const QString& id);
/// Rows that read as Reader.
db::RowList searchReaders(db::Database& db, const ReaderCriteria& criteria);
/// Whether another reader has this reader's ID-card number.
bool idCardIsTaken(db::Database& db, const Reader& reader);

/// Under the number shown, which must still be the next. Throws IdCardTaken, or NumberTaken.
void addReader(db::Database& db, const Reader& reader);
/// Writes only over the reader as shown, found by its number as shown, whatever number `reader` holds. Throws
/// IdCardTaken, and db::RowMissing or db::RowChanged if that is gone.
void updateReader(db::Database& db, const Reader& shown, const Reader& reader);
/// Deletes the reader as shown. Throws BooksOut if the reader has a book out, and db::RowMissing or
/// db::RowChanged if the reader is gone or changed.
void removeReader(db::Database& db, const Reader& shown);

} // namespace pavrel
