/*
 * Declares the about and help dialogs, whose controls are members with fixed names and captions
 * that the constructors arrange.
 */
#pragma once

#include "platform/ui/dialog.h"

namespace book {

/// The program's name and version.
class frmAbout : public ui::Dialog {
    Q_OBJECT

public:
    frmAbout();

private:
    ui::Picture picIcon{"picIcon", "shop", 900};
    ui::Label lblTitle{"lblTitle", "图书管理系统"};
    ui::Label lblVersion{"lblVersion", "版本号：V1.0"};
    ui::Label JingGao{"JingGao", "警告: ..."};
    // Draws the rule between the texts and the buttons.
    QFrame Line1;
    ui::Button cmdOK{"cmdOK", "确定"};
    ui::Button cmdSysInfo{"cmdSysInfo", "帮助(&H)"};
};

/// What the program and each role can do.
class FrmHelp : public ui::Dialog {
    Q_OBJECT

public:
    FrmHelp();

private:
    ui::Picture Picture1{"Picture1", "shop", 900};
    ui::Label Label1{"Label1", "图书管理系统"};
    ui::Label Label2{"Label2", "系统简介："};
    // Empty here because the constructor supplies the long text.
    ui::Label Label3{"Label3"};
    ui::Button CmdOK{"CmdOK", "确定(&D)"};
    ui::Button CmdAbout{"CmdAbout", "关于(&A)"};
};

} // namespace book
