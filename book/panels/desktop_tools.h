#pragma once

#include "book/data/shop.h"

class QWidget;

// The desktop's own programs, as the frame and the workspaces offer them.
namespace book {

enum class HelpPage { Manager, Everyday };

void openNotepad(QWidget& parent);
void openCalculator(QWidget& parent);
void openWebHelp(QWidget& parent, const Shop& shop, HelpPage page, const QString& failure = "无法打开浏览器！");

} // namespace book
