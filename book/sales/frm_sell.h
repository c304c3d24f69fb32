#pragma once

#include "book/panels/shop_dialog.h"

namespace book {

/// Sale, last step: the quantity, the discount, the amount and the posting.
class FrmSell : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmSell(Shop& shop);

private:
    void activated() override;
    void propose(ui::TextBox& amount, const ui::TextBox& factor);
    bool stockSuffices();
    bool isComplete();
    void post();

    // Each answers "未知" after a failed lookup.
    QString GetHYDaZhe(const QString& level);
    QString GetKuCun(const QString& titleId);

    ui::TextBox TxtShuMing{"TxtShuMing"};
    ui::TextBox TxtDingJia{"TxtDingJia"};
    ui::TextBox TxtShuLiang{"TxtShuLiang"};
    ui::TextBox TxtHYXingMing{"TxtHYXingMing"};
    ui::TextBox TxtHYDengJi{"TxtHYDengJi"};
    ui::TextBox TxtYouHui{"TxtYouHui"};
    ui::TextBox TxtZheKou{"TxtZheKou"};
    ui::TextBox TxtJinE{"TxtJinE"};
    ui::TextBox TxtSJJinE{"TxtSJJinE"};
    ui::MemoBox TxtMemo{"TxtMemo", ui::MemoBox::Vertical};
    ui::Button CmdOK{"CmdOK", "入帐(&D)"};
    ui::Button CmdCancel{"CmdCancel", "取消(&C)"};
};

} // namespace book
