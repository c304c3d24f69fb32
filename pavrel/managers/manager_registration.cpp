/*
 * Takes the data of a new manager, or changes those of the one given. The presence of m_edited
 * decides which: load then fills the fields from it, and save updates instead of adding. An edited
 * manager keeps the old password until someone types in a password box, which m_keepsPassword
 * records.
 */
#include "pavrel/managers/manager_registration.h"

#include "pavrel/panels/messages.h"

namespace pavrel {

Frmmanager_regedit::Frmmanager_regedit(Library& library, std::optional<Manager> edited)
    : Dialog("Frmmanager_regedit", "管理员注册", Centre::OnOwner)
    , m_library(library)
    , m_edited(std::move(edited))
    , image_Mphoto("image_Mphoto", library, "左键点击图片添加相片，右键点击图片删除相片")
{
    QLayout* basics = ui::table({
        {"管理员ID", Txt_Mid},
        {"管理员名", Txt_Mname},
        {"密    码", m_password},
        {"复核密码", m_passwordAgain},
    });
    setContent(ui::column({
        ui::row({
            ui::column({ui::group("基本信息", basics), ui::group("权限", ui::row({Chk_Muser, Chk_Mbook}))}),
            ui::column({image_Mphoto, lbl_delphoto, ui::stretch}),
        }),
        ui::buttonRow({Cmd_manager_check, Cmd_exit}),
    }));
    lbl_delphoto.setFlat(true);
    lbl_delphoto.setFocusPolicy(Qt::NoFocus); // it is a label, and leaves Enter to the default button
    lbl_delphoto.setCursor(Qt::PointingHandCursor);
    for (ui::TextBox* box : {&m_password, &m_passwordAgain}) {
        box->hideText();
        // The first key in either box ends the keeping for both. Text that is typed and deleted
        // again does not bring it back, so save then asks for a password.
        on(*box, &QLineEdit::textEdited, [this] { setKeepsPassword(false); });
    }

    on(image_Mphoto, &PhotoPicker::chooseRequested, [this] {
        if (!image_Mphoto.choose())
            image_Mphoto.showFile({});
    });
    on(image_Mphoto, &PhotoPicker::removeRequested, [this] {
        if (image_Mphoto.confirmRemoval())
            image_Mphoto.reset();
    });
    onClick(lbl_delphoto, [this] { image_Mphoto.reset(); });
    onClick(Cmd_manager_check, [this] { save(); });
    setDefaultButton(Cmd_manager_check);
    setCloseButton(Cmd_exit);
}

bool Frmmanager_regedit::load()
{
    if (!m_edited)
        return true;
    Txt_Mid.setText(m_edited->id);
    Txt_Mname.setText(m_edited->name);
    Chk_Muser.setChecked(m_edited->keepsReaders);
    Chk_Mbook.setChecked(m_edited->keepsBooks);
    // An existing manager's ID and rights are fixed here. Disabled controls still hold their
    // values, which save reads like the others.
    for (QWidget* fixed : QWidgetList{&Txt_Mid, &Chk_Muser, &Chk_Mbook})
        fixed->setEnabled(false);
    setKeepsPassword(true);
    // Without this, saving with the photo untouched would store an empty path.
    image_Mphoto.chosenPath = m_edited->photoPath;
    image_Mphoto.showFile(m_edited->photoPath);
    return true;
}

void Frmmanager_regedit::showAgain()
{
    // Replaces the state that the next save passes as shown, so that it is measured against the
    // manager as stored now.
    m_edited = findManager(m_library.db, m_edited->id);
    if (!m_edited)
        return;
    // Clearing from code does not emit textEdited. The boxes must be empty for the placeholder to
    // show when load returns to keeping the password.
    m_password.clear();
    m_passwordAgain.clear();
    load();
}

// Only the hash is stored, so the boxes show a stand-in. It is no text, and so can never become part of a password.
void Frmmanager_regedit::setKeepsPassword(bool keeps)
{
    m_keepsPassword = keeps;
    for (ui::TextBox* box : {&m_password, &m_passwordAgain})
        box->setPlaceholderText(keeps ? "******" : "");
}

void Frmmanager_regedit::save()
{
    ui::Rules rules{requiredId(Txt_Mid, "请输入管理员ID"), required(Txt_Mname, "请输入管理员名")};
    if (!m_keepsPassword)
        rules.append(requiredId(m_password, "请输入密码"));
    if (!check({}, rules, ui::Icon::NoIcon))
        return;
    // While the password is kept both boxes are empty, so they match and the check passes.
    if (m_password.text() != m_passwordAgain.text())
        return refuseText(m_password, plain("密码与复核密码不匹配，请重新输入"));

    const Manager manager{
        Txt_Mid.text(), Txt_Mname.text(), Chk_Muser.isChecked(), Chk_Mbook.isChecked(), image_Mphoto.chosenPath};
    // No value stands for an unchanged password, which differs from an empty text.
    const auto newPassword = m_keepsPassword ? std::nullopt : std::optional(m_password.text());
    try {
        // For an edited manager, showAgain is handed over as the way to show what is stored now.
        if (m_edited)
            storeShown(
                [&] { updateManager(m_library.db, *m_edited, manager, newPassword); }, [this] { showAgain(); });
        else
            addManager(m_library.db, manager, m_password.text());
    } catch (const ManagerExists&) {
        // Returns before the message and close, so the dialog stays open with the typed data and
        // another ID can be tried.
        return refuse(Txt_Mid, plain("该管理员ID已存在，请重新输入"));
    }
    tell(plain("添加成功"));
    close();
}

} // namespace pavrel
