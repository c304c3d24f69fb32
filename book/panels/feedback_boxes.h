#pragma once

#include "book/data/feedback.h"
#include "book/data/shop.h"
#include "platform/ui/form.h"
#include "platform/ui/sex_choice.h"

namespace book {

/// The boxes of a feedback message.
struct FeedbackBoxes {
    ui::Fields fields();
    void show(const Feedback& message);
    Feedback entered(const QString& role) const;

    bool check(ui::Form& form);
    /// Checks the boxes, stores a new message and thanks for it. False after a refusal or a failure.
    bool submit(ui::Form& form, Shop& shop, const ui::Handler& beforeThanks = {});

    ui::TextBox TxtName{"TxtName"};
    ui::SexChoice sex{"SexMan", "SexFemail"};
    ui::TextBox TxtDanWei{"TxtDanWei"};
    ui::TextBox TxtDiZhi{"TxtDiZhi"};
    ui::TextBox TxtEmail{"TxtEmail"};
    ui::MemoBox TxtInfo{"TxtInfo", ui::MemoBox::Both};
};

} // namespace book
