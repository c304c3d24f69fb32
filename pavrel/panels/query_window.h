#pragma once

#include "pavrel/data/library.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid.h"

namespace pavrel {

/// A child window that asks in its upper frame and lists in its lower one.
class QueryWindow : public ui::ChildWindow {
    Q_OBJECT

public:
    /// What it last said of its list, which the frame shows while this window is in front.
    const QString& status() const { return m_status; }

signals:
    void statusChanged(const QString& text);

protected:
    QueryWindow(Library& library, const QString& name, const QString& caption);

    /// Both frames stay in the middle of the window's width.
    void setFrames(QWidget* upper, QWidget* lower);
    /// Other programs use "*" and "?" as wildcards; here it is "%".
    static bool hasForeignWildcard(const ui::Field& box);
    void setStatus(const QString& text);

    Library& library;
    ui::Grid MSHFlexGrid1{"MSHFlexGrid1"};

private:
    QString m_status;
};

} // namespace pavrel
