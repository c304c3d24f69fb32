#include "platform/ui/frame_window.h"

#include "platform/ui/handover.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcutEvent>

namespace ui {
namespace {

/// The title bar and border of a child window.
class ChildFrame : public QMdiSubWindow {
public:
    ChildFrame()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // Qt adds "stay on top" to the menu, and lets Ctrl+W close the window.
        for (QAction* item : systemMenu()->actions()) {
            if (item->isCheckable())
                systemMenu()->removeAction(item);
            else if (!item->shortcuts().isEmpty())
                item->setShortcut(Qt::CTRL | Qt::Key_F4);
        }
    }

protected:
    // Qt hides the window while it changes its size, and would move the focus one control on each time.
    bool focusNextPrevChild(bool next) override { return isVisible() && QMdiSubWindow::focusNextPrevChild(next); }
};

} // namespace

void ChildWindow::dismiss()
{
    parentWidget()->close();
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

FrameWindow::FrameWindow(const QString& name, const QString& caption, const QString& statusBarName, int textPanels)
    : m_status(statusBarName, textPanels)
{
    setObjectName(name);
    setWindowTitle(caption);
    setCentralWidget(&m_area);
    setStatusBar(&m_status);
    menuBar()->setNativeMenuBar(false); // it carries the buttons of the maximised child
    menuBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    menuBar()->installEventFilter(this);
    connect(&m_area, &QMdiArea::subWindowActivated, this, &FrameWindow::noteActiveChild, Qt::QueuedConnection);
}

FrameWindow::~FrameWindow()
{
    // A maximised child reaches into the menu bar and the area as it goes, so it has to go first.
    qDeleteAll(m_area.subWindowList());
}

void FrameWindow::present()
{
    const QRect screenArea = screen()->availableGeometry();
    QRect restored(QPoint(), screenArea.size() * 0.85);
    restored.moveCenter(screenArea.center());
    setGeometry(restored);
    handover().begin();
    showMaximized();
    handover().passTo(*this);
}

void FrameWindow::addChild(std::unique_ptr<ChildWindow> child, ChildSize size)
{
    ChildWindow& added = *child;
    auto* holder = new ChildFrame;
    holder->setWidget(child.release());
    m_area.addSubWindow(holder,
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | (size == AlwaysMaximised ? Qt::WindowMaximizeButtonHint : Qt::WindowMinMaxButtonsHint));
    holder->setWindowIcon(windowIcon());
    if (size == AlwaysMaximised) {
        const auto maximiseAgain = [holder] {
            if (holder->isVisible() && !holder->isMaximized())
                holder->showMaximized();
        };
        connect(holder, &QMdiSubWindow::windowStateChanged, holder, maximiseAgain, Qt::QueuedConnection);
    }
    holder->showMaximized();
    bringToFront(added);
}

void FrameWindow::bringToFront(ChildWindow& child)
{
    auto* holder = qobject_cast<QMdiSubWindow*>(child.parentWidget());
    if (holder->isMinimized())
        holder->showMaximized();
    m_area.setActiveSubWindow(holder);
    noteActiveChild();
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    // A frame that another window replaces stays until that one has the keyboard, and the handover hides it.
    event->setAccepted(!handover().isLeaving(*this));
}

// A button of the child in front wins over a menu with the same access key. Qt would let them take turns.
bool FrameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuWidget() && event->type() == QEvent::Shortcut && m_activeChild) {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (Button* button : m_activeChild->findChildren<Button*>())
            if (button->shortcut() == key && button->isVisible() && button->isEnabled()) {
                press(*button);
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Qt also reports an activation after every message box; only a change of child counts.
void FrameWindow::noteActiveChild()
{
    const QMdiSubWindow* holder = m_area.currentSubWindow();
    auto* child = holder ? qobject_cast<ChildWindow*>(holder->widget()) : nullptr;
    if (child && child != m_activeChild) {
        m_activeChild = child;
        child->restart();
    }
}

} // namespace ui
