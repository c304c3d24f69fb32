#include "tests/support/fixtures.h"

#include "book/shell/shell.h"
#include "pavrel/shell/shell.h"
#include "platform/ui/progress.h"
#include "setup/new_database.h"

#include <QApplication>
#include <QImage>
#include <QThread>
#include <sqlite3.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace test {
namespace {

// The shell keeps to the state it is given, so the state is declared first: it is built before the
// shell and destroyed after it.
template <class State, class Shell>
struct Program {
    explicit Program(const QString& folder)
        : state(folder)
        , shell(state)
    {
    }

    State state;
    Shell shell;
};

} // namespace

void limitFileSizes(unsigned long bytes)
{
    // By default this signal kills the process when a write passes the limit. Ignored, the write
    // fails with an error that the program can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays unlimited, so a later call can raise it
    // again.
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Goes to the file through a SQLite connection of its own, not through `file`. The answer is the
// first column of each row joined by semicolons, with NULL as an empty text, or SQLite's error
// message if a statement fails.
QString asTheShell(const QString& path, const QString& statements)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(path), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and it must be closed all the
    // same.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> shell(handle, sqlite3_close);
    QStringList rows;
    const auto collect = [](void* into, int, char** values, char**) {
        static_cast<QStringList*>(into)->append(QString::fromUtf8(values[0] ? values[0] : ""));
        return 0;
    };
    if (sqlite3_exec(handle, qUtf8Printable(statements), collect, &rows, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(handle));
    return rows.join(';');
}

void obeyPermissions(bool obey)
{
    // Linux keeps capabilities per thread, so they have to change on the GUI thread, where the
    // program does its work.
    callOnGui([obey] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
        ASSERT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
        // Root's capabilities bypass file permissions, so dropping the effective ones makes
        // permissions count. The permitted set is kept, which is what lets a later call with false
        // bring them back.
        rights[0].effective = obey ? 0 : rights[0].permitted;
        ASSERT_EQ(syscall(SYS_capset, &header, rights.data()), 0);
    });
}

ProgramTest::ProgramTest()
{
    // Long work runs at once on the calling thread, without a dialog. Its description is noted
    // only when the GUI thread asked for it, so work started from the test's own thread leaves no
    // notice.
    db::setLongWork([this](const QString& what, const std::function<void()>& work) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            notices.append(what);
        work();
    });
}

ProgramTest::~ProgramTest()
{
    // The function set in the constructor holds `this` and must not outlive the fixture.
    db::setLongWork(ui::runLongWork);
}

// Leaves the database as a crash in mid-write would: some pages already changed, and a journal too
// short to undo them all.
void ProgramTest::leaveHalfWritten(const QString& path, const QString& change)
{
    // Tells TearDown to skip its integrity check.
    damagedOnPurpose = true;
    // With room for only five pages, SQLite has to write changed pages to the file before the
    // commit, provided the change is large enough.
    file->runScript("PRAGMA cache_size = 5; BEGIN; " + change);
    // Both copies are taken while the transaction is open, since the rollback restores the file
    // and does away with the journal.
    ASSERT_TRUE(QFile::copy(path, path + ".half"));
    ASSERT_TRUE(QFile::copy(path + "-journal", path + ".half-journal"));
    file->run("ROLLBACK");
    ASSERT_TRUE(QFile::resize(path + ".half-journal", QFileInfo(path + ".half-journal").size() / 3));
    ASSERT_TRUE(QFile::rename(path + ".half-journal", path + "-journal"));
    // QFile::rename doesn't overwrite, so the old file has to go first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(path + ".half", path));
    // A program that does not read the journal first plays back what is left of it.
    asTheShell(path, "PRAGMA user_version");
    ASSERT_FALSE(QFile::exists(path + "-journal"));
}

// Two rows of two fields come back as "1|a;2|b", so a test can compare a whole result with one
// string.
QString ProgramTest::sql(const QString& query, const db::Values& parameters)
{
    QStringList rows;
    for (const db::Row& row : file->all(query, parameters)) {
        QStringList fields;
        for (int column = 0; column < row.size(); ++column)
            fields.append(row.text(column));
        rows.append(fields.join('|'));
    }
    return rows.join(';');
}

QString ProgramTest::everything()
{
    QString all;
    for (const QString& table : file->texts("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        all += table + ": " + sql("SELECT * FROM " + table) + '\n';
    return all;
}

void ProgramTest::refuse(const QString& write)
{
    // There is one refusal at a time: each call replaces the last, and an empty `write` just lifts
    // it. The text names the event and the table, as in "INSERT ON Book".
    file->runScript("DROP TRIGGER IF EXISTS refusal");
    if (!write.isEmpty())
        file->runScript("CREATE TRIGGER refusal BEFORE " + write + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

QString ProgramTest::installTool(const QString& name)
{
    QFile script(folder.filePath(name));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes the arguments it was called with to a file beside itself, whose path is
    // returned for the test to read.
    script.write("#!/bin/sh\necho \"$@\" > \"$0.arguments\"\n");
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder becomes the whole PATH, so a real tool of the same name can't be started by
    // mistake.
    qputenv("PATH", folder.path().toLocal8Bit());
    return script.fileName() + ".arguments";
}

void ProgramTest::removeAllTools()
{
    qputenv("PATH", "/nowhere");
}

void ProgramTest::TearDown()
{
    // Looked up before unwindGui. An open message counts as a failure only if the test has passed
    // so far, so it doesn't bury the first cause.
    const bool messageIsOpen =
        readOnGui([] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; });
    EXPECT_FALSE(messageIsOpen && !HasFailure()) << "unanswered: " << user.window().toStdString();
    unwindGui();
    // The program holds widgets, so it is destroyed on the GUI thread.
    actOnGui([this] { program.reset(); });
    file.reset(); // and with it what a test left uncommitted
    if (!damagedOnPurpose && QFile::exists(filePath)) {
        EXPECT_EQ(asTheShell(filePath, "PRAGMA integrity_check"), "ok");
    }
}

ShopTest::ShopTest()
{
    setup::createShop(folder.path(), "admin");
    filePath = book::Shop::databasePath(folder.path());
    file.emplace(filePath, book::databaseFormat);
    // The new accounts copy the administrator's stored password columns, so they all sign in with
    // "admin". column1 and column2 are SQLite's own names for the columns of VALUES.
    file->runScript(R"(
        INSERT INTO Admin SELECT column1, 用户密码, column2, 密码副本
        FROM Admin, (VALUES ('keeper', '仓库管理员'), ('seller', '售书员'), ('M1', '会员')) WHERE 用户ID = 'admin';
        INSERT INTO 员工表 VALUES
            ('keeper', '库管', '男', '仓库', '139', '无', '无', '无', '2020-01-02 03:04:05'),
            ('seller', '店员', '女', '柜台', '138', '无', '无', '无', '2020-01-02 03:04:05');
        INSERT INTO 会员表 VALUES ('M1', '★☆☆☆☆', '李四', '女', '东街', '学校', '无', '123', '无', '2021-02-03 04:05:06');
    )");
}

void ShopTest::addCatalogue()
{
    // The text of B1 holds a single quote, double quotes and a percent sign, so careless quoting
    // or pattern matching shows up. Only B1 has a purchase record.
    file->runScript(R"(
        INSERT INTO 供应商 VALUES
            ('S1', '北方书局', '北京', '无', '王', '010', '未知', '无', '无'),
            ('S2', '南方书局', '广州', '无', '陈', '020', '未知', '无', '无');
        INSERT INTO 图书分类 VALUES ('C1', '文学', 'C1'), ('C2', '小说', 'C1');
        INSERT INTO Book VALUES
            ('B1', 'C2', '红楼梦', '人文社', '曹雪芹', '1996', 19.9, '1', '978-1', '无', '古典', 'it''s "100%"', 10, NULL),
            ('B2', 'C2', '呐喊', '人文社', '鲁迅', '1973', 25.5, '2', '978-2', '无', '现代', '短篇', 0, NULL);
        INSERT INTO 进书记录 VALUES ('S1', 'B1', 10, 12, 1, 120, '2020-01-01 00:00:00', '无', NULL);
        INSERT INTO 图书进价表 VALUES ('B1', 12, '2020-01-01 00:00:00');
    )");
}

void ShopTest::start()
{
    actOnGui([this] { program = std::make_shared<Program<book::Shop, book::Shell>>(folder.path()); });
}

void ShopTest::signIn(const QString& id, const QString& password)
{
    // A program already running is kept, so a test can log off and sign in as someone else.
    if (!program)
        start();
    user.fill({{"TxtUserName", id}, {"TxtPasswd", password}});
    user.press("Alt+L");
}

void ShopTest::logOff()
{
    user.press("Ctrl+Q");
    user.agrees("你确定要注销吗？", "注销当前用户");
}

LibraryTest::LibraryTest()
{
    setup::createLibrary(folder.path(), "admin");
    filePath = pavrel::Library::databasePath(folder.path());
    file.emplace(filePath, pavrel::databaseFormat);
}

void LibraryTest::addStock()
{
    // Both readers share the photo through the numbered parameter ?1.
    file->run(R"(
        INSERT INTO 读者信息 VALUES
            ('1', '张三', '男', '110101199001011234', '1390', '北京市东城区', ?1, '2020-01-02'),
            ('2', '李四', '女', '11010119900101123X', '1380', '上海市', ?1, '2020-01-03'))",
        {makePhoto("reader.jpg")});
    // Books 1 and 2 differ in price, date and NULL against an empty text, but share title and
    // author; the title of book 3 has 13 characters.
    file->runScript(R"(
        INSERT INTO 图书信息 VALUES
            ('1', '红楼梦', '小说', '1996-01-01', 10, '曹雪芹', '人文社', NULL, '2020-01-01'),
            ('2', '红楼梦', '小说', '1996-01-01', 10.5, '曹雪芹', '人文社', '', '2020-01-02'),
            ('3', '一部书名长过十个字的小说史', '小说史', '2001-05-05', 199, '鲁迅', '古籍社', '', '2020-01-03'),
            ('4', '几何', '数学', '2010-10-10', 25, '欧氏', '科学社', '', '2020-01-04'),
            ('5', '代数', '数学', '2011-11-11', 30, '韦达', '科学社', '', '2020-01-05');
    )");
}

QString LibraryTest::makePhoto(const QString& name)
{
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    EXPECT_TRUE(image.save(folder.filePath(name)));
    return folder.filePath(name);
}

void LibraryTest::choosePhoto(const QString& picture, const QString& path)
{
    user.click(picture);
    // fileNameEdit is the name box of Qt's own file dialog, filled directly rather than typed.
    actOnGui([path] { User::find("fileNameEdit").setProperty("text", path); });
    user.press("Return");
}

void LibraryTest::start()
{
    actOnGui([this] {
        const auto started = std::make_shared<Program<pavrel::Library, pavrel::Shell>>(folder.path());
        // When Main answers false the program is destroyed here, still on the GUI thread, and
        // `program` stays empty.
        if (started->shell.Main())
            program = started;
    });
}

void LibraryTest::signIn(const QString& id, const QString& password)
{
    if (!program) {
        start();
        // The start-up window has to be clicked away before the sign-in fields can be filled. A
        // test that calls start itself must do this too.
        user.click("frmstartup");
    }
    user.fill({{"txt_ManagerID", id}, {"txt_ManagerPass", password}});
    user.press("Return");
}

} // namespace test
