#include "book/panels/shop_dialog.h"

#include "platform/ui/application.h"

namespace book {

ShopDialog::ShopDialog(Shop& shop, const QString& name, const QString& caption, WithoutDatabase withoutDatabase)
    : Dialog(name, caption)
    , m_shop(shop)
    , m_withoutDatabase(withoutDatabase)
{
}

bool ShopDialog::load()
{
    try {
        db().connect();
        loadRows();
    } catch (const db::Error& error) {
        if (m_withoutDatabase == EndProgram) {
            endWithoutDatabase(*this);
            return false;
        }
        warn(error.description(), "打开数据库出错");
    }
    return true;
}

void endWithoutDatabase(ui::Form& form)
{
    form.warn("连接数据库失败!", "打开数据库出错");
    ui::endProgram(EXIT_FAILURE);
}

} // namespace book
