#pragma once

#include "book/panels/desktop_tools.h"
#include "book/workspaces/policy_frames.h"
#include "book/workspaces/search_page.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame_window.h"

#include <QTabWidget>

namespace book {

/// Where a signed-in user works: a toolbar over tabs, and menus that the frame shows. Each role states its tables.
class Workspace : public ui::ChildWindow {
    Q_OBJECT

public:
    ~Workspace() override;

    /// False if the database cannot be opened, which ends the program.
    bool load();
    const QList<QMenu*>& menus() const { return m_menus; }
    /// Places the current tab's controls. The result also depends on the state of the frame window.
    void layOut();

signals:
    void statusChanged(const QString& text);
    void logOffRequested();
    void signInRequested();
    void exitRequested();
    void aboutRequested();
    void helpRequested();

protected:
    enum TabNumber { BrowseTab, SearchTab, PolicyTab, FeedbackTab, ShopTab };
    enum StatusTime { AfterLoad, BeforeLoad };
    enum SearchBy { ById, ByTitle, ByCategory, ByAuthor, ByKeyword };

    Workspace(Shop& shop, Role role, const QString& name, const QString& caption);

    // Tabs, in their order. The workspace takes the page.

    void addTab(const QString& caption, Page* page, const QString& status, StatusTime statusTime = AfterLoad);
    void addGridTab(const QString& caption, const db::Listing& listing, const QString& status);
    void addCatalogueTabs();
    /// For staff: the policy beside all members. Without an editor it is only shown.
    void addMembersTab(std::unique_ptr<PolicyFrame> editor = {});
    void addFeedbackTab();
    void addShopTab(const QString& status, StatusTime statusTime = AfterLoad);

    // The toolbar and the menus. Those that every role has differ only in the names of their items.

    /// "注销", the role's own buttons, "关于" and "帮助".
    void setToolBar(const QString& logOffKey, const QList<ui::Tool>& tools);
    void addMenu(const QString& caption, const ui::Commands& commands, const QString& name = {});

    struct SystemNames {
        QString notepad, calculator, logOff, exit, menu, firstLine, secondLine;
    };
    void addSystemMenu(const SystemNames& names);
    void addSearchMenu(const QString& name, const QList<std::pair<QString, SearchBy>>& searches,
        const QString& browseName, const QString& lineName = {});
    struct HelpNames {
        QString about, help, webHelp, menu, line;
    };
    void addHelpMenu(const HelpNames& names);

    // What an item or a button does

    ui::Handler showTab(int tab);
    template <class First>
    ui::Handler open()
    {
        return [this] {
            const std::int64_t before = m_shop.db.changesMade();
            ui::openDialog<First>(*this, m_shop);
            showOwnChanges(before);
        };
    }

    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tab {
        Page* page;
        QString status;
        StatusTime statusTime;
    };

    void activated() override;
    /// Where this program has written since `changesBefore`, the grids in sight read their lists anew.
    void showOwnChanges(std::int64_t changesBefore);
    void makeCurrent(int tab);
    void loadCurrentTab();
    ui::Command searchCommand(const QString& name, SearchBy field);

    Shop& m_shop;
    Role m_role;
    QList<QMenu*> m_menus;
    QList<Tab> m_tabs;
    bool m_tabIsPrepared = false;
    SearchPage* m_searchPage = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QTabWidget SSTabGuest{this};
};

} // namespace book
