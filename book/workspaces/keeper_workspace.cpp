/*
 * Assembles the stock keeper's window. The common tabs come first and four grid tabs follow, each
 * fed by one listing. The tool bar and menus then refer to these tabs by number, or open separate
 * windows for work such as stock-in and returns. The tab numbers and the order of the add calls
 * form one contract.
 */
#include "book/accounts/feedback_browsers.h"
#include "book/accounts/password_dialogs.h"
#include "book/accounts/people_browsers.h"
#include "book/accounts/profile_dialogs.h"
#include "book/catalogue/stock_in_supplier.h"
#include "book/catalogue/title_editors.h"
#include "book/data/listings.h"
#include "book/sales/grid_windows.h"
#include "book/sales/return_steps.h"
#include "book/workspaces/roles.h"

namespace book {

FrmCangGuanMain::FrmCangGuanMain(Shop& shop)
    : Workspace(shop, Role::Keeper, "FrmCangGuanMain", "仓库管理员工作环境")
{
    // Numbers the tabs that follow the shop tab, in the order of the addGridTab calls below:
    // StaffTab is ShopTab + 1, StockInsTab + 2, SuppliersTab + 3 and ReturnsTab + 4. A tab
    // inserted in only one of the two places would send the later commands to the wrong grid.
    enum { StaffTab = ShopTab + 1, StockInsTab, SuppliersTab, ReturnsTab };
    addCatalogueTabs();
    addMembersTab();
    addFeedbackTab();
    addShopTab("书店简介");
    addGridTab("员工信息", listing::staff, "员工信息");
    addGridTab("进书记录", listing::stockIns, "进书记录");
    addGridTab("供应商", listing::suppliers, "供应商信息");
    addGridTab("退货记录", listing::returns, "退货记录");

    setToolBar("logoff",
        {
            {"进书", "ruku", "入库登记", "stock-in", open<FrmGYS>()},
            {"资料", "ziliao", "个人资料", "profile", open<FrmAdminMemo>()},
            {"浏览", "findall", "浏览书目", "books", showTab(BrowseTab)},
            {"检索", "find", "检索书目", "search", showTab(SearchTab)},
            {"反馈", "fankui", "信息反馈", "feedback", showTab(FeedbackTab)},
            {"员工", "YGXX", "员工信息", "badge", showTab(StaffTab)},
            {"书店", "BookShop", "书店简介", "shop", showTab(ShopTab)},
            {"联系", "lianxi", "供应商情况", "truck", showTab(SuppliersTab)},
            {"会员", "HuiYuan", "会员管理", "people", open<FrmHYMemo>()},
            {"政策", "ZhengCe", "会员政策", "star", showTab(PolicyTab)},
        });

    addSystemMenu({"MCangGuanS_notepad", "MCangGuanS_jsq", "MCangGuanS_logoff", "MCangGuanS_exit"});
    // The stock-in and return records are tabs of this window; the other entries open windows of
    // their own.
    addMenu("书库管理(&B)",
        {
            {"MCangGuanB_dengJi", "入库登记", open<FrmGYS>()},
            {"MCangGuanB_gengZheng", "图书资料更正   ", open<FrmBookMemo>()},
            ui::separator(),
            {"MCGB_KuCun", "库存统计", open<FrmKuCun>()},
            {"MCangGuanB_jinHuo", "进货记录", showTab(StockInsTab)},
            ui::separator(),
            {"MCangGuanB_tuiHuo", "办理退货", open<FrmTuiHuo>()},
            {"MCGT_tuiHuo", "退货统计", open<FrmTHTJ>()},
            {"MCangGuanB_tuiHuoJiLu", "退货记录", showTab(ReturnsTab)},
        });
    addSearchMenu("MCangGuan_find",
        {
            {"MCGF_bianHao", ById},
            {"MCGF_shuMing", ByTitle},
            {"MCGF_fenLei", ByCategory},
            {"MCGF_zuoZhe", ByAuthor},
            {"MCGF_guanJianCi", ByKeyword},
        },
        "MCGF_all");
    addMenu("个人资料(&Z)",
        {
            {"MCGZ_jiBenZL", "基本资料   ", open<FrmAdminMemo>()},
            {"MCGZ_chgPasswd", "修改密码", open<FrmChgPasswd>()},
        });
    addMenu("信息反馈(&I)",
        {
            {"MCGI_jianYi", "意见或建议   ", showTab(FeedbackTab)},
            {"MCGI_touSu", "读者投诉", showTab(FeedbackTab)},
            ui::separator(),
            {"MCGI_GanLi", "反馈信息管理   ", open<FrmInfo>()},
        });
    // PolicyTab stands for the tab made by addMembersTab, so the member information entry shows
    // that tab, while member management opens FrmHYMemo.
    addMenu("书店情况(&M)",
        {
            {"MCGBS_JJ", "书店简介", showTab(ShopTab)},
            ui::separator(),
            {"MCGBS_YGXX", "员工信息   ", showTab(StaffTab)},
            {"MCGB_HY", "会员信息", showTab(PolicyTab)},
            ui::separator(),
            {"MCGS_HYGL", "会员管理", open<FrmHYMemo>()},
        });
    addHelpMenu({"MCGH_about", "MCGH_hlp", "MCGH_webHlp"});
}

} // namespace book
