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

} // namespace pavrel
