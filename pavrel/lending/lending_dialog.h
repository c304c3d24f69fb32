/*
 * Declares the dialog that lends books and takes them back. Its slots serve two tabs at once, and
 * the order of its members matters when it is destroyed.
 */
#pragma once

#include "pavrel/data/library.h"
#include "pavrel/lending/loan_slot.h"
#include "platform/ui/dialog.h"
#include "platform/ui/grid.h"

#include <QTabWidget>

#include <array>
#include <memory>

namespace pavrel {

/// Lends books, takes them back, and lists all loans.
class frmbook_borrow : public ui::Dialog {
    Q_OBJECT

public:
    explicit frmbook_borrow(Library& library);
    ~frmbook_borrow() override;

signals:
    // Emitted by lookUpReader once reader and loans are read, before the slots are refilled.
    void readerFound();

private:
    // The values are the page indexes in SSTab1, in the order in which layOut adds the pages.
    enum Tab { LendTab, ReturnTab, ListTab };

    void layOut();
    void activated() override { reset(); }
    void reset();
    void clearbooks();
    void showNote(const QString& note);
    ui::TextBox& readerBoxInSight();

    void lookUpReader();
    void showlent(const std::vector<Loan>& loans);
    void lendNewBooks();
    void report(const LendRefusal& refusal);
    void returnTicked();
    void listLoans();
    void offerSelectedLoan();
    /// The three slots, then those of the loans beyond them.
    std::vector<LoanSlot*> allSlots();

    Library& m_library;
    // Declared before the controls on its pages, so it is destroyed after them. The other way
    // round, it would delete them as its children although they are members.
    QTabWidget SSTab1;
    std::array<LoanSlot, loanLimit> m_slots{LoanSlot(1), LoanSlot(2), LoanSlot(3)};
    std::vector<std::unique_ptr<LoanSlot>> m_moreSlots;
    // Set by layOut and owned by its page; showlent adds the further slots' lines to it, from
    // m_moreSlotsLine on.
    QGridLayout* m_returnTable = nullptr;
    int m_moreSlotsLine = 0;

    ui::IdBox m_lendReader{"txt_userid(0)", longestNumber};
    ui::Label m_lendNote{"lbl_msg(0)"};
    ui::Button Cmdjy_search{"Cmdjy_search", "查询"};
    ui::Button Cmdjieyue{"Cmdjieyue", "借阅"};
    ui::Button cmdjy_clear{"cmdjy_clear", "清除"};
    ui::Button cmdjy_exit{"cmdjy_exit", "退出"};

    ui::IdBox m_returnReader{"txt_userid(1)", longestNumber};
    ui::Label m_returnNote{"lbl_msg(1)"};
    ui::Button cmdgh_search{"cmdgh_search", "查询"};
    ui::Button Cmdguihuan{"Cmdguihuan", "归还"};
    ui::Button cmdgh_clear{"cmdgh_clear", "清除"};
    ui::Button cmdgh_exit{"cmdgh_exit", "退出"};

    ui::Grid MSHFlexGrid1{"MSHFlexGrid1"};
    ui::Button Command9{"Command9", "退出"};
};

} // namespace pavrel
