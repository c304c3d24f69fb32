#pragma once

#include <QString>

#include <functional>

namespace db {

/// Makes a file that only its owner can read, all at once and never over an existing one. `fill` writes it
/// under a temporary name. Throws Error if that fails; returns false if the file was there first.
bool createPrivateFile(const QString& path, const std::function<void(const QString& draft)>& fill);

} // namespace db
