#include "platform/ui/sex_choice.h"

#include "platform/ui/layouts.h"

namespace ui {

SexChoice::SexChoice(const QString& maleName, const QString& femaleName)
    : male(maleName, "男")
    , female(femaleName, "女")
{
    m_group.addButton(&male);
    m_group.addButton(&female);
    male.setChecked(true);
}

QString SexChoice::text() const
{
    return male.isChecked() ? "男" : "女";
}

void SexChoice::setText(const QString& sex)
{
    (sex == "男" ? male : female).setChecked(true);
}

QLayout* SexChoice::layout()
{
    return row({male, female, stretch});
}

} // namespace ui
