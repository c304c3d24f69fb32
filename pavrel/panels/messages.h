#pragma once

#include "platform/ui/messages.h"

// The library's message boxes carry the program's name as their title.
namespace pavrel {

inline ui::Message plain(const QString& text)
{
    return {text, {}, ui::Icon::NoIcon};
}

inline ui::Message critical(const QString& text)
{
    return {text, {}, ui::Icon::Critical};
}

/// The clerk hands out the number shown, and so learns before the save of one that has changed.
inline ui::Message renumbered(const QString& label, const QString& shown, const QString& next)
{
    return plain(shown.isEmpty() ? label + "为" + next + "，请核对后再确认"
                                 : label + shown + "已被其他程序占用，现改为" + next + "，请核对后再确认");
}

} // namespace pavrel
