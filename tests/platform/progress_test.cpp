/*
 * Runs jobs behind the progress dialog and checks what the windows do meanwhile: whether the
 * dialog appears, what it says, how soon posted calls are answered and what stops the job. Three
 * tests go through takeSteps, which opens a window, runs the steps inside one actOnGui call and
 * returns a Steps record for the test to judge. The last test hands a blocking job to
 * ui::runLongWork instead and drives the window from the test's thread while the job is held open.
 */
#include "platform/ui/progress.h"
#include "tests/support/user.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace test {
namespace {

using Act = std::function<bool(int step, QProgressDialog& dialog)>;

/// What the steps met.
struct Steps {
    ui::Outcome outcome{};
    // The number of the latest step begun, so it equals the count only when the work ran to its
    // end.
    int steps = 0;
    // Stays 0 when the dialog never came, which is how a test tells that nothing was shown.
    int firstShown = 0;  ///< the first step at which the dialog was in front
    QStringList labels;  ///< the dialog's title and label at each step while it was in front
    int longestWait = 0; ///< the most steps that a call posted by a step waited for the windows to answer
    QString front;       ///< the window in front once the steps are over
};

/// Steps of 5 ms in a window of its own. Where the dialog is in front, `act` acts on it, and what it answers goes
/// on.
Steps takeSteps(int count, const Act& act = {})
{
    Steps run;
    actOnGui([&] {
        auto* owner = new QWidget;
        owner->setObjectName("owner");
        // The window has no parent, so closing it at the end of takeSteps is what deletes it.
        owner->setAttribute(Qt::WA_DeleteOnClose);
        owner->show();
        int answered = 0;
        run.outcome = ui::takeSteps(*owner, "打印", "正在打印第 %1 页，共 %2 页", count, [&](int step) {
            run.steps = step;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            // Until the dialog is up a step only sleeps and lets the work go on; neither the
            // records below nor `act` are touched.
            if (!dialog || !dialog->isVisible())
                return true;
            run.firstShown = run.firstShown ? run.firstShown : step;
            run.labels.append(dialog->windowTitle() + ": " + dialog->findChild<QLabel*>()->text());
            // Steps before the dialog came don't count as waiting. With the dialog first seen at
            // step 12 and nothing answered, step 12 gives 12 - 12 = 0; at step 15 with 13 answered
            // the wait is 2.
            run.longestWait = std::max(run.longestWait, step - std::max(answered, run.firstShown));
            // Queued although it is posted from the window's own thread: a direct call would run
            // at once and measure nothing, while this one runs only when events are handled.
            QMetaObject::invokeMethod(
                owner, [&answered, step] { answered = step; }, Qt::QueuedConnection);
            return act ? act(step, *dialog) : true;
        });
    });
    // Read before the windows are closed, so it shows where the focus went when the dialog left.
    run.front = User().window();
    actOnGui([] { QApplication::closeAllWindows(); });
    return run;
}

TEST(Progress, WorkOfAMomentIsDoneWithoutADialog)
{
    const Steps run = takeSteps(3);
    EXPECT_EQ(run.outcome, ui::Outcome::Done);
    EXPECT_EQ(run.steps, 3);
    EXPECT_EQ(run.firstShown, 0);
    EXPECT_EQ(run.front, "owner");
}

TEST(Progress, LongWorkShowsItsProgressAndTheWindowsAnswerBetweenSteps)
{
    const Steps run = takeSteps(200);
    EXPECT_EQ(run.outcome, ui::Outcome::Done);
    EXPECT_EQ(run.steps, 200);
    // The limits are in steps: the dialog must not be there at the very first one, yet must come
    // before the fiftieth.
    EXPECT_THAT(run.firstShown, testing::AllOf(testing::Gt(1), testing::Lt(50)));
    EXPECT_EQ(run.labels.value(0), QString("打印: 正在打印第 %1 页，共 200 页").arg(run.firstShown));
    // The number is read back from the last label seen. Without a match toInt gives 0, so a
    // missing label fails the check below too.
    const int lastShown =
        QRegularExpression("第 (\\d+) 页").match(run.labels.value(run.labels.size() - 1)).captured(1).toInt();
    EXPECT_GT(lastShown, 190) << "the label follows the steps";
    EXPECT_LT(run.longestWait, 10) << "the windows answer between steps, at least every 50 ms";
    EXPECT_EQ(run.front, "owner") << "the keyboard comes back to the window below";
}

TEST(Progress, StopAtTheStepThatFailsOrWasCancelledByAnyRoute)
{
    // The three ways to cancel answer true, so only the dialog itself can have stopped the work;
    // the last route leaves the dialog alone and answers false.
    const std::vector<std::tuple<const char*, ui::Outcome, Act>> routes{
        {"the button", ui::Outcome::Cancelled,
            [](int, QProgressDialog& dialog) {
                dialog.findChild<QPushButton*>()->click();
                return true;
            }},
        {"Esc from the keyboard", ui::Outcome::Cancelled,
            [](int, QProgressDialog& dialog) {
                // Sent to the native window rather than to a widget, so Qt picks the receiver as
                // it does for a real key, and the release follows the press.
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    qt_handleKeyEvent(dialog.windowHandle(), type, Qt::Key_Escape, Qt::NoModifier, "\x1b");
                return true;
            }},
        {"its close box", ui::Outcome::Cancelled,
            [](int, QProgressDialog& dialog) {
                dialog.close();
                return true;
            }},
        {"a step that fails", ui::Outcome::Failed, [](int, QProgressDialog&) { return false; }},
    };
    for (const auto& [route, outcome, act] : routes) {
        // Each step but 60 answers true without calling the route. The dialog must be in front by
        // then, or the route is never tried and the run goes on to 200.
        const Steps run =
            takeSteps(200, [&](int step, QProgressDialog& dialog) { return step != 60 || act(step, dialog); });
        EXPECT_EQ(run.outcome, outcome) << route;
        EXPECT_EQ(run.steps, 60) << route;
        EXPECT_EQ(run.front, "owner") << route;
    }
}

TEST(Progress, WhileWorkRunsOnItsOwnThreadClicksDoNothingAndKeysWaitForIt)
{
    // Written by the test's thread and read inside the work, hence atomic. `finished` is set and
    // read on the GUI thread only, through readOnGui, and needs no such care.
    std::atomic_bool working = true;
    bool finished = false;
    int clicks = 0;
    actOnGui([&] {
        auto* owner = new QWidget;
        owner->setObjectName("owner");
        owner->setAttribute(Qt::WA_DeleteOnClose);
        auto* box = new QLineEdit;
        box->setObjectName("box");
        auto* button = new QPushButton("按钮");
        button->setObjectName("button");
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        auto* layout = new QVBoxLayout(owner);
        layout->addWidget(box);
        layout->addWidget(button);
        owner->show();
        box->setFocus();
        // Queued so that actOnGui can return first. Run directly, the work would wait for
        // `working` to fall while the test, which clears it further down, waited for actOnGui.
        QMetaObject::invokeMethod(
            owner,
            [&] {
                ui::runLongWork("正在整理", [&working] {
                    while (working)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                });
                finished = true;
            },
            Qt::QueuedConnection);
    });
    User user;
    user.click("button");
    user.type("A1");
    EXPECT_EQ(user.text("box"), "") << "typed while the work runs";
    working = false;
    // The held keys can reach the box only after the work is over, so the final checks wait until
    // runLongWork has returned.
    while (!readOnGui([&] { return finished; }))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The click made during the work is dropped for good, while the keys typed after it arrive
    // late but complete.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(user.text("box"), "A1");
    actOnGui([] { QApplication::closeAllWindows(); });
}

} // namespace
} // namespace test
