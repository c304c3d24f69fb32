/*
 * Turns dates into text of one fixed form and typed text back into dates.
 */
#include "platform/db/dates.h"

#include <QDateTime>

namespace db {

QString dateText(QDate date)
{
    return date.toString(dateFormat);
}

QString todayText()
{
    return dateText(QDate::currentDate());
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss");
}

std::optional<QDate> parseDate(const QString& text)
{
    // Slashes become hyphens before parsing: " 2024/3/5 " is read as 2024-3-5, while 2024-2-30 is
    // invalid and gives nullopt.
    const QDate date = QDate::fromString(text.trimmed().replace('/', '-'), u"yyyy-M-d");
    return date.isValid() && date.year() > 0 ? std::optional(date) : std::nullopt;
}

} // namespace db
