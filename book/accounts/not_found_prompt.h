#pragma once

#include "platform/ui/dialog.h"

namespace book {

/// Says that the typed account does not exist. OK selects the box's text for another try; Cancel closes the dialog.
inline void promptNotFound(ui::Dialog& dialog, ui::Field& accountBox, const ui::Message& message)
{
    if (dialog.confirm(message.text, message.title, ui::Icon::Information))
        accountBox.focusAndSelect();
    else
        dialog.close();
}

} // namespace book
