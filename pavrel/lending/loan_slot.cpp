/*
 * Handles one loan position with its controls on two tabs. A slot is free, occupied by a current
 * loan, or merely offers a loan for return; the lending box is locked only when occupied, and this
 * tells a shown title from a typed number. The stored loan and the tick together decide what is
 * returned.
 */
#include "pavrel/lending/loan_slot.h"

#include "pavrel/data/library.h"
#include "platform/db/dates.h"

namespace pavrel {
namespace {

QString member(const char* array, int index)
{
    return array + ('(' + QString::number(index) + ')');
}

void setRed(QWidget& box, bool red)
{
    ui::setColor(box, QPalette::Text, red ? Qt::red : QPalette().color(QPalette::Text));
}

} // namespace

// The loan of a deleted book shows under its number.
QString captionOf(const Loan& loan)
{
    return loan.title.isEmpty() ? loan.bookId : loan.title;
}

// The return side's names continue after the lending side's: with a limit of 3, position 1 has
// txt_bookid(1) for lending and txt_bookid(4) for returning. A further slot at position 4 leaves
// its unused lending box unnamed, so that name stays unique.
LoanSlot::LoanSlot(int position, Tabs tabs)
    : lendBox(tabs == BothTabs ? member("txt_bookid", position) : QString(), longestNumber)
    , m_label("图书编号" + QString::number(position))
    , m_returnLabel({}, m_label)
    , m_lendDate(member("lbl_lenddate", position))
    , m_returnBox(member("txt_bookid", position + loanLimit))
    , m_tick(member("Check1", position), "还")
    , m_returnDate(member("lbl_lenddate", position + loanLimit))
{
    m_returnBox.setLocked(true);
    m_returnBox.setColumns(20);
    ui::setColor(m_tick, QPalette::WindowText, Qt::darkGreen);
    ui::setBold(m_tick);
    // Following the signal keeps the colour right whether the user or the code changes the tick.
    QObject::connect(
        &m_tick, &QCheckBox::toggled, &m_returnBox, [this](bool ticked) { setRed(m_returnBox, ticked); });
}

ui::Items LoanSlot::lendLine()
{
    return {m_label, lendBox, m_lendDate};
}

ui::Items LoanSlot::returnLine()
{
    return {&m_returnLabel, m_returnBox, m_tick, m_returnDate};
}

void LoanSlot::placeReturnLine(QGridLayout& table, int line)
{
    table.addWidget(&m_returnLabel, line, 0, Qt::AlignRight | Qt::AlignVCenter);
    table.addWidget(&m_returnBox, line, 1);
    table.addWidget(&m_tick, line, 2);
    table.addWidget(&m_returnDate, line, 3);
}

// Undoes occupy, including the lock and the longer limit, so that the box takes a book number
// again.
void LoanSlot::clear()
{
    m_loan.reset();
    m_tick.setChecked(false);
    ui::clearFields({lendBox, m_returnBox});
    lendBox.setLocked(false);
    lendBox.setMaxLength(longestNumber);
    setRed(lendBox, false);
}

void LoanSlot::showToday()
{
    m_lendDate.setText(db::todayText());
    m_returnDate.setText(db::todayText());
}

void LoanSlot::occupy(const Loan& loan)
{
    offerReturn(loan);
    // Raised before the text is set, because QLineEdit cuts a text to its limit.
    lendBox.setMaxLength(ui::longestEntry); // a title is longer than a number
    lendBox.setText(captionOf(loan));
    lendBox.setLocked(true);
    setRed(lendBox, true);
    m_lendDate.setText(loan.date);
}

void LoanSlot::offerReturn(const Loan& loan)
{
    m_loan = loan;
    m_returnBox.setText(captionOf(loan));
    m_returnDate.setText(loan.date);
    m_tick.setChecked(true);
}

std::optional<QString> LoanSlot::newBookId() const
{
    return lendBox.isReadOnly() || lendBox.isEmpty() ? std::nullopt : std::optional(lendBox.text());
}

std::optional<Loan> LoanSlot::tickedLoan() const
{
    // A free slot can be ticked too; it holds no loan, so the result is empty all the same.
    return m_tick.isChecked() ? m_loan : std::nullopt;
}

} // namespace pavrel
