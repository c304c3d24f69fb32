#pragma once

#include "pavrel/data/loans.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/layouts.h"

namespace pavrel {

/// How a slot names a loan.
QString captionOf(const Loan& loan);

/// One of a reader's three loan positions, with its controls on the lend tab and on the return tab.
class LoanSlot {
public:
    /// Positions count from 1.
    explicit LoanSlot(int position);
    Q_DISABLE_COPY_MOVE(LoanSlot)

    ui::Items lendLine();
    ui::Items returnLine();

    /// Frees the slot, and leaves its dates as they are.
    void clear();
    void showToday();
    /// Shows a current loan on both tabs.
    void occupy(const Loan& loan);
    /// Shows a loan on the return tab alone, ticked.
    void offerReturn(const Loan& loan);

    /// The number typed into the free lending box, if any.
    std::optional<QString> newBookId() const;
    /// The loan shown on the return tab, if it is ticked.
    std::optional<Loan> tickedLoan() const;

    ui::IdBox lendBox;

private:
    QString m_label;
    std::optional<Loan> m_loan;
    ui::Label m_lendDate;
    ui::TextBox m_returnBox;
    ui::CheckBox m_tick;
    ui::Label m_returnDate;
};

} // namespace pavrel
