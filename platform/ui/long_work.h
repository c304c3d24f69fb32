#pragma once

#include <QString>

#include <functional>

namespace ui {

/// Runs `work` on a thread of its own and says meanwhile, in a window that takes no input, what is being done,
/// where it takes longer than a moment. The windows keep painting; what the user types reaches them afterwards, in
/// order. An exception from `work` comes out here.
void runLongWork(const QString& what, const std::function<void()>& work);

} // namespace ui
