#include "book/panels/desktop_tools.h"

#include "platform/ui/launcher.h"
#include "platform/ui/messages.h"

namespace book {
namespace {

void reportUnless(bool started, QWidget& parent, const QString& failure)
{
    if (!started)
        ui::showMessage(&parent, {failure, "打开程序出错"});
}

} // namespace

void openNotepad(QWidget& parent)
{
    reportUnless(ui::startEditor(), parent, "无法打开记事本！");
}

void openCalculator(QWidget& parent)
{
    reportUnless(ui::startCalculator(), parent, "无法打开计算器！");
}

void openWebHelp(QWidget& parent, const Shop& shop, HelpPage page, const QString& failure)
{
    const QString path = shop.folder + (page == HelpPage::Manager ? "/help/manager.html" : "/help/everyday.html");
    reportUnless(ui::startBrowser(path), parent, failure);
}

} // namespace book
