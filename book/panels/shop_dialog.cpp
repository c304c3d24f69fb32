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
        // A lock passes by itself, so that only the dialog that cannot do without its rows stays closed.
        if (m_withoutDatabase == EndProgram && !error.isLock()) {
            endWithoutDatabase(*this);
            return false;
        }
        warn(error.description(), "打开数据库出错");
        return m_withoutDatabase == StayOpen;
    }
    return true;
}

void endWithoutDatabase(ui::Form& form)
{
    form.warn("连接数据库失败!", "打开数据库出错");
    ui::endProgram(EXIT_FAILURE);
}

} // namespace book
