/*
 * Checks the position and size that a book page works out for its controls in a given room. Each
 * test hands a table of cases to expectBounds, which signs in, finds the control, climbs to its
 * page and asks that page for the arrangement. The cases of a table run in order against one
 * running program, so a pass can depend on the one before it.
 */
#include "book/workspaces/page.h"
#include "tests/support/fixtures.h"

namespace book {

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Bounds.
void PrintTo(const Bounds& bounds, std::ostream* out)
{
    *out << bounds.left << ", " << bounds.top << "; " << bounds.width << " x " << bounds.height;
}

} // namespace book

namespace test {
namespace {

using book::Bounds;
using book::Room;
using enum book::FrameState;

class LayoutTest : public ShopTest {
protected:
    struct Case {
        QString account;
        Room room;
        QString control;
        Bounds expected;
    };

    /// Runs a pass over the control's tab, case after case.
    void expectBounds(const std::vector<Case>& cases)
    {
        QString signedIn;
        for (const Case& next : cases) {
            // Only a change of account costs a new sign-in, so keep the cases of one account
            // together.
            if (next.account != signedIn) {
                if (!signedIn.isEmpty())
                    logOff();
                signedIn = next.account;
                signIn(signedIn, signedIn == "guest" ? "guest" : "admin");
            }
            const auto arranged = [&next] {
                QWidget& control = User::find(next.control);
                QWidget* holder = &control;
                // The climb ends only at a Page, so a case must name a control inside one.
                while (!qobject_cast<book::Page*>(holder))
                    holder = holder->parentWidget();
                return static_cast<book::Page*>(holder)->arrangedIn(next.room).at(control);
            };
            EXPECT_EQ(readOnGui(arranged), next.expected) << next.control.toStdString();
        }
    }

    const Room large{15000, 9000, Maximised};
    const Room small{9000, 5000, Normal};
};

TEST_F(LayoutTest, GivesTheWorkedFigures)
{
    // DataGrid9 ends at 450 + 4450 = 4900 in a room 5000 high, DataGrid1 at 8900 in one 9000 high.
    // A height of 5000.5 gives TxtInfo the same 1483 as 5000, but 5001.5 gives 1484, which pins
    // the rounding of halves.
    expectBounds({
        {"admin", small, "DataGrid9", {100, 450, 8770, 4450}},
        {"admin", large, "CmdOK", {1200, 6376, 975, 375}},
        {"admin", small, "TxtQiT", {1080, 3960, 3000, 445}},
        {"admin", {9000, 5000, Maximised}, "CmdSet", {1433, 5322, 1335, 375}},
        {"guest", large, "DataGrid1", {100, 450, 14770, 8450}},
        {"guest", large, "DataGrid2", {100, 860, 14770, 8040}},
        {"guest", large, "TxtCard", {1320, 360, 5300, 270}},
        {"guest", large, "CmdRegMe", {1320, 6336, 1095, 375}},
        {"keeper", {9001, 6000, Normal}, "Frame6", {4500, 450, 4300, 5450}},
        {"keeper", small, "TxtQiT", {1080, 4080, 3000, 635}},
        {"M1", small, "Frame2", {3400, 450, 5400, 4450}},
        {"M1", {9000, 6000, Normal}, "TxtQT", {1080, 2520, 1820, 2416}},
        {"M1", large, "Frame4", {5000, 450, 9800, 8450}},
        {"M1", large, "TxtInfo", {1080, 2280, 3000, 4225}},
        {"M1", large, "CmdSubmit", {500, 6825, 975, 375}},
        {"M1", large, "CmdReset", {1775, 6825, 975, 375}},
        {"M1", small, "TxtInfo", {1080, 2280, 1400, 1483}},
        {"M1", small, "CmdReset", {1275, 3983, 975, 375}},
        {"M1", {9000, 5000.5, Normal}, "TxtInfo", {1080, 2280, 1400, 1483}},
        {"M1", {9000, 5001.5, Normal}, "TxtInfo", {1080, 2280, 1400, 1484}},
        {"seller", small, "TxtQiT", {1080, 4080, 3000, 556}},
    });
}

TEST_F(LayoutTest, WhatAPassSkipsKeepsItsLastGeometry)
{
    const Room minimised{15000, 9000, Minimised};
    // The order matters: minimised is as wide as large, yet ComboDengJi keeps the 1820 of the pass
    // just before, not the 2055 of the first.
    expectBounds({
        {"M1", large, "ComboDengJi", {1080, 240, 2055, 300}},
        {"M1", {9000, 6000, Normal}, "ComboDengJi", {1080, 240, 1820, 300}},
        {"M1", minimised, "ComboDengJi", {1080, 240, 1820, 300}},
        {"M1", minimised, "TxtQT", {1080, 2520, 3820, 2416}},
    });
}

TEST_F(LayoutTest, ABoxGivesWayToItsButtonBeforeTheFramesOutgrowTheTab)
{
    const Room laptop{14000, 6000, Maximised}; // 1366 x 768 at 125 %
    // TxtQiT ends at 3960 + 905 = 4865, which is 120 above the button at 4985, and Frame5 ends at
    // 5900 within the 6000. In the small room Frame5 ends at 450 + 4990 = 5440, past the 5000.
    expectBounds({
        {"admin", laptop, "CmdOK", {1200, 4985, 975, 375}},
        {"admin", laptop, "CmdReset", {1775, 4985, 975, 375}},
        {"admin", laptop, "CmdSet", {2266, 4985, 1335, 375}},
        {"admin", laptop, "TxtQiT", {1080, 3960, 5500, 905}},
        {"admin", laptop, "Frame5", {100, 450, 6800, 5450}},
        {"admin", small, "Frame5", {100, 450, 4300, 4990}},
        {"guest", laptop, "CmdRegMe", {1320, 4985, 1095, 375}},
        {"guest", {1000, 300, Normal}, "TxtUName", {1320, 840, 2300, 270}},
    });
}

} // namespace
} // namespace test
