#include "platform/ui/dialog.h"

#include "platform/ui/application.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>

namespace ui {

void runDialogs(QWidget& owner, std::unique_ptr<Dialog> first)
{
    // A loop, so that going back and forth between two dialogs never deepens the stack.
    for (auto dialog = std::move(first); dialog; dialog = dialog->m_next ? dialog->m_next() : nullptr) {
        dialog->setParent(owner.window(), dialog->windowFlags());
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->present();
        QEventLoop loop;
        QObject::connect(dialog.get(), &Dialog::closed, &loop, &QEventLoop::quit);
        if (dialog->isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    // When a dialog closes right after its message box, the window manager may hand the keyboard to the dialog
    // that is gone, and so to nobody.
    owner.activateWindow();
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
    show();
    activateWindow();
    activate();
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
