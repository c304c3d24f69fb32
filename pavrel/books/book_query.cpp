#include "pavrel/books/book_query.h"

#include "pavrel/books/book_registration.h"
#include "pavrel/books/print_preview.h"
#include "pavrel/data/loans.h"
#include "pavrel/panels/messages.h"

namespace pavrel {
namespace {

struct SearchOption {
    QString caption;
    std::variant<std::monostate, TextField, DateField> field;
};

const QList<SearchOption> searchOptions{
    {"请选择……"},
    {"图书编号", TextField::Id},
    {"图书名称", TextField::Name},
    {"图书类别", TextField::Category},
    {"出版日期", DateField::Published},
    {"价格范围", TextField::Price},
    {"作者", TextField::Author},
    {"出版社", TextField::Publisher},
    {"登记日期", DateField::Registered},
};

const QString keywordPrompt = "关键字";

} // namespace

frmbook_search::frmbook_search(Library& library)
    : QueryWindow(library, "frmbook_search", "图书查询")
{
    QLayout* criterion = ui::table({{"选项", Combo1, "关键字", ui::row({Text1, DTPicker1, DTPicker2})}});
    setFrames(ui::group({},
                  ui::row({criterion, ui::stretch, Cmd_Book_search, Cmd_Book_clear, Cmd_Book_print, Cmd_Book_del,
                      Cmd_BS_exit})),
        ui::group("类别", ui::row({TreeView1, MSHFlexGrid1})));
    Text1.setColumns(20);
    Text1.setMaxLength(longestKeyword);
    MSHFlexGrid1.setPreferredSize(20'000, 4'500);
    MSHFlexGrid1.setToolTip("双击可修改图书信息");
    Combo1.setObjectName("Combo1");
    for (const SearchOption& option : searchOptions)
        Combo1.addItem(option.caption);
    resetquery();

    connect(&Combo1, &QComboBox::currentIndexChanged, this, &frmbook_search::showCriterion);
    onClick(Text1, [this] {
        if (Text1.text() == keywordPrompt)
            Text1.selectText();
    });
    onClick(Cmd_Book_search, [this] {
        TreeView1.clearSelection();
        search();
    });
    onClick(Cmd_Book_clear, [this] { showAll(); });
    onClick(Cmd_Book_print, [this] { preview(); });
    onClick(Cmd_Book_del, [this] { removeSelected(); });
    on(TreeView1, &CategoryTree::nodeChosen, [this] { searchCategory(); });
    on(MSHFlexGrid1, &ui::Grid::selectedRowChanged,
        [this] { Cmd_Book_del.setEnabled(MSHFlexGrid1.hasSelectedRow()); });
    on(MSHFlexGrid1, &ui::Grid::doubleClicked, [this] { editSelected(); });
    setDefaultButton(Cmd_Book_search);
    setCloseButton(Cmd_BS_exit);
}

void frmbook_search::activated()
{
    showAll();
}

// Also what 重置 does, so that it brings back the tree where a lock kept it empty at the opening.
void frmbook_search::showAll()
{
    listAll();
    const QStringList categories = bookCategories(library.db);
    TreeView1.showCategories(categories);
    rebuildCategoryTable(library.db, categories);
}

void frmbook_search::resetquery()
{
    Combo1.setCurrentIndex(0);
    Text1.setText(keywordPrompt);
    showCriterion();
    Cmd_Book_del.setEnabled(false);
}

void frmbook_search::showCriterion()
{
    const bool byDate = std::holds_alternative<DateField>(searchOptions.at(Combo1.currentIndex()).field);
    Text1.setVisible(!byDate);
    DTPicker1.setVisible(byDate);
    DTPicker2.setVisible(byDate);
}

void frmbook_search::showBooks(db::RowList books)
{
    MSHFlexGrid1.showRows(std::move(books),
        {"图书编号", "图书名称", "图书类别", "出版日期", "图书价格", "图书作者(主编)", "出版社", "图书简介",
            "登记日期"});
}

void frmbook_search::list(db::RowList books)
{
    setStatus("共有图书" + QString::number(books.size()) + "本满足条件");
    showBooks(std::move(books));
}

void frmbook_search::listAll()
{
    resetquery();
    TreeView1.clearSelection();
    list(allBooks(library.db));
}

void frmbook_search::search()
{
    MSHFlexGrid1.clearSelection();
    const auto& field = searchOptions.at(Combo1.currentIndex()).field;
    if (const auto* date = std::get_if<DateField>(&field))
        return searchBetween(*date);

    if (Text1.isEmpty() || Text1.text() == keywordPrompt)
        return refuseText(Text1, plain("请输入关键字"));
    const auto* text = std::get_if<TextField>(&field);
    if (!text) {
        tell(plain("请选择查询选项"));
        return Combo1.setFocus();
    }
    if (hasForeignWildcard(Text1)) {
        showBooks({});
        return refuse(Text1, plain("通配符请用%表示"));
    }
    list(booksBeginningWith(library.db, *text, Text1.text()));
}

void frmbook_search::searchBetween(DateField field)
{
    const auto from = DTPicker1.enteredDate();
    const auto to = DTPicker2.enteredDate();
    if (from && to)
        return list(booksBetween(library.db, field, *from, *to));
    tell(plain(field == DateField::Published ? "出版日期错误" : "登记日期错误"));
    (from ? DTPicker2 : DTPicker1).setFocus();
}

void frmbook_search::searchCategory()
{
    Combo1.setCurrentText("图书类别");
    Text1.setText(TreeView1.keyword());
    search();
}

void frmbook_search::editSelected()
{
    if (const db::Row row = MSHFlexGrid1.selectedRow(); !row.isEmpty())
        ui::openDialog<frmbook_check>(*this, library, row.as<Book>());
    else
        tell(plain("该图书不存在"));
    listAll();
}

void frmbook_search::removeSelected()
{
    const auto shown = MSHFlexGrid1.shownRow().as<Book>();
    if (shown.id.isEmpty()) {
        tell(plain("该图书不存在"));
        return listAll();
    }
    const bool lent = isLent(library.db, shown.id);
    if (lent && !ask("此图书尚末归还，确认要删除吗\n\n确认 删除\n否   取消", "图书删除", ui::Icon::Information))
        return;
    if (!ask("确认真的要删除该图书吗", "删除", ui::Icon::Critical))
        return;
    try {
        storeShown([&] { removeBook(library.db, shown, lent); },
            [this] {
                MSHFlexGrid1.setFocus();
                listAll();
            });
        tell(plain("删除成功"));
    } catch (const BookLent&) {
        return removeSelected(); // the questions again, as they would have been asked of a book lent before
    } catch (const db::RowMissing&) {
        tell(plain("该图书不存在"));
    }
    MSHFlexGrid1.setFocus(); // else Qt would pass it on to the button that closes the window
    listAll();
}

void frmbook_search::preview()
{
    const ui::WaitCursor wait;
    DR_book::preview(*window(), BookReport(MSHFlexGrid1.rows().readAll()));
}

} // namespace pavrel
