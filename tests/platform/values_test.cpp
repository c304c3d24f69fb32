/*
 * Pins down the edge cases of the functions that turn typed text into values and back: numbers,
 * dates, ids, counts, money, totals, password hashes and sealed texts. Most tests run a table of
 * texts through one function and stream the text into the failure message, so a new case is
 * usually one more entry. The seal test also works on key files in a temporary folder, and there
 * the order of the steps matters.
 */
#include "platform/db/dates.h"
#include "platform/db/numbers.h"
#include "platform/db/passwords.h"
#include "platform/ui/ids.h"
#include "tests/support/fixtures.h"

namespace test {
namespace {

TEST(Numbers, OnlyWhatTheNumberKeysWriteIsANumber)
{
    for (const auto& [text, value] : {std::pair{"007", 7.0}, {".9", 0.9}, {"5.", 5.0}, {" 12 ", 12.0}})
        EXPECT_EQ(db::parseNumber(text), value) << text;
    for (const char* text : {"", ".", "1..5", "1,000", "inf", "nan", "0x10", "1e3", "1E3", "5e-1", "-5", "+5", "-0",
             "1 5", "１２", "3元"})
        EXPECT_FALSE(db::parseNumber(text)) << text;
}

TEST(Ids, ANewIdHoldsOnlyWhatKeysType)
{
    for (const char* id : {"1001", "张三", "m-1_x y", "☆", "𠀀"})
        EXPECT_TRUE(ui::couldBeTyped(id)) << id;
    // The zero character is joined on as a QChar because a plain literal would end the string
    // there. The emoji is refused although "𠀀" above, also a surrogate pair, is accepted, so the
    // pair alone doesn't decide.
    for (const QString& id : {QString("10") + QChar(0) + "02", QString("10\x7f"), QString("1001\uFFFD"),
             QString("👨\u200D👩"), QString("😀"), QString("a\uFE0F"), QString("a\u200B"), QString("\uE000")})
        EXPECT_FALSE(ui::couldBeTyped(id)) << id.toStdString();
}

TEST(Numbers, ProductsShowNoBinaryNoise)
{
    EXPECT_EQ(db::productText({"1", "19.9", "0.95"}), "18.905");
    // In plain doubles 3 * 0.1 prints as 0.30000000000000004.
    EXPECT_EQ(db::productText({"3", "0.1"}), "0.3");
    EXPECT_EQ(db::productText({"2", "10"}), "20");
    // One factor that is no number leaves the whole product without a text.
    EXPECT_FALSE(db::productText({"2", "未知"}));
}

TEST(Numbers, CountsAndMoneyRefuseWhatTheyCannotHold)
{
    EXPECT_EQ(db::toShortCount("32767"), 32767);
    // Money keeps four decimals, and the fifth rounds up here.
    EXPECT_EQ(db::toMoney("1.00005"), 1.0001);
    for (const char* text : {"32768", "-1", "1.5", ""})
        EXPECT_THROW(db::toShortCount(text), db::Error) << text;
    // The first is refused though it would round to zero, and the second would round up to
    // 1000000000.
    for (const char* text : {"-0.00001", "999999999.99995", "1e308"})
        EXPECT_THROW(db::toMoney(text), db::Error) << text;
}

TEST(Numbers, TotalsAreExactAndRoundHalfToEven)
{
    // The first number counts ten-thousandths, so 995'000 is 99.5. Halves go to the even
    // neighbour: 99.5 and 100.5 both give 100, -1.5 gives -2, and a single ten-thousandth above
    // the half, 100.5001, gives 101.
    const std::vector<std::tuple<qint64, const char*, qint64>> cases{{0, "0", 0}, {995'000, "99.5", 100},
        {1'005'000, "100.5", 100}, {1'005'001, "100.5001", 101}, {1'000'000, "100", 100}, {-15'000, "-1.5", -2},
        {-50, "-0.005", 0}, {504'815'303'180, "50481530.318", 50'481'530}};
    for (const auto& [tenThousandths, text, rounded] : cases) {
        EXPECT_EQ(db::Total{tenThousandths}.text(), text);
        EXPECT_EQ(db::Total{tenThousandths}.rounded(), rounded) << text;
    }
}

TEST(Dates, TypedDatesMustExist)
{
    EXPECT_EQ(db::parseDate("2006/9/5"), QDate(2006, 9, 5));
    EXPECT_EQ(db::parseDate("2006-09-05"), QDate(2006, 9, 5));
    for (const char* text : {"", "2006-02-30", "昨天", "06-9-5"})
        EXPECT_FALSE(db::parseDate(text)) << text;
}

TEST(Passwords, AreSaltedAndIgnoreLetterCase)
{
    const QString hash = db::hashPassword("Sécret");
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    // The same password hashes differently each time, so hashes can't be compared with each other;
    // passwordMatches has to do it.
    EXPECT_NE(hash, db::hashPassword("Sécret"));
    EXPECT_TRUE(db::passwordMatches(hash, "SÉCRET"));
    EXPECT_FALSE(db::passwordMatches(hash, "Sécret "));
    // A missing hash matches nothing, not even an empty password.
    EXPECT_FALSE(db::passwordMatches(QString(), ""));
    EXPECT_FALSE(db::passwordMatches(std::nullopt, ""));
}

TEST(Passwords, ASealOpensOnlyWithItsOwnKeyWhichIsNeverReplaced)
{
    const QTemporaryDir folder;
    const db::Seal seal(folder.filePath("keys/one"));
    const QString sealed = seal.close("密码 One");
    // Sealing again must keep the key, or the text sealed before would no longer open below.
    seal.close("another");
    EXPECT_EQ(seal.open(sealed), "密码 One");
    EXPECT_FALSE(QFile::permissions(folder.filePath("keys/one")) & (QFile::ReadGroup | QFile::ReadOther));

    const db::Seal other(folder.filePath("keys/two"));
    other.close("x");
    EXPECT_FALSE(other.open(sealed));

    // With its key file cut short, the seal answers with an empty text and leaves the file as it
    // is. Writing a new key would put an end to any hope of opening what the old one sealed.
    QFile::resize(folder.filePath("keys/one"), 5);
    EXPECT_EQ(seal.close("x"), "");
    EXPECT_EQ(QFileInfo(folder.filePath("keys/one")).size(), 5);
}

} // namespace
} // namespace test
