#include "platform/ui/messages.h"

#include "platform/ui/guards.h"
#include "platform/ui/handover.h"
#include "platform/ui/line_edit.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace ui {

bool showMessage(QWidget* parent, const Message& message, Buttons buttons)
{
    const auto accept = buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QString title = message.title.isEmpty() ? QCoreApplication::applicationName() : message.title;

    while (parent && !parent->isVisible())
        parent = parent->parentWidget();
    QMessageBox box(message.icon, title, {}, accept, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    if (buttons != Buttons::Ok)
        box.addButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    box.setDefaultButton(accept);
    const ArrowCursor arrow;
    return runModal(box) == accept;
}

QString askText(QWidget* parent, const QString& prompt, const QString& title, const QString& proposal, int maxLength)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(proposal);
    if (auto* line = box.findChild<QLineEdit*>()) {
        line->setMaxLength(maxLength);
        OneLine::guard(*line);
    }
    return runModal(box) == QDialog::Accepted ? box.textValue() : QString();
}

void runGuarded(QWidget* parent, const Handler& handler)
{
    try {
        handler();
    } catch (const Shown&) {
    } catch (const std::exception& failure) {
        showMessage(parent, {QString::fromUtf8(failure.what()), {}, Icon::Critical});
    }
}

} // namespace ui
