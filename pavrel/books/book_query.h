/*
 * Declares a window that searches books by a criterion, by a date field between two dates or by a
 * category from a tree, and whose methods for showing the result take the rows as a db::RowList.
 */
#pragma once

#include "pavrel/books/category_tree.h"
#include "pavrel/data/books.h"
#include "pavrel/panels/date_box.h"
#include "pavrel/panels/query_window.h"

namespace pavrel {

/// Finds books, to edit, delete or print them.
class frmbook_search : public QueryWindow {
    Q_OBJECT

public:
    explicit frmbook_search(Library& library);

private:
    void activated() override;
    void showAll();
    void resetquery();
    void showCriterion();
    void showBooks(db::RowList books);
    void list(db::RowList books);
    void listAll();
    void search();
    void searchBetween(DateField field);
    void searchCategory();
    void editSelected();
    void removeSelected();
    void preview();

    // The controls are held by value, so they are destroyed before the window's base class, which
    // then no longer finds them among its children to delete.
    QComboBox Combo1;
    ui::TextBox Text1{"Text1"};
    DateBox DTPicker1{"DTPicker1"};
    DateBox DTPicker2{"DTPicker2"};
    ui::Button Cmd_Book_search{"Cmd_Book_search", "查询(&S)"};
    ui::Button Cmd_Book_clear{"Cmd_Book_clear", "重置"};
    ui::Button Cmd_Book_print{"Cmd_Book_print", "预览/打印"};
    ui::Button Cmd_Book_del{"Cmd_Book_del", "删除"};
    ui::Button Cmd_BS_exit{"Cmd_BS_exit", "退出(&E)"};
    CategoryTree TreeView1{"TreeView1"};
};

} // namespace pavrel
