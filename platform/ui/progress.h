#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

enum class Outcome { Done, Failed, Cancelled };

/// Takes the steps in turn, from 1 to the count, and stops at the first that answers false. Where they prove to
/// take a while, Qt's progress dialog shows how far they have come, with a button that cancels them, and the
/// windows answer between steps. The label holds %1 for the step and %2 for the count.
Outcome takeSteps(QWidget& parent, const QString& title, const QString& label, int count,
    const std::function<bool(int step)>& step);

/// Runs work that cannot be cut into steps on a thread of its own, and says meanwhile, in a window that takes no
/// input, what is being done, where it takes a while. The windows keep painting; what the user types meanwhile
/// reaches them afterwards, in order. An exception from `work` comes out here.
void runLongWork(const QString& what, const std::function<void()>& work);

} // namespace ui
