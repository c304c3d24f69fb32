#pragma once

#include "book/data/policy.h"
#include "book/data/shop.h"
#include "book/workspaces/layout.h"
#include "platform/ui/form.h"

namespace book {

/// Shows the policy of the level picked from its list.
class PolicyFrame : public ui::Group {
    Q_OBJECT

public:
    /// Back to the prompts. The gift and the note stay.
    void reset();

    /// Enters its controls in the layout of the page that holds it.
    virtual void furnish(Layout& layout) = 0;
    /// Follows the size that the pass has given the frame.
    virtual void arrange(Pass& pass) = 0;

protected:
    PolicyFrame(
        ui::Form& workspace, Shop& shop, const QString& name, const QString& caption, const QString& factorPrompt);

    /// Fills the two number lists: for the policy just loaded, or for none.
    virtual void offerNumbers(const std::optional<Policy>& policy) = 0;
    void furnishBoxes(Layout& layout, float shift);
    void widenBoxes(Pass& pass);
    /// Loads the policy of the level that the list shows.
    void showPicked();

    ui::Form& form;
    Shop& shop;
    std::optional<Policy> loaded;
    ui::ListBox ComboDengJi{"ComboDengJi", "请选择会员级别"};
    ui::ListBox ComboJinE{"ComboJinE", "金额"};
    ui::ListBox ComboDaZhe;
    ui::TextBox TxtLiPin{"TxtLiPin"};
    ui::MemoBox TxtQT{"TxtQT", ui::MemoBox::Vertical};
};

/// The policy for those who may only read it.
class PolicyView : public PolicyFrame {
    Q_OBJECT

public:
    PolicyView(ui::Form& workspace, Shop& shop, const QString& name, const QString& caption);

    void furnish(Layout& layout) override { furnishBoxes(layout, 0); }
    void arrange(Pass& pass) override;

private:
    void offerNumbers(const std::optional<Policy>& policy) override;
};

/// The policy for the manager, who sets it.
class PolicyEditor : public PolicyFrame {
    Q_OBJECT

public:
    PolicyEditor(ui::Form& workspace, Shop& shop);

    void furnish(Layout& layout) override;
    void arrange(Pass& pass) override;

private:
    void offerNumbers(const std::optional<Policy>& policy) override;
    void save();

    ui::Button CmdOK{"CmdOK", "确定(&K)"};
};

} // namespace book
