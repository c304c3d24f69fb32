/*
 * Keeps the application's event loop on the main thread and runs the tests on a second one, which
 * hands work over as queued calls on one shared event filter. That filter counts the events of the
 * program, so that a test can tell when it has come to rest. An exception thrown in a blocking
 * call reaches the test that made it.
 */
#include "tests/support/gui_thread.h"

#include "platform/ui/application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace test {
namespace {

std::atomic_bool hasEnded;

/// Counts what the program does, leaving out our own calls and whatever a clock causes.
class ActivityCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != this && event->type() != QEvent::Timer)
            ++count;
        return false;
    }

    std::atomic_int count;
};
ActivityCounter* activity = nullptr;

// The program counts as idle after four round trips in a row without a new event; a single event
// sets the tally back to 0.
void waitUntilIdle()
{
    constexpr int quietTurns = 4;
    for (int quiet = 0; quiet < quietTurns;) {
        const int before = activity->count;
        callOnGui([] {});
        quiet = activity->count == before ? quiet + 1 : 0;
    }
}

} // namespace

void callOnGui(const std::function<void()>& work)
{
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    // Blocks until the loop has run the task, so a call from the program's own thread would
    // deadlock.
    QMetaObject::invokeMethod(activity, std::ref(task), Qt::BlockingQueuedConnection);
    done.get();
}

void actOnGui(std::function<void()> action)
{
    QMetaObject::invokeMethod(activity, std::move(action), Qt::QueuedConnection);
    waitUntilIdle();
}

bool programHasEnded()
{
    return hasEnded;
}

void unwindGui()
{
    actOnGui([] { QCoreApplication::exit(); });
    // main() sets the flag when exec() returns, so it is cleared only after the wait.
    hasEnded = false;
}

} // namespace test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    ui::Application application(argc, argv, "Pavrel");
    test::ActivityCounter counter;
    test::activity = &counter;
    application.installEventFilter(&counter);

    std::optional<int> result;
    const std::jthread tests([&] {
        const int outcome = RUN_ALL_TESTS();
        test::callOnGui([&] {
            result = outcome;
            QCoreApplication::exit();
        });
    });
    // The loop is entered again after each exit, or nothing would serve the tests' next call.
    while (!result) {
        QApplication::exec();
        test::hasEnded = true;
    }
    return *result;
}
