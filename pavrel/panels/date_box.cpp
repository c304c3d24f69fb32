#include "pavrel/panels/date_box.h"

#include "platform/db/dates.h"

namespace pavrel {

DateBox::DateBox(const QString& name)
    : QDateEdit(QDate::currentDate())
{
    setObjectName(name);
    setDisplayFormat(db::dateFormat.toString());
    setCalendarPopup(true);
}

} // namespace pavrel
