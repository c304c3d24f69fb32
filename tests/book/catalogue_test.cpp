/*
 * Takes books into stock through a chain of dialogs, from supplier to title to quantity and
 * amount, and covers the registration and correction of suppliers, categories and titles on the
 * way. Each step hands its choice to the next, so the helpers below must be called in that order.
 * The boxes for suppliers, categories and titles accept typing as well as picking, and many tests
 * set the two against each other. Another program's changes and locks are played through sql(),
 * and stored rows are read back to see which record a write really reached.
 */
#include "book/data/accounts.h"
#include "book/data/categories.h"
#include "book/data/people.h"
#include "book/data/suppliers.h"
#include "book/data/titles.h"
#include "tests/support/fixtures.h"

namespace test {
namespace {

class CatalogueTest : public ShopTest {
protected:
    /// Opens the second step of a stock-in, for a supplier whose ID is typed.
    void chooseSupplier(const QString& id)
    {
        addCatalogue();
        signIn("keeper");
        user.choose("ruku");
        user.type(id);
        user.press("Alt+G");
    }

    // Types the ID straight into the title box; no category needs to be picked first.
    void chooseTitle(const QString& id)
    {
        user.fill("ComboPinZhong", id);
        user.press("Alt+G");
    }

    // Agrees to the question about posting and leaves the message that follows to the caller,
    // because it differs between success and failure.
    void postAndConfirm()
    {
        user.press("Alt+D");
        user.agrees("确定入帐吗?", "确认入帐");
    }
};

TEST_F(CatalogueTest, ANewKeeperTakesTheFirstBooksInByKeyboard)
{
    signIn("keeper");
    user.choose("ruku");
    user.sees("目前没有供应商，请先登记供应商情况！", "没有记录");
    EXPECT_FALSE(user.isEnabled("CmdSelect") || user.isEnabled("CmdUpdate"));
    user.press("Alt+N");
    user.type("S1\t北方书局\t北京\t010\t\t\t王");
    user.press("Alt+D");
    user.seesInfo("供应商情况登记成功！", "登记成功");
    user.press("Down");
    // The boxes left blank at registration were stored with defaults, 未知 for the fax and 无 for the
    // mail address.
    EXPECT_EQ(user.texts({"TxtDanWei", "TxtChuanZhen", "TxtMail"}), "北方书局|未知|无");
    user.press("Alt+G");

    user.press("Alt+L");
    // No parent is given, so the category becomes its own parent, as the row C1|文学|C1 at the end
    // shows. Top-level categories are stored in this way.
    user.type("C1\t文学");
    user.press("Alt+N");
    user.seesInfo("创建分类成功！", "创建分类");
    user.type("C2\t小说\t文学");
    user.press("Alt+R");
    user.seesInfo("创建分类成功！", "创建分类");

    // Takes the first top-level category, then the last entry of the second list. That list holds
    // 文学 itself and its child 小说, so End arrives at 小说.
    const auto pickCategory = [this] {
        user.press("Down");
        user.press("Tab");
        user.press("F4");
        user.press("End");
        user.type("\n\t");
    };
    user.press("Alt+N");
    pickCategory();
    user.type("B1\t红楼梦\t人文社\t曹雪芹\t\t19.9\t\t\t\t古典");
    user.press("Alt+R");
    user.seesInfo("图书资料登记成功！", "登记成功");
    pickCategory();
    user.press("Down");
    user.press("Alt+G");

    // The amount proposed is quantity times price times discount: 3 × 12.5 × 0.9 = 33.75.
    user.type("3\t12.5\t0.9\t");
    EXPECT_EQ(user.texts({"TxtGYS", "TxtBook", "TxtJinE"}), "北方书局|红楼梦|33.75");
    postAndConfirm();
    user.seesInfo("本次入帐操作成功!", "操作成功");
    EXPECT_EQ(user.column("DataGrid1", "库存量"), "3") << "the catalogue in sight shows the stock-in at once";

    user.choose("findall");
    EXPECT_EQ(user.column("DataGrid1", "库存量") + user.column("DataGrid1", "图书分类"), "3小说");
    user.choose("MCangGuanB_jinHuo");
    EXPECT_EQ(user.column("DataGrid6", "金额"), "33.75");
    // The stored purchase price is the 12.5 typed, without the discount.
    EXPECT_EQ(sql("SELECT 图书编号, 进价 FROM 图书进价表"), "B1|12.5");
    EXPECT_EQ(sql("SELECT * FROM 图书分类"), "C1|文学|C1;C2|小说|C1");
}

TEST_F(CatalogueTest, ASupplierIsCorrectedOnlyAfterAPickAndNeverRegisteredTwice)
{
    addCatalogue();
    signIn("keeper");
    user.choose("ruku");
    user.press("Alt+U");
    user.sees("请选择供应商！", "选择供应商");
    user.pick("ComboDanWei", "S1");
    // Blocks reading, so the pick of S2 cannot load its record. An update now would write the
    // texts of S1 into S2 and has to be refused.
    sql("BEGIN EXCLUSIVE");
    user.pick("ComboDanWei", "S2");
    sql("COMMIT");
    user.seesPart("数据库正被其他程序锁定", "数据库出错");
    user.press("Alt+U"); // the list shows S2, and the boxes S1
    user.sees("请选择供应商！", "选择供应商");

    user.pick("ComboDanWei", "S2");
    // The typed S9 does not redirect the update, which goes to the picked S2. It does count for
    // Alt+G, which then finds no such supplier.
    user.fill({{"ComboDanWei", "S9"}, {"TxtDanWei", "岭南书局"}, {"TxtWeb", ""}});
    user.press("Alt+U");
    user.agrees("你确定要修改当前记录吗？", "确认更新");
    user.seesInfo("供应商资料修改成功！", "供应商资料修改");
    EXPECT_EQ(sql("SELECT 供应商编号, 供应商, 网址 FROM 供应商"), "S1|北方书局|无;S2|岭南书局|无");
    user.press("Alt+G");
    user.sees("该供应商不存在，请先选择或登记！", "选择供应商");

    user.press("Alt+N");
    // "s1" clashes with S1, but the missing contact is told first. The defaults are filled only up
    // to that point, so the fax has one and the web box is still empty.
    user.type("s1\t名\t址\t话");
    user.press("Alt+S");
    user.sees("请输入联系人姓名！", "供应商登记");
    EXPECT_EQ(user.texts({"TxtChuanZhen", "TxtWeb"}), "未知|");
    user.type("人");
    user.press("Alt+S");
    user.sees("供应商编号不唯一，请另选一个！", "供应商登记");
    user.closeWindow();
    EXPECT_EQ(user.window(), "FrmMain");
}

TEST_F(CatalogueTest, ASupplierLookupThatFailedSaysOnlyThatItFailed)
{
    addCatalogue();
    signIn("keeper");
    user.choose("ruku");
    user.pick("ComboDanWei", "S1");
    // A lookup that could not read says nothing about whether the supplier exists, so the message
    // must speak of the lock, not of a missing supplier.
    sql("BEGIN EXCLUSIVE");
    user.press("Alt+G");
    user.seesPart("锁定", "供应商登记");
    sql("COMMIT");
    EXPECT_EQ(user.window(), "FrmGYS");
}

TEST_F(CatalogueTest, ACategoryNeedsANewNameANewIdAndATopLevelParent)
{
    chooseSupplier("S1");
    user.press("Alt+L");
    const QString before = everything();
    // Each row passes one more check than the row before: a new name, an existing parent, a parent
    // of the top level, and at last the ID. C1 is taken all along but is told only when the rest
    // is right. 小说 is itself a child and cannot be a parent.
    for (const auto& [id, name, parent, message, title] : std::vector<std::array<const char*, 5>>{
             {"C1", "文学", "无此类", "图书分类名称不唯一，请另选一个！", "创建分类"},
             {"C1", "诗", "无此类", "所选父类不存在！请重试！", "选择父类"},
             {"C1", "诗", "小说", "更新数据库失败!", "数据库出错"},
             {"c1", "诗", "", "图书分类编号不唯一，请另选一个！", "创建分类"},
         }) {
        user.fill({{"TxtBianHao", id}, {"TxtLeiBie", name}, {"ComboFuLei", parent}});
        user.press("Alt+N");
        user.sees(message, title);
    }
    EXPECT_EQ(everything(), before);
}

// Another copy of the program, or another program, stored these keys after the window had looked.
TEST_F(CatalogueTest, ANewKeyIsJudgedInsideItsWriteWithEveryLetterFolded)
{
    addCatalogue();
    // The stored keys use letters outside ASCII, which SQLite's own NOCASE does not fold. The last
    // one begins with U+212A, the Kelvin sign, whose lower case is an ordinary k, so it clashes
    // with "k9" below.
    ASSERT_EQ(asTheShell(filePath,
                  "INSERT INTO 图书分类 VALUES ('É1', 'économie', 'É1'); "
                  "INSERT INTO 供应商 (供应商编号) VALUES ('Ж1'); INSERT INTO Book (图书编号) VALUES ('Ё1'); "
                  "INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('\u212A9', '无帐号')"),
        "");
    const QString before = everything();
    // Reduces the outcome of a write to one text: the column whose key was taken, 帐号 for a taken
    // ID, the description of another database error, or "stored" if nothing was thrown. A wrong
    // outcome thus shows up readably in the comparison.
    const auto takenKey = [](const std::function<void()>& write) -> QString {
        try {
            write();
        } catch (const db::KeyTaken& taken) {
            return taken.column;
        } catch (const book::IdTaken&) {
            return "帐号";
        } catch (const db::Error& error) {
            return error.description();
        }
        return "stored";
    };
    db::Database& db = *file;
    // For categories, a new name with a taken ID tests the ID, and a new ID with a taken name
    // tests the name. Each kind of key is tried with a plain letter and one beyond ASCII.
    for (const auto& [write, column] : std::vector<std::pair<std::function<void()>, QString>>{
             {[&] {
                  book::addCategory(db, {"é1", "新类", "é1"});
              },
                 "图书分类号"},
             {[&] {
                  book::addCategory(db, {"c1", "新类", "c1"});
              },
                 "图书分类号"},
             {[&] {
                  book::addCategory(db, {"C9", "ÉCONOMIE", "C9"});
              },
                 "图书分类"},
             {[&] {
                  book::addCategory(db, {"C9", "小说", "C1"});
              },
                 "图书分类"},
             {[&] { book::addSupplier(db, {.id = "ж1"}); }, "供应商编号"},
             {[&] { book::addSupplier(db, {.id = "s2"}); }, "供应商编号"},
             {[&] { book::addTitle(db, {.id = "ё1", .price = "1"}); }, "图书编号"},
             {[&] { book::addTitle(db, {.id = "b2", .price = "1"}); }, "图书编号"},
             {[&] { book::createMember(db, "k9", {.name = "新", .address = "北街"}); }, "帐号"},
             {[&] { book::createStaff(db, "KEEPER", book::role::seller, {.name = "新", .address = "北街"}); },
                 "帐号"},
         })
        EXPECT_EQ(takenKey(write), column);
    EXPECT_EQ(everything(), before);
}

TEST_F(CatalogueTest, ATitleIsFiledUnderTheCategoryThatTheBoxNames)
{
    chooseSupplier("S1");
    user.press("Alt+N");
    user.pick("ComboFuLei", "文学");
    EXPECT_EQ(user.items("ComboZiLei"), "文学|小说");
    user.press("Alt+N");
    user.sees("请选择图书详细分类！", "图书登记");
    // Picks 文学 and then types 小说 over it. The title must go under C2, the category the box names
    // when saving, not under the one picked last.
    user.pick("ComboZiLei", "文学");
    user.fill({{"ComboZiLei", "小说"}, {"TxtBianHao", "b1"}, {"TxtBook", "名"}, {"TxtChuBanShe", "社"},
        {"TxtZuoZhe", "人"}, {"TxtDingJia", "1..5"}, {"TxtGuanJianCi", "词"}});
    user.press("Alt+N");
    user.sees("图书定价错误!", "图书登记");
    user.fill("TxtDingJia", "5");
    user.press("Alt+N");
    user.sees("图书编号不唯一，请另选一个！", "图书登记");
    // Replaces the refused ID; the focus is back in its box and the other texts are still there.
    user.type("B3");
    user.press("Alt+N");
    user.seesInfo("图书资料登记成功！", "登记成功");
    EXPECT_EQ(sql("SELECT 图书分类号, 版次, 丛书, 库存量 FROM Book WHERE 图书编号 = 'B3'"), "C2|未知|无|0");
    // The categories stay for the next title of the same kind, while the title's own boxes are
    // emptied.
    EXPECT_EQ(user.texts({"ComboFuLei", "ComboZiLei", "TxtBook"}), "文学|小说|");

    user.press("Alt+U");
    user.press("Esc");
    EXPECT_EQ(user.texts({"ComboFuLei", "ComboZiLei"}), "请选择图书类别|小说");
}

TEST_F(CatalogueTest, ACorrectionWritesOnlyTheTitleThatTheBoxNames)
{
    addCatalogue();
    signIn("keeper");
    user.choose("MCangGuanB_gengZheng");
    user.type("文学\t文学\tB9\t");
    user.sees("该图书编号不存在!", "资料更正");
    user.type("b1\t石头记");
    // The texts of B1 are still in the boxes, but the ID box no longer names a title, so there is
    // nothing they may be written to.
    user.fill("TxtBianHao", "");
    user.press("Alt+U");
    user.sees("数据丢失，清重试！", "资料更正");
    EXPECT_EQ(sql("SELECT 书名 FROM Book"), "红楼梦;呐喊");

    user.click("TxtBianHao");
    user.type("b1\t石头记");
    user.press("Alt+U");
    user.seesInfo("图书资料修改成功！", "修改成功");
    // B1 has the new name and the category the boxes name, C1. Price and stock are as before, and
    // B2 is untouched.
    EXPECT_EQ(
        sql("SELECT 图书编号, 图书分类号, 书名, 定价, 库存量 FROM Book"), "B1|C1|石头记|19.9|10;B2|C2|呐喊|25.5|0");
}

TEST_F(CatalogueTest, CorrectionsWriteNotOverWhatAnotherCopyChangedOrDeleted)
{
    addCatalogue();
    signIn("keeper");
    user.choose("MCangGuanB_gengZheng");
    user.type("文学\t文学\tb1\t石头记");
    sql("UPDATE Book SET 作者 = '曹霑' WHERE 图书编号 = 'B1'");
    user.press("Alt+U");
    user.sees("该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。",
        "数据库出错");
    EXPECT_EQ(user.texts({"TxtBook", "TxtZuoZhe"}), "红楼梦|曹霑");
    EXPECT_EQ(sql("SELECT 书名, 作者 FROM Book WHERE 图书编号 = 'B1'"), "红楼梦|曹霑");

    sql("DELETE FROM Book WHERE 图书编号 = 'B1'");
    // The dialog still shows B1, which no longer exists. The correction must neither create it
    // again nor touch B2.
    user.press("Alt+U");
    user.sees("数据丢失，清重试！", "资料更正");
    EXPECT_EQ(sql("SELECT 书名 FROM Book"), "呐喊");
    user.press("Esc");

    user.choose("ruku");
    user.pick("ComboDanWei", "S1");
    user.fill("TxtDanWei", "岭南书局");
    sql("UPDATE 供应商 SET 电话 = '999' WHERE 供应商编号 = 'S1'");
    user.press("Alt+U");
    user.agrees("你确定要修改当前记录吗？", "确认更新");
    user.sees("该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。",
        "数据库出错");
    EXPECT_EQ(user.texts({"TxtDanWei", "TxtDianHua"}), "北方书局|999");
    EXPECT_EQ(sql("SELECT 供应商, 电话 FROM 供应商 WHERE 供应商编号 = 'S1'"), "北方书局|999");
}

TEST_F(CatalogueTest, ACorrectionSurvivesTheWayThroughTheIdBox)
{
    addCatalogue();
    signIn("keeper");
    user.choose("MCangGuanB_gengZheng");
    user.fill({{"TxtBianHao", "b1"}, {"TxtDingJia", "30"}});
    user.press("Alt+U");
    user.sees("请选择图书分类！", "资料更正");
    // Choosing the categories leads the focus through the ID box. It still names the loaded title,
    // so leaving it must not load B1 again and put the old price over the typed 30.
    user.type("文学\t小说\t\t");
    user.press("Alt+U");
    user.seesInfo("图书资料修改成功！", "修改成功");
    user.type("B1\t"); // the emptied boxes hold no title, so the same one loads again
    EXPECT_EQ(user.texts({"TxtBook", "TxtDingJia"}), "红楼梦|30");

    user.pick("ComboFuLei", "文学");
    // Removes the categories while the lists still offer them, so the pick names one that can no
    // longer be found.
    sql("DELETE FROM 图书分类");
    user.pick("ComboZiLei", "文学");
    user.sees("检索数据库失败！", "数据库出错");
}

TEST_F(CatalogueTest, TheLastStepNamesWhatWasTypedAndProposesTheAmount)
{
    chooseSupplier("s2");
    user.pick("ComboFuLei", "文学");
    user.pick("ComboZiLei", "文学");
    // 文学 has no titles of its own; they are filed under its child, which the message suggests.
    user.sees("目前该类别没有图书资料，请先进行登记!或选择该类别的子类。", "选择子类");
    user.pick("ComboZiLei", "小说");
    user.pick("ComboPinZhong", "B1");
    // The typed B9 counts, not the B1 picked just before.
    chooseTitle("B9");
    user.sees("该图书编号不存在!", "选择品种");
    chooseTitle("b2");
    EXPECT_EQ(user.texts({"TxtGYS", "TxtBook"}), "南方书局|呐喊");

    // A discount above 1 is refused on leaving the box and again, with another wording, on
    // confirming.
    user.type("2\t10\t1.2\t");
    user.sees("图书折扣填写错误，请在 0 与 1 之间选择！", "填写错误");
    user.press("Alt+D");
    user.sees("进书折扣填写错误,请在  0 与 1  之间选择.", "新书入库");
    user.fill("TxtZheKou", "1");
    user.press("Alt+D");
    user.sees("请填写进书实际支付的金额.", "新书入库");
    // The amount was empty, so confirming stops once to propose 2 × 10 × 1 = 20 and posts nothing
    // yet.
    EXPECT_EQ(user.text("TxtJinE"), "20");
    user.type("19"); // replaces the proposal
    postAndConfirm();
    user.seesInfo("本次入帐操作成功!", "操作成功");
    EXPECT_EQ(sql("SELECT 供应商编号, 图书编号, 数量, 金额, 备注 FROM 进书记录 WHERE 流水号 = 2"), "S2|B2|2|19|无");
}

TEST_F(CatalogueTest, AProposedAmountFollowsItsThreeBoxesAndATypedOneStays)
{
    chooseSupplier("S1");
    chooseTitle("B1");
    user.type("3\t10\t1\t");
    // The rounds build on each other: 30 × 10 × 1 = 300, then 30 × 20 × 1 = 600, then 30 × 20 ×
    // 0.5 = 300. Once 290 has been typed, a quantity of 31 no longer alters it. Declining the
    // question keeps the dialog open for the next round.
    for (const auto& [box, text, amount] :
        std::vector<std::array<const char*, 3>>{{"TxtShuLiang", "30", "300"}, {"TxtDanJia", "20", "600"},
            {"TxtZheKou", ".5", "300"}, {"TxtJinE", "290", "290"}, {"TxtShuLiang", "31", "290"}}) {
        user.fill(box, text);
        user.press("Alt+D");
        user.declines("确定入帐吗?", "确认入帐");
        EXPECT_EQ(user.text("TxtJinE"), amount) << box;
    }
}

TEST_F(CatalogueTest, AFailedStockInKeepsTheDialogAndItsTexts)
{
    chooseSupplier("S1");
    chooseTitle("B1");
    user.type("3\t12.5\t1\t");
    // The stock-in fails at the purchase price. The record of the delivery must not stay behind,
    // so the count at the end is still the one row from the fixture.
    refuse("UPDATE ON 图书进价表");
    postAndConfirm();
    user.sees("更新数据库失败!无法完成入库操作!", "更新失败");
    // The title itself disappears now, which has a message of its own, different from that of the
    // failed write.
    sql("DELETE FROM Book");
    postAndConfirm();
    user.sees("图书资料丢失，请与程序员联系！", "新书入库");
    // Both failures leave the quantity and the proposed 3 × 12.5 × 1 = 37.5 in place for another
    // try.
    EXPECT_EQ(user.texts({"TxtShuLiang", "TxtJinE"}), "3|37.5");
    EXPECT_EQ(sql("SELECT count(*) FROM 进书记录"), "1");
}

} // namespace
} // namespace test
