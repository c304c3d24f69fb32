/*
 * Runs the dialog that adds books one after another or edits a given one, depending on whether
 * m_edited holds a book. Without one, activated() and each successful save call renew(), which
 * empties the boxes and fetches the next number. With one, save() updates that record and closes
 * the dialog. Both ways pass through checkedBook(), so that entries which fail a check do not
 * reach the database.
 */
#include "pavrel/books/book_registration.h"

#include "pavrel/panels/messages.h"
#include "platform/db/dates.h"
#include "platform/ui/application.h"

namespace pavrel {
namespace {

ui::Label* lbl_book(int column, const QString& text)
{
    return new ui::Label("lbl_book(" + QString::number(column) + ')', text);
}

} // namespace

frmbook_check::frmbook_check(Library& library, const std::optional<Book>& edited)
    : Dialog("frmbook_check", "图书登记", Centre::OnOwner)
    , m_library(library)
    , m_edited(edited)
{
    setContent(ui::column({
        m_heading,
        ui::table({
            {lbl_book(0, "图书编号"), m_id},
            {lbl_book(1, "图书名称"), m_name},
            {lbl_book(2, "图书类别"), m_category},
            {lbl_book(3, "出版日期"), DTPicker1},
            {lbl_book(4, "图书价格"), m_price},
            {lbl_book(5, "图书作者"), m_author},
            {lbl_book(6, "出版社"), m_publisher},
            {lbl_book(7, "备注"), m_remark},
            {lbl_book(8, "登记日期"), m_registered},
        }),
        ui::buttonRow({Cmd_Book_check, Cmd_BC_exit}),
    }));
    m_heading.setFont(ui::scaledFont(18));
    ui::setColor(m_heading, QPalette::WindowText, Qt::darkGreen);
    m_heading.setAlignment(Qt::AlignCenter);
    // The number is not typed: it comes from the edited book, from nextBookId() or from a
    // NumberTaken.
    m_id.setEnabled(false);
    m_name.setColumns(20);
    m_remark.setMaxLength(50);
    m_remark.setLines(3);
    m_registered.setFrame(false);
    ui::switchInputMethodOff(m_price);
    ui::switchInputMethodOff(m_registered);
    showBook(edited.value_or(Book{.registered = db::todayText()}));

    onClick(Cmd_Book_check, [this] { save(); });
    setDefaultButton(Cmd_Book_check);
    setCloseButton(Cmd_BC_exit);
}

void frmbook_check::activated()
{
    // An edited book keeps the number and texts that the constructor showed.
    if (!m_edited)
        renew();
}

// The boxes are emptied first, so that a failed lookup cannot leave the last book standing to be saved again.
void frmbook_check::renew()
{
    // The registration date carries over from book to book, while showBook() puts today's date in
    // place of an empty one.
    showBook({.registered = m_registered.text()});
    m_name.setFocus();
    m_id.setText(nextBookId(m_library.db));
}

void frmbook_check::showAgain()
{
    // Needs m_edited to be set, as it is in the branch of save() that passes this on. If the
    // record is gone, m_edited becomes empty and the boxes stay as they are.
    m_edited = findBook(m_library.db, m_edited->id);
    if (m_edited)
        showBook(*m_edited);
}

void frmbook_check::showBook(const Book& book)
{
    m_id.setText(book.id);
    m_name.setText(book.name);
    m_category.setText(book.category);
    DTPicker1.setDate(db::parseDate(book.published).value_or(QDate(1900, 1, 1)));
    m_price.setText(book.price);
    m_author.setText(book.author);
    m_publisher.setText(book.publisher);
    m_remark.setText(book.remark);
    m_registered.setText(book.registered.isEmpty() ? db::todayText() : book.registered);
}

std::optional<Book> frmbook_check::checkedBook()
{
    const ui::Rules rules{
        required(m_id, "请输入图书编号"),
        required(m_name, "请输入图书名称"),
        required(m_category, "请输入图书类别"),
        required(m_price, "请输入图书价格"),
        required(m_author, "请输入图书作者"),
        required(m_publisher, "请输入出版社"),
    };
    if (!check({}, rules, ui::Icon::NoIcon))
        return std::nullopt;

    const auto published = DTPicker1.enteredDate();
    const auto registered = db::parseDate(m_registered.text());
    // A book must have been published before today: yesterday passes, today is refused.
    if (!published || *published >= QDate::currentDate()) {
        tell(plain("出版日期错误"));
        DTPicker1.setFocus();
    } else if (!parsePrice(m_price.text())) {
        refuseText(m_price, plain("图书价格有误，请输入正确的价格"));
    } else if (!isWholeCents(m_price.text())) {
        refuseText(m_price, plain("图书价格只保留两位小数"));
    } else if (!registered) {
        refuseText(m_registered, plain("登记日期错误"));
    } else {
        return Book{m_id.text(), m_name.text(), m_category.text(), db::dateText(*published), m_price.text(),
            m_author.text(), m_publisher.text(), m_remark.text(), db::dateText(*registered)};
    }
    return std::nullopt;
}

void frmbook_check::save()
{
    // The number is only fetched and shown here. The book is stored when the user confirms again.
    if (!m_edited && m_id.isEmpty()) // after a failed lookup
        return renumber(nextBookId(m_library.db));
    const auto book = checkedBook();
    if (!book)
        return;
    try {
        if (m_edited) {
            storeShown([&] { updateBook(m_library.db, *m_edited, *book); }, [this] { showAgain(); });
            return dismiss();
        }
        addBook(m_library.db, *book);
    } catch (const NumberTaken& taken) {
        // The number went to another book in the meantime. What was typed stays, and the next
        // number waits for a new confirmation.
        return renumber(taken.next);
    } catch (const db::RowMissing&) {
        return tell(plain("该图书不存在"));
    }
    // The book is already stored at this point, so running out of numbers for the next one must
    // not look like a failed registration.
    try {
        renew();
    } catch (const NumbersUsedUp&) {
        tell(plain("添加成功")); // and then that no record can follow it
        throw;
    }
    tell(plain("添加成功"));
}

void frmbook_check::renumber(const QString& next)
{
    // Read before the box is overwritten, because the message names both numbers.
    const QString shown = m_id.text();
    m_id.setText(next);
    tell(renumbered("图书编号", shown, next));
}

} // namespace pavrel
