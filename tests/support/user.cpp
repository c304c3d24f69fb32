/*
 * Turns the steps of a test into key, mouse and widget actions on the program's thread, and reads
 * back what its windows show. Lookups start at the window in front and run through readOnGui() or
 * callOnGui(), which bring a failure back to the test as an exception. Input runs through
 * actOnGui(), which does not wait for a modal window to close, only for the program to come to
 * rest. Mouse steps first work out a spot in a top-level window and then send events to it,
 * stamped by a clock of their own that decides what is a double click.
 */
#include "tests/support/user.h"

#include <QtTest/QTest>
#include <QtWidgets/QtWidgets>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.left(500).toStdString() << '"';
}

namespace test {
namespace {

// Timestamp of the mouse events, in milliseconds, counted on the test's thread. Each event adds 1
// and each aim() adds 10,000. A first click is thus pressed at 10,001 and released at 10,002; a
// clickAgain() presses at 10,003, soon enough for a double click.
int mouseClock = 0;
QPoint lastClick; // on the screen; for the program's thread only

// Throw this on the test's thread or inside callOnGui() and readOnGui(), which pass it on. An
// action given to actOnGui() has no such carrier, and the exception would escape into the event
// loop.
[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

// An open popup, such as a menu or the list of a combo box, goes before the active window.
QWidget& front()
{
    QWidget* window =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    if (!window)
        fail("no window is open");
    return *window;
}

// Tests compare this very string through window() and waitFor(). A warning titled "T" with the
// text "Gone" gives "T: Gone (icon 2)"; other windows give their object name, or their title if
// they have none.
QString describe(const QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    if (!box)
        return window.objectName().isEmpty() ? window.windowTitle() : window.objectName();
    return box->windowTitle() + ": " + box->text() + " (icon " + QString::number(box->icon()) + ')';
}

// The current child of an MDI area is searched before the whole window, so that it wins when
// several open children have a control of the same name. Returns null if nothing matches.
QWidget* lookFor(const QString& name)
{
    QWidget& window = front();
    if (window.objectName() == name)
        return &window;
    const auto* area = window.findChild<QMdiArea*>();
    if (const QWidget* child = area ? area->currentSubWindow() : nullptr)
        if (auto* control = child->findChild<QWidget*>(name))
            return control;
    return window.findChild<QWidget*>(name);
}

template <class Control>
Control& findAs(const QString& name)
{
    auto* control = qobject_cast<Control*>(&User::find(name));
    if (!control)
        fail(name + " is no " + Control::staticMetaObject.className());
    return *control;
}

// Searches depth first. A disabled action is passed over together with its submenu, so a command
// below it counts as not offered.
QAction* findCommand(const QWidget& holder, const QString& name)
{
    for (QAction* action : holder.actions()) {
        if (!action->isEnabled())
            continue;
        if (action->objectName() == name)
            return action;
        if (QAction* inner = action->menu() ? findCommand(*action->menu(), name) : nullptr)
            return inner;
    }
    return nullptr;
}

QAction* findCommand(const QString& name)
{
    // findChildren() leaves out the window itself, which has to be added for the case that a popup
    // menu is in front.
    for (const QWidget* holder : front().findChildren<QWidget*>() + QWidgetList{&front()})
        if (holder->isVisible()
            && (holder->inherits("QMenuBar") || holder->inherits("QToolBar") || holder->inherits("QMenu")))
            if (QAction* action = findCommand(*holder, name))
                return action;
    return nullptr;
}

void sendKey(
    QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}, bool isRepeat = false)
{
    // The focus window is looked up when the action runs, after the previous key has had its full
    // effect. Without a focus window the key is lost.
    actOnGui([=] {
        if (QWindow* window = QGuiApplication::focusWindow())
            qt_handleKeyEvent(window, type, key, modifiers, text, isRepeat);
    });
}

void strike(int key, Qt::KeyboardModifiers modifiers, const QString& text, int repeats = 0)
{
    // Just one modifier key is struck, Alt before Ctrl before Shift, while the flags carry all of
    // them: for Ctrl+Shift+S, Ctrl goes down and Shift is only a flag.
    const int modifierKey = modifiers & Qt::AltModifier ? Qt::Key_Alt
        : modifiers & Qt::ControlModifier               ? Qt::Key_Control
        : modifiers & Qt::ShiftModifier                 ? Qt::Key_Shift
                                                        : 0;
    if (modifierKey)
        sendKey(QEvent::KeyPress, modifierKey, modifiers);
    sendKey(QEvent::KeyPress, key, modifiers, text);
    // An autorepeat is a release and a press, both marked as repeats. With 3 repeats the program
    // sees four presses, and the real release comes last.
    for (int repeat = 0; repeat < repeats; ++repeat) {
        sendKey(QEvent::KeyRelease, key, modifiers, text, true);
        sendKey(QEvent::KeyPress, key, modifiers, text, true);
    }
    sendKey(QEvent::KeyRelease, key, modifiers, text);
    if (modifierKey)
        sendKey(QEvent::KeyRelease, modifierKey, {});
}

QString textOf(QKeyCombination combination)
{
    static const QHash<int, QString> controlTexts{
        {Qt::Key_Tab, "\t"}, {Qt::Key_Return, "\r"}, {Qt::Key_Escape, "\x1b"}};
    // Up to "~" the key codes equal the ASCII characters, so "Alt+D" yields "d". With Ctrl, or for
    // keys beyond that range, only the three keys in the table may have a text; the others get an
    // empty one.
    if (combination.key() > Qt::Key_AsciiTilde || combination.keyboardModifiers().testFlag(Qt::ControlModifier))
        return controlTexts.value(combination.key());
    return QChar(combination.key()).toLower();
}

// A place in a top-level window, not in the widget. The window may be destroyed between aiming and
// sending, so the pointer turns null by itself and sendMouse() then sends nothing.
struct Spot {
    QPointer<QWindow> window;
    QPoint position;
};

Spot spotIn(const QWidget& widget, QPoint position)
{
    if (!widget.isVisible())
        fail(widget.objectName() + " is out of sight");
    return {widget.window()->windowHandle(), widget.mapTo(widget.window(), position)};
}

void sendMouse(const Spot& spot, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
{
    // The time is taken here on the test's thread, in the order of the calls, and not when the
    // action runs.
    actOnGui([=, time = ++mouseClock] {
        if (!spot.window)
            return;
        lastClick = spot.window->mapToGlobal(spot.position);
        // The fourth argument is the buttons held after the event and the fifth the one that
        // caused it: a release holds none, while a move holds the button but is caused by none,
        // which makes it a drag.
        qt_handleMouseEvent(spot.window, spot.position, lastClick,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
            type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers, time);
    });
}

void clickAt(const Spot& spot, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
{
    sendMouse(spot, QEvent::MouseButtonPress, button, modifiers);
    sendMouse(spot, QEvent::MouseButtonRelease, button, modifiers);
}

Spot spotOfControl(const QString& control)
{
    const QWidget& widget = User::find(control);
    // A radio button or check box can be wider than its label, and a click in the empty part does
    // nothing. So the click goes 8 pixels from the left, on the indicator.
    const bool hasIndicator = widget.inherits("QRadioButton") || widget.inherits("QCheckBox");
    return spotIn(widget, {hasIndicator ? 8 : widget.width() / 2, widget.height() / 2});
}

/// Finds a spot, and takes so long over it that a click there is no double click with the last.
template <class Find>
Spot aim(Find find)
{
    mouseClock += 10'000;
    return readOnGui(find);
}

Spot spotOfRow(QAbstractItemView& view, int row)
{
    // In a tree, row 0 is the first top-level node and row 3 its third child, at index 2. In a
    // grid, the row is a sibling of the first cell. An empty model gives an invalid index and so
    // fails.
    const QModelIndex root = view.model()->index(0, 0);
    const QModelIndex index =
        view.inherits("QTreeView") && row > 0 ? view.model()->index(row - 1, 0, root) : root.siblingAtRow(row);
    if (!index.isValid())
        fail(view.objectName() + " has no row " + QString::number(row));
    // Scrolling must come first, because the rectangle of the cell depends on it.
    view.scrollTo(index);
    const QRect cell = view.visualRect(index);
    return spotIn(*view.viewport(), {cell.left() + 4, cell.center().y()});
}

void requireMessage(const QString& text, bool whole, const QString& title, Icon icon)
{
    // This runs on the program's thread, so it uses describe(front()); User::window() would block
    // there waiting for itself.
    callOnGui([&] {
        const auto* box = qobject_cast<QMessageBox*>(&front());
        if (!box || box->windowTitle() != title || box->icon() != icon
            || !(whole ? box->text() == text : box->text().contains(text)))
            fail("expected " + title + ": " + text + " (icon " + QString::number(icon) + ")\nbut in front is "
                + describe(front()));
    });
}

} // namespace

void User::press(const QString& key, int times)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    for (int time = 0; time < times; ++time)
        strike(combination.key(), combination.keyboardModifiers(), textOf(combination));
}

// Called from another thread than the one of qApp, invokeMethod() queues the events and returns at
// once, with no wait for idleness.
void User::pressAndGoOn(const QString& key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QMetaObject::invokeMethod(qApp, [=] {
            if (QWindow* window = QGuiApplication::focusWindow())
                qt_handleKeyEvent(
                    window, type, combination.key(), combination.keyboardModifiers(), textOf(combination));
        });
}

void User::hold(const QString& key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    strike(combination.key(), combination.keyboardModifiers(), textOf(combination), 3);
}

void User::typeAhead(const QStringList& keys)
{
    actOnGui([keys] {
        QWindow* window = QGuiApplication::focusWindow();
        // The window is fixed before the first key is sent, and it is also the context of the
        // timers: keys still waiting when it is destroyed are dropped.
        for (const QString& name : keys)
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QTimer::singleShot(0, window, [=, key = QKeySequence(name)[0]] {
                    qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), textOf(key));
                });
    });
}

void User::typeAlong(const QStringList& keys)
{
    actOnGui([keys] {
        // The lambda receives itself as an argument in order to schedule the next key. The window
        // is looked up afresh for each press and release, since the press may have changed it.
        const auto typeFrom = [keys](const auto& self, qsizetype next) -> void {
            if (next == keys.size())
                return;
            const QKeyCombination key = QKeySequence(keys[next])[0];
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                if (QWindow* window = QGuiApplication::focusWindow(); window && window->isVisible())
                    qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), textOf(key));
            QTimer::singleShot(0, qApp, [self, next] { self(self, next + 1); });
        };
        typeFrom(typeFrom, 0);
    });
}

void User::type(const QString& text)
{
    for (const QChar character : text) {
        if (character == '\t' || character == '\n')
            press(character == '\t' ? "Tab" : "Return");
        else
            strike(character.toUpper().unicode(), {}, character);
    }
}

void User::click(const QString& control, Qt::MouseButton button)
{
    clickAt(aim([&] { return spotOfControl(control); }), button);
}

void User::clickAgain()
{
    // Leaves out aim(), so that the clock moves on by only 1 and Qt can join the two clicks. The
    // old place on the screen is converted for the window that is in front now.
    clickAt(readOnGui([] {
        QWindow* window = front().windowHandle();
        return Spot{window, window->mapFromGlobal(lastClick)};
    }));
}

void User::turnWheel(const QString& control)
{
    const Spot spot = aim([&] { return spotOfControl(control); });
    actOnGui([spot] {
        QWheelEvent notch(spot.position, spot.window->mapToGlobal(spot.position), {}, {0, -120}, Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        // Marks the event as one from the window system, since notify() would otherwise deliver it
        // as one made by the program.
        QSpontaneKeyEvent::setSpontaneous(&notch);
        qApp->notify(spot.window, &notch);
    });
}

void User::fill(const QString& box, const QString& text)
{
    click(box);
    // Stops before the paste, which goes to whatever has the focus and could otherwise change
    // another control.
    if (focus() != box)
        fail("cannot get into " + box + "; in front is " + window());
    actOnGui([text] {
        QWidget* control = QApplication::focusWidget();
        // An editable combo box holds the focus on behalf of its line edit, which is the one that
        // can paste.
        if (auto* list = qobject_cast<QComboBox*>(control))
            control = list->lineEdit();
        // A read-only box is left as it is, without a failure. Controls that lack the property
        // count as writable.
        if (control->property("readOnly").toBool())
            return;
        QGuiApplication::clipboard()->setText(text);
        // Called by name, because line edits and text edits share these slots but no base class
        // that declares them.
        QMetaObject::invokeMethod(control, "selectAll");
        QMetaObject::invokeMethod(control, text.isEmpty() ? "clear" : "paste");
    });
}

void User::fill(const QList<std::pair<QString, QString>>& texts)
{
    for (const auto& [box, text] : texts)
        fill(box, text);
}

void User::pick(const QString& list, const QString& item)
{
    QComboBox* box = readOnGui([&] { return &findAs<QComboBox>(list); });
    const int row = readOnGui([&] { return box->findText(item); });
    // The failure is raised out here because items() itself waits for the program's thread and
    // would deadlock inside readOnGui(). The same holds for window() in choose().
    if (row < 0)
        fail(list + " does not offer " + item + ", only " + items(list));
    actOnGui([box] { box->setFocus(); });
    press("F4");
    // F4 has opened the list by now; the row is made current there and Return accepts it, as a
    // user would.
    actOnGui([box, row] {
        box->view()->setCurrentIndex(box->model()->index(row, 0));
        QTest::keyPress(box->view(), Qt::Key_Return);
    });
}

void User::choose(const QString& command)
{
    QAction* action = readOnGui([&] { return findCommand(command); });
    if (!action)
        fail(window() + " does not offer " + command);
    actOnGui([action] {
        // An open menu is closed first, since triggering the action directly does not close it.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        action->trigger();
    });
}

void User::clickTab(const QString& tabs, int index)
{
    clickAt(aim([&] {
        const QTabBar& bar = *findAs<QTabWidget>(tabs).tabBar();
        return spotIn(bar, bar.tabRect(index).center());
    }));
}

void User::clickRow(const QString& view, int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    clickAt(aim([&] { return spotOfRow(findAs<QAbstractItemView>(view), row); }), button, modifiers);
}

void User::doubleClickRow(const QString& view, int row)
{
    clickRow(view, row);
    clickAgain();
}

void User::dragOverRows(const QString& view, int from, int to)
{
    // Each step aims anew, because the view may have scrolled since the last one.
    const auto spotOf = [&](int row) {
        return aim([&] { return spotOfRow(findAs<QAbstractItemView>(view), row); });
    };
    sendMouse(spotOf(from), QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(spotOf(to), QEvent::MouseMove, Qt::LeftButton);
    sendMouse(spotOf(to), QEvent::MouseButtonRelease, Qt::LeftButton);
}

void User::closeWindow(const QString& child)
{
    // A child is named by the widget inside its MDI frame, and the frame, its parent, is what has
    // to be closed.
    QWidget* window = readOnGui([&] { return child.isEmpty() ? &front() : find(child).parentWidget(); });
    actOnGui([window] { window->close(); });
}

void User::sees(const QString& text, const QString& title, Icon icon)
{
    // The message is checked before the key is sent, so a wrong box stays open and unanswered.
    requireMessage(text, true, title, icon);
    press("Return");
}

void User::seesPart(const QString& part, const QString& title, Icon icon)
{
    requireMessage(part, false, title, icon);
    press("Return");
}

void User::declines(const QString& text, const QString& title, Icon icon)
{
    requireMessage(text, true, title, icon);
    press("Esc");
}

// Gives an empty string when no window is active, where front() would throw. waitFor() relies on
// this to go on polling between two windows.
QString User::window()
{
    return readOnGui([] { return QApplication::activeWindow() ? describe(front()) : QString(); });
}

void User::waitFor(const QString& window)
{
    QElapsedTimer clock;
    clock.start();
    while (this->window() != window)
        if (clock.hasExpired(20'000))
            fail("expected the window " + window + ", but " + this->window() + " is in front");
}

QString User::focus()
{
    return readOnGui(
        [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); });
}

QString User::text(const QString& control)
{
    // The first property that the control has decides: the selection of a combo box, the content
    // of a text edit, or the text of a line edit, label or button.
    for (const char* name : {"currentText", "plainText", "text"})
        if (const QVariant value = property(control, name); value.isValid())
            return value.toString();
    fail(control + " has no text");
}

QString User::texts(const QStringList& controls)
{
    QStringList all;
    for (const QString& control : controls)
        all.append(text(control));
    return all.join('|');
}

QVariant User::property(const QString& control, const char* name)
{
    return readOnGui([&] { return find(control).property(name); });
}

bool User::isVisible(const QString& control)
{
    // A control that does not exist counts as not visible, whereas find() would fail.
    return readOnGui([&] { return lookFor(control) && lookFor(control)->isVisible(); });
}

bool User::canChoose(const QString& command)
{
    return readOnGui([&] { return findCommand(command) != nullptr; });
}

QString User::items(const QString& list)
{
    return readOnGui([&] {
        QStringList all;
        // The iterator visits each node before its children, so a root A with the children B and C
        // gives "A|B|C".
        if (auto* tree = qobject_cast<QTreeWidget*>(&find(list)))
            for (QTreeWidgetItemIterator node(tree); *node; ++node)
                all.append((*node)->text(0));
        else
            for (const auto& box = findAs<QComboBox>(list); all.size() < box.count();)
                all.append(box.itemText(static_cast<int>(all.size())));
        return all.join('|');
    });
}

QString User::column(const QString& grid, const QString& caption)
{
    return readOnGui([&] {
        // Reads the model and not the screen, so rows that are scrolled out of sight are included.
        const QAbstractItemModel& model = *findAs<QTableView>(grid).model();
        for (int column = 0; column < model.columnCount(); ++column) {
            if (model.headerData(column, Qt::Horizontal) != caption)
                continue;
            QStringList cells;
            for (int row = 0; row < model.rowCount(); ++row)
                cells.append(model.index(row, column).data().toString());
            return cells.join('|');
        }
        fail(grid + " has no column " + caption);
    });
}

QWidget& User::find(const QString& control)
{
    QWidget* found = lookFor(control);
    if (!found)
        fail("no " + control + " in " + describe(front()));
    return *found;
}

} // namespace test
