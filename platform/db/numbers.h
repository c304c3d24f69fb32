#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace db {

/// The value of a decimal text such as "007", ".9" or "5."; nothing for "1..5", "-1", "1e3", "" or "inf".
std::optional<double> parseNumber(const QString& text);

/// At most 15 significant digits, without grouping or trailing zeros: 33.75, 20.
QString numberText(double value);

/// The product of decimal texts, taken from left to right; nothing if one of them is no number.
std::optional<QString> productText(std::initializer_list<QString> factors);

// What a typed text is stored as. Each throws Error for a text that is not of its kind.
double toNumber(const QString& text);
qint64 toCount(const QString& text);      ///< whole, 0 or more, and below 1,000,000,000
qint64 toShortCount(const QString& text); ///< a count that fits 16 signed bits
double toMoney(const QString& text);      ///< in the same range as a count, rounded to four decimals

// Whether the function above of the same kind takes the text, for the input checks.
bool isCount(const QString& text);
bool isShortCount(const QString& text);
bool isMoney(const QString& text);

/// An exact sum of money, which a double cannot hold over a million amounts.
struct Total {
    qint64 tenThousandths = 0;

    QString text() const;
    /// Rounded to a whole number, a half going to the even neighbour.
    qint64 rounded() const;
};

} // namespace db
