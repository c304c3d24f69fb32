#pragma once

#include <functional>
#include <optional>

// A test runs on a thread of its own beside the program's, as a user sits beside it. So it can go on step by
// step while the program waits in a modal dialog or a message box.
namespace test {

/// Runs something that returns without waiting for the user, and waits for it.
void callOnGui(const std::function<void()>& work);

template <class Read>
auto readOnGui(Read read)
{
    std::optional<decltype(read())> result;
    callOnGui([&] { result = read(); });
    return std::move(result).value();
}

/// Starts something that may open a modal window, and waits until the program has nothing left to do.
void actOnGui(std::function<void()> action);

/// Whether the program has asked to end since the last unwindGui().
bool programHasEnded();
/// Leaves every modal loop, so that the windows can be destroyed.
void unwindGui();

} // namespace test
