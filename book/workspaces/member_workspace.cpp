/*
 * Assembles the member's window. One tab combines the policy, shown through a PolicyView, with the
 * member's own purchases; the rest are the common tabs. The tool bar and menus come after the tabs
 * and refer to them by constant, or open windows for the profile, the password and the feedback
 * details.
 */
#include "book/accounts/feedback_browsers.h"
#include "book/accounts/password_dialogs.h"
#include "book/accounts/profile_dialogs.h"
#include "book/data/listings.h"
#include "book/workspaces/policy_page.h"
#include "book/workspaces/roles.h"

namespace book {

FrmMemberMain::FrmMemberMain(Shop& shop)
    : Workspace(shop, Role::Member, "FrmMemberMain", "会员环境 书店全体员工热烈欢迎您的加入！")
{
    auto policy = std::make_unique<PolicyView>(*this, shop, "Frame1", "优惠政策");

    addCatalogueTabs();
    // The page takes over the policy frame, so `policy` is empty afterwards. shop.UserID is read
    // here, which means that the member must be signed in before this window is constructed. The
    // page has to be the tab that PolicyTab stands for, since both the purchase and the policy
    // commands show it.
    addTab("会员政策",
        new PolicyPage(*this, shop, std::move(policy), "购书记录", listing::purchasesOf(shop.UserID)),
        "会员政策及购书记录");
    addFeedbackTab();
    addShopTab("本店简介");

    setToolBar("logoff",
        {
            {"资料", "ziliao", "个人资料", "profile", open<FrmUserMemo>()},
            {"记录", "histry", "购书记录", "receipt", showTab(PolicyTab)},
            {"浏览", "findall", "浏览书目", "books", showTab(BrowseTab)},
            {"检索", "find", "检索书目", "search", showTab(SearchTab)},
            {"反馈", "fankui", "信息反馈", "feedback", showTab(FeedbackTab)},
            {"信息", "info", "查看反馈信息", "messages", open<FrmUserInfo>()},
            {"政策", "ZhengCe", "会员政策", "star", showTab(PolicyTab)},
            {"书店", "BookShop", "书店简介", "shop", showTab(ShopTab)},
        });

    addSystemMenu({"MMemberS_notepad", "MMemberS_jsq", "MMemberS_Logoff", "MMemberS_exit"});
    addMenu("会员资料(&M)",
        {
            {"MMemberM_ziLiao", "个人资料   ", open<FrmUserMemo>()},
            {"MMemberM_passwd", "修改密码", open<FrmChgPasswd>()},
            ui::separator(),
            {"MMemberM_jiLu", "购书记录", showTab(PolicyTab)},
        });
    // Author stands before category here, unlike in the other workspaces. Each entry carries its
    // own search key, so its position does not decide what it searches.
    addSearchMenu("MMember_find",
        {
            {"MMemberF_bianHao", ById},
            {"MMemberF_shuMing", ByTitle},
            {"MMemberF_zuoZhe", ByAuthor},
            {"MMemberF_FenLei", ByCategory},
            {"MMemberF_guanJianC", ByKeyword},
        },
        "MMemberF_all");
    addMenu("会员制度(&Z)", {{"MMemberZ_zhengCe", "优惠政策   ", showTab(PolicyTab)}});
    addMenu("书店简介(&B)",
        {
            {"MMemberB_jianJie", "书店简介   ", showTab(ShopTab)},
            {"MMemberB_lianXi", "联系方式", showTab(ShopTab)},
        });
    addMenu("信息反馈(&I)",
        {
            {"MMemberI_jianYi", "意见或建议   ", showTab(FeedbackTab)},
            {"MMemberI_touSu", "读者投诉", showTab(FeedbackTab)},
            ui::separator(),
            {"MMI_XX", "查看详细信息   ", open<FrmUserInfo>()},
        });
    addHelpMenu({"MMemberH_about", "MMemberH_help", "MMemberH_webHelp"});
}

} // namespace book
