#include "book/accounts/creation_dialogs.h"
#include "book/accounts/feedback_browsers.h"
#include "book/accounts/password_dialogs.h"
#include "book/accounts/people_browsers.h"
#include "book/accounts/profile_dialogs.h"
#include "book/data/listings.h"
#include "book/sales/grid_windows.h"
#include "book/sales/period_windows.h"
#include "book/sales/sale_steps.h"
#include "book/workspaces/roles.h"

namespace book {

FrmBookSellerMain::FrmBookSellerMain(Shop& shop)
    : Workspace(shop, Role::Seller, "FrmBookSellerMain", "书店售书员工作环境")
{
    enum { StaffTab = ShopTab + 1, SalesTab };
    addCatalogueTabs();
    addMembersTab();
    addFeedbackTab();
    addShopTab("书店简介");
    addGridTab("员工信息", listing::staff, "员工信息");
    addGridTab("售书记录", listing::sales, "售书记录");

    setToolBar("logoff",
        {
            {"售书", "sellbook", "销售图书", "cart", open<FrmBookSell>()},
            {"会员", "HuiYuan", "会员管理", "people", open<FrmHYMemo>()},
            {"创建", "regme", "创建会员帐号", "person-add", open<FrmRegMe>()},
            {"浏览", "findall", "浏览书目", "books", showTab(BrowseTab)},
            {"检索", "find", "检索书目", "search", showTab(SearchTab)},
            {"资料", "ziliao", "个人资料", "profile", open<FrmAdminMemo>()},
            {"反馈", "fankui", "信息反馈", "feedback", showTab(FeedbackTab)},
            {"信息", "info", "反馈信息管理", "messages", open<FrmInfo>()},
            {"政策", "ZHengCe", "会员政策", "star", showTab(PolicyTab)},
            {"书店", "BookShop", "书店简介", "shop", showTab(ShopTab)},
            {"员工", "YGXX", "员工信息", "badge", showTab(StaffTab)},
        });

    addSystemMenu({"MBookSellerS_notepad", "MBookSellerS_jsq", "MBookSellerS_logOff", "MBookSellerS_exit"});
    addMenu("销售管理(&E)",
        {
            {"MBSM_sell", "图书销售   ", open<FrmBookSell>(), Qt::CTRL | Qt::Key_M},
            {"MBSM_tongJi", "售书记录", showTab(SalesTab)},
            ui::separator(),
            {"MBSL_TJ", "本日售书统计   ", open<FrmToday>()},
            {"MBSE_tongJi", "基本售书统计   ", open<FrmSellBook>()},
        });
    addMenu("会员管理(&M)",
        {
            {"MBSM_nreUser", "创建会员帐号   ", open<FrmRegMe>()},
            {"MBSM_modify", "修改会员资料", open<FrmChgHYMemo>()},
            {"MBSM_chgPasswd", "更改会员密码", open<FrmChgHYPasswd>()},
            ui::separator(),
            {"MBSHM_GL", "会员管理", open<FrmHYMemo>()},
        });
    addSearchMenu("MBS_find",
        {
            {"MBSF_BianHao", ById},
            {"MBSF_shuMing", ByTitle},
            {"MBSF_fenLei", ByCategory},
            {"MBSF_zuoZhe", ByAuthor},
            {"MBSF_guanJianCi", ByKeyword},
        },
        "MBSF_all");
    addMenu("个人资料(&Z)",
        {
            {"MBSZ_ziLiao", "基本资料   ", open<FrmAdminMemo>()},
            {"MBSZ_chgPasswd", "修改密码", open<FrmChgPasswd>()},
        });
    addMenu("会员制度(&P)",
        {
            {"MBSD_zhengCe", "优惠政策   ", showTab(PolicyTab)},
            {"MBSD_reg", "会员信息   ", showTab(PolicyTab)},
        });
    addMenu("信息反馈(&I)",
        {
            {"MBSI_jianYi", "意见或建议   ", showTab(FeedbackTab)},
            {"MBSI_touSu", "读者投诉", showTab(FeedbackTab)},
            ui::separator(),
            {"MBookSeller_GL", "反馈信息管理   ", open<FrmInfo>()},
        });
    addMenu("书店情况(&B)",
        {
            {"MBSB_shopJianJie", "书店简介   ", showTab(ShopTab)},
            {"MBSB_LianXi", "联系方式", showTab(ShopTab)},
            ui::separator(),
            {"MBSMB_YGXX", "员工信息", showTab(StaffTab)},
        });
    addHelpMenu({"MBSH_about", "MBSH_help", "MBSH_webHlp"});
}

} // namespace book
