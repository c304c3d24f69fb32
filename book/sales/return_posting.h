#pragma once

#include "book/panels/shop_dialog.h"

namespace book {

/// Return to a supplier, last step: the quantity, the amount, the reason and the posting.
class FrmTHGYS : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmTHGYS(Shop& shop);

private:
    void activated() override;
    void proposeAmount();
    bool stockSuffices();
    bool isComplete();
    void post();
    /// Empty after a failure, which it has shown.
    QString GetJinJia(const QString& titleId);

    ui::TextBox TxtGYS{"TxtGYS"};
    ui::TextBox TxtBook{"TxtBook"};
    ui::TextBox TxtJinJia{"TxtJinJia"};
    ui::TextBox TxtShuLiang{"TxtShuLiang"};
    ui::TextBox TxtJinE{"TxtJinE"};
    ui::MemoBox TxtYuanYin{"TxtYuanYin", ui::MemoBox::Vertical};
    ui::MemoBox TxtMemo{"TxtMemo", ui::MemoBox::Vertical};
    ui::Button CmdOK{"CmdOK", "入帐(&D)"};
    ui::Button CmdCancel{"CmdCancel", "取消(&C)"};
};

} // namespace book
