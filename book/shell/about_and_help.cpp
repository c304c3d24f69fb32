/*
 * Fills the about box and the help box, arranging their controls and wiring the buttons; each box
 * has a button that continues with the other.
 */
#include "book/shell/about_and_help.h"

#include "platform/ui/application.h"

namespace book {
namespace {

constexpr auto helpText =
    "图书管理系统  面向中小型书店、个体书店进行全面的人员、物流管理，旨在实现书店管理信息化。\n"
    "本系统采用会员制管理，将人员分为经理、仓库管理员、售书员、会员、游客等，分别拥有不"
    "同的权限，各司其职，以便提高工作效率。系统功能包括：供应商管理、进书管理、图书资料管理、"
    "售书管理、会员管理、库存统计、售书统计、退货统计、基本统计分析等。 \n"
    "\n"
    "用户权限：\n"
    "\n"
    "（一）经理权限：主要包括各种统计分析、员工管理、制定会员政策等等。\n"
    "（二）仓库管理员权限：包含进书管理、供应商管理、库存管理、退货管理等.\n"
    "（三）售书员权限：包含售书管理、会员管理等。";

} // namespace

frmAbout::frmAbout()
    : Dialog("frmAbout", "关于图书管理系统")
{
    setContent(ui::column({
        ui::row({picIcon, ui::column({lblTitle, lblVersion, JingGao})}),
        Line1,
        ui::buttonRow({cmdOK, cmdSysInfo}),
    }));
    lblTitle.setFont(ui::scaledFont(10.5));
    lblTitle.setMinimumWidth(ui::pixels(3000));
    // A plain QFrame takes no name when constructed, unlike the ui controls, so it is set here.
    Line1.setObjectName("Line1");
    Line1.setFrameStyle(QFrame::HLine | QFrame::Sunken);

    onClick(cmdSysInfo, [this] { continueWith<FrmHelp>(); });
    // One button is both default and cancel, so Enter and Escape have the same effect.
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
}

FrmHelp::FrmHelp()
    : Dialog("FrmHelp", "图书管理系统  系统帮助")
{
    setContent(ui::column({
        ui::row({Picture1, Label1}),
        Label2,
        Label3,
        ui::buttonRow({CmdOK, CmdAbout}),
    }));
    Label1.setFont(ui::scaledFont(12));
    Label3.setText(helpText);
    // helpText breaks lines only at paragraph ends, so wrapping at a fixed width has to shape the
    // rest.
    Label3.setWordWrap(true);
    Label3.setFixedWidth(ui::pixels(8200));

    onClick(CmdAbout, [this] { continueWith<frmAbout>(); });
    setDefaultButton(CmdOK);
    setCancelButton(CmdOK);
}

} // namespace book
