#pragma once

#include "book/panels/proposal.h"
#include "book/panels/shop_dialog.h"

namespace book {

/// Sale, last step: the quantity, the discount, the amount and the posting.
class FrmSell : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmSell(Shop& shop);

private:
    void activated() override;
    bool stockSuffices();
    bool isComplete();
    void post();

    /// "未知" after a failed lookup.
    QString GetHYDaZhe(const QString& level);
    /// Shows a failed lookup, and throws it on as the reason why the sale fails.
    qint64 GetKuCun(const QString& titleId);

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
    Proposal m_due{TxtJinE, {&TxtShuLiang, &TxtDingJia, &TxtYouHui}};
    Proposal m_received{TxtSJJinE, {&TxtShuLiang, &TxtDingJia, &TxtZheKou}};
};

} // namespace book
