/*
 * Runs the dialog in which a reader's books are lent and returned. A look-up reads the reader's
 * loans and spreads them over the slots, which the lend tab and the return tab share; lending then
 * collects the numbers typed into free slots, and returning collects the ticked loans. The
 * reader's number and the note are kept the same on both tabs. A double click in the list of all
 * loans brings that one loan to the return tab.
 */
#include "pavrel/lending/lending_dialog.h"

#include "pavrel/data/readers.h"
#include "pavrel/panels/messages.h"

namespace pavrel {
namespace {

const QString readerUnknown = "读者编号不存在，请重新输入";
const QString limitReached = "该读者的借阅数量已满，请归还后再借";

// Used once in each direction. The comparison ends the exchange as soon as both boxes agree, and
// spares the box being typed in a setText, which would move its cursor to the end.
void mirror(ui::TextBox& from, ui::TextBox& to)
{
    QObject::connect(&from, &QLineEdit::textChanged, &to, [&to](const QString& text) {
        if (to.text() != text)
            to.setText(text);
    });
}

} // namespace

frmbook_borrow::frmbook_borrow(Library& library)
    : Dialog("frmbook_borrow", "图书借阅", Centre::OnOwner)
    , m_library(library)
{
    layOut();
    mirror(m_lendReader, m_returnReader);
    mirror(m_returnReader, m_lendReader);
    // textEdited reports only what the user types, so the titles that occupy puts into the boxes
    // do not come through here.
    for (LoanSlot& slot : m_slots)
        on(slot.lendBox, &QLineEdit::textEdited, [this] {
            Cmdjieyue.setEnabled(
                std::ranges::any_of(m_slots, [](const LoanSlot& any) { return !any.lendBox.isEmpty(); }));
        });

    onClick(Cmdjy_search, [this] { lookUpReader(); });
    onClick(Cmdjieyue, [this] { lendNewBooks(); });
    onClick(cmdjy_clear, [this] { clearbooks(); });
    onClick(cmdgh_search, [this] { lookUpReader(); });
    onClick(Cmdguihuan, [this] { returnTicked(); });
    onClick(cmdgh_clear, [this] { reset(); });
    on(SSTab1, &QTabWidget::currentChanged, [this] {
        if (SSTab1.currentIndex() == ListTab)
            listLoans();
    });
    on(MSHFlexGrid1, &ui::Grid::doubleClicked, [this] { offerSelectedLoan(); });
    setDefaultButton(Cmdjy_search);
    for (ui::Button* exit : {&cmdjy_exit, &cmdgh_exit, &Command9})
        setCloseButton(*exit);
}

frmbook_borrow::~frmbook_borrow()
{
    SSTab1.disconnect(this); // it reports a new current tab for each page that goes
}

void frmbook_borrow::layOut()
{
    ui::Lines lendLines{
        {"读者编号", m_lendReader, ui::stretch}, {m_lendNote}, {ui::stretch, ui::stretch, "借阅日期"}};
    ui::Lines returnLines{{"读者编号", m_returnReader, ui::stretch}, {m_returnNote},
        {ui::stretch, ui::stretch, ui::stretch, "借阅日期"}};
    for (LoanSlot& slot : m_slots) {
        lendLines.append(slot.lendLine());
        returnLines.append(slot.returnLine());
    }
    const auto addTab = [this](const QString& caption, const ui::Item& content, const ui::Items& buttons) {
        SSTab1.addTab(ui::page(ui::column({content, ui::buttonRow(buttons)})), caption);
    };
    SSTab1.setObjectName("SSTab1");
    // The pages are added in the order of enum Tab, since its values are compared with the current
    // index.
    addTab("借阅", ui::table(lendLines), {Cmdjy_search, Cmdjieyue, cmdjy_clear, cmdjy_exit});
    m_returnTable = static_cast<QGridLayout*>(ui::table(returnLines));
    // Taken once the fixed slots are in the grid, this is the first free line below them, where
    // showlent starts to add more.
    m_moreSlotsLine = m_returnTable->rowCount();
    addTab("归还", m_returnTable, {cmdgh_search, Cmdguihuan, cmdgh_clear, cmdgh_exit});
    addTab("借阅一览", MSHFlexGrid1, {Command9});
    setContent(ui::column({SSTab1}));
    setTabSequence({&m_lendReader});

    MSHFlexGrid1.setPreferredSize(9'000, 3'000);
    for (ui::Label* note : {&m_lendNote, &m_returnNote}) {
        ui::setColor(*note, QPalette::WindowText, Qt::blue);
        ui::setBold(*note);
        note->setAlignment(Qt::AlignCenter);
    }
}

void frmbook_borrow::reset()
{
    // The mirror empties the return tab's box as well.
    m_lendReader.clear();
    clearbooks();
    for (LoanSlot& slot : m_slots)
        slot.showToday();
}

// Keeps the reader's number and the dates. Destroying the further slots also takes their controls
// out of the return tab's grid.
void frmbook_borrow::clearbooks()
{
    showNote({});
    m_moreSlots.clear();
    for (LoanSlot& slot : m_slots)
        slot.clear();
    Cmdjieyue.setEnabled(false);
}

void frmbook_borrow::showNote(const QString& note)
{
    m_lendNote.setText(note);
    m_returnNote.setText(note);
}

// The focus never goes to a tab out of sight, where the user would type blind.
ui::TextBox& frmbook_borrow::readerBoxInSight()
{
    if (SSTab1.currentIndex() == ListTab)
        SSTab1.setCurrentIndex(LendTab);
    return SSTab1.currentIndex() == LendTab ? m_lendReader : m_returnReader;
}

void frmbook_borrow::lookUpReader()
{
    ui::TextBox& reader = readerBoxInSight();
    if (reader.isEmpty())
        return refuse(reader, plain("请输入读者编号"));
    if (!findReader(m_library.db, reader.text()))
        return refuseText(reader, plain(readerUnknown));
    // The reader and the loans are read before clearbooks, so that an unknown number leaves the
    // slots as they were.
    const std::vector<Loan> loans = loansOf(m_library.db, reader.text());
    emit readerFound();
    clearbooks();
    showlent(loans);

    // A full reader can only return books, so the return tab comes forward. Leaving here also
    // keeps the index below within m_slots: with two loans the focus goes to m_slots[2], the third
    // and first free slot.
    if (std::ssize(loans) >= loanLimit) {
        showNote(limitReached);
        SSTab1.setCurrentIndex(ReturnTab);
        return Cmdguihuan.setFocus();
    }
    showNote("该读者已借阅数量=" + QString::number(loans.size()));
    Cmdjieyue.setEnabled(true);
    (SSTab1.currentIndex() == LendTab ? m_slots[loans.size()].lendBox : reader).focusAndSelect();
}

// Expects slots that clearbooks has emptied, because a slot without a loan only gets today's date
// here and would keep an old text.
void frmbook_borrow::showlent(const std::vector<Loan>& loans)
{
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        if (index < loans.size())
            m_slots[index].occupy(loans[index]);
        else
            m_slots[index].showToday();
    }
    // Only another program gives a reader more loans; each can be returned here all the same.
    m_moreSlots.clear();
    for (std::size_t index = m_slots.size(); index < loans.size(); ++index) {
        // Positions count from 1, so the loan at index 3 gets position 4. The slot lives on the
        // heap, as it can be neither copied nor moved when the vector grows.
        auto& slot = *m_moreSlots.emplace_back(
            std::make_unique<LoanSlot>(static_cast<int>(index) + 1, LoanSlot::ReturnTabAlone));
        // The size already includes this slot, hence the 1 taken off: the first further slot
        // stands on m_moreSlotsLine itself.
        slot.placeReturnLine(*m_returnTable, m_moreSlotsLine + static_cast<int>(m_moreSlots.size()) - 1);
        slot.offerReturn(loans[index]);
    }
}

// The pointers to the further slots hold only until clearbooks or showlent empties m_moreSlots.
std::vector<LoanSlot*> frmbook_borrow::allSlots()
{
    std::vector<LoanSlot*> all;
    for (LoanSlot& slot : m_slots)
        all.push_back(&slot);
    for (const auto& slot : m_moreSlots)
        all.push_back(slot.get());
    return all;
}

void frmbook_borrow::lendNewBooks()
{
    QStringList bookIds;
    for (const LoanSlot& slot : m_slots)
        if (const auto bookId = slot.newBookId())
            bookIds.append(*bookId);
    if (const auto refusal = lend(m_library.db, m_lendReader.text(), bookIds))
        return report(*refusal);
    if (!bookIds.isEmpty()) {
        // The tab changes first, because lookUpReader reads the box of the tab in sight. The
        // mirror has put the same number there, and the look-up fills the slots anew from the
        // database, new loans included.
        SSTab1.setCurrentIndex(ReturnTab);
        lookUpReader();
    }
    tell(plain("OK"));
}

void frmbook_borrow::report(const LendRefusal& refusal)
{
    // Only for reasons that name a book, as the result of the search is used unchecked: the
    // refused number has to be one that lendNewBooks gathered. Occupied and empty slots yield no
    // number and so cannot match.
    const auto boxAtFault = [&]() -> ui::TextBox& {
        return std::ranges::find(m_slots, refusal.bookId, &LoanSlot::newBookId)->lendBox;
    };
    switch (refusal.reason) {
    case LendRefusal::SameBookTwice:
        return tell(plain("请不要重复借阅图书"));
    case LendRefusal::UnknownBook:
        return refuseText(boxAtFault(), critical("图书编号错误，请重新输入"));
    case LendRefusal::AlreadyLent:
        return refuseText(boxAtFault(), plain("该图书已借阅，请选择其它图书"));
    case LendRefusal::UnknownReader:
        return refuseText(m_lendReader, plain(readerUnknown));
    case LendRefusal::LimitReached:
        return tell(plain(limitReached));
    }
}

void frmbook_borrow::returnTicked()
{
    if (m_returnReader.isEmpty())
        return refuse(m_returnReader, plain("请输入读者编号"));
    QStringList bookIds;
    bool areThisReaders = true;
    for (const LoanSlot* slot : allSlots()) {
        if (const auto loan = slot->tickedLoan()) {
            bookIds.append(loan->bookId);
            // The number may have been changed since the look-up. If the ticks belong to reader 5
            // and the box now says 6, nothing is returned and reader 6 is looked up instead.
            areThisReaders = areThisReaders && loan->readerId == m_returnReader.text();
        }
    }
    if (!areThisReaders)
        return lookUpReader();
    const QStringList notLent = takeBack(m_library.db, m_returnReader.text(), bookIds);

    QStringList returnedBefore;
    // Each ticked slot is freed, whether its book came back now or had come back earlier; the
    // latter are gathered by caption for the message. The loan is a copy, so it outlives the
    // slot's clear.
    for (LoanSlot* slot : allSlots()) {
        if (const auto loan = slot->tickedLoan()) {
            if (notLent.contains(loan->bookId))
                returnedBefore.append(captionOf(*loan));
            slot->clear();
            slot->showToday();
            showNote({});
        }
    }
    Cmdjieyue.setEnabled(true);
    if (!returnedBefore.isEmpty())
        tell(plain("以下图书在此之前已经归还：\n" + returnedBefore.join('\n')));
}

void frmbook_borrow::listLoans()
{
    MSHFlexGrid1.showRows(allLoans(m_library.db), {"读者编号", "读者姓名", "图书编号", "图书名称", "借阅时间"});
}

void frmbook_borrow::offerSelectedLoan()
{
    const db::Row row = MSHFlexGrid1.selectedRow();
    // The row is on show but can no longer be read, which is taken to mean that the loan has been
    // returned; the list is then read again.
    if (row.isEmpty()) {
        if (const db::Row shown = MSHFlexGrid1.shownRow(); !shown.isEmpty())
            tell(plain("以下图书在此之前已经归还：\n" + captionOf(shown.as<Loan>())));
        return listLoans();
    }
    const auto loan = row.as<Loan>();
    // The reset has to come first, since it would wipe the number and the loan set below. That
    // number is the loan's own reader, so returnTicked accepts the tick.
    reset();
    m_returnReader.setText(loan.readerId);
    m_slots.front().offerReturn(loan);
    SSTab1.setCurrentIndex(ReturnTab);
}

} // namespace pavrel
