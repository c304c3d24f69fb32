#pragma once

#include "pavrel/books/book_report.h"
#include "platform/ui/form.h"

#include <QScrollArea>
#include <QSpinBox>

namespace pavrel {

/// The window of the printed book list. It draws only the page in sight, and so opens at once on any number.
class DR_book : public ui::Form {
    Q_OBJECT

public:
    /// Shows the report in a window of its own, in place of any shown before. It goes when its owner does.
    static void preview(QWidget& owner, BookReport report);

    void dismiss() override { close(); }

private:
    explicit DR_book(BookReport report);

    void showPage();
    void print();

    BookReport m_report;
    ui::Button m_print{"cmd_print", "打印(&P)"};
    ui::Button m_previous{"cmd_previous", "上一页(&U)"};
    QSpinBox m_page;
    ui::Button m_next{"cmd_next", "下一页(&N)"};
    ui::Button m_close{"cmd_close", "关闭(&C)"};
    QScrollArea m_view;
    QLabel* m_sheet;
};

} // namespace pavrel
