/*
 * Builds actions from table rows and gathers them in menus and toolbars. Both go through
 * `makeAction`, so naming, enabling and guarding are the same for either. Everything made is a
 * child of `owner`, which deletes it.
 */
#include "platform/ui/commands.h"

#include "platform/ui/application.h"

#include <QMenu>
#include <QToolBar>

namespace ui {

QAction* makeAction(QWidget& owner, const Command& command)
{
    auto* action = new QAction(command.caption, &owner);
    action->setObjectName(command.name);
    action->setSeparator(command.caption.isEmpty());
    action->setShortcut(command.shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // A key held down would otherwise run the handler again at each repeat.
    action->setAutoRepeat(false);
    action->setEnabled(command.isEnabled);
    // The connection keeps its own copy of the handler, so the table may go once the action is
    // made.
    if (command.handler)
        QObject::connect(action, &QAction::triggered, &owner,
            [&owner, handler = command.handler] { runGuarded(&owner, handler); });
    return action;
}

QMenu* makeMenu(QWidget& owner, const QString& name, const QString& caption, const Commands& commands)
{
    auto* menu = new QMenu(caption, &owner);
    menu->setObjectName(name);
    for (const Command& command : commands)
        menu->addAction(makeAction(owner, command));
    return menu;
}

QToolBar* makeToolBar(QWidget& owner, const QList<Tool>& tools)
{
    auto* bar = new QToolBar(&owner);
    bar->setObjectName("Toolbar1");
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize({pixels(310), pixels(310)});
    for (const Tool& tool : tools) {
        QAction* action = makeAction(owner, {tool.key, tool.caption, tool.handler, {}, tool.isEnabled});
        action->setIcon(icon(tool.icon));
        action->setToolTip(tool.toolTip);
        bar->addAction(action);
        // The bar has a button for the action only after `addAction`.
        bar->widgetForAction(action)->setMinimumWidth(pixels(640));
    }
    return bar;
}

} // namespace ui
