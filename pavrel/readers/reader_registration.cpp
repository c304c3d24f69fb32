/*
 * Registers new readers or edits one, as m_edited decides. Without it, activation calls renew(),
 * which empties the form and fetches the next number, and a successful save adds the reader and
 * renews the form for another. With it, load() fills the form, and a successful save updates the
 * reader and dismisses the dialog. In both cases save() stores nothing until the boxes, the two
 * number formats and the photo have passed.
 */
#include "pavrel/readers/reader_registration.h"

#include "pavrel/panels/messages.h"
#include "platform/db/dates.h"

namespace pavrel {

frmuser_check::frmuser_check(Library& library, std::optional<Reader> edited, QString photoMissing)
    : Dialog("frmuser_check", "读者登记", Centre::OnOwner)
    , m_library(library)
    , m_edited(std::move(edited))
    , m_photoMissing(std::move(photoMissing))
    , Image1("Image1", library, "左键点击添加相片，右键点击删除相片")
{
    setContent(ui::column({
        ui::row({
            ui::table({
                {"读者编号", m_id},
                {"读者姓名", m_name},
                {"读者性别", m_sex.layout()},
                {"身份证号", m_idCard},
                {"读者电话", m_phone},
                {"读者地址", m_address},
                {"登记日期", lbl_CHECK_DATE},
            }),
            ui::column({Image1, ui::stretch}),
        }),
        ui::buttonRow({Cmd_User_Check, Cmd_Ucheck_exit}),
    }));
    m_id.setEnabled(false);
    ui::switchInputMethodOff(m_idCard);
    ui::switchInputMethodOff(m_phone);
    m_idCard.setToolTip("支持15位或18位身份证号");

    on(Image1, &PhotoPicker::chooseRequested, [this] {
        if (!Image1.choose())
            Image1.showDefault();
    });
    // chosenPath survives a removal, but save() goes by holdsPhoto() and so does not store a
    // removed photo.
    on(Image1, &PhotoPicker::removeRequested, [this] {
        if (Image1.confirmRemoval())
            Image1.showDefault();
    });
    onClick(Cmd_User_Check, [this] { save(); });
    setDefaultButton(Cmd_User_Check);
    setCloseButton(Cmd_Ucheck_exit);
}

bool frmuser_check::load()
{
    if (m_edited) {
        showReader(*m_edited);
        Image1.showFile(m_edited->photoPath, m_photoMissing);
        // showFile() does not set this path. Without it, saving an unchanged photo would store an
        // empty one.
        Image1.chosenPath = m_edited->photoPath;
    }
    return true;
}

void frmuser_check::activated()
{
    if (!m_edited)
        renew();
}

// The boxes are emptied first, so that a failed lookup cannot leave the last reader standing to be saved again.
void frmuser_check::renew()
{
    showReader({.sex = "男", .registered = db::todayText()});
    // Also clears chosenPath, which entered() would otherwise give to the next reader.
    Image1.reset();
    m_name.setFocus();
    m_id.setText(nextReaderId(m_library.db));
}

void frmuser_check::showAgain()
{
    // The next save passes this fresh copy to updateReader() as the earlier state.
    m_edited = findReader(m_library.db, m_edited->id);
    if (m_edited)
        load();
}

void frmuser_check::showReader(const Reader& reader)
{
    m_id.setText(reader.id);
    m_name.setText(reader.name);
    m_sex.setText(reader.sex);
    m_idCard.setText(reader.idCard);
    m_phone.setText(reader.phone);
    m_address.setText(reader.address);
    lbl_CHECK_DATE.setText(reader.registered);
}

Reader frmuser_check::entered() const
{
    // Filled by position, so the order must be that of Reader's members.
    return {m_id.text(), m_name.text(), m_sex.text(), m_idCard.text(), m_phone.text(), m_address.text(),
        Image1.chosenPath, lbl_CHECK_DATE.text()};
}

void frmuser_check::save()
{
    // Fetches the number alone, so what was typed stays and the clerk saves again.
    if (!m_edited && m_id.isEmpty()) // after a failed lookup
        return renumber(nextReaderId(m_library.db));
    const ui::Rules rules{
        required(m_id, "请输入读者编号"),
        required(m_name, "请输入读者姓名"),
        required(m_idCard, "请输入身份证号"),
        required(m_phone, "请输入读者电话"),
        required(m_address, "请输入读者地址"),
    };
    if (!check({}, rules, ui::Icon::NoIcon))
        return;
    const Reader reader = entered();
    if (!isIdCardNumber(reader.idCard))
        return refuseText(m_idCard, plain("请输入正确的身份证号"));
    if (!isPhoneNumber(reader.phone))
        return refuseText(m_phone, plain("请输入正确的电话号码"));
    if (!Image1.holdsPhoto())
        return tell(plain("请添加读者相片"));

    try {
        if (m_edited) {
            storeShown([&] { updateReader(m_library.db, *m_edited, reader); }, [this] { showAgain(); });
            return dismiss();
        }
        addReader(m_library.db, reader);
    } catch (const IdCardTaken&) {
        return refuseText(m_idCard, critical("身份证号是唯一的而它已存在"));
    } catch (const NumberTaken& taken) {
        // If 12 was taken and 13 is next, the box changes to 13 and the other entries stay for
        // another save.
        return renumber(taken.next);
    } catch (const db::RowMissing&) {
        return tell(plain("该读者不存在"));
    }
    // The reader is already stored here, so a failure to renew must not pass for a failed save.
    try {
        renew();
    } catch (const NumbersUsedUp&) {
        tell(plain("添加成功")); // and then that no record can follow it
        throw;
    }
    tell(plain("添加成功"));
}

void frmuser_check::renumber(const QString& next)
{
    // Read before it is overwritten, since the message names both numbers; it is empty after a
    // failed lookup.
    const QString shown = m_id.text();
    m_id.setText(next);
    tell(renumbered("读者编号", shown, next));
}

} // namespace pavrel
