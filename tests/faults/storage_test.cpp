/*
 * Makes a database file fail in several ways while a sale or a loan is being confirmed, and checks
 * that the program says why, stores nothing and succeeds once the cause is gone. Each fault is a
 * pair of functions, one to cause it and one to mend it. The same list drives one test for each
 * program, so a new entry is tried on both. The tests at the end cover a missing or locked file at
 * the opening of a window.
 */
#include "tests/support/fixtures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace test {
namespace {

/// Something that goes wrong with a database file, until it is mended.
struct Fault {
    const char* name;
    const char* description;
    std::function<void(db::Database& other, const QString& path)> cause;
    std::function<void(db::Database& other, const QString& path)> mend;
};

// GoogleTest finds this function by its name and uses it to show the parameter. Without it, a
// failure would print the raw bytes of the structure.
void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

// Rename doesn't overwrite, so the damaged file or copy is removed before the kept one returns. If
// the fault was a missing file, the removal does nothing.
void bringBack(db::Database& /*other*/, const QString& path)
{
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(path + ".kept", path));
}

const std::vector<Fault> faults{
    {"FullDisk", "磁盘", [](auto&, auto&) { limitFileSizes(6'000); },
        [](auto&, auto&) { limitFileSizes(RLIM_INFINITY); }},
    {"Locked", "锁定", [](db::Database& other, auto&) { other.run("BEGIN EXCLUSIVE"); },
        [](db::Database& other, auto&) { other.run("COMMIT"); }},
    {"Missing", "找不到数据库文件", [](auto&, const QString& path) { QFile::rename(path, path + ".kept"); },
        bringBack},
    {"ReadOnly", "不可写入",
        [](auto&, const QString& path) { // as when a backup is copied back from a disc
            QFile::rename(path, path + ".kept");
            QFile::copy(path + ".kept", path);
            QFile::setPermissions(path, QFile::ReadOwner);
            obeyPermissions(true);
        },
        [](auto&, const QString& path) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            obeyPermissions(false);
        }},
    {"WriteVersion", "更新版本的程序建立", // which SQLite takes for a newer format, and only reads
        [](auto&, const QString& path) {
            QFile::rename(path, path + ".kept");
            QFile::copy(path + ".kept", path);
            QFile header(path);
            header.open(QIODevice::ReadWrite);
            // Byte 18 of the header is the write version, for which SQLite itself uses 1 and 2. A
            // 3 therefore allows reading but no writing.
            header.seek(18);
            header.putChar(3);
        },
        bringBack},
    {"Truncated", "已损坏",
        [](auto&, const QString& path) {
            QFile::copy(path, path + ".kept");
            QFile::resize(path, 8'192);
        },
        bringBack},
};

template <class Program>
class StorageTest : public Program, public testing::WithParamInterface<Fault> {
};
using ShopStorageTest = StorageTest<ShopTest>;
using LibraryStorageTest = StorageTest<LibraryTest>;

TEST_P(ShopStorageTest, ASaleFailsWithAMessageAndSucceedsAfterwards)
{
    addCatalogue();
    const QString path = book::Shop::databasePath(folder.path());
    const QString before = everything();
    signIn("seller");
    user.press("Ctrl+M");
    for (const char* typed : {"B1", "M1", "2\t1"}) {
        user.type(typed);
        user.press("Alt+D");
    }
    // The fault comes after the form is filled and before the confirmation, so it strikes the
    // posting and not the earlier look-ups.
    GetParam().cause(*file, path);
    user.agrees("确定入帐吗?", "确认入帐");
    user.seesPart(GetParam().description, "操作数据库出错 交易失败");
    GetParam().mend(*file, path);
    EXPECT_EQ(everything(), before);

    // Nothing is typed again, so this also shows that the form kept its entries. The single sales
    // record counted below proves that the failed attempt left none behind.
    user.press("Alt+D");
    user.agrees("确定入帐吗?", "确认入帐");
    user.seesInfo("恭喜您,交易成功!", "交易成功");
    EXPECT_EQ(sql("SELECT 库存量, count(*) FROM 售书记录 JOIN Book USING (图书编号)"), "8|1");
}

TEST_P(LibraryStorageTest, ALoanFailsWithAMessageAndSucceedsAfterwards)
{
    addStock();
    const QString path = pavrel::Library::databasePath(folder.path());
    const QString before = everything();
    signIn();
    user.choose("bookborrow");
    user.type("1\n4");
    GetParam().cause(*file, path);
    user.click("Cmdjieyue");
    user.seesPart(GetParam().description, "Pavrel", Icon::Critical);
    GetParam().mend(*file, path);
    EXPECT_EQ(everything(), before);

    user.click("Cmdjieyue");
    user.seesPlain("OK");
    EXPECT_EQ(sql("SELECT USER_ID, BOOK_ID FROM 借阅信息"), "1|4");
}

INSTANTIATE_TEST_SUITE_P(Faults, ShopStorageTest, testing::ValuesIn(faults));
INSTANTIATE_TEST_SUITE_P(Faults, LibraryStorageTest, testing::ValuesIn(faults));

using LostShopTest = ShopTest;

TEST_F(LostShopTest, SomeDialogsStayOpenAndOthersEndTheProgram)
{
    signIn("seller");
    QFile::remove(book::Shop::databasePath(folder.path()));
    user.choose("regme");
    user.seesPart("找不到数据库文件", "打开数据库出错");
    EXPECT_EQ(user.window(), "FrmRegMe");
    user.press("Esc");
    user.press("Ctrl+M");
    EXPECT_FALSE(programHasEnded());
    user.sees("连接数据库失败!", "打开数据库出错");
    EXPECT_TRUE(programHasEnded());
}

TEST_F(LostShopTest, ALockAtOpeningIsToldAndEndsNothing)
{
    signIn("admin");
    for (const char* command : {"HuiYuan", "MAdminI_guanLi", "zhanghao"}) {
        // The test's connection holds the lock while the window opens and releases it once the
        // message is answered, so the next round starts unlocked.
        sql("BEGIN EXCLUSIVE");
        user.choose(command);
        user.seesPart("锁定", "打开数据库出错");
        sql("COMMIT");
        EXPECT_FALSE(programHasEnded()) << command;
        EXPECT_EQ(user.window(), "FrmMain") << command;
    }
    user.choose("zhanghao");
    EXPECT_EQ(user.window(), "FrmUserAdmin");
}

} // namespace
} // namespace test
