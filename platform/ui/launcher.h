#pragma once

#include <QString>

// Each starts one of the desktop's own programs, never through a shell, and answers whether it started.
namespace ui {

bool startEditor();
bool startCalculator();
bool startBrowser(const QString& pagePath);

} // namespace ui
