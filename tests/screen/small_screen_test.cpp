/*
 * Walks both programs on a 960 by 540 screen and checks that each button with a caption can be
 * brought wholly into view and that windows stay on the screen. OnSmallScreen adds the walking to
 * either program's fixture: walkMenus and lookAtTabs open things, and lookAtWindow judges whatever
 * is then in front. The free functions read widgets directly and so are run through readOnGui,
 * handing back names rather than pointers.
 */
#include "tests/support/fixtures.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>

namespace test {
namespace {

// Two checks are needed: visibleRegion shrinks where a parent or scroll area cuts the control off,
// but knows nothing of the screen's edge, which the second one covers.
bool isWhole(const QWidget& control)
{
    const QRect onScreen(control.mapToGlobal(QPoint()), control.size());
    return control.visibleRegion() == control.rect() && control.screen()->geometry().contains(onScreen);
}

/// The buttons of the window in front that no scrolling shows whole.
QStringList buttonsOutOfReach()
{
    QStringList names;
    const QWidget* window = QApplication::activeWindow();
    const auto* children = window->findChild<QMdiArea*>();
    // Inside an MDI program the active window is the main one, so the search narrows to the
    // current child window, if there is one.
    const QWidget* front = children && children->currentSubWindow() ? children->currentSubWindow() : window;
    for (QAbstractButton* button : front->findChildren<QAbstractButton*>()) {
        // findChildren also descends into dialogs owned by this window, so buttons of other
        // windows are left out, as are hidden ones and those without a caption.
        if (!button->isVisible() || button->window() != window || button->text().isEmpty())
            continue;
        // Each button is judged right after scrolling to it, since scrolling to the next may hide
        // it again. All areas are asked because they can be nested.
        for (QScrollArea* area : window->findChildren<QScrollArea*>())
            area->ensureWidgetVisible(button);
        if (!isWhole(*button))
            names.append(button->objectName());
    }
    return names;
}

/// The menu items that show a tab or a window of the program's own.
QStringList menuItems()
{
    // Matched against the caption: log off, exit, notepad, calculator and online help. Choosing
    // these would end the session or open something that is not a window of the program.
    static const QRegularExpression leavesProgram("注销|退出|记事本|计算器|联机帮助");
    QStringList names;
    for (const QAction* menu : QApplication::activeWindow()->findChild<QMenuBar*>()->actions())
        for (const QAction* item : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
            if (item->isEnabled() && !item->isSeparator() && !item->text().contains(leavesProgram))
                names.append(item->objectName());
    return names;
}

template <class Program>
class OnSmallScreen : public Program {
protected:
    using Program::user;

    void SetUp() override
    {
        // The results mean nothing on a larger screen, so a wrong size stops the test before it
        // begins.
        ASSERT_EQ(readOnGui([] { return QApplication::primaryScreen()->size(); }), QSize(960, 540))
            << "CTest names the screen";
    }

    void lookAtWindow()
    {
        SCOPED_TRACE(user.window().toStdString());
        EXPECT_EQ(readOnGui(buttonsOutOfReach).join(' '), "");
        EXPECT_TRUE(readOnGui([] {
            const QWidget* window = QApplication::activeWindow();
            return window->isMaximized() || window->screen()->geometry().contains(window->frameGeometry());
        }));
    }

    void lookAtTabs(const QString& tabs)
    {
        for (int tab = 0; tab < user.property(tabs, "count").toInt(); ++tab) {
            actOnGui([=] { User::find(tabs).setProperty("currentIndex", tab); });
            lookAtWindow();
        }
    }

    void closeDialogs()
    {
        // Closing one dialog may uncover another, so this goes on until none is left. It doesn't
        // end if a dialog refuses to close.
        while (readOnGui(QApplication::activeModalWidget))
            user.closeWindow();
    }

    void walkMenus()
    {
        // The list is taken once, before the first item is chosen. Dialogs are closed after each
        // item because a modal one would block the menu for the next.
        for (const QString& item : readOnGui(menuItems)) {
            user.choose(item);
            lookAtWindow();
            closeDialogs();
        }
    }

    void resizeFrame(QSize size)
    {
        // Leaving the maximized state restores the window's earlier size, so the new geometry has
        // to come afterwards.
        actOnGui([] { QApplication::activeWindow()->showNormal(); });
        actOnGui([=] { QApplication::activeWindow()->setGeometry({{20, 20}, size}); });
    }
};

using ShopOnSmallScreen = OnSmallScreen<ShopTest>;
using LibraryOnSmallScreen = OnSmallScreen<LibraryTest>;

TEST_F(ShopOnSmallScreen, EveryButtonOfEveryRoleIsWithinReach)
{
    addCatalogue();
    for (const QString id : {"admin", "keeper", "seller", "M1", "guest"}) {
        SCOPED_TRACE(id.toStdString());
        signIn(id, id == "guest" ? "guest" : "admin");
        lookAtTabs("SSTabGuest");
        walkMenus();
        // The second pass uses a frame smaller than the screen, so the tabs must still scroll to
        // their buttons once the window is no longer at its first size.
        resizeFrame({560, 380});
        lookAtTabs("SSTabGuest");
        logOff();
    }
}

TEST_F(ShopOnSmallScreen, SoIsEveryButtonOfTheLaterSteps)
{
    addCatalogue();
    const auto goOnTo = [this](const QString& window, const QString& key) {
        user.press(key);
        // A failed ASSERT leaves only this lambda; the test itself carries on.
        ASSERT_EQ(user.window(), window);
        lookAtWindow();
    };
    signIn("seller");
    user.choose("MBSM_sell");
    user.type("B1");
    goOnTo("FrmHuiYuan", "Alt+D");
    goOnTo("FrmSell", "Alt+D");
    closeDialogs();
    logOff();

    signIn("keeper");
    user.choose("MCangGuanB_tuiHuo");
    user.type("S1");
    goOnTo("FrmTHBook", "Alt+G");
    user.type("B1");
    goOnTo("FrmTHGYS", "Alt+D");
    closeDialogs();

    user.choose("MCangGuanB_dengJi");
    user.pick("ComboDanWei", "S1");
    goOnTo("FrmBook", "Alt+G");
    // The choices follow the rows of addCatalogue from general to particular: 小说 lies under 文学,
    // and B1 belongs to 小说.
    user.pick("ComboFuLei", "文学");
    user.pick("ComboZiLei", "小说");
    user.pick("ComboPinZhong", "B1");
    goOnTo("FrmBookDengJi", "Alt+G");
}

TEST_F(ShopOnSmallScreen, AnAccessKeyScrollsToItsButton)
{
    const auto buttonIsWhole = [] { return isWhole(User::find("CmdSet")); };
    signIn("admin");
    user.choose("BookShop");
    // The button must start out of view, or the last check would prove nothing about scrolling.
    EXPECT_FALSE(readOnGui(buttonIsWhole));
    user.press("Alt+U");
    user.seesInfo("书店简介更新成功！", "书店简介");
    EXPECT_TRUE(readOnGui(buttonIsWhole));
}

TEST_F(LibraryOnSmallScreen, EveryButtonIsWithinReach)
{
    addStock();
    start();
    EXPECT_TRUE(readOnGui([] { return isWhole(User::find("frmstartup")); }));
    user.click("frmstartup");
    signIn();
    walkMenus();
    user.choose("bookborrow");
    lookAtTabs("SSTab1");
    closeDialogs();
    user.choose("booksearch");
    user.click("Cmd_Book_print");
    lookAtWindow();
}

TEST_F(LibraryOnSmallScreen, ALongMessageKeepsItsButtonWithinReach)
{
    addStock();
    QString photo = "/照片";
    // Adding the current length keeps the folder names distinct: /文件夹3, then /文件夹8, then /文件夹13.
    // There are no spaces at which the message could wrap.
    while (photo.size() < 1'253)
        photo += "/文件夹" + QString::number(photo.size());
    sql("UPDATE 读者信息 SET USER_PHOTO = ? WHERE USER_ID = '1'", {photo});
    signIn();
    user.choose("usersearch");
    user.press("Return");
    user.clickRow("MSHFlexGrid1", 0);
    lookAtWindow();
    // Only a part of the message is compared, up to the first folder name without its number.
    user.seesPart("加载相片出错,请检查路径/照片/文件夹", "Pavrel", Icon::Critical);
}

} // namespace
} // namespace test
