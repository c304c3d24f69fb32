#pragma once

#include "pavrel/data/books.h"
#include "pavrel/data/library.h"
#include "pavrel/panels/date_box.h"
#include "platform/ui/dialog.h"

namespace pavrel {

/// Registers one book after another, or edits the one given.
class frmbook_check : public ui::Dialog {
    Q_OBJECT

public:
    explicit frmbook_check(Library& library, const std::optional<Book>& edited = {});

private:
    void activated() override;
    void renew();
    void showBook(const Book& book);
    /// The book as the file holds it now, over what was typed.
    void showAgain();
    /// Shows the number that the book will be stored under, and says so.
    void renumber(const QString& next);
    /// The book as entered; nothing after a refusal.
    std::optional<Book> checkedBook();
    void save();

    Library& m_library;
    std::optional<Book> m_edited; ///< as it was shown
    ui::Label m_heading{"lbl_heading", "图书登记"};
    ui::TextBox m_id{"txt_book(0)", longestNumber};
    ui::TextBox m_name{"txt_book(1)", 20};
    ui::TextBox m_category{"txt_book(2)", 10};
    DateBox DTPicker1{"DTPicker1"};
    ui::TextBox m_price{"txt_book(4)", 15};
    ui::TextBox m_author{"txt_book(5)", 10};
    ui::TextBox m_publisher{"txt_book(6)", 20};
    ui::MemoBox m_remark{"txt_book(7)", ui::MemoBox::Vertical};
    ui::TextBox m_registered{"txt_book(8)"};
    ui::Button Cmd_Book_check{"Cmd_Book_check", "确认(&O)"};
    ui::Button Cmd_BC_exit{"Cmd_BC_exit", "退出(&E)"};
};

} // namespace pavrel
