/*
 * Reads the fields of a result row by column, each reader going by the type that the field holds.
 * They share at(), which answers an index outside the row with a static NULL value, so a short or
 * empty row can be read like a full one.
 */
#include "platform/db/row.h"

#include "platform/db/numbers.h"

#include <utility>

namespace db {

Row::Row(Values values)
    : m_values(std::move(values))
{
}

bool Row::isNumber(int column) const
{
    return std::holds_alternative<qint64>(at(column)) || std::holds_alternative<double>(at(column));
}

QString Row::text(int column) const
{
    const Value& value = at(column);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&value))
        return QString::number(*whole);
    if (const auto* decimal = std::get_if<double>(&value))
        return numberText(*decimal);
    return {};
}

qint64 Row::integer(int column) const
{
    const auto* whole = std::get_if<qint64>(&at(column));
    return whole ? *whole : 0;
}

std::optional<qint64> Row::whole(int column) const
{
    const Value& value = at(column);
    if (std::holds_alternative<std::monostate>(value))
        return 0;
    const auto* whole = std::get_if<qint64>(&value);
    // A double is not converted: 3.0 gives nothing here, and 0 from integer().
    return whole ? std::optional(*whole) : std::nullopt;
}

const Value& Row::at(int column) const
{
    static const Value none;
    return column >= 0 && column < size() ? m_values[column] : none;
}

} // namespace db
