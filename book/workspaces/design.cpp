/*
 * Builds the starting layout of a workspace for a role as plain data. Each helper returns the
 * lines of one frame or page, and designOf has add sort them into captions, listed with their
 * holder, and control boxes, keyed by control name. Roles differ in some positions and sizes, in
 * the policy frame's name and shift, and in the registration lines that only a guest gets.
 */
#include "book/workspaces/design.h"

#include <array>

namespace book {
namespace {

/// A label with its position, and the control beside it. Either may be absent.
struct Line {
    // Null for a control that stands without a label; the lines that begin with .control leave it
    // so.
    const char* label;
    float labelLeft;
    float labelTop;
    // Null for a label alone, such as a unit behind a box.
    const char* control;
    Box box;
};

// Moves labels and boxes right and down by the same length and leaves the sizes alone. With a
// shift of 120 the label at 120, 360 goes to 240, 480 and the box {1080, 240, 2055, 300} becomes
// {1200, 360, 2055, 300}.
void add(Design& design, const QString& holder, const QList<Line>& lines, float shift = 0)
{
    for (const auto& [label, labelLeft, labelTop, control, box] : lines) {
        if (label)
            design.captions.append({holder, label, labelLeft + shift, labelTop + shift});
        // Inserting an existing name would replace its box, so control names must differ across
        // all frames of a role.
        if (control)
            design.controls.insert(control, {box.left + shift, box.top + shift, box.width, box.height});
    }
}

QList<Line> searchRow(Role role)
{
    // The result text starts to the right of the search button, which ends at 4440 + 855 = 5295
    // for a guest and at 4440 + 735 = 5175 for the others.
    const float resultLeft = role == Role::Guest ? 5640 : role == Role::Member ? 5400 : 5520;
    return {
        {"关键词:", 120, 600, "TxtKeyWords", {960, 480, 1215, 300}},
        {"类别:", 2280, 600, "ComboLeiBie", {2880, 480, 1335, 300}},
        {.control = "CmdSearch", .box = {4440, 480, role == Role::Guest ? 855.F : 735.F, 300}},
        {.control = "LabResult", .box = {resultLeft, 600, 3600, 180}},
    };
}

QList<Line> policyLines()
{
    return {
        {"会员等级:", 120, 360, "ComboDengJi", {1080, 240, 2055, 300}},
        {"会员标准:", 120, 840},
        {"累计购书", 1080, 840, "ComboJinE", {1920, 720, 855, 300}},
        {"元", 2880, 840},
        {"享受打折:", 120, 1440, "ComboDaZhe", {1080, 1320, 1695, 300}},
        {"折", 2880, 1440},
        {"赠送礼品:", 120, 2040, "TxtLiPin", {1080, 1920, 2775, 375}},
        {"其他:", 525, 2520, "TxtQT", {1080, 2520, 2775, 975}},
        {.control = "CmdOK", .box = {0, 0, 975, 375}},
    };
}

QList<Line> registrationLines()
{
    return {
        {"会员帐(卡)号:", 120, 450, "TxtCard", {1320, 360, 2655, 270}},
        {"姓名：", 240, 930, "TxtUName", {1320, 840, 2655, 270}},
        {"性别：", 240, 1275, "OptionMan", {1320, 1200, 495, 255}},
        {.control = "OptionFemail", .box = {2040, 1200, 495, 255}},
        {"单位：", 240, 1650, "TxtUDanWei", {1320, 1560, 2655, 270}},
        {"地址：", 240, 2010, "TxtUDiZhi", {1320, 1920, 2655, 270}},
        {"E-mail:", 240, 2370, "TxtUMail", {1320, 2280, 2655, 270}},
        {"电话：", 240, 2730, "TxtUDianHua", {1320, 2640, 2655, 270}},
        {"人生格言：", 240, 3120, "TxtUMemo", {1320, 3000, 2655, 615}},
        {.control = "CmdRegMe", .box = {0, 0, 1095, 375}},
    };
}

QList<Line> feedbackLines(Role role)
{
    const bool isGuest = role == Role::Guest;
    return {
        {"姓名：", 480, 360, "TxtName", {1080, 360, 2295, 270}},
        {"性别：", 480, 750, "SexMan", {1080, 720, 495, 255}},
        {.control = "SexFemail", .box = {1680, 720, 495, 255}},
        {"单位：", 480, 1125, "TxtDanWei", {1080, isGuest ? 1128.F : 1125.F, 2295, 270}},
        {"地址：", 480, 1515, "TxtDiZhi", {1080, isGuest ? 1512.F : 1515.F, 2295, 270}},
        {"E-mail：", 300, 1890, "TxtEmail", {1080, isGuest ? 1896.F : 1890.F, 2295, 270}},
        {"反馈信息：", 120, 2280, "TxtInfo", {1080, 2280, 2295, 1335}},
        {.control = "CmdSubmit", .box = {0, 0, 975, 375}},
        {.control = "CmdReset", .box = {0, 0, 975, 375}},
    };
}

QList<Line> contactLines(Role role)
{
    struct Tops {
        float label;
        float box;
    };
    struct Contact {
        const char* label;
        const char* control;
        Tops usual;
        Tops guest;
        Tops manager;
    };
    // The manager's tops are the usual ones less 120, as in 1005 and 885; the guest's differ from
    // the usual by at most 6.
    constexpr std::array<Contact, 7> contacts{{
        {"电话:", "TxtDianHua", {360, 360}, {360, 360}, {240, 240}},
        {"手机:", "TxtShouJi", {1005, 990}, {1000, 984}, {885, 870}},
        {"E-mail:", "TxtMail", {1635, 1605}, {1640, 1608}, {1515, 1485}},
        {"书店网址:", "TxtShopWeb", {2280, 2235}, {2280, 2232}, {2160, 2115}},
        {"书店地址:", "TxtShopDiZhi", {2925, 2850}, {2920, 2856}, {2805, 2730}},
        {"联系人:", "TxtLianXiRen", {3555, 3480}, {3560, 3480}, {3435, 3360}},
        {"其他:", "TxtQiT", {4200, 4080}, {4200, 4080}, {4080, 3960}},
    }};
    QList<Line> lines{{.control = "CmdSet", .box = {0, 0, 1335, 375}}};
    for (const Contact& contact : contacts) {
        const Tops tops = role == Role::Guest ? contact.guest
            : role == Role::Manager           ? contact.manager
                                              : contact.usual;
        lines.append({contact.label, 240, tops.label, contact.control, {1080, tops.box, 0, 390}});
    }
    return lines;
}

} // namespace

Design designOf(Role role)
{
    Design design;
    add(design, pageName(SearchTab), searchRow(role));
    add(design, policyFrameName(role), policyLines(), role == Role::Manager ? 120 : 0);
    // For a guest the name Frame1 belongs to the registration, so policyFrameName must answer
    // Frame2 for that role.
    if (role == Role::Guest)
        add(design, "Frame1", registrationLines());
    add(design, "Frame3", feedbackLines(role));
    add(design, "Frame6", contactLines(role));
    return design;
}

QString pageName(int tab)
{
    // SearchTab is 1, so its page is SSTabGuest(1).
    return "SSTabGuest(" + QString::number(tab) + ')';
}

QString policyFrameName(Role role)
{
    return role == Role::Guest ? "Frame2" : "Frame1";
}

} // namespace book
