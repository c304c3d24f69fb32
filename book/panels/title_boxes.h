#pragma once

#include "book/data/titles.h"
#include "platform/ui/form.h"

namespace book {

/// The boxes that describe a title.
struct TitleBoxes {
    void show(const Title& title);
    Title entered(const QString& id, const QString& categoryId) const;
    /// What a title needs before it is stored.
    ui::Rules rules();
    QLayout* layout(const ui::Lines& above);

    ui::TextBox TxtBook{"TxtBook"};
    ui::TextBox TxtChuBanShe{"TxtChuBanShe"};
    ui::TextBox TxtZuoZhe{"TxtZuoZhe"};
    ui::TextBox TxtChuBanRQ{"TxtChuBanRQ"};
    ui::TextBox TxtDingJia{"TxtDingJia"};
    ui::TextBox TxtBanCi{"TxtBanCi"};
    ui::TextBox TxtISBN{"TxtISBN"};
    ui::TextBox TxtCongShu{"TxtCongShu"};
    ui::TextBox TxtGuanJianCi{"TxtGuanJianCi"};
    ui::MemoBox TxtJianJie{"TxtJianJie", ui::MemoBox::Both};
};

} // namespace book
