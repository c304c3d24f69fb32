/*
 * Keeps the geometry of a tab's controls in twips and turns it into widget positions. furnish
 * records the controls and their starting bounds, a Pass rewrites those bounds for a given room,
 * and apply converts them to pixels. Bounds live on in the Layout between passes, so a step that
 * adjusts a value relies on an earlier step of the same pass having set it afresh.
 */
#include "book/workspaces/layout.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

#include <cmath>

namespace book {
namespace {

// In less room than this, frames keep their size and the tab scrolls.
constexpr float leastWidth = 9'000;
// Only the paired frames respect these two limits; fillTab follows the real room and may shrink
// further.
constexpr float leastHeight = 4'000;

} // namespace

void Layout::furnish(QWidget& holder, std::initializer_list<Line> lines, float shift)
{
    for (const auto& [control, bounds, captions] : lines) {
        for (const Caption& caption : captions) {
            auto* label = new ui::Label(caption.name, caption.text);
            label->setParent(&holder);
            ui::levelWithFirstLine(*label, control);
            m_labels.append({label, &control, caption.left + shift});
        }
        control.setParent(&holder);
        // The shift moves the corner and the captions but not the size: with 120, a box at {1080,
        // 240} goes to {1200, 360}. Furnishing a control twice would replace its bounds but add
        // its labels again.
        m_bounds[&control] = {bounds.left + shift, bounds.top + shift, bounds.width, bounds.height};
    }
}

void Layout::apply(const QWidget& sheet, QPoint origin) const
{
    // Only direct children of the sheet are measured from the tab control's corner; a control
    // inside a frame is already relative to that frame.
    const auto cornerFor = [&](const QWidget* control) {
        return control->parentWidget() == &sheet ? origin : QPoint();
    };
    for (const auto& [control, bounds] : m_bounds) {
        // A very small room can make a width or height negative, which expandedTo turns into 0.
        const QSize size(ui::pixels(bounds.width), ui::pixels(bounds.height));
        control->setGeometry({cornerFor(control) + QPoint(ui::pixels(bounds.left), ui::pixels(bounds.top)),
            size.expandedTo({0, 0})});
    }
    // Labels come second because they read the y and height that the loop above has just given
    // their controls.
    for (const auto& [label, control, left] : m_labels)
        label->setGeometry(
            cornerFor(control).x() + ui::pixels(left), control->y(), label->sizeHint().width(), control->height());
}

float quotient(float length, int divisor)
{
    return std::trunc(std::nearbyint(length) / static_cast<float>(divisor));
}

Pass::Pass(Layout& layout, const Room& room)
    : m_layout(layout)
    , m_room(room)
{
}

void Pass::fillTab(QWidget& grid, float above)
{
    // The top of 450 clears the tab strip, and the grid ends 100 above the lower edge whatever
    // `above` is.
    at(grid) = {100, 450 + above, m_room.width - 230, m_room.height - 550 - above};
}

void Pass::fillFrame(QWidget& grid, QWidget& frame)
{
    at(grid) = {100, 300, at(frame).width - 200, at(frame).height - 400};
}

void Pass::halves(QWidget& left, QWidget& right)
{
    const float half = quotient(std::max(m_room.width, leastWidth), 2);
    frames(left, half - 200, right, half - 200);
}

void Pass::thirds(QWidget& left, QWidget& right, float shift)
{
    // A room 12000 wide gives a third of 4000: the left frame is 3800 wide from 100, the right one
    // 7800 wide from 4000.
    const float third = quotient(std::max(m_room.width, leastWidth), 3);
    frames(left, third - 200 + shift, right, third * 2 - 200 - shift);
}

void Pass::setWidths(Controls controls, float width)
{
    for (QWidget& control : controls)
        at(control).width = width;
}

void Pass::setHeight(QWidget& control, float maximised, float normal)
{
    if (frameState() != FrameState::Minimised)
        at(control).height = frameState() == FrameState::Maximised ? maximised : normal;
}

void Pass::move(QWidget& control, float left, float top)
{
    at(control).left = left;
    at(control).top = top;
}

void Pass::putBelow(QWidget& button, QWidget& control)
{
    const Bounds above = at(control);
    move(button, above.left, above.top + above.height + 120);
}

void Pass::keepInside(QWidget& box, Controls buttons)
{
    constexpr float margin = 90;
    constexpr float leastBoxHeight = 540;
    // Only the first button is measured, so the buttons must share one top and height. On the
    // feedback page, a frame 4000 high has a box of 1333 and buttons at 3833: the surplus is 298,
    // the box shrinks to 1035 and the buttons rise to 3535. At 3450 the box would fall from 1150
    // to 485, below the least height, so both frames grow by 665.
    const Bounds lowest = at(std::empty(buttons) ? box : buttons.begin()->get());
    const float surplus = lowest.top + lowest.height + margin - at(*box.parentWidget()).height;
    if (surplus <= 0 || frameState() == FrameState::Minimised)
        return;
    if (at(box).height - surplus >= leastBoxHeight) {
        at(box).height -= surplus;
        for (QWidget& button : buttons)
            at(button).top -= surplus;
    } else {
        for (Bounds* frame : std::as_const(m_frames))
            frame->height += surplus;
    }
}

void Pass::frames(QWidget& left, float leftWidth, QWidget& right, float rightWidth)
{
    const float height = std::max(m_room.height, leastHeight) - 550;
    at(left) = {100, 450, leftWidth, height};
    at(right) = {leftWidth + 200, 450, rightWidth, height};
    // The pointers stay valid because std::map does not move its elements. Without a call to
    // halves or thirds in the pass, the list is empty and keepInside has no frames to enlarge.
    m_frames = {&at(left), &at(right)};
}

} // namespace book
