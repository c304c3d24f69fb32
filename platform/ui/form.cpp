#include "platform/ui/form.h"

#include "platform/db/case_folding.h"
#include "platform/db/error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace ui {

bool isEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

Form::Form(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Queued, because a handler may show a message, which must not happen in the middle of Qt's focus change.
    connect(qApp, &QApplication::focusChanged, this, &Form::settleFocus, Qt::QueuedConnection);
}

Form::~Form() = default;

Form* Form::of(const QWidget& control)
{
    for (QWidget* holder = control.parentWidget(); holder; holder = holder->parentWidget())
        if (auto* form = qobject_cast<Form*>(holder))
            return form;
    return nullptr;
}

void Form::tell(const Message& message)
{
    showMessage(this, message);
}

void Form::warn(const QString& text, const QString& title)
{
    tell({text, title, Icon::Warning});
}

void Form::inform(const QString& text, const QString& title)
{
    tell({text, title, Icon::Information});
}

bool Form::confirm(const QString& text, const QString& title, Icon icon)
{
    return showMessage(this, {text, title, icon}, Buttons::OkCancel);
}

bool Form::ask(const QString& text, const QString& title, Icon icon)
{
    return showMessage(this, {text, title, icon}, Buttons::YesNo);
}

bool Form::attempt(const QString& failureTitle, const Handler& work)
{
    try {
        work();
        return true;
    } catch (const db::Error& error) {
        warn(error.description(), failureTitle);
        return false;
    }
}

bool Form::attempt(const Message& failure, const Handler& work)
{
    try {
        work();
        return true;
    } catch (const db::RowChanged& error) {
        tell({error.description(), failure.title, failure.icon});
        return false;
    } catch (const db::KeyAmbiguous& error) { // no failure: the typed key must be told apart
        tell({error.description(), failure.title, failure.icon});
        return false;
    } catch (const db::Error& error) {
        tell(error.isDamage() ? ui::Message{failure.text + '\n' + error.description(), failure.title, failure.icon}
                              : failure);
        return false;
    }
}

void Form::storeShown(const Handler& store, const Handler& showAgain)
{
    try {
        store();
    } catch (const db::RowChanged&) {
        showAgain();
        throw;
    }
}

bool Form::check(const QString& title, const Rules& rules, Icon icon)
{
    for (const Rule& rule : rules)
        if (const QString refusal = rule.refusal(); !refusal.isEmpty()) {
            refuse(*rule.field, {refusal, title, icon});
            return false;
        }
    return true;
}

void Form::refuse(Field& field, const Message& message)
{
    tell(message);
    field.widget().setFocus();
}

void Form::refuseText(Field& field, const Message& message)
{
    tell(message);
    field.focusAndSelect();
}

void Form::onPick(QComboBox& list, const Handler& handler)
{
    on(list, &QComboBox::activated, handler);
}

void Form::onEnter(QWidget& control, const Handler& handler)
{
    m_enterHandlers.insert(&control, handler);
}

void Form::onLeave(QWidget& control, const Handler& handler)
{
    m_leaveHandlers.insert(&control, handler);
}

void Form::filterKeys(TextBox& box, KeySet keys, const Message& message)
{
    switchInputMethodOff(box);
    new KeyFilter(box, keys, [this, &box, message] {
        tell(message);
        box.clear();
    });
}

void Form::enterMovesOn(QWidget& control, QWidget& next)
{
    m_enterTargets.insert(&control, &next);
}

void Form::setDefaultButton(Button& button)
{
    m_defaultButton = &button;
    button.setDefault(true);
}

void Form::setCloseButton(Button& button, const Handler& instead)
{
    m_closeButtons.append(&button);
    on(
        button, &Button::clicked, instead ? instead : [this] { dismiss(); });
}

void Form::setCancelButton(Button& button, const Handler& instead)
{
    setCloseButton(button, instead);
    m_cancelButton = &button;
}

void Form::setTabSequence(const QWidgetList& controls)
{
    m_firstControl = controls.first();
    for (qsizetype i = 1; i < controls.size(); ++i) {
        controls[i]->setFocusPolicy(Qt::StrongFocus);
        setTabOrder(controls[i - 1], controls[i]);
    }
}

void Form::run(const Handler& handler)
{
    {
        const QScopedValueRollback inHandler(m_inHandler, true);
        runGuarded(this, handler);
    }
    settleFocus();
}

void Form::restart()
{
    focusFirstControl();
    activate();
}

void Form::activate()
{
    run([this] { activated(); });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    QWidget* control = focusWidget();
    auto* focusedButton = qobject_cast<Button*>(control);
    if (event->key() == Qt::Key_Escape && m_cancelButton)
        m_cancelButton->click();
    else if (isEnterKey(*event) && m_enterTargets.contains(control))
        run([next = m_enterTargets.value(control)] { next->setFocus(Qt::TabFocusReason); });
    else if (isEnterKey(*event) && (focusedButton || m_defaultButton))
        (focusedButton ? focusedButton : m_defaultButton)->click();
    else
        QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    settleFocus(); // at once: a fast typist's next key may be waiting already
    return moved;
}

void Form::runClick(const QWidget& control, const Handler& handler)
{
    const bool tookFocus = focusWidget() == &control;
    settleFocus();
    if (isVisible() && (!tookFocus || focusWidget() == &control))
        run(handler);
}

void Form::focusFirstControl()
{
    for (QWidget* control = nextInFocusChain(); !m_firstControl && control != this;
         control = control->nextInFocusChain())
        if (isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled()
            && control->isVisibleTo(this))
            m_firstControl = control;
    if (m_firstControl)
        m_firstControl->setFocus(Qt::TabFocusReason);
    if (auto* box = qobject_cast<TextBox*>(m_firstControl))
        box->selectText();
    m_entered = focusWidget();
}

// Goes by focusWidget(), the form's own memory of its focus, which message boxes and other programs leave alone.
void Form::settleFocus()
{
    if (m_inHandler)
        return;
    const QScopedValueRollback inHandler(m_inHandler, true);
    const auto runHandlerOf = [this](const QHash<QWidget*, Handler>& handlers) {
        if (const Handler handler = handlers.value(m_entered))
            runGuarded(this, handler);
    };
    const auto hasMoved = [this] {
        return isVisible() && focusWidget() && focusWidget() != m_entered
            && !m_closeButtons.contains(focusWidget());
    };
    while (hasMoved()) {
        auto* box = qobject_cast<TextBox*>(focusWidget());
        const QString found = box ? box->text() : QString();
        const bool wasSelected = box && box->hasSelectedText();
        runHandlerOf(m_leaveHandlers);
        if (!hasMoved())
            return;
        m_entered = focusWidget();
        runHandlerOf(m_enterHandlers);
        // A proposal that arrives under the cursor is replaced by typing, not continued.
        if (box && (wasSelected || box->text() != found))
            box->selectText();
    }
}

} // namespace ui
