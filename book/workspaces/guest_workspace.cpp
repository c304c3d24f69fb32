/*
 * Assembles the guest's window: the tabs first, then the tool bar and menus, whose commands show
 * one of these tabs or open a separate window. Commands address tabs by constants, so the order in
 * which the tabs are added has to agree with those constants.
 */
#include "book/accounts/feedback_browsers.h"
#include "book/workspaces/registration_page.h"
#include "book/workspaces/roles.h"

namespace book {

FrmGuestMain::FrmGuestMain(Shop& shop)
    : Workspace(shop, Role::Guest, "FrmGuestMain", "欢迎光临本店  欢迎参观  欢迎访问")
{
    auto* registration = new RegistrationPage(*this, shop);
    // The page's request is handed on to the workspace's own signInRequested, so the page need not
    // know who answers it.
    connect(registration, &RegistrationPage::signInRequested, this, &Workspace::signInRequested);

    addCatalogueTabs();
    // Takes the place that PolicyTab stands for, between the catalogue tabs and the feedback tab.
    // The commands below that show PolicyTab therefore lead to registration.
    addTab("会员注册", registration, "注册成为本店会员");
    addFeedbackTab();
    addShopTab("本店简介", BeforeLoad);

    setToolBar("LogOff",
        {
            {"浏览", "findAll", "浏览书目", "books", showTab(BrowseTab)},
            {"检索", "find", "检索书目", "search", showTab(SearchTab)},
            {"注册", "regMe", "会员注册", "person-add", showTab(PolicyTab)},
            {"反馈", "Fankui", "信息反馈", "feedback", showTab(FeedbackTab)},
            {"信息", "info", "查看反馈信息", "messages", open<FrmUserInfo>()},
            {"书店", "BookShop", "书店简介", "shop", showTab(ShopTab)},
        });

    addSystemMenu({"MGuestS_notepad", "MGuestS_jsq", "MGuestS_logoff", "MGuestS_exit", "MGuest_sys", "MGuestS_lin",
        "MGS_LINE0"});
    addSearchMenu("MGuest_find",
        {
            {"MGuestF_bianhao", ById},
            {"MGuestF_shuMing", ByTitle},
            {"MGuestF_fenLei", ByCategory},
            {"MGuestF_zuoZhe", ByAuthor},
            {"MGuestF_guanJianCi", ByKeyword},
        },
        "MGuestF_all", "MGuestF_Line");
    addMenu("会员制度(&M)",
        {
            {"MGuestM_zhengCe", "会员优惠政策   ", showTab(PolicyTab)},
            {"MGuestM_reg", "会员注册", showTab(PolicyTab)},
        },
        "MGuest_Member");
    addMenu("书店简介(&B)",
        {
            {"MGuestB_jianJie", "书店简介   ", showTab(ShopTab)},
            {"MGuestB_lianXi", "联系方式", showTab(ShopTab)},
        },
        "MGuest_bookShop");
    // Suggestions and complaints lead to the same tab, and the page is not told which entry was
    // picked.
    addMenu("信息反馈(&I)",
        {
            {"MGuestI_jianYi", "意见或建议   ", showTab(FeedbackTab)},
            {"MGuestI_touSu", "读者投诉", showTab(FeedbackTab)},
            ui::separator("MGI_line"),
            {"MIGuest_XX", "查看详细信息   ", open<FrmUserInfo>()},
        },
        "MGuest_Info");
    addHelpMenu({"MGuestH_about", "MGuestH_hlp", "MGuestH_lianJi", "MGuest_Help", "MGH_line"});
}

} // namespace book
