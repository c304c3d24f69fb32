/*
 * Declares the dialog that takes the figures of one stock-in and posts them; a Proposal ties the
 * amount box to price, quantity and discount.
 */
#pragma once

#include "book/panels/proposal.h"
#include "book/panels/shop_dialog.h"

namespace book {

/// Stock-in, last step: the quantity, the price and the posting.
class FrmBookDengJi : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmBookDengJi(Shop& shop);

private:
    void activated() override;
    void proposeAmount();
    bool isComplete();
    void post();

    ui::TextBox TxtGYS{"TxtGYS"};
    ui::TextBox TxtBook{"TxtBook"};
    ui::TextBox TxtShuLiang{"TxtShuLiang"};
    ui::TextBox TxtDanJia{"TxtDanJia"};
    ui::TextBox TxtZheKou{"TxtZheKou"};
    ui::TextBox TxtJinE{"TxtJinE"};
    ui::MemoBox TxtMemo{"TxtMemo", ui::MemoBox::Vertical};
    ui::Button CmdOK{"CmdOK", "入帐(&D)"};
    ui::Button CmdCancel{"CmdCancel", "取消(&C)"};
    // Built from the boxes above, so it must stay declared after them: members are constructed in
    // order of declaration.
    Proposal m_amount{TxtJinE, {&TxtDanJia, &TxtShuLiang, &TxtZheKou}};
};

} // namespace book
