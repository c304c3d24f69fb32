#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/guards.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/layouts.h"
#include "platform/ui/messages.h"
#include "platform/ui/rules.h"

#include <QHash>

namespace db {
class Error;
}

namespace ui {

bool isEnterKey(const QKeyEvent& event);

/// The base of every window with controls. It owns the rules for keys and focus, so that a window only states
/// its handlers. Handlers given to it run guarded: an exception is shown, and the window stays open.
class Form : public QWidget {
    Q_OBJECT

public:
    /// The form that holds a control.
    static Form* of(const QWidget& control);

    // Messages

    void tell(const Message& message);
    void warn(const QString& text, const QString& title);
    void inform(const QString& text, const QString& title);
    /// OK or Cancel.
    bool confirm(const QString& text, const QString& title, Icon icon = Icon::Question);
    /// Yes or No.
    bool ask(const QString& text, const QString& title, Icon icon = Icon::Question);

    // Work on the database. Each answers whether the work succeeded, and shows a failure once the work has let go
    // of its transaction and its hourglass.

    /// A failure shows its own description under the title.
    bool attempt(const QString& failureTitle, const Handler& work);
    /// A failure shows this message, and after it the damage where the file is damaged. Where another program has
    /// changed the record meanwhile, or several records hold the typed key in other cases, only that is said, under
    /// the message's title.
    bool attempt(const Message& failure, const Handler& work);
    /// Shows a failure in the window's own words, or, where the error names a cause that those words would hide
    /// (a lock, a full disk, damage), its description under the same title.
    void fail(const Message& failure, const db::Error& error);
    /// Stores what the form shows. Where another program has changed the record since, `showAgain` puts it on
    /// the screen as it is now, before the failure goes on to be reported.
    static void storeShown(const Handler& store, const Handler& showAgain);

    // Input checks

    /// Applies the rules in order. False at the first refusal, whose box gets the focus.
    bool check(const QString& title, const Rules& rules, Icon icon = Icon::Warning);
    /// Shows the message and gives the box the focus.
    void refuse(Field& field, const Message& message);
    /// The same, with the box's whole text selected.
    void refuseText(Field& field, const Message& message);

    // Events

    template <class Sender, class Signal>
    void on(Sender& sender, Signal signal, const Handler& handler)
    {
        connect(&sender, signal, this, [this, handler] { run(handler); });
    }

    /// The box that had the focus is left first. If its handler takes the focus back, the click is dropped.
    template <class Control>
    void onClick(Control& control, const Handler& handler)
    {
        connect(&control, &Control::clicked, this, [this, &control, handler] { runClick(control, handler); });
    }

    /// A pick from the list by mouse or arrow key; never typed text.
    void onPick(QComboBox& list, const Handler& handler);
    /// These two run when the focus moves between the form's controls, and at no other time.
    void onEnter(QWidget& control, const Handler& handler);
    void onLeave(QWidget& control, const Handler& handler);
    /// A key outside the set shows the message and then empties the box.
    void filterKeys(TextBox& box, KeySet keys, const Message& message);

    // Keys

    /// Enter in `control` moves the focus to `next`.
    void enterMovesOn(QWidget& control, QWidget& next);
    /// Enter presses it, unless another button has the focus.
    void setDefaultButton(Button& button);
    bool hasDefaultButton() const { return m_defaultButton != nullptr; }
    /// Closes the form, or runs `instead`. Moving to it leaves no box, so a wrong entry never traps the user.
    void setCloseButton(Button& button, const Handler& instead = {});
    /// A close button that Esc presses.
    void setCancelButton(Button& button, const Handler& instead = {});
    /// For a form whose order differs from the screen's. The focus starts in the first; locked boxes count.
    void setTabSequence(const QWidgetList& controls);

    virtual void dismiss() = 0;

protected:
    Form(const QString& name, const QString& caption);
    ~Form() override;

    /// Runs at the first show; each kind of form says when else.
    virtual void activated() {}

    /// Runs a handler, and then the leave and enter handlers of any focus move that it made.
    void run(const Handler& handler);
    /// Puts the focus into the first control, and then activates the form.
    void restart();
    void activate();

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void runClick(const QWidget& control, const Handler& handler);
    void focusFirstControl();
    void settleFocus();

    QHash<QWidget*, Handler> m_enterHandlers;
    QHash<QWidget*, Handler> m_leaveHandlers;
    QHash<QWidget*, QWidget*> m_enterTargets;
    QWidgetList m_closeButtons;
    Button* m_defaultButton = nullptr;
    Button* m_cancelButton = nullptr;
    QWidget* m_firstControl = nullptr;
    QWidget* m_entered = nullptr; // the control whose leave handler is still to run
    bool m_inHandler = false;
};

} // namespace ui
