#pragma once

#include "platform/ui/controls.h"

#include <QButtonGroup>

namespace ui {

/// The options "男" and "女", with "男" chosen at first.
class SexChoice {
public:
    SexChoice(const QString& maleName, const QString& femaleName);

    QString text() const;
    /// Any text but "男" chooses "女".
    void setText(const QString& sex);
    QLayout* layout();

    Option male;
    Option female;

private:
    QButtonGroup m_group;
};

} // namespace ui
