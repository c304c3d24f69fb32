/*
 * Turns typed decimal texts into doubles, counts and money amounts, and numbers back into text.
 * parseNumber decides what a number is, and the check and the conversion of one kind share a
 * helper, so a text that passes isCount or isMoney is also taken by toCount or toMoney. Total
 * works in whole ten-thousandths with integer arithmetic alone.
 */
#include "platform/db/numbers.h"

#include "platform/db/error.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace db {
namespace {

constexpr qint64 moneyScale = 10'000;
constexpr qint64 tooLarge = 1'000'000'000; // a scanned barcode lies beyond it, and the tables refuse it too

QString quoted(const QString& text)
{
    constexpr int longest = 40;
    return "“" + text.left(longest) + (text.size() > longest ? "…”" : "”");
}

std::optional<qint64> countUpTo(const QString& text, qint64 greatest)
{
    const auto value = parseNumber(text);
    // The range is checked before the cast, since casting a double that qint64 cannot hold is
    // undefined. "5.0" passes as 5, and "5.5" is refused.
    if (!value || *value > static_cast<double>(greatest) || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<qint64>(*value);
}

qint64 toCountUpTo(const QString& text, qint64 greatest)
{
    if (const auto count = countUpTo(text, greatest))
        return *count;
    throw Error::valueRefused(quoted(text) + "不是 0 到 " + QString::number(greatest) + " 之间的整数。");
}

/// Through its text, so that 1.00005 is rounded as typed and not as its binary neighbour 1.0000499….
double roundedMoney(double value)
{
    return std::round(numberText(value * moneyScale).toDouble()) / moneyScale;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    // As the number keys write it: no sign, no exponent, and only ASCII digits.
    static const QRegularExpression decimal(R"(\A *([0-9]++\.?[0-9]*+|\.[0-9]++) *\z)");
    bool inRange = false;
    const double value = text.toDouble(&inRange);
    return inRange && decimal.match(text).hasMatch() ? std::optional(value) : std::nullopt;
}

QString numberText(double value)
{
    // Negative zero equals 0 and so is written without its sign.
    return QString::number(value == 0 ? 0 : value, 'g', std::numeric_limits<double>::digits10);
}

std::optional<QString> productText(std::initializer_list<QString> factors)
{
    double product = 1;
    for (const QString& text : factors) {
        const auto factor = parseNumber(text);
        if (!factor)
            return std::nullopt;
        product *= *factor;
    }
    // Finite factors can still overflow to infinity when multiplied.
    return std::isfinite(product) ? std::optional(numberText(product)) : std::nullopt;
}

double toNumber(const QString& text)
{
    if (const auto value = parseNumber(text))
        return *value;
    throw Error::valueRefused(quoted(text) + "不是数字。");
}

qint64 toCount(const QString& text)
{
    return toCountUpTo(text, tooLarge - 1);
}

qint64 toShortCount(const QString& text)
{
    return toCountUpTo(text, std::numeric_limits<qint16>::max());
}

double toMoney(const QString& text)
{
    const double value = toNumber(text);
    const double money = roundedMoney(value);
    // Compared after rounding: 999999999.99995 becomes 1000000000 and is refused.
    if (money >= tooLarge)
        throw Error::valueRefused(quoted(text) + "太大，金额必须小于 " + QString::number(tooLarge) + "。");
    return money;
}

bool isCount(const QString& text)
{
    return countUpTo(text, tooLarge - 1).has_value();
}

bool isShortCount(const QString& text)
{
    return countUpTo(text, std::numeric_limits<qint16>::max()).has_value();
}

bool isMoney(const QString& text)
{
    const auto value = parseNumber(text);
    return value && roundedMoney(*value) < tooLarge;
}

QString Total::text() const
{
    const qint64 size = std::abs(tenThousandths);
    // Padding keeps the zeros in front: 330500 gives 33 and .0500, so 33.05. With 200000 the dot
    // goes too, which leaves 20.
    QString decimals = '.' + QString::number(size % moneyScale).rightJustified(4, '0');
    while (decimals.endsWith('0') || decimals.endsWith('.'))
        decimals.chop(1);
    return (tenThousandths < 0 ? "-" : "") + QString::number(size / moneyScale) + decimals;
}

qint64 Total::rounded() const
{
    const qint64 whole = tenThousandths / moneyScale;
    const qint64 twiceTheRest = 2 * std::abs(tenThousandths % moneyScale);
    // 25000 stays at 2, and 35000 goes to 4. Division cuts towards zero, so -15000 starts from -1,
    // which is odd, and goes to -2.
    const bool awayFromZero = twiceTheRest > moneyScale || (twiceTheRest == moneyScale && whole % 2 != 0);
    return awayFromZero ? whole + (tenThousandths < 0 ? -1 : 1) : whole;
}

} // namespace db
