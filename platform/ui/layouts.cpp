/*
 * Builds Qt layouts from nested lists of items, each a widget, a layout, a text or a stretch.
 * row(), column() and sideBySide() send their items through fill(), while table() places them in a
 * grid itself and turns labels into captions of what follows. Layouts are made without a parent;
 * group() and page() set one on a new widget, which then owns it and the widgets in it.
 */
#include "platform/ui/layouts.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPlainTextEdit>

namespace ui {
namespace {

constexpr double blockGap = 270;

QLayout* fill(QBoxLayout* box, const Items& items)
{
    for (const Item& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item.content))
            box->addWidget(*widget);
        else if (const auto* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout);
        else if (const auto* text = std::get_if<QString>(&item.content))
            box->addWidget(new Label({}, *text));
        else
            box->addStretch();
    }
    return box;
}

/// Puts a label level with the first line of the box after it, to which its access key leads.
void addCaption(QGridLayout& grid, QLabel& label, const Item& next, int line, int place)
{
    if (place > 0)
        label.setContentsMargins(pixels(blockGap), 0, 0, 0);
    if (const auto* box = std::get_if<QWidget*>(&next.content)) {
        label.setBuddy(*box);
        // Must come before addWidget(): it may align the label to the top, and the vertical part
        // of the alignment is read there. It changes only the top margin, so the gap set above
        // stays.
        levelWithFirstLine(label, **box);
    }
    grid.addWidget(&label, line, place, Qt::AlignRight | (label.alignment() & Qt::AlignVertical_Mask));
}

} // namespace

Item::Item(QWidget& widget)
    : content(&widget)
{
}

Item::Item(QWidget* widget)
    : content(widget)
{
}

Item::Item(QLayout* layout)
    : content(layout)
{
}

Item::Item(const QString& label)
    : content(label)
{
}

Item::Item(const char* label)
    : content(QString(label))
{
}

// Leaves the content as it is by default, which fill() adds as a stretch and table() leaves as an
// empty cell.
Item::Item(Stretch) {}

QLayout* row(const Items& items)
{
    return fill(new QHBoxLayout, items);
}

QLayout* column(const Items& items)
{
    return fill(new QVBoxLayout, items);
}

QLayout* sideBySide(const Items& blocks)
{
    auto* box = new QHBoxLayout;
    for (const Item& block : blocks) {
        // The gap goes between blocks, not before the first.
        if (box->count() > 0)
            box->addSpacing(pixels(blockGap));
        fill(box, {block});
    }
    return box;
}

QLayout* buttonRow(const Items& buttons)
{
    return row(Items{stretch} + buttons);
}

QLayout* table(const Lines& lines)
{
    int width = 0;
    for (const Items& items : lines)
        width = std::max(width, static_cast<int>(items.size()));

    auto* grid = new QGridLayout;
    int line = 0;
    for (const Items& items : lines) {
        const int last = static_cast<int>(items.size()) - 1;
        for (int place = 0; place <= last; ++place) {
            const auto& content = items[place].content;
            // The last item takes the columns left over: where the widest line has 4 items, the
            // second of a line of 2 spans 4 - 1 = 3.
            const int span = place == last ? width - place : 1;
            QWidget* widget = nullptr;
            if (const auto* layout = std::get_if<QLayout*>(&content))
                grid->addLayout(*layout, line, place, 1, span);
            else if (const auto* text = std::get_if<QString>(&content))
                widget = new Label({}, *text);
            else if (const auto* control = std::get_if<QWidget*>(&content))
                widget = *control;

            // A label that ends its line captions nothing, and is placed like a control.
            if (auto* label = qobject_cast<QLabel*>(widget); label && place < last)
                addCaption(*grid, *label, items[place + 1], line, place);
            else if (widget)
                grid->addWidget(widget, line, place, 1, span);
        }
        ++line;
    }
    return grid;
}

QWidget* group(const QString& caption, QLayout* content)
{
    auto* frame = new Group(caption);
    frame->setLayout(content);
    return frame;
}

QWidget* page(QLayout* content)
{
    auto* widget = new QWidget;
    widget->setLayout(content);
    return widget;
}

void levelWithFirstLine(QLabel& label, const QWidget& box)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&box)) {
        QMargins margins = label.contentsMargins();
        // The text starts below the frame and the document's margin: a frame of 1 and a margin of
        // 4 put the label's text 5 pixels down.
        margins.setTop(memo->frameWidth() + qRound(memo->document()->documentMargin()));
        label.setContentsMargins(margins);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

} // namespace ui
