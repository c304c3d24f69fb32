#pragma once

#include <QMessageBox>

#include <functional>
#include <limits>

namespace ui {

using Icon = QMessageBox::Icon;
using Handler = std::function<void()>;

struct Message {
    QString text;
    QString title; ///< empty for the program's name
    Icon icon = Icon::Warning;
};

enum class Buttons { Ok, OkCancel, YesNo };

/// Shows the message as plain text and waits. True for OK or Yes.
bool showMessage(QWidget* parent, const Message& message, Buttons buttons = Buttons::Ok);

/// The one-line input box. Cancel gives the empty text.
QString askText(QWidget* parent, const QString& prompt, const QString& title, const QString& proposal = {},
    int maxLength = std::numeric_limits<int>::max());
/// The same for an ID, which arrives as an ID box takes it.
QString askId(QWidget* parent, const QString& prompt, const QString& title);

/// Ends a handler whose failure has been shown already, so that no later step speaks as if nothing had failed.
struct Shown {};

/// Runs an event's handler. An exception that leaves it is shown, and never reaches Qt.
void runGuarded(QWidget* parent, const Handler& handler);

/// Closes every dialog once the handler that is running has ended, and runs `then` from the event loop once no
/// handler runs any more: for leaving every window, such as when the account that is signed in has lapsed.
void leaveDialogs(const Handler& then);

} // namespace ui
