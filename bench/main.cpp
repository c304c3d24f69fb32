// Times the real windows on ten years of data. Each row is set against a floor from the same run: its bare SQL
// plus the same window's time on a database with one screenful of each kind of row.

#include "bench/bare_sql.h"
#include "bench/sample_data.h"
#include "bench/windows.h"
#include "book/data/postings.h"
#include "book/data/shop.h"
#include "pavrel/data/library.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

using Measure = std::function<double()>;

QString beside(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QString sample(const QString& name)
{
    return beside("data/" + name);
}

// Sorts its own copy. The 11 values of compare give the one at index 5, the true middle; an even
// count would give the upper of the two middle ones, and an empty vector has none to give.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two are measured by turns, so that a busy moment of the machine strikes both.
void compare(const char* name, double target, const Measure& ours, const Measure& floor)
{
    // Captures by copy, because the benchmark runs only after registerRows has returned. The name
    // stays a bare pointer, so it has to be a literal.
    const auto run = [=](benchmark::State& state) {
        std::vector<double> ourTimes;
        std::vector<double> floorTimes;
        while (state.KeepRunning()) {
            floorTimes.push_back(floor());
            ourTimes.push_back(ours());
        }
        // Table looks these three names up with at(), so a name changed here has to change there
        // too.
        state.counters = {{"ours", median(ourTimes)}, {"floor", median(floorTimes)}, {"target", target}};
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(11);
}

// The floor runs the same window on the folder with "-small" added, so makeSamples has to make
// such a twin for each folder used here: "data/shop" goes with "data/shop-small".
void compareWindow(const char* name, double target, const std::function<double(const QString&)>& window,
    const QStringList& sql, bool inLibrary = false)
{
    const QString full = sample(inLibrary ? "library" : "shop");
    const QString file = inLibrary ? pavrel::Library::databasePath(full) : book::Shop::databasePath(full);
    compare(
        name, target, [=] { return window(full); },
        [=] { return timeBareSql(file, sql) + window(full + "-small"); });
}

double timePosting(const QString& folder)
{
    book::Shop shop(folder);
    shop.db.connect();
    shop.db.requireWhole(); // the check of the whole file once it is first opened, which the first write waits for
    QElapsedTimer clock;
    clock.start();
    book::postSale(shop.db, {"B000001", "1", "M00001", "0.95", "19", "无"});
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Covers the time from launch to exit, which fits programs that end themselves at their first
// paint. One that cannot start, answers another exit code or outlasts the 30 seconds that
// waitForFinished allows by default stops the whole run.
double timeProcess(const QString& program)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(beside(program), {});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("%s failed", qUtf8Printable(program));
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void registerRows()
{
    const auto dialog = [](const char* command) {
        return [command](const QString& folder) { return timeDialog(folder, command); };
    };
    // Amounts are summed as whole ten-thousandths, rounded by the added 0.5. One copy sold for 19
    // with a cost of 12.5 adds 190000 to the takings and 190000 - 125000 = 65000 to the profit. A
    // title without a cost still counts in the first two sums, while its profit is NULL, which
    // sum() skips.
    const auto period = [](const char* name, const QStringList& typed, const QString& condition) {
        compareWindow(name, 1.3, [typed](const QString& folder) { return timePeriod(folder, typed); },
            {"SELECT sum(数量), sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER)), "
             "sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER) - CAST(进价 * 10000 + 0.5 AS INTEGER) * 数量) "
             "FROM 售书记录 LEFT JOIN 图书进价表 USING (图书编号) WHERE "
                + condition});
    };
    // Serves as a row of its own and as the inner query for all time. Its 金额 is in ten-thousandths
    // already, so the outer query scales only the cost.
    const QString sumsByTitle =
        "SELECT 图书编号, sum(数量) AS 数量, sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER)) AS 金额 FROM 售书记录 "
        "GROUP BY 图书编号 COLLATE BINARY";

    compareWindow(
        "all sales, and their last row", 1.3, timeAllSales, {"SELECT rowid FROM 售书记录 ORDER BY 1 DESC"});
    compareWindow("catalogue tab", 1.3, timeCatalogue, {"SELECT rowid FROM Book ORDER BY 图书编号"});
    compareWindow("member browser", 1.3, dialog("HuiYuan"), {"SELECT rowid FROM 会员表 ORDER BY 1"});
    compareWindow("library's book list", 1.3, timeLibraryBooks,
        {"SELECT rowid FROM 图书信息 ORDER BY 1", "SELECT DISTINCT BOOK_SORT FROM 图书信息"}, true);
    compareWindow("search by summary", 1.3, timeSearch, {"SELECT rowid FROM Book WHERE 内容简介 LIKE '%年表%'"});
    period("statistics of a day", {"2020", "6", "15"}, "日期 = '2020-6-15.'");
    // Dates are text without leading zeros and with a dot at the end, and '-' sorts just before
    // '.'. The range from '2020-6-' to '2020-6.' thus holds '2020-6-15.' but neither '2020-5-31.'
    // nor '2020-10-1.'.
    period("statistics of a month", {"2020", "6"}, "日期 >= '2020-6-' AND 日期 < '2020-6.'");
    period("statistics of a year", {"2020"}, "日期 >= '2020-' AND 日期 < '2020.'");
    compareWindow("statistics of all time", 1.5, dialog("MAdminT_year"),
        {"SELECT sum(数量), sum(金额), sum(金额 - CAST(进价 * 10000 + 0.5 AS INTEGER) * 数量) FROM (" + sumsByTitle
            + ") LEFT JOIN 图书进价表 USING (图书编号)"});
    compareWindow("sales by title", 1.3, dialog("MAdminT_Sell"), {sumsByTitle});
    compareWindow("a member's sale", 2, timeSale,
        {"PRAGMA synchronous = EXTRA", "BEGIN IMMEDIATE",
            "INSERT INTO 售书记录 VALUES ('B000001', 1, 'M00001', 0.95, 19, '2026-1-1.', '无', NULL)",
            "UPDATE Book SET 库存量 = 库存量 - 1 WHERE 图书编号 = 'B000001'",
            "SELECT sum(实收金额) FROM 售书记录 WHERE 会员卡号 = 'M00001'", "SELECT * FROM 会员政策",
            "UPDATE 会员表 SET 会员等级 = '★★★★★' WHERE 会员卡号 = 'M00001'", "COMMIT"});
    // The floor here is the same posting in a younger shop, so the ratio shows what 1,000,000
    // stored sales cost over 1,000.
    compare(
        "its posting, against 1,000 sales stored", 2, [] { return timePosting(sample("shop")); },
        [] { return timePosting(sample("shop-young")); });
    compare(
        "start to the sign-in, against bare Qt", 1.3, [] { return timeProcess("start_book"); },
        [] { return timeProcess("start_bare"); });
    // Ten times the books may take ten times as long: the target allows linear growth and no more.
    compare(
        "preview of 10,000 books, against 1,000", 10, [] { return timePreview(sample("library-10000")); },
        [] { return timePreview(sample("library-1000")); });
}

// Prints the medians from the counters and leaves out the library's own times, which cover both
// measures together.
class Table : public benchmark::BenchmarkReporter {
public:
    // The answer true lets the benchmarks run; false would skip them.
    bool ReportContext(const Context& /*context*/) override
    {
        std::printf("%-42s %9s %9s %7s %7s\n", "work", "ours, ms", "floor, ms", "ratio", "target");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const double ours = run.counters.at("ours");
            const double floor = run.counters.at("floor");
            const double target = run.counters.at("target");
            // The ratio is compared before it is rounded for print: 1.304 shows as 1.30 and is
            // still marked against a target of 1.3.
            std::printf("%-42s %9.1f %9.1f %7.2f %7.1f%s\n", run.run_name.function_name.c_str(), ours, floor,
                ours / floor, target, ours / floor > target ? "  missed" : "");
        }
    }
};

/// In a process of its own, since a peak never comes down again.
double peakMegabytesOfVisit(const QString& folder)
{
    QProcess visit;
    visit.start(QCoreApplication::applicationFilePath(), {"--visit", folder});
    // -1 lifts the default limit of 30 seconds.
    visit.waitForFinished(-1);
    // The kernel gives the peak in kB, so "VmHWM: 204800 kB" becomes 200. Without such a line the
    // capture is empty and the answer is 0.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(visit.readAllStandardOutput()).captured(1).toDouble()
        / 1024;
}

int visitAndReport(const QString& folder)
{
    visitEveryTab(folder);
    QFile status("/proc/self/status");
    return status.open(QIODevice::ReadOnly) && std::puts(status.readAll().constData()) >= 0 ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
}

// Sales that a run commits stay in the files, so the whole data folder goes first and each run
// starts from the same rows.
void makeSamples()
{
    QDir(sample({})).removeRecursively();
    makeShop(sample("shop"), {100'000, 50'000, 200'000, 1'000'000});
    makeShop(sample("shop-young"), {100'000, 50'000, 200'000, 1'000});
    makeShop(sample("shop-small"), {screenful, screenful, screenful, 2 * screenful});
    makeLibrary(sample("library"), 100'000, 50'000);
    makeLibrary(sample("library-10000"), 10'000, 1);
    makeLibrary(sample("library-1000"), 1'000, 1);
    makeLibrary(sample("library-small"), screenful, screenful);
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    using namespace bench;
    // Takes the library's own flags out of argv before the application reads the rest.
    benchmark::Initialize(&argc, argv);
    // The platform is chosen while the application is constructed, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // the offscreen platform's remarks on what it lacks
    const ui::Application application(argc, argv, "bench");
    // Comes after the application, since sample() needs its folder. The processes started later
    // inherit it.
    qputenv("XDG_DATA_HOME", sample("home").toLocal8Bit());
    // Has to come before makeSamples, or the visiting process would delete the samples that its
    // parent made.
    if (QCoreApplication::arguments().value(1) == "--visit")
        return visitAndReport(QCoreApplication::arguments().value(2));

    makeSamples();
    registerRows();
    Table table;
    benchmark::RunSpecifiedBenchmarks(&table);

    const double full = peakMegabytesOfVisit(sample("shop"));
    const double small = peakMegabytesOfVisit(sample("shop-small"));
    std::printf("\npeak memory of visiting every tab: %.0f MB, %.0f MB above a small shop (target: 60)\n", full,
        full - small);
    return EXIT_SUCCESS;
}
