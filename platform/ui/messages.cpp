#include "platform/ui/messages.h"

#include "platform/ui/guards.h"
#include "platform/ui/handover.h"
#include "platform/ui/line_edit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace ui {
namespace {

/// A message box that stays within the screen: where its text would not, the text scrolls beside the buttons.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // which gives the box the size of its whole text
        if (!event->spontaneous()) {
            fitTitle();
            fitIntoScreen();
        }
    }

private:
    // Qt sizes the box anew at every show and layout request, from what its layout needs at least. So the text
    // goes into a scrolling copy that needs no more than the room, and Qt's own label, which it would unwrap
    // again, leaves the layout.
    void fitIntoScreen()
    {
        const QRect room = screen()->availableGeometry();
        const int margin = room.height() / 20; // for the window's frame
        const int tallest = room.height() - 2 * margin;
        QLabel* label = textLabel();
        if (!label || (height() <= tallest && label->minimumSizeHint().width() <= label->width()))
            return;
        auto* copy = new QLabel(text());
        copy->setTextFormat(Qt::PlainText);
        copy->setWordWrap(true);
        copy->setTextInteractionFlags(label->textInteractionFlags());
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(copy);
        const int scrollBar = scroller->horizontalScrollBar()->sizeHint().height();
        scroller->setMinimumSize(
            label->width(), std::min(label->height() + scrollBar, tallest - height() + label->height()));
        delete layout()->replaceWidget(label, scroller);
        label->hide();
        setFixedSize(layout()->totalMinimumSize());
        move(std::clamp(x(), room.left(), room.right() - width()),
            std::clamp(y(), room.top() + margin, room.bottom() - height()));
    }

    // The frame's title beside the frame's buttons; a short message would leave room for neither. Qt fixes the
    // box's size anew from its layout at every layout request, so the room goes to the text's label.
    void fitTitle()
    {
        const int titleNeeds = fontMetrics().horizontalAdvance(windowTitle()) + 8 * fontMetrics().height();
        QLabel* label = textLabel();
        if (!label || width() >= titleNeeds)
            return;
        label->setMinimumWidth(label->width() + titleNeeds - width());
        setFixedWidth(titleNeeds);
    }

    QLabel* textLabel() const
    {
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text() == text())
                return label;
        return nullptr;
    }
};

} // namespace

bool showMessage(QWidget* parent, const Message& message, Buttons buttons)
{
    const auto accept = buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QString title = message.title.isEmpty() ? QCoreApplication::applicationName() : message.title;

    while (parent && !parent->isVisible())
        parent = parent->parentWidget();
    MessageBox box(message.icon, title, {}, accept, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    if (buttons != Buttons::Ok)
        box.addButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    box.setDefaultButton(accept);
    const ArrowCursor arrow;
    return runModal(box) == accept;
}

namespace {

QString ask(
    QWidget* parent, const QString& prompt, const QString& title, const QString& proposal, int maxLength, bool isId)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(proposal);
    if (auto* line = box.findChild<QLineEdit*>()) {
        OneLine::guard(*line);
        OneLine::limit(*line, maxLength);
        if (isId)
            OneLine::holdIds(*line);
    }
    return runModal(box) == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace

QString askText(
    QWidget* parent, const QString& prompt, const QString& title, const QString& proposal, int maxLength)
{
    return ask(parent, prompt, title, proposal, maxLength, false);
}

QString askId(QWidget* parent, const QString& prompt, const QString& title)
{
    return ask(parent, prompt, title, {}, std::numeric_limits<int>::max(), true);
}

namespace {

int handlersRunning = 0;
Handler leaving; ///< what runs once the dialogs are closed

void closeDialogs()
{
    // Each one's loop ends when it closes, so that the handlers below it end in turn. One that refuses to go, or
    // stays on top, ends the round.
    for (QWidget* top = QApplication::activeModalWidget(); top && top->close();) {
        QWidget* next = QApplication::activeModalWidget();
        if (next == top)
            break;
        top = next;
    }
}

void leaveWhenIdle()
{
    closeDialogs();
    if (handlersRunning > 0)
        return;
    // Posted, so that it runs when the windows of the handler that ended have let go of it.
    QMetaObject::invokeMethod(
        qApp, [then = std::exchange(leaving, {})] { then(); }, Qt::QueuedConnection);
}

} // namespace

void runGuarded(QWidget* parent, const Handler& handler)
{
    ++handlersRunning;
    // Also where something that is no exception of ours leaves the handler, so that leaving is not put off for
    // good.
    const auto ended = qScopeGuard([] {
        --handlersRunning;
        if (leaving)
            leaveWhenIdle();
    });
    try {
        handler();
    } catch (const Shown&) {
    } catch (const std::exception& failure) {
        showMessage(parent, {QString::fromUtf8(failure.what()), {}, Icon::Critical});
    }
}

void leaveDialogs(const Handler& then)
{
    const bool asked = static_cast<bool>(leaving);
    leaving = then;
    if (handlersRunning == 0 && !asked)
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (leaving)
                    leaveWhenIdle();
            },
            Qt::QueuedConnection);
}

} // namespace ui
