#pragma once

#include "book/panels/supplier_step.h"

namespace book {

/// Stock-in, first step: choosing the supplier, whose data can be corrected here too.
class FrmGYS : public SupplierStep {
    Q_OBJECT

public:
    explicit FrmGYS(Shop& shop);

private:
    void goOn() override;
    void correct();

    ui::Button CmdNewGYS{"CmdNewGYS", "供应商登记(&N)"};
    ui::Button CmdUpdate{"CmdUpdate", "修改资料(&U)"};
};

} // namespace book
