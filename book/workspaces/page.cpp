/*
 * Fits a tab's controls to the tab control and scrolls what does not fit. layOut calls place,
 * which has arrange rework the stored bounds through a Pass, applies them and sets the sheet's
 * minimum size; that size decides whether a second round with less room is needed. GridPage is the
 * simplest case, with a single grid.
 */
#include "book/workspaces/page.h"

#include "platform/ui/application.h"

#include <QScrollBar>

namespace book {
namespace {

FrameState stateOf(const QWidget& frame)
{
    // Asked first because a Qt window can be minimised and maximised at once.
    if (frame.isMinimized())
        return FrameState::Minimised;
    return frame.isMaximized() ? FrameState::Maximised : FrameState::Normal;
}

} // namespace

Page::Page(ui::Form& workspace, Shop& shop)
    : form(workspace)
    , shop(shop)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(new QWidget);
    // Must follow setWidget, which switches the sheet's background filling on.
    sheet().setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this, &Page::followFocus);
}

void Page::layOut(const QWidget& tabControl)
{
    // The tab control must be an ancestor of this page. A page at (2, 24) inside it gets the
    // origin (-2, -24), which cancels the tab strip included in the bounds.
    const QPoint origin = mapFrom(&tabControl, QPoint());
    place(tabControl.size(), origin);

    // A scroll bar takes its room from the controls.
    const QSize bars(sheet().minimumHeight() > height() ? verticalScrollBar()->sizeHint().width() : 0,
        sheet().minimumWidth() > width() ? horizontalScrollBar()->sizeHint().height() : 0);
    // The test relies on the minimum size that the first place call has set.
    if (!bars.isNull())
        place(tabControl.size() - bars, origin);
}

Layout& Page::arrangedIn(const Room& room)
{
    // The pass writes into `placement` itself, so what arrange leaves alone keeps its earlier
    // value.
    Pass pass(placement, room);
    arrange(pass);
    return placement;
}

void Page::place(QSize tabControl, QPoint origin)
{
    const Room room{static_cast<float>(ui::twips(tabControl.width())),
        static_cast<float>(ui::twips(tabControl.height())), stateOf(*window())};
    arrangedIn(room).apply(sheet(), origin);
    // Takes in only visible direct children, so a box inside a frame does not count by itself.
    const QPoint corner = sheet().childrenRect().bottomRight();
    const int margin = ui::pixels(50);
    sheet().setMinimumSize(corner.x() + margin, corner.y() + margin);
}

// Qt follows only Tab, and not an access key or a refusal. What is being clicked must stay under the mouse.
void Page::followFocus()
{
    // Each page hears of focus changes in the whole application; ensureWidgetVisible ignores
    // controls outside its own sheet.
    if (QWidget* control = QApplication::focusWidget(); control && QApplication::mouseButtons() == Qt::NoButton)
        ensureWidgetVisible(control);
}

GridPage::GridPage(ui::Form& workspace, Shop& shop, const QString& gridName, db::Listing listing)
    : Page(workspace, shop)
    , m_listing(std::move(listing))
    , m_grid(gridName)
{
    placement.furnish(sheet(), {{m_grid}});
}

void GridPage::load()
{
    m_grid.showRows({shop.db, m_listing});
}

} // namespace book
