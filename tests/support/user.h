#pragma once

#include "platform/ui/messages.h"
#include "tests/support/gui_thread.h"

#include <ostream>

/// Lets GoogleTest print a QString as text.
void PrintTo(const QString& text, std::ostream* out);

namespace test {

using ui::Icon;

/// Works the real windows by key and mouse. Controls are found by name in the window in front. A step that
/// cannot be taken throws, and so fails the test.
class User {
public:
    // Keyboard

    /// Keys such as "Tab" or "Alt+D". Each press and release goes to whatever has the focus at that moment.
    void press(const QString& key, int times = 1);
    /// Presses the key and goes on at once, while the program is still at the work that the key began.
    void pressAndGoOn(const QString& key);
    /// Keeps the key down while it repeats three times.
    void hold(const QString& key);
    /// Types faster than the program reads: all of the keys are addressed to the window that is in front now.
    void typeAhead(const QStringList& keys);
    /// Types while the program goes on, a key at each turn of its event loop. As on a desktop, each key reaches the
    /// window that has the keyboard at its moment, and is lost while that window is off the screen.
    void typeAlong(const QStringList& keys);
    /// Key by key; "\t" is Tab and "\n" is Enter.
    void type(const QString& text);

    // Mouse

    void click(const QString& control, Qt::MouseButton button = Qt::LeftButton);
    /// The second click of a double click, on whatever lies at that spot by now.
    void clickAgain();
    /// One notch down.
    void turnWheel(const QString& control);
    /// Clicks into the box and replaces its text by pasting, which no key filter sees.
    void fill(const QString& box, const QString& text);
    void fill(const QList<std::pair<QString, QString>>& texts);
    void pick(const QString& list, const QString& item);
    /// A menu item or a toolbar button.
    void choose(const QString& command);
    void clickTab(const QString& tabs, int index);
    /// A row of a grid; in a tree, the root is row 0 and its children follow.
    void clickRow(const QString& view, int row, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = {});
    void dragOverRows(const QString& view, int from, int to);
    void doubleClickRow(const QString& view, int row);
    /// By the close box of the window in front, or of a child window.
    void closeWindow(const QString& child = {});

    // Message boxes. Each requires this very message to be in front, and answers it.

    void sees(const QString& text, const QString& title, Icon icon = Icon::Warning);
    void seesInfo(const QString& text, const QString& title) { sees(text, title, Icon::Information); }
    void seesPlain(const QString& text) { sees(text, "Pavrel", Icon::NoIcon); }
    void seesPart(const QString& part, const QString& title, Icon icon = Icon::Warning);
    void agrees(const QString& text, const QString& title, Icon icon = Icon::Question) { sees(text, title, icon); }
    void declines(const QString& text, const QString& title, Icon icon = Icon::Question);

    // What is on the screen

    /// The name of the window in front; for a message box, its text.
    QString window();
    /// Waits, while the program is at its work, until this window is in front.
    void waitFor(const QString& window);
    QString focus();
    QString text(const QString& control);
    /// The texts of several controls, joined by "|".
    QString texts(const QStringList& controls);
    QVariant property(const QString& control, const char* name);
    bool isEnabled(const QString& control) { return property(control, "enabled").toBool(); }
    bool isVisible(const QString& control);
    /// Whether the menus or the toolbar offer this command, enabled.
    bool canChoose(const QString& command);
    /// The items of a list or the nodes of a tree, joined by "|".
    QString items(const QString& list);
    /// One column of a grid, by its caption, joined by "|".
    QString column(const QString& grid, const QString& caption);

    /// For the program's thread only.
    static QWidget& find(const QString& control);
};

} // namespace test
