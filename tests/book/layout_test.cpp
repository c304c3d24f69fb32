#include "book/workspaces/layout.h"

#include <gtest/gtest.h>

namespace book {

void PrintTo(const Box& box, std::ostream* out)
{
    *out << box.left << ", " << box.top << "; " << box.width << " x " << box.height;
}

namespace {

using enum FrameState;

Placement laidOut(Role role, int tab, const Room& room)
{
    Placement placement = designOf(role).controls;
    layOutTab(placement, role, tab, room);
    return placement;
}

TEST(Layout, GivesTheWorkedFigures)
{
    struct Case {
        Role role;
        int tab;
        Room room;
        const char* control;
        Box expected;
    };
    const Room large{15000, 9000, Maximised};
    const Room small{9000, 5000, Normal};
    const std::vector<Case> cases{
        {Role::Guest, BrowseTab, large, "DataGrid1", {100, 450, 14770, 8450}},
        {Role::Guest, SearchTab, large, "DataGrid2", {100, 860, 14770, 8040}},
        {Role::Manager, 9, small, "DataGrid9", {100, 450, 8770, 4450}},
        {Role::Guest, PolicyTab, large, "TxtCard", {1320, 360, 5300, 270}},
        {Role::Guest, PolicyTab, large, "CmdRegMe", {1320, 6336, 1095, 375}},
        {Role::Member, PolicyTab, small, "Frame2", {3400, 450, 5400, 4450}},
        {Role::Member, PolicyTab, small, "TxtQT", {1080, 2520, 1820, 2083}},
        {Role::Manager, PolicyTab, large, "CmdOK", {1200, 6376, 975, 375}},
        {Role::Member, FeedbackTab, large, "Frame4", {5000, 450, 9800, 8450}},
        {Role::Member, FeedbackTab, large, "TxtInfo", {1080, 2280, 3000, 4225}},
        {Role::Member, FeedbackTab, large, "CmdSubmit", {500, 6825, 975, 375}},
        {Role::Member, FeedbackTab, large, "CmdReset", {1775, 6825, 975, 375}},
        {Role::Member, FeedbackTab, small, "TxtInfo", {1080, 2280, 1400, 1483}},
        {Role::Member, FeedbackTab, small, "CmdReset", {1275, 3983, 975, 375}},
        {Role::Member, FeedbackTab, {9000, 5000.5, Normal}, "TxtInfo", {1080, 2280, 1400, 1483}},
        {Role::Member, FeedbackTab, {9000, 5001.5, Normal}, "TxtInfo", {1080, 2280, 1400, 1484}},
        {Role::Keeper, ShopTab, {9001, 5000, Normal}, "Frame6", {4500, 450, 4300, 4450}},
        {Role::Keeper, ShopTab, small, "TxtQiT", {1080, 4080, 3000, 635}},
        {Role::Seller, ShopTab, small, "TxtQiT", {1080, 4080, 3000, 556}},
        {Role::Manager, ShopTab, small, "TxtQiT", {1080, 3960, 3000, 445}},
        {Role::Manager, ShopTab, {9000, 5000, Maximised}, "CmdSet", {1433, 5322, 1335, 375}},
        {Role::Guest, PolicyTab, {1000, 300, Normal}, "TxtUName", {1320, 840, 0, 270}},
    };
    for (const auto& [role, tab, room, control, expected] : cases)
        EXPECT_EQ(laidOut(role, tab, room).value(control), expected) << control;
}

TEST(Layout, WhatAPassSkipsKeepsItsLastGeometry)
{
    Placement placement = laidOut(Role::Member, PolicyTab, {15000, 9000, Maximised});
    EXPECT_EQ(placement["ComboDengJi"].width, 2055);
    layOutTab(placement, Role::Member, PolicyTab, {9000, 5000, Normal});
    layOutTab(placement, Role::Member, PolicyTab, {15000, 9000, Minimised});
    EXPECT_EQ(placement["ComboDengJi"].width, 1820);
    EXPECT_EQ(placement["TxtQT"], (Box{1080, 2520, 3820, 2083}));
}

} // namespace
} // namespace book
