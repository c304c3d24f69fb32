#pragma once

#include "platform/ui/messages.h"

#include <QKeySequence>

class QMenu;
class QToolBar;

// Menus and toolbars as tables. Each action has its name as objectName, and its handler runs guarded.
namespace ui {

struct Command {
    QString name;
    QString caption; ///< empty for a separator
    Handler handler;
    QKeySequence shortcut;
    bool isEnabled = true;
};
using Commands = QList<Command>;

inline Command separator(const QString& name = {})
{
    return {name};
}

struct Tool {
    QString caption;
    QString key;
    QString toolTip;
    QString icon;
    Handler handler;
    bool isEnabled = true;
};

QAction* makeAction(QWidget& owner, const Command& command);
QMenu* makeMenu(QWidget& owner, const QString& name, const QString& caption, const Commands& commands);
QToolBar* makeToolBar(QWidget& owner, const QList<Tool>& tools);

} // namespace ui
