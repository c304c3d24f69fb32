#pragma once

#include <QList>
#include <QString>

#include <map>

class QLabel;
class QPoint;
class QWidget;

// The geometry of a workspace's tabs. All lengths are in twips, measured inside the control's frame, or inside the
// tab control (tab strip included) for what stands directly on a tab.
namespace book {

struct Bounds {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Bounds&) const = default;
};

/// Where the controls of one tab stand.
class Layout {
public:
    /// A fixed label. It stands level with the first line of its control.
    struct Caption {
        QString text;
        float left;
        QString name;
    };

    /// A control, its bounds before any pass, and the labels beside it.
    struct Line {
        QWidget& control;
        Bounds bounds;
        QList<Caption> captions;
    };

    /// Puts controls into a frame or onto the tab, moved right and down by `shift`. Tab visits them in this order.
    void furnish(QWidget& holder, std::initializer_list<Line> lines, float shift = 0);

    /// Throws for a control that was never furnished.
    Bounds& at(QWidget& control) { return m_bounds.at(&control); }

    /// Gives the controls their bounds. `origin` is the tab control's corner, as seen from the tab's `sheet`.
    void apply(const QWidget& sheet, QPoint origin) const;

private:
    struct Label {
        QLabel* label;
        const QWidget* control;
        float left;
    };

    std::map<QWidget*, Bounds> m_bounds;
    QList<Label> m_labels;
};

enum class FrameState { Normal, Minimised, Maximised };

/// What a pass reads.
struct Room {
    float width;  ///< of the tab control
    float height; ///< of the tab control
    FrameState frameState;
};

/// Rounds to a whole number, a half going to the even neighbour, and then divides without remainder.
float quotient(float length, int divisor);

/// Fits a layout to a room, in the steps that the tabs have in common.
class Pass {
public:
    using Controls = std::initializer_list<std::reference_wrapper<QWidget>>;

    Pass(Layout& layout, const Room& room);

    Bounds& at(QWidget& control) { return m_layout.at(control); }
    FrameState frameState() const { return m_room.frameState; }

    /// A grid that fills the tab, below what takes `above` of it.
    void fillTab(QWidget& grid, float above = 0);
    void fillFrame(QWidget& grid, QWidget& frame);

    // Two frames side by side, each as high as the tab.

    void halves(QWidget& left, QWidget& right);
    /// A third and two thirds, with `shift` taken from the right frame and given to the left.
    void thirds(QWidget& left, QWidget& right, float shift = 0);

    void setWidths(Controls controls, float width);
    /// While the frame window is minimised, the control keeps its height.
    void setHeight(QWidget& control, float maximised, float normal);
    void move(QWidget& control, float left, float top);
    void putBelow(QWidget& button, QWidget& control);

    /// Keeps a frame's last box and the buttons below it inside the frame. The box gives way; where that is not
    /// enough, it stays as it is and both frames grow beyond the tab.
    void keepInside(QWidget& box, Controls buttons = {});

private:
    void frames(QWidget& left, float leftWidth, QWidget& right, float rightWidth);

    Layout& m_layout;
    Room m_room;
    QList<Bounds*> m_frames;
};

} // namespace book
