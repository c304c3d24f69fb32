/*
 * Runs the separate `POSTER` program against the databases and checks that what it reported as
 * done agrees with what is stored. The first test kills it at random moments, over and over on the
 * same files; the second lets two of them compete for the same stock. `startPoster` returns once
 * the program has printed something, and its output is counted only after it has ended.
 */
#include "setup/new_database.h"
#include "tests/support/fixtures.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace test {
namespace {

class CrashTest : public ShopTest {
protected:
    CrashTest() { addCatalogue(); }

    void startPoster(QProcess& poster, const QString& mode)
    {
        poster.start(POSTER, {mode, folder.path()});
        ASSERT_TRUE(poster.waitForReadyRead());
    }

    qint64 count(const QString& table) { return sql("SELECT count(*) FROM " + table).toLongLong(); }
};

TEST_F(CrashTest, AKillAtAnyMomentLosesNothingThatWasReportedDone)
{
    setup::createLibrary(folder.path(), "admin");
    db::Database library(pavrel::Library::databasePath(folder.path()), pavrel::databaseFormat);
    // A returned loan leaves no row in 借阅信息, so counting that table could not show what was done.
    // The triggers log each loan and return of book 1 in the same transaction, and a write that is
    // undone takes its log row with it.
    library.runScript(R"(
        INSERT INTO 读者信息 (USER_ID) VALUES ('1');
        INSERT INTO 图书信息 (BOOK_ID) VALUES ('1'), ('2'), ('3');
        CREATE TABLE history (posting TEXT);
        CREATE TRIGGER lent AFTER INSERT ON 借阅信息 WHEN new.BOOK_ID = '1' BEGIN INSERT INTO history VALUES ('l'); END;
        CREATE TRIGGER back AFTER DELETE ON 借阅信息 WHEN old.BOOK_ID = '1' BEGIN INSERT INTO history VALUES ('b'); END;
    )");
    const auto stored = [&] {
        const auto inLibrary = [&](const char* posting) {
            return db::existing(library.first("SELECT count(*) FROM history WHERE posting = ?", {posting}))
                .integer(0);
        };
        return std::map<char, qint64>{{'i', count("进书记录")}, {'s', count("售书记录")}, {'r', count("退货记录")},
            {'l', inLibrary("l")}, {'b', inLibrary("b")}};
    };

    const QString journal = book::Shop::databasePath(folder.path()) + "-journal";
    int killsInsideAWrite = 0;
    for (int round = 0; round < 200; ++round) {
        const auto before = stored();
        QProcess poster;
        startPoster(poster, "mixed");
        QThread::usleep(QRandomGenerator::global()->bounded(40'000));
        poster.kill();
        poster.waitForFinished();
        ASSERT_EQ(poster.readAllStandardError(), "");
        // SQLite removes its journal when a write ends, so one left by the kill means that a write
        // was under way. If no round hit one, the test would prove nothing, hence the check after
        // the loop.
        killsInsideAWrite += QFile::exists(journal);

        // The first to come is a sign-in, which only reads and must still undo the broken write.
        ASSERT_EQ(file->readOnly().text("PRAGMA integrity_check"), "ok");
        ASSERT_EQ(library.text("PRAGMA integrity_check"), "ok");
        const QByteArray reported = poster.readAll();
        qint64 unreported = 0;
        for (const auto& [posting, now] : stored()) {
            // With 10 sales before, 14 now and 3 reported, the surplus is 1: stored, but killed
            // before the report. A negative surplus means a reported posting is gone. Over all
            // kinds at most one may be unreported.
            const qint64 surplus = now - before.at(posting) - reported.count(posting);
            ASSERT_GE(surplus, 0) << "lost a posting of kind " << posting;
            unreported += surplus;
        }
        ASSERT_LE(unreported, 1);
        ASSERT_EQ(sql("SELECT 库存量 FROM Book WHERE 图书编号 = 'B1'"),
            sql("SELECT (SELECT total(数量) FROM 进书记录) - (SELECT total(数量) FROM 售书记录) "
                "- (SELECT total(退货数量) FROM 退货记录)"));
        // Loans land in threes, so a remainder would mean that part of a write survived.
        ASSERT_EQ(library.text("SELECT count(*) % 3 FROM 借阅信息"), "0");
    }
    EXPECT_GT(killsInsideAWrite, 0);
    signIn("admin");
    EXPECT_EQ(user.window(), "FrmMain");
}

TEST_F(CrashTest, TwoProgramsNeverSellOneCopyTwice)
{
    sql("UPDATE Book SET 库存量 = 60 WHERE 图书编号 = 'B1'");
    std::array<QProcess, 2> tills;
    for (QProcess& till : tills)
        startPoster(till, "sell");
    // Both programs are up before either gets its newline, so that their sales overlap. How the 60
    // copies are shared between them is left open; only the sum is fixed.
    for (QProcess& till : tills) {
        till.write("\n");
        till.waitForBytesWritten();
    }
    qint64 reported = 0;
    for (QProcess& till : tills) {
        ASSERT_TRUE(till.waitForFinished());
        reported += till.readAll().count('s');
    }
    EXPECT_EQ(reported, 60);
    EXPECT_EQ(count("售书记录"), 60);
    EXPECT_EQ(sql("SELECT 库存量 FROM Book WHERE 图书编号 = 'B1'"), "0");
}

} // namespace
} // namespace test
