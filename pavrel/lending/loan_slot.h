#pragma once

#include "pavrel/data/loans.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/layouts.h"

#include <QGridLayout>

namespace pavrel {

/// How a slot names a loan.
QString captionOf(const Loan& loan);

/// One of a reader's three loan positions, with its controls on the lend tab and on the return tab. A reader
/// whom another program gave more loans has a further slot for each on the return tab alone.
class LoanSlot {
public:
    enum Tabs { BothTabs, ReturnTabAlone };

    /// Positions count from 1.
    explicit LoanSlot(int position, Tabs tabs = BothTabs);
    Q_DISABLE_COPY_MOVE(LoanSlot)

    ui::Items lendLine();
    ui::Items returnLine();
    /// Places the return tab's controls in that line of its table, whose columns are those of returnLine.
    void placeReturnLine(QGridLayout& table, int line);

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
    ui::Label m_returnLabel;
    std::optional<Loan> m_loan;
    ui::Label m_lendDate;
    ui::TextBox m_returnBox;
    ui::CheckBox m_tick;
    ui::Label m_returnDate;
};

} // namespace pavrel
