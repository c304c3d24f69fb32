#pragma once

#include "book/catalogue/category_cascade.h"
#include "book/panels/loaded_record.h"
#include "book/panels/shop_dialog.h"
#include "book/panels/title_boxes.h"

namespace book {

/// What registering and correcting a title share.
class TitleEditor : public ShopDialog {
    Q_OBJECT

protected:
    TitleEditor(Shop& shop, const QString& name, const QString& caption, const QString& messageTitle);

    void layOut(const ui::Items& buttons);
    /// The title as entered; nothing after a refusal.
    std::optional<Title> checkedTitle(const ui::Rules& idRules = {});
    /// Empties the boxes and keeps the category.
    void startNext();

    ui::IdBox TxtBianHao{"TxtBianHao"};
    TitleBoxes boxes;
    ui::Button CmdUpdate{"CmdUpdate", "修改资料(&U)"};

private:
    void activated() override;

    QString m_messageTitle;
    CategoryCascade m_cascade;
};

/// Registers titles.
class FrmNewBook : public TitleEditor {
    Q_OBJECT

public:
    explicit FrmNewBook(Shop& shop);

private:
    void save(const ui::Handler& afterwards);
    bool checkGYSID(const QString& id);

    ui::Button CmdNewGYS{"CmdNewGYS", "保存并继续(&N)"};
    ui::Button CmdLei{"CmdLei", "保存并返回(&R)"};
    ui::Button CmdClose{"CmdClose", "返回(&C)"};
};

/// Corrects a title.
class FrmBookMemo : public TitleEditor {
    Q_OBJECT

public:
    explicit FrmBookMemo(Shop& shop);

private:
    void loadTitle();
    void correct();

    ui::Button CmdClose{"CmdClose", "关闭(&C)"};
    LoadedRecord<Title> BianHao;
};

} // namespace book
