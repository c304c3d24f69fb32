#include "platform/ui/dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/handover.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>

namespace ui {

void runDialogs(QWidget& owner, std::unique_ptr<Dialog> first)
{
    // A loop, so that going back and forth between two dialogs never deepens the stack.
    std::unique_ptr<Dialog> before; // stays on the screen until the next has the keyboard
    for (auto dialog = std::move(first); dialog; dialog = before->m_next ? before->m_next() : nullptr) {
        QEventLoop loop;
        QObject::connect(dialog.get(), &Dialog::closed, &loop, [&loop, &dialog] {
            handover().begin(dialog->m_next ? dialog.get() : nullptr);
            loop.quit();
        });
        dialog->setParent(owner.window(), dialog->windowFlags());
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->present();
        if (dialog->isVisible() && !dialog->m_next)
            loop.exec(QEventLoop::DialogExec);
        before = std::move(dialog);
    }
    before.reset();
    handover().passTo(owner);
    if (auto* below = qobject_cast<Dialog*>(&owner))
        below->activate();
}

Dialog::Dialog(const QString& name, const QString& caption, Centre centre)
    : Form(name, caption)
    , m_centre(centre)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

Dialog::~Dialog() = default;

void Dialog::present()
{
    if (!load())
        return;
    const QWidget* owner = parentWidget();
    const QRect screenArea = (owner ? owner : this)->screen()->availableGeometry();
    placeWithin(screenArea, (owner && m_centre == Centre::OnOwner ? owner->frameGeometry() : screenArea).center());
    handover().begin();
    show();
    restart();
    handover().passTo(*this);
}

void Dialog::setContent(QLayout* content)
{
    setLayout(content);
    content->setSizeConstraint(QLayout::SetFixedSize);
}

// On a small screen, the grids and the multi-line boxes give way.
void Dialog::placeWithin(const QRect& screenArea, QPoint centre)
{
    // A guess, because the window manager's border is not known before the window shows.
    const QMargins border(pixels(60), pixels(420), pixels(60), pixels(60));
    adjustSize();
    if (const QSize bounded = size().boundedTo(screenArea.size().shrunkBy(border)); bounded != size()) {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setFixedSize(bounded.expandedTo(minimumSizeHint()));
    }
    QRect outline = rect() + border;
    outline.moveCenter(centre);
    move(outline.topLeft());
}

void Dialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

} // namespace ui
