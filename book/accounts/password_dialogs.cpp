/*
 * Changes passwords in dialogs that share one course: change checks the boxes, calls the derived
 * store and tells the outcome. store answers nothing on success and a message on refusal, while
 * other database errors pass through it to change. FrmChgPasswd has the signed-in user type the
 * old password. The two view dialogs look it up instead and keep its hash in m_shownHash, which
 * goes to the database with the new password.
 */
#include "book/accounts/password_dialogs.h"

#include "book/accounts/not_found_prompt.h"

namespace book {

PasswordDialog::PasswordDialog(Shop& shop, const QString& name, const Wording& wording)
    : ShopDialog(shop, name, wording.caption, StayOpen)
{
    setContent(ui::column({
        ui::table({
            {wording.idLabel, TxtUserID},
            {wording.oldLabel, TxtPasswd},
            {"新密码：", TxtNewPasswd},
            {"确认密码：", TxtNewPasswdC},
        }),
        ui::buttonRow({CmdChgPass, Command2}),
    }));
    TxtNewPasswd.hideText();
    TxtNewPasswdC.hideText();

    m_rules.append(required(TxtUserID, wording.idMissing));
    // The view dialogs leave oldMissing empty, because their box shows the old password and does
    // not ask for it.
    if (!wording.oldMissing.isEmpty())
        m_rules.append(required(TxtPasswd, wording.oldMissing));
    m_rules.append(requiredId(TxtNewPasswd, wording.newMissing));

    onClick(CmdChgPass, [this] { change(); });
    setCancelButton(Command2);
}

void PasswordDialog::change()
{
    if (!check("更改密码", m_rules))
        return;
    // The rules cover only the first of the two new boxes. An empty second one is caught here, as
    // it differs from the first.
    if (TxtNewPasswd.text() != TxtNewPasswdC.text()) {
        refuse(TxtPasswd, {"密码输入不一致，请重试！", "更改密码"});
        return clearPasswords();
    }
    try {
        // store() runs before changed(), so the look for an unsealed copy comes after the change.
        // The boxes are cleared after a refusal too; only an exception leaves them filled.
        tell(store().value_or(changed()));
        clearPasswords();
    } catch (const db::RowChanged& error) {
        warn(error.description(), "更改密码");
    } catch (const db::Error& error) {
        warn(error.description() + "\n更改密码失败！", "操作数据库出错");
    }
}

ui::Message PasswordDialog::changed()
{
    if (const auto unsealed = unsealedCopy())
        return {"用户密码修改成功！请牢记！\n" + *unsealed, "更改密码", ui::Icon::Warning};
    return {"用户密码修改成功！请牢记！", "更改密码", ui::Icon::Information};
}

void PasswordDialog::clearPasswords()
{
    ui::clearFields({TxtPasswd, TxtNewPasswd, TxtNewPasswdC});
}

FrmChgPasswd::FrmChgPasswd(Shop& shop)
    : PasswordDialog(shop, "FrmChgPasswd",
        {
            .caption = "修改用户密码",
            .idLabel = "用户帐号：",
            .oldLabel = "旧密码：",
            .idMissing = "请输入你的帐号！",
            .oldMissing = "请输入你的旧密码！",
            .newMissing = "请输入你的新密码！",
        })
{
    // The base hides just the two new boxes, since the view dialogs show the old password in this
    // one. Here it is typed.
    TxtPasswd.hideText();
    TxtUserID.setLocked(true);
    // The locked ID box comes last, so that Tab goes through the boxes to fill in first.
    setTabSequence({&TxtPasswd, &TxtNewPasswd, &TxtNewPasswdC, &CmdChgPass, &Command2, &TxtUserID});
}

void FrmChgPasswd::activated()
{
    // Read at activation and not in the constructor, so that the box follows a change of the
    // signed-in user.
    TxtUserID.setText(shop().UserID);
}

std::optional<ui::Message> FrmChgPasswd::store()
{
    const QString id = shop().UserID; // the box only shows whose password changes
    if (!checkUserID(id))
        return ui::Message{"该用户不存在！无法修改密码！", "更改密码"};
    if (!changePassword(db(), id, TxtPasswd.text(), TxtNewPasswd.text()))
        return ui::Message{"用户密码验证错误！你无权修改密码！", "密码错误"};
    return std::nullopt;
}

bool FrmChgPasswd::checkUserID(const QString& id)
{
    return existenceCheck(*this, shop(), "修改密码", accountExists, id);
}

// One reach limits both the look-up in view and the change in store, so the two cover the same
// accounts.
PasswordViewDialog::PasswordViewDialog(
    Shop& shop, const QString& name, Reach reach, const Wording& wording, ViewWording viewWording)
    : PasswordDialog(shop, name, wording)
    , m_reach(reach)
    , m_wording(std::move(viewWording))
{
    onLeave(TxtUserID, [this] { view(); });
}

void PasswordViewDialog::view()
{
    if (TxtUserID.isEmpty())
        return;
    m_shownHash.clear(); // a password that no longer shows is none that a new one may replace
    try {
        const auto shown = revealPassword(db(), TxtUserID.text(), m_reach);
        // An unknown account empties the box and prompts for another ID. A known one whose
        // password cannot be read also leaves it empty, but its hash is kept below, so that the
        // password can still be replaced.
        TxtPasswd.setText(shown ? shown->typed.value_or(QString()) : QString());
        if (!shown)
            return promptNotFound(*this, TxtUserID, m_wording.notFound);
        m_shownHash = shown->hash;
        if (!shown->typed)
            warn(shown->unreadable, m_wording.notFound.title);
    } catch (const db::Error& error) {
        warn(error.description(), m_wording.failureTitle);
    }
}

std::optional<ui::Message> PasswordViewDialog::store()
{
    try {
        storeShown(
            [this] {
                // Passes the hash of the password last shown and keeps the one that comes back, so
                // that a further change starts from the new password.
                m_shownHash = replacePassword(db(), TxtUserID.text(), TxtNewPasswd.text(), m_reach, m_shownHash);
            },
            [this] { view(); });
    } catch (const db::RowMissing&) {
        // A missing account is answered as a refusal, in the dialog's own words. Left to change(),
        // it would not get this wording.
        return ui::Message{m_wording.notFoundAtChange, "密码错误"};
    }
    return std::nullopt;
}

FrmChgHYPasswd::FrmChgHYPasswd(Shop& shop)
    : PasswordViewDialog(shop, "FrmChgHYPasswd", Reach::MembersOnly,
        {
            .caption = "修改、查看会员密码",
            .idLabel = "会员帐(卡)号：",
            .oldLabel = "查看旧密码：",
            .idMissing = "请输入会员的帐号！",
            .newMissing = "请输入会员的新密码！",
        },
        {
            .notFound = {"该会员帐号不存在！", "更改会员密码"},
            .failureTitle = "检索数据库出错",
            .notFoundAtChange = "该会员不存在！无法修改密码！",
        })
{
}

FrmChgUserPasswd::FrmChgUserPasswd(Shop& shop)
    : PasswordViewDialog(shop, "FrmChgUserPasswd", Reach::Everyone,
        {
            .caption = "修改、查看用户密码",
            .idLabel = "用户帐号：",
            .oldLabel = "查看旧密码：",
            .idMissing = "请输入用户的帐号！",
            .newMissing = "请输入用户的新密码！",
        },
        {
            .notFound = {"该用户帐号不存在！", "更改用户密码"},
            .failureTitle = "打开数据库出错",
            .notFoundAtChange = "该用户不存在！无法修改密码！",
        })
{
    // Looks the password up again on a click, in addition to leaving the ID box.
    onClick(TxtPasswd, [this] { view(); });
}

} // namespace book
