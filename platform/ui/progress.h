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

} // namespace ui
