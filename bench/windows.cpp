/*
 * Drives the real windows by finding their controls by name and triggering them, and times each
 * command up to its painted result. Each measurement builds its own Office, Desk or dialog before
 * the clock starts and hands the command to timed, which pumps events through paint and answers
 * modal windows from a timer. Steps that only prepare may go through timed too, with the result
 * dropped, so that their messages are answered and their painting is over before the measured
 * command.
 */
#include "bench/windows.h"

#include "book/data/accounts.h"
#include "book/sales/period_windows.h"
#include "book/sales/sale_posting.h"
#include "book/shell/main_window.h"
#include "pavrel/shell/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace bench {
namespace {

void paint()
{
    // One turn lays out, the next paints; a third takes what those posted.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

/// A modal window that the command opens is painted, and then closed outside the time.
double timed(const std::function<void()>& command)
{
    QElapsedTimer clock;
    // The first stop counts. A modal dialog sets the value from the timer, and the stop after the
    // command then finds it filled.
    std::optional<double> milliseconds;
    const auto stop = [&] {
        paint();
        if (!milliseconds)
            milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    QTimer whileModal;
    // A command that opens a modal window does not return until that window closes, so only a
    // timer, which also fires in the window's own event loop, can reach it.
    whileModal.callOnTimeout([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Questions are confirmed and messages of success acknowledged, both within the time.
            // Any other box means that the work failed, and its time would say nothing.
            if (box->icon() != QMessageBox::Question && !box->text().contains("成功"))
                qFatal("unexpected message: %s", qUtf8Printable(box->text()));
            paint();
            box->defaultButton()->click();
        } else if (modal) {
            stop();
            modal->close();
        }
    });
    whileModal.start(0);
    clock.start();
    command();
    stop();
    return milliseconds.value_or(0);
}

// Searches all descendants of the window, and both type and name have to match. A control that was
// renamed ends the run at once.
template <class Control>
Control& named(const QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("there is no %s", qUtf8Printable(name));
    return *control;
}

void choose(const QWidget& window, const QString& command)
{
    named<QAction>(window, command).trigger();
}

/// The manager's workspace, open and painted.
struct Office {
    explicit Office(const QString& folder)
        : shop(folder)
    {
        shop.UserShenFen = book::role::manager;
        frame.present();
        paint();
    }

    // Stands before frame, whose initializer uses it: members are made in the order of their
    // declaration and destroyed in reverse.
    book::Shop shop;
    book::FrmMain frame{shop};
};

struct Desk {
    explicit Desk(const QString& folder)
        : library(folder)
    {
        window.present();
        paint();
    }

    pavrel::Library library;
    pavrel::MDIMain window{library, {"admin", "admin", true, true}};
};

} // namespace

double timeAllSales(const QString& folder)
{
    Office office(folder);
    return timed([&] {
        choose(office.frame, "MB_shouShu");
        // The grid has to be laid out before its scroll bar has a range to go to the end of.
        paint();
        named<ui::Grid>(office.frame, "DataGrid8").scrollToBottom();
    });
}

double timeCatalogue(const QString& folder)
{
    Office office(folder);
    timed([&] { choose(office.frame, "BookShop"); });
    return timed([&] { choose(office.frame, "findall"); });
}

double timeSearch(const QString& folder)
{
    Office office(folder);
    timed([&] { choose(office.frame, "find"); });
    // Every hundredth summary has this word, which makes 1,000 hits among the 100,000 titles of
    // the full shop; in the small shop all 40 have it.
    named<ui::TextBox>(office.frame, "TxtKeyWords").setText("年表");
    named<ui::ListBox>(office.frame, "ComboLeiBie").setText("内容简介");
    return timed([&] { named<ui::Button>(office.frame, "CmdSearch").click(); });
}

double timeDialog(const QString& folder, const QString& command)
{
    Office office(folder);
    return timed([&] { choose(office.frame, command); });
}

double timePeriod(const QString& folder, const QStringList& period)
{
    book::Shop shop(folder);
    book::FrmTongJi analysis(shop);
    analysis.present();
    named<ui::TextBox>(analysis, "TxtYear").setText(period.value(0));
    // value() answers an empty string past the end of the list, so {"2020"} leaves the month and
    // the day empty and asks for the whole year.
    named<ui::TextBox>(analysis, "TxtMonth").setText(period.value(1));
    named<ui::TextBox>(analysis, "TxtDay").setText(period.value(2));
    paint();
    return timed([&] { named<ui::Button>(analysis, "CmdTJ").click(); });
}

double timeSale(const QString& folder)
{
    book::Shop shop(folder);
    // One copy at 20 with the discount 0.95 makes the 19 that is typed below as the amount
    // received.
    shop.chooseTitle({.id = "B000001", .price = "20"});
    shop.HYCard = "M00001";
    shop.HYDengJi = "★☆☆☆☆";
    book::FrmSell sale(shop);
    sale.present();
    shop.db.requireWhole(); // as a clerk's sale comes after the check of the whole file that the opening began
    for (const auto& [box, text] : {std::pair{"TxtShuLiang", "1"}, {"TxtZheKou", "0.95"}, {"TxtSJJinE", "19"}})
        named<ui::TextBox>(sale, box).setText(text);
    paint();
    return timed([&] { named<ui::Button>(sale, "CmdOK").click(); });
}

double timeLibraryBooks(const QString& folder)
{
    Desk desk(folder);
    return timed([&] { choose(desk.window, "booksearch"); });
}

double timePreview(const QString& folder)
{
    Desk desk(folder);
    timed([&] { choose(desk.window, "booksearch"); });
    return timed([&] { named<ui::Button>(desk.window, "Cmd_Book_print").click(); });
}

void visitEveryTab(const QString& folder)
{
    Office office(folder);
    auto& tabs = named<QTabWidget>(office.frame, "SSTabGuest");
    for (int tab = 0; tab < tabs.count(); ++tab) {
        timed([&] { tabs.setCurrentIndex(tab); });
        if (const auto* grid = tabs.currentWidget()->findChild<ui::Grid*>()) {
            QScrollBar& bar = *grid->verticalScrollBar();
            // The product is taken in 64 bits: a bar with a maximum of 30,000,000 would reach
            // 3,000,000,000 at 100 percent, too much for a 32-bit int. The maximum is read anew at
            // each step.
            for (int percent = 1; percent <= 100; ++percent)
                timed([&] { bar.setValue(static_cast<int>(qint64{bar.maximum()} * percent / 100)); });
        }
    }
}

} // namespace bench
