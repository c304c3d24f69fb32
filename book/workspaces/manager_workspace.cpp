/*
 * Assembles the manager's window, the one here that gets a PolicyEditor in its members tab. Five
 * grid tabs follow the common ones, and the tool bar and menus are then built from commands that
 * show a tab or open a window. Staff accounts, detailed statistics and feedback management have
 * windows of their own, while plain records are read in the tabs. Several entries share a target,
 * so changing what a tab holds affects each command that shows it.
 */
#include "book/accounts/creation_dialogs.h"
#include "book/accounts/feedback_browsers.h"
#include "book/accounts/password_dialogs.h"
#include "book/accounts/people_browsers.h"
#include "book/accounts/profile_dialogs.h"
#include "book/data/listings.h"
#include "book/sales/grid_windows.h"
#include "book/sales/period_windows.h"
#include "book/workspaces/roles.h"

namespace book {

FrmAdminMain::FrmAdminMain(Shop& shop)
    : Workspace(shop, Role::Manager, "FrmAdminMain", "书店经理工作环境")
{
    // Local to this constructor because the order differs from the keeper's: here SuppliersTab is
    // ShopTab + 2 and StockInsTab is ShopTab + 3. It must follow the addGridTab calls below, so a
    // new tab needs its name and its call at the same place in both sequences.
    enum { StaffTab = ShopTab + 1, SuppliersTab, StockInsTab, SalesTab, StatisticsTab };
    addCatalogueTabs();
    // The unique_ptr gives the editor away to the tab. Passing *this is possible here because the
    // Workspace base is complete before this body runs.
    addMembersTab(std::make_unique<PolicyEditor>(*this, shop));
    addFeedbackTab();
    addShopTab("书店简介");
    addGridTab("员工信息", listing::staff, "员工信息");
    addGridTab("供应商", listing::suppliers, "供应商信息");
    addGridTab("进书记录", listing::stockIns, "进书记录");
    addGridTab("售书记录", listing::sales, "售书记录");
    addGridTab("基本统计", listing::salesWithCost, "基本统计与分析");

    setToolBar("logoff",
        {
            {"帐号", "zhanghao", "员工帐号管理", "key", open<FrmUserAdmin>()},
            {"资料", "ziliao", "个人资料 ", "profile", open<FrmAdminMemo>()},
            {"联系", "lianxi", "供应商情况", "truck", showTab(SuppliersTab)},
            {"统计", "tongji", "库存统计", "chart", showTab(StatisticsTab)},
            {"浏览", "findall", "浏览书目", "books", showTab(BrowseTab)},
            {"检索", "find", "检索书目", "search", showTab(SearchTab)},
            {"反馈 ", "fankui", "客户反馈信息", "feedback", showTab(FeedbackTab)},
            {"政策", "ZhengCe", "制定会员政策", "star", showTab(PolicyTab)},
            {"书店", "BookShop", "书店简介", "shop", showTab(ShopTab)},
            {"员工", "YGXX", "员工信息", "badge", showTab(StaffTab)},
            {"会员", "HuiYuan", "会员管理", "people", open<FrmHYMemo>()},
        });

    addSystemMenu({"MAdminS_notepad", "MAdminS_jsq", "MAdminS_logOff", "MAdminS_exit"});
    addMenu("员工管理(&M)",
        {
            {"MAdminM_newUser", "创建员工帐号   ", open<FrmNewUser>()},
            {"MAdminM_modify", "修改员工资料", open<FrmChgUserMemo>()},
            {"MAdminM_chgPasswd", "修改员工密码", open<FrmChgUserPasswd>()},
            ui::separator(),
            {"MMAdminM_YuanGinfo", "员工信息", showTab(StaffTab)},
            {"MAdminM_delUser", "员工帐号管理", open<FrmUserAdmin>()},
        });
    addMenu("个人资料(&Z)",
        {
            {"MAdminZ_jiBen", "基本资料   ", open<FrmAdminMemo>()},
            {"MAdminZ_chgPasswd", "修改密码", open<FrmChgPasswd>()},
        });
    // The first three entries lead to one tab, which holds the policy editor along with the
    // members.
    addMenu("会员政策(&P)",
        {
            {"MAdminC_zc", "制定会员优惠政策   ", showTab(PolicyTab)},
            {"MAdminC_BiaoZhun", "制定会员等级标准", showTab(PolicyTab)},
            ui::separator(),
            {"MADHY_info", "会员信息", showTab(PolicyTab)},
            {"MADC_HY", "会员管理", open<FrmHYMemo>()},
        });
    // The basic statistics are the grid tab over listing::salesWithCost; the remaining entries
    // open windows.
    addMenu("统计分析(&T)",
        {
            {"MAdminT_month", "基本统计分析", showTab(StatisticsTab)},
            {"MAdminT_year", "详细统计分析   ", open<FrmTongJi>()},
            ui::separator(),
            {"MAdminT_KuCun", "库存统计", open<FrmKuCun>()},
            {"MAdminT_Sell", "售书统计", open<FrmSellBook>()},
            {"MAdminT_tuiHuo", "退货统计", open<FrmTHTJ>()},
        });
    addSearchMenu("MAdmin_find",
        {
            {"MAdminF_bianHao", ById},
            {"MAdminF_shuMing", ByTitle},
            {"MAdminF_fenLei", ByCategory},
            {"MAdminF_zuoZhe", ByAuthor},
            {"MAdminF_guanJianCi", ByKeyword},
        },
        "MAdminF_all");
    // Both shop entries show the same tab, so the text and the contact details are reached
    // together.
    addMenu("书店情况(&B)",
        {
            {"MAdminB_jianJie", "制定书店简介   ", showTab(ShopTab)},
            ui::separator(),
            {"MMadminB_lianXi", "制定书店联系方式   ", showTab(ShopTab)},
            ui::separator(),
            {"MB_JINshu", "进书记录", showTab(StockInsTab)},
            {"MB_shouShu", "售书记录", showTab(SalesTab)},
        });
    // Reading feedback happens in the tab, managing it in FrmInfo.
    addMenu("客户反馈(&I)",
        {
            {"MAdminI_jianYi", "读者意见或建议   ", showTab(FeedbackTab)},
            {"MAdminI_touSu", "读者投诉", showTab(FeedbackTab)},
            ui::separator(),
            {"MAdminI_guanLi", "反馈信息管理   ", open<FrmInfo>()},
        });
    addHelpMenu({"MAdminH_about", "MAdminH_hlp", "MAdminH_webHlp"});
}

} // namespace book
