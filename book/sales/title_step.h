#pragma once

#include "book/panels/shop_dialog.h"
#include "book/panels/title_boxes.h"

namespace book {

/// The step of a sale or a return in which the title is named by its ID.
class TitleStep : public ShopDialog {
    Q_OBJECT

protected:
    TitleStep(Shop& shop, const QString& name, const QString& caption);

    /// The title that the box names is in the selection state.
    virtual void goOn() = 0;

    ui::IdBox TxtBianHao{"TxtBianHao"};

private:
    void showNamed();
    void choose();
    std::optional<Title> checkFenLei(const QString& id);

    TitleBoxes m_boxes;
    ui::Button CmdUpdate{"CmdUpdate", "选中图书(&D)"};
    ui::Button CmdClose{"CmdClose", "取消(&C)"};
};

} // namespace book
