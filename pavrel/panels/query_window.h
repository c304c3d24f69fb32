#pragma once

#include "pavrel/data/library.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid.h"

namespace pavrel {

/// A child window that asks in its upper frame and lists in its lower one.
class QueryWindow : public ui::ChildWindow {
    Q_OBJECT

signals:
    void statusChanged(const QString& text);

protected:
    QueryWindow(Library& library, const QString& name, const QString& caption);

    /// Both frames stay in the middle of the window's width.
    void setFrames(QWidget* upper, QWidget* lower);
    /// Other programs use "*" and "?" as wildcards; here it is "%".
    static bool hasForeignWildcard(const ui::Field& box);

    Library& library;
    ui::Grid MSHFlexGrid1{"MSHFlexGrid1"};
};

} // namespace pavrel
