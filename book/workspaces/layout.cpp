#include "book/workspaces/layout.h"

#include <cmath>

namespace book {
namespace {

/// Rounds to a whole number, a half going to the even neighbour, and then divides without remainder.
float quotient(float length, int divisor)
{
    return std::trunc(std::nearbyint(length) / static_cast<float>(divisor));
}

class Pass {
public:
    Pass(Placement& placement, Role role, const Room& room)
        : m_placement(placement)
        , m_role(role)
        , m_room(room)
        , m_maximised(room.frameState == FrameState::Maximised)
    {
    }

    void gridTab(int tab)
    {
        const float searchRow = tab == SearchTab ? m_room.searchListHeight + 110 : 0;
        at(gridName(tab)) = {100, 450 + searchRow, m_room.width - 230, m_room.height - 550 - searchRow};
    }

    void policyTab()
    {
        const float third = quotient(m_room.width, 3);
        const auto [left, right] = frames("Frame1", third + 200, "Frame2", third * 2 - 600);
        policy(left);
        gridInside("DataGrid4", right);
    }

    void registrationTab()
    {
        const auto [left, right] = halves("Frame1", "Frame2");
        setWidths({"TxtUName", "TxtCard"}, left.width - 2000);
        setWidths({"TxtUDiZhi", "TxtUDanWei", "TxtUMail", "TxtUDianHua", "TxtUMemo"}, left.width - 1480);
        setHeight("TxtUMemo", quotient(left.height, 3) + 400, quotient(left.height, 4));
        putBelow("CmdRegMe", "TxtUMemo");
        policy(right);
    }

    void feedbackTab()
    {
        const float third = quotient(m_room.width, 3);
        const auto [left, right] = frames("Frame3", third - 200, "Frame4", third * 2 - 200);
        gridInside("DataGrid3", right);
        if (m_room.frameState == FrameState::Minimised)
            return;
        setWidths({"TxtName", "TxtDanWei", "TxtDiZhi", "TxtEmail", "TxtInfo"},
            quotient(left.width, 2) + (m_maximised ? 600.F : 0.F));
        setHeight("TxtInfo", quotient(left.height, 2), quotient(left.height, 3));
        const float top = at("TxtInfo").height + (m_maximised ? 2600.F : 2500.F);
        move("CmdSubmit", m_maximised ? 500 : 200, top);
        move("CmdReset", at("CmdSubmit").width + (m_maximised ? 800.F : 300.F), top);
    }

    void shopTab()
    {
        const auto [left, right] = halves("Frame5", "Frame6");
        at("TxtShopName") = {120, 360, left.width - 240, 390};
        at("TxtShopJianJie") = {120, 840, left.width - 240, left.height - 950};
        setWidths({"TxtDianHua", "TxtShouJi", "TxtMail", "TxtShopWeb", "TxtShopDiZhi", "TxtLianXiRen", "TxtQiT"},
            right.width - 1300);
        if (m_role == Role::Manager) {
            setHeight("TxtQiT", quotient(right.height, 4) + 130, quotient(right.height, 10));
            putBelow("CmdSet", "TxtQiT");
            at("CmdSet").left = quotient(right.width, 3);
        } else {
            setHeight("TxtQiT", quotient(right.height, 3), quotient(right.height, m_role == Role::Seller ? 8 : 7));
        }
    }

private:
    Box& at(const QString& control) { return m_placement[control]; }

    std::pair<Box, Box> frames(const char* leftName, float leftWidth, const char* rightName, float rightWidth)
    {
        const Box left{100, 450, leftWidth, m_room.height - 550};
        const Box right{leftWidth + 200, 450, rightWidth, m_room.height - 550};
        at(leftName) = left;
        at(rightName) = right;
        return {left, right};
    }

    std::pair<Box, Box> halves(const char* leftName, const char* rightName)
    {
        const float width = quotient(m_room.width, 2) - 200;
        return frames(leftName, width, rightName, width);
    }

    void policy(const Box& frame)
    {
        setWidths({"TxtLiPin", "TxtQT"}, frame.width - 1380);
        if (m_room.frameState == FrameState::Normal)
            setWidths({"ComboDengJi"}, frame.width - 1380);
        if (m_role == Role::Manager) {
            setHeight("TxtQT", quotient(frame.height, 3) + 800, quotient(frame.height, 3) - 100);
            putBelow("CmdOK", "TxtQT");
        } else {
            setHeight("TxtQT", quotient(frame.height, 2) + 200, quotient(frame.height, 3) + 600);
        }
    }

    void gridInside(const char* grid, const Box& frame)
    {
        at(grid) = {100, 300, frame.width - 200, frame.height - 400};
    }

    void setWidths(std::initializer_list<const char*> controls, float width)
    {
        for (const char* control : controls)
            at(control).width = width;
    }

    /// While the frame window is minimised, the control keeps its height.
    void setHeight(const char* control, float maximised, float normal)
    {
        if (m_room.frameState != FrameState::Minimised)
            at(control).height = m_maximised ? maximised : normal;
    }

    void move(const char* control, float left, float top)
    {
        at(control).left = left;
        at(control).top = top;
    }

    void putBelow(const char* button, const char* control)
    {
        const Box above = at(control);
        move(button, above.left, above.top + above.height + 120);
    }

    Placement& m_placement;
    Role m_role;
    Room m_room;
    bool m_maximised;
};

} // namespace

void layOutTab(Placement& placement, Role role, int tab, const Room& room)
{
    Pass pass(placement, role, room);
    if (tab == PolicyTab && role == Role::Guest)
        pass.registrationTab();
    else if (tab == PolicyTab)
        pass.policyTab();
    else if (tab == FeedbackTab)
        pass.feedbackTab();
    else if (tab == ShopTab)
        pass.shopTab();
    else
        pass.gridTab(tab);

    for (Box& box : placement) {
        box.width = std::max(box.width, 0.F);
        box.height = std::max(box.height, 0.F);
    }
}

QString gridName(int tab)
{
    return "DataGrid" + QString::number(tab <= SearchTab ? tab + 1 : tab);
}

} // namespace book
