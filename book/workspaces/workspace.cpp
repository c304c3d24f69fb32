#include "book/workspaces/workspace.h"

#include "book/data/listings.h"
#include "book/panels/shop_dialog.h"
#include "book/workspaces/feedback_page.h"
#include "book/workspaces/policy_page.h"
#include "book/workspaces/shop_page.h"

#include <QMenu>
#include <QShortcut>
#include <QToolBar>

namespace book {
namespace {

struct MenuSearch {
    QString caption;
    QString prompt;
    QString proposal;
    bool searchesProposal;
    QString field;
};

// In the order of Workspace::SearchBy.
const QList<MenuSearch> menuSearches{
    {"按图书编号检索   ", "请输入你要检索的图书的编号，可以使用模糊检索。", "图书编号", false, "图书编号"},
    {"按书名检索", "请输入你要检索的书名，可以使用模糊检索。", "书名", true, "书名"},
    {"按分类检索", "请输入你要检索的图书的分类名，可以使用模糊检索。", "图书分类名", false, "图书分类"},
    {"按作者检索", "请输入你要检索的图书的作者名，可以使用模糊检索。", "作者", true, "作者"},
    {"按关键词检索", "请输入你要检索的图书的关键词，可以使用模糊检索。", "关键词", true, "关键词"},
};

} // namespace

Workspace::Workspace(Shop& shop, Role role, const QString& name, const QString& caption)
    : ChildWindow(name, caption)
    , m_shop(shop)
    , m_role(role)
{
    SSTabGuest.setObjectName("SSTabGuest");
    // The frame would keep Ctrl+Tab for switching between its children, of which there is only this one.
    const auto stepBy = [this](int step) {
        return [this, step] {
            makeCurrent((SSTabGuest.currentIndex() + step + SSTabGuest.count()) % SSTabGuest.count());
        };
    };
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this, stepBy(1));
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this, stepBy(-1));
}

Workspace::~Workspace()
{
    SSTabGuest.disconnect(this); // it reports a new current tab for each page that goes
}

bool Workspace::load()
{
    try {
        m_shop.db.connect();
    } catch (const db::Error&) {
        endWithoutDatabase(*this);
        return false;
    }
    on(SSTabGuest, &QTabWidget::currentChanged, [this] {
        m_tabIsPrepared = false;
        loadCurrentTab();
    });
    emit statusChanged("就绪");
    return true;
}

void Workspace::layOut()
{
    const int toolBarHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, width(), toolBarHeight);
    SSTabGuest.setGeometry(0, toolBarHeight, width(), std::max(0, height() - toolBarHeight));
    m_tabs.at(SSTabGuest.currentIndex()).page->layOut(SSTabGuest);
}

void Workspace::addTab(const QString& caption, Page* page, const QString& status, StatusTime statusTime)
{
    page->setObjectName("SSTabGuest(" + QString::number(SSTabGuest.count()) + ')');
    m_tabs.append({page, status, statusTime});
    SSTabGuest.addTab(page, caption);
}

void Workspace::addGridTab(const QString& caption, const db::Listing& listing, const QString& status)
{
    const int tab = SSTabGuest.count();
    const QString gridName = "DataGrid" + QString::number(tab == BrowseTab ? 1 : tab);
    addTab(caption, new GridPage(*this, m_shop, gridName, listing), status);
}

void Workspace::addCatalogueTabs()
{
    addGridTab("浏览书目", listing::catalogue, "浏览本店全部书目");
    m_searchPage = new SearchPage(*this, m_shop, m_role);
    addTab("检索书目", m_searchPage, "检索书目");
}

void Workspace::addMembersTab(std::unique_ptr<PolicyFrame> editor)
{
    auto policy =
        editor ? std::move(editor) : std::make_unique<PolicyView>(*this, m_shop, "Frame1", "会员优惠政策");
    addTab("会员政策", new PolicyPage(*this, m_shop, std::move(policy), "会员信息", listing::members),
        "会员政策及会员信息");
}

void Workspace::addFeedbackTab()
{
    addTab("信息反馈", new FeedbackPage(*this, m_shop, m_role), "读者反馈信息");
}

void Workspace::addShopTab(const QString& status, StatusTime statusTime)
{
    addTab("书店简介", new ShopPage(*this, m_shop, m_role), status, statusTime);
}

void Workspace::setToolBar(const QString& logOffKey, const QList<ui::Tool>& tools)
{
    const QList<ui::Tool> first{{"注销", logOffKey, "注销当前用户", "log-off", [this] { emit logOffRequested(); }}};
    const QList<ui::Tool> last{
        {"关于", "aboutMe", "关于澄岚书社图书管理系统...", "about", [this] { emit aboutRequested(); }},
        {"帮助", "sys_hlp", "系统帮助", "help", [this] { emit helpRequested(); }},
    };
    Toolbar1 = ui::makeToolBar(*this, first + tools + last);
}

void Workspace::addMenu(const QString& caption, const ui::Commands& commands, const QString& name)
{
    m_menus.append(ui::makeMenu(*this, name, caption, commands));
}

void Workspace::addSystemMenu(const SystemNames& names)
{
    addMenu("系统(&S)",
        {
            {names.notepad, "记事本", [this] { openNotepad(*this); }},
            {names.calculator, "计算器", [this] { openCalculator(*this); }},
            ui::separator(names.firstLine),
            {names.logOff, "注销(&Q)   ", [this] { emit logOffRequested(); }, Qt::CTRL | Qt::Key_Q},
            ui::separator(names.secondLine),
            {names.exit, "退出(&X)", [this] { emit exitRequested(); }},
        },
        names.menu);
}

void Workspace::addSearchMenu(const QString& name, const QList<std::pair<QString, SearchBy>>& searches,
    const QString& browseName, const QString& lineName)
{
    ui::Commands commands;
    for (const auto& [itemName, field] : searches)
        commands.append(searchCommand(itemName, field));
    commands += {ui::separator(lineName), {browseName, "浏览全部", showTab(BrowseTab)}};
    addMenu("图书检索(&F)", commands, name);
}

void Workspace::addHelpMenu(const HelpNames& names)
{
    const bool isManager = m_role == Role::Manager;
    const auto showWebHelp = [this, isManager] {
        if (isManager)
            openWebHelp(*this, m_shop, HelpPage::Manager, "无法打开IE浏览器！");
        else
            openWebHelp(*this, m_shop, HelpPage::Everyday);
    };
    addMenu("系统帮助(&H)",
        {
            {names.about, isManager ? "关于图书管理系统...   " : "关于澄岚书社图书管理系统...   ",
                [this] { emit aboutRequested(); }},
            {names.help, "帮助", [this] { emit helpRequested(); }, Qt::Key_F1},
            ui::separator(names.line),
            {names.webHelp, "联机帮助", showWebHelp},
        },
        names.menu);
}

ui::Handler Workspace::showTab(int tab)
{
    return [this, tab] { makeCurrent(tab); };
}

void Workspace::resizeEvent(QResizeEvent* /*event*/)
{
    layOut();
}

void Workspace::activated()
{
    layOut();
    attempt("数据库错误", [this] { m_tabs.first().page->load(); });
}

// A dialog's posting shows at once, as where the user chose the tab again, but the page keeps what was typed into
// it and where its grids were scrolled to.
void Workspace::showOwnChanges(std::int64_t changesBefore)
{
    if (m_shop.db.changesMade() == changesBefore)
        return;
    attempt("数据库错误", [this] {
        for (ui::Grid* grid : m_tabs.at(SSTabGuest.currentIndex()).page->findChildren<ui::Grid*>())
            grid->readAgain();
    });
}

// A command that names the current tab reads its lists again, which is how a user sees what a dialog has changed.
void Workspace::makeCurrent(int tab)
{
    if (SSTabGuest.currentIndex() == tab)
        loadCurrentTab();
    else
        SSTabGuest.setCurrentIndex(tab);
}

void Workspace::loadCurrentTab()
{
    // Every tab reads its rows anew, so none has to keep a million keys while it is out of sight.
    for (ui::Grid* grid : findChildren<ui::Grid*>())
        if (!grid->rows().isEmpty())
            grid->showRows({});
    layOut();

    const Tab& tab = m_tabs.at(SSTabGuest.currentIndex());
    if (tab.statusTime == BeforeLoad)
        emit statusChanged(tab.status);
    const auto loadPage = [&] {
        if (!m_tabIsPrepared)
            tab.page->prepare();
        m_tabIsPrepared = true;
        tab.page->load();
    };
    if (attempt("数据库错误", loadPage))
        emit statusChanged(tab.status);
}

ui::Command Workspace::searchCommand(const QString& name, SearchBy field)
{
    const MenuSearch& search = menuSearches.at(field);
    const auto askAndSearch = [this, &search] {
        const QString keyword =
            ui::askText(this, search.prompt, "图书检索", search.proposal, listing::longestKeyword);
        if (keyword.isEmpty() || (keyword == search.proposal && !search.searchesProposal))
            return;
        makeCurrent(SearchTab);
        m_searchPage->searchBook(keyword, search.field);
    };
    return {name, search.caption, askAndSearch};
}

} // namespace book
