#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates have one form whatever the locale, so that a change of locale cannot strand stored rows.
namespace db {

inline constexpr QStringView dateFormat = u"yyyy-MM-dd";

QString dateText(QDate date);
QString todayText();
/// The current moment as yyyy-MM-dd HH:mm:ss.
QString nowText();

/// The date that a typed text denotes: year, month and day with hyphens or slashes, leading zeros or not.
std::optional<QDate> parseDate(const QString& text);

} // namespace db
