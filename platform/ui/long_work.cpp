/*
 * Holds the caller in a local event loop until a worker thread finishes, then rethrows what the
 * work threw.
 */
#include "platform/ui/long_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

namespace ui {

void runLongWork(const QString& what, const std::function<void()>& work)
{
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread's function would end the program. Read only after
            // wait(), this needs no lock.
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);

    QProgressDialog notice(what, QString(), 0, 0);
    notice.setWindowTitle(QCoreApplication::applicationName());
    notice.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    notice.setCancelButton(nullptr);
    notice.setMinimumDuration(500);
    notice.setValue(0); // from now on it shows by itself once that has passed

    worker->start();
    // Work that finishes earlier is not missed: quit() is queued across threads until this loop
    // runs.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace ui
