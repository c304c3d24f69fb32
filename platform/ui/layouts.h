#pragma once

#include <QList>
#include <QString>

#include <variant>

class QLabel;
class QLayout;
class QWidget;

// Layouts as nested brace lists that look like the screen. Tab visits the controls in the order written.
namespace ui {

struct Stretch {};
inline constexpr Stretch stretch;

/// A control, a nested layout, the text of a label, or `stretch`.
struct Item {
    // Implicit on purpose: the conversions are what makes the lists readable.
    Item(QWidget& widget);
    Item(QWidget* widget);
    Item(QLayout* layout);
    Item(const QString& label);
    Item(const char* label);
    Item(Stretch);

    std::variant<Stretch, QWidget*, QLayout*, QString> content;
};

using Items = QList<Item>;
using Lines = QList<Items>;

QLayout* row(const Items& items);
QLayout* column(const Items& items);
/// Blocks of labels and boxes side by side, far enough apart to tell which label is whose.
QLayout* sideBySide(const Items& blocks);
/// Buttons side by side, at the right.
QLayout* buttonRow(const Items& buttons);
/// Lines of labels and boxes in aligned columns. The last item of a short line fills the rest of it.
QLayout* table(const Lines& lines);
/// A frame with a caption.
QWidget* group(const QString& caption, QLayout* content);
/// A plain widget around a layout, such as the page of a tab.
QWidget* page(QLayout* content);

/// A label is level with the middle of its box; beside a multi-line box, this lifts it to the first line.
void levelWithFirstLine(QLabel& label, const QWidget& box);

} // namespace ui
