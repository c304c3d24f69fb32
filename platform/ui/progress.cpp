#include "platform/ui/progress.h"

#include "platform/ui/handover.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

namespace ui {
namespace {

/// Qt's progress dialog, which shows itself where the work proves long. It comes and goes as our dialogs do: the
/// keys typed meanwhile reach it, and after it the window below has the keyboard.
class ProgressDialog : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;

    void setVisible(bool visible) override
    {
        if (visible == isVisible())
            return QProgressDialog::setVisible(visible);
        handover().begin();
        QProgressDialog::setVisible(visible);
        if (visible)
            handover().passTo(*this);
        else
            handover().passBack(parentWidget());
    }
};

// In milliseconds. Qt's own four seconds would leave a window that does not answer for as long.
constexpr int longWork = 500;
constexpr int answerEvery = 20;

} // namespace

Outcome takeSteps(
    QWidget& parent, const QString& title, const QString& label, int count, const std::function<bool(int)>& step)
{
    // Sized for the longest label at once, so that it does not grow as the steps go on.
    ProgressDialog dialog(label.arg(count).arg(count), "取消", 0, count, &parent);
    dialog.setObjectName("progress");
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(longWork);
    QElapsedTimer sinceAnswered;
    for (int done = 0; done < count; ++done) {
        // As often as a screen shows a change, and not at every step: a turn of the windows takes as long as one.
        if (done == 0 || sinceAnswered.hasExpired(answerEvery)) {
            sinceAnswered.start();
            dialog.setLabelText(label.arg(done + 1).arg(count));
            dialog.setValue(done); // which shows the dialog when it is due, and once shown lets the windows answer
        }
        if (dialog.wasCanceled())
            return Outcome::Cancelled;
        if (!step(done + 1)) {
            dialog.reset();
            return Outcome::Failed;
        }
    }
    dialog.setValue(count);
    return Outcome::Done;
}

void runLongWork(const QString& what, const std::function<void()>& work)
{
    // Only the windows' own thread can say what it does.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return work();
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);

    // Over the window that the user looks at, which the window manager would otherwise keep in front of it.
    QProgressDialog notice(what, QString(), 0, 0, QApplication::activeWindow());
    notice.setWindowTitle(QCoreApplication::applicationName());
    notice.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    notice.setCancelButton(nullptr);
    notice.setMinimumDuration(longWork);
    notice.setValue(0); // from now on it shows by itself once that has passed

    // Not by excluding user input from the loop: the keys would then wait inside Qt, which reads them with the
    // modifiers of a later moment, and clicks would act on the windows afterwards.
    handover().holdThrough([&] {
        worker->start();
        waiting.exec();
    });
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace ui
