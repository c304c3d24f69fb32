#include "tests/support/fixtures.h"

namespace test {
namespace {

using testing::HasSubstr;

/// Writes `to` over the last `from` on the first page of `tree`, a table or an index, as a disk does that damages
/// a page without a word.
void changeOnPage(
    db::Database& file, const QString& path, const QString& tree, const QByteArray& from, const QByteArray& to)
{
    const qint64 page = file.text("SELECT rootpage FROM sqlite_schema WHERE name = ?", {tree})->toLongLong();
    const qint64 pageSize = file.text("PRAGMA page_size")->toLongLong();
    QFile content(path);
    ASSERT_TRUE(content.open(QIODevice::ReadWrite));
    ASSERT_TRUE(content.seek((page - 1) * pageSize));
    QByteArray bytes = content.read(pageSize);
    const qsizetype at = bytes.lastIndexOf(from);
    ASSERT_GE(at, 0) << "not on the page of " << tree.toStdString();
    bytes.replace(at, to.size(), to);
    ASSERT_TRUE(content.seek((page - 1) * pageSize));
    ASSERT_EQ(content.write(bytes), pageSize);
}

/// Points the first free block of a page before its cells, which SQLite finds only when it writes the page.
void breakFreeSpace(const QString& path, qint64 page)
{
    QFile content(path);
    ASSERT_TRUE(content.open(QIODevice::ReadWrite));
    ASSERT_TRUE(content.seek((page - 1) * 4096 + 1));
    ASSERT_EQ(content.write(QByteArray("\0\1", 2)), 2);
}

/// Marks the file as of a later format, which SQLite only reads.
void setWriteVersion(const QString& path, char version)
{
    QFile content(path);
    ASSERT_TRUE(content.open(QIODevice::ReadWrite));
    ASSERT_TRUE(content.seek(18));
    ASSERT_TRUE(content.putChar(version));
}

struct ShopDamage {
    const char* name;
    std::function<void(db::Database& file, const QString& path)> cause;
};

void PrintTo(const ShopDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

class ShopDamageTest : public ShopTest, public testing::WithParamInterface<ShopDamage> {};

// Neither lets the clerk's sign-in see anything amiss.
const std::vector<ShopDamage> shopDamages{
    {"AnIndexThatLostARow",
        [](db::Database& file, const QString& path) {
            changeOnPage(file, path, "sqlite_autoindex_Admin_1", "M1", "M3");
        }},
    {"FreeSpaceCorruption", [](db::Database&, const QString& path) { breakFreeSpace(path, 2); }},
};

TEST_P(ShopDamageTest, ANewMemberIsRefusedWithTheDamageAndNothingIsWritten)
{
    damagedOnPurpose = true;
    GetParam().cause(*file, filePath);
    EXPECT_NE(asTheShell(filePath, "PRAGMA integrity_check"), "ok");
    const QString before = everything();
    signIn("seller");
    EXPECT_EQ(user.window(), "FrmMain");
    user.choose("regme");
    user.fill({{"TxtCard", "M2"}, {"TxtUName", "王五"}, {"TxtUDanWei", "工厂"}, {"TxtUDiZhi", "西街"}});
    user.press("Alt+D");
    user.seesPart("注册失败，操作数据库发生错误！\n数据库文件已损坏。", "注册失败");
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Damages, ShopDamageTest, testing::ValuesIn(shopDamages));

using LibraryDamageTest = LibraryTest;

TEST_F(LibraryDamageTest, AnIndexThatLostARowIsToldBeforeASecondLoanOfTheBookLands)
{
    addStock();
    file->run("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02')");
    damagedOnPurpose = true;
    changeOnPage(*file, filePath, "sqlite_autoindex_借阅信息_1", "1", "3");
    ASSERT_THAT(asTheShell(filePath, "PRAGMA integrity_check").toStdString(), HasSubstr("missing from index"));
    signIn();
    user.choose("bookborrow");
    user.type("2\n1");
    user.click("Cmdjieyue");
    user.seesPart("数据库文件已损坏。", "Pavrel", Icon::Critical);
    EXPECT_EQ(sql("SELECT USER_ID, BOOK_ID FROM 借阅信息 NOT INDEXED"), "1|1");
}

class ShopProgram : public ShopTest {
protected:
    static constexpr const char* keyIndex = "sqlite_autoindex_Admin_1";
    void isRefusedAtSignIn(const QString& part)
    {
        signIn("admin");
        user.seesPart(part, "登陆错误");
    }
    void isRefusedAtStart(const QString& part) { isRefusedAtSignIn(part); }
};

class LibraryProgram : public LibraryTest {
protected:
    static constexpr const char* keyIndex = "sqlite_autoindex_管理员_1";
    void isRefusedAtSignIn(const QString& part)
    {
        signIn();
        user.seesPart(part, "Pavrel", Icon::Critical);
    }
    void isRefusedAtStart(const QString& part)
    {
        start();
        user.seesPart(part, "Pavrel", Icon::Critical);
    }
};

template <class Program>
class DamageTest : public Program {
};

using Programs = testing::Types<ShopProgram, LibraryProgram>;
TYPED_TEST_SUITE(DamageTest, Programs);

TYPED_TEST(DamageTest, ASignInThatADamagedIndexRefusesTellsTheDamage)
{
    this->damagedOnPurpose = true;
    changeOnPage(*this->file, this->filePath, TypeParam::keyIndex, "admin", "cdmin"); // one bit of the key
    this->isRefusedAtSignIn("数据库文件已损坏。");
}

TYPED_TEST(DamageTest, AFileOfALaterWriteVersionIsToldAsMadeByANewerProgram)
{
    setWriteVersion(this->filePath, 3);
    this->isRefusedAtStart("该数据库文件由更新版本的程序建立，本程序不能使用它。请使用新版本的程序。");
    setWriteVersion(this->filePath, 1);
}

} // namespace
} // namespace test
