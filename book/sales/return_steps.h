#pragma once

#include "book/panels/supplier_step.h"
#include "book/sales/title_step.h"

namespace book {

/// Return to a supplier, first step: the supplier.
class FrmTuiHuo : public SupplierStep {
    Q_OBJECT

public:
    explicit FrmTuiHuo(Shop& shop);

private:
    void goOn() override;
};

/// Return to a supplier, second step: a title that this supplier delivered.
class FrmTHBook : public TitleStep {
    Q_OBJECT

public:
    explicit FrmTHBook(Shop& shop);

private:
    void goOn() override;
    bool checkBook(const QString& id);
};

} // namespace book
