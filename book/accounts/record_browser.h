#pragma once

#include "book/panels/shop_dialog.h"
#include "platform/db/row_list.h"

namespace book {

/// Pages through a list one record at a time.
class RecordBrowser : public ShopDialog {
    Q_OBJECT

protected:
    RecordBrowser(Shop& shop, const QString& name, const QString& caption, const QString& newCaption);

    void layOut(const QString& boxesCaption, QLayout* boxes, const QString& buttonsCaption);

    virtual db::RowList listRecords() = 0;
    virtual void showRecord(const db::Row& row) = 0;
    virtual void reportEmpty() = 0;

    // Each reads the list anew. A failure is shown.
    void reloadAtFirst();
    void reloadAtLast();
    /// Shows the record that has moved up into the place of the one just deleted.
    void reloadAfterDeletion();

    void disableMoves();
    /// Shows the current record as the file holds it now.
    void showAgain();
    /// Runs a write over the current record, refused as `Form::storeShown` refuses it. Where another program has
    /// deleted the record meanwhile, says so and shows the one in its place. True where the write was stored.
    bool storeCurrent(const ui::Handler& store);

    ui::Button CmdNew;
    ui::Button CmdUpdate{"CmdUpdate", "修改"};
    ui::Button CmdDelete{"CmdDelete", "删除"};

private:
    void loadRows() override;
    void activated() override;
    void reloadAnd(const ui::Handler& move);
    void go(const ui::Handler& move);

    void first();
    void last();
    void previous();
    void forwardTo(int index);
    void moveTo(int index);
    /// For a record that another program deleted after the list was read: says so, and shows the one that has
    /// moved up into its place.
    void showInsteadOfGone(int index);
    void allowMoves(bool back, bool forward);

    db::RowList m_records;
    int m_index = 0;
    ui::Button CmdFirst{"CmdFirst", "第一条"};
    ui::Button CmdUp{"CmdUp", "上一条"};
    ui::Button CmdNext{"CmdNext", "下一条"};
    ui::Button CmdLast{"CmdLast", "末一条"};
    ui::Button CmdClose{"CmdClose", "关闭"};
};

} // namespace book
