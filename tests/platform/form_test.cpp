/*
 * Drives a dialog with one of each kind of control through simulated keys and clicks, and checks
 * which handlers run and in which order. The handlers append words to a log that belongs to the
 * test; ran() returns the log and empties it, so each check covers what happened since the one
 * before. open() shows the dialog and uses up its first entry. A probe can open another probe that
 * writes to the same log, so the order across two dialogs can be compared as well.
 */
#include "platform/ui/dialog.h"
#include "tests/support/fixtures.h"

namespace test {
namespace {

/// One of every kind of control. Each handler notes that it ran.
class Probe : public ui::Dialog {
public:
    // The log is held by reference and handed on to nested probes. Without a default and a cancel
    // button, Enter and Esc are left without a meaning of their own.
    Probe(QStringList& log, bool hasDefaultAndCancel)
        : Dialog("Probe", "试验")
        , m_log(log)
    {
        setContent(ui::column({locked, id, quantity, price, list, memo, accept, nested, fail, quit}));
        locked.setLocked(true);
        list.offer({"ISBN", "书名"});
        filterKeys(quantity, ui::KeySet::Quantity, {"数量", "错误"});
        filterKeys(price, ui::KeySet::Price, {"价格", "错误"});

        onLeave(id, [this] {
            m_log.append("leave");
            // The message contains markup on purpose, so that a test can tell whether it is shown
            // as plain text.
            if (id.text() == "bad")
                refuseText(id, {"<b>无此编号</b>", "错误"});
        });
        onEnter(price, [this] { m_log.append("enter"); });
        onPick(list, [this] { m_log.append("pick " + list.text()); });
        onClick(accept, [this] { m_log.append("accept"); });
        // A nested probe gets a cancel button whatever this one has, so Esc can close it.
        onClick(nested, [this] { ui::openDialog<Probe>(*this, m_log, true); });
        onClick(fail, [] { throw std::runtime_error("意外"); });
        if (hasDefaultAndCancel) {
            setDefaultButton(accept);
            setCancelButton(quit);
        }
    }

private:
    void activated() override { m_log.append("activated"); }

    QStringList& m_log;
    ui::TextBox locked{"locked"};
    // The limit of 4 still lets a test type the refused text "bad".
    ui::TextBox id{"id", 4};
    ui::TextBox quantity{"quantity"};
    ui::TextBox price{"price"};
    ui::ListBox list{"list", "请选择"};
    ui::MemoBox memo{"memo", ui::MemoBox::Vertical};
    ui::Button accept{"accept", "确定(&D)"};
    ui::Button nested{"nested", "打开(&O)"};
    ui::Button fail{"fail", "失败(&F)"};
    ui::Button quit{"quit", "关闭(&C)"};
};

class FormTest : public ProgramTest {
protected:
    void open(bool hasDefaultAndCancel = true)
    {
        actOnGui([=, this] {
            const auto probe = std::make_shared<Probe>(m_log, hasDefaultAndCancel);
            program = probe;
            probe->present();
        });
        // Checks the activation and clears it from the log, so that the tests start with an empty
        // one.
        EXPECT_EQ(ran(), "activated");
    }

    /// The handlers that have run since the last call.
    QString ran()
    {
        // Reading and emptying happen in one step on the GUI's side, so no entry can slip in
        // between and be lost.
        return readOnGui([this] { return std::exchange(m_log, {}).join(", "); });
    }

private:
    QStringList m_log;
};

TEST_F(FormTest, TabFollowsTheScreenAndPassesLockedBoxesBy)
{
    open();
    QStringList visited;
    // Nine controls take the focus, so the tenth stop is the first again. The locked box comes
    // first in the layout but is never visited.
    for (int step = 0; step < 10; ++step) {
        visited.append(user.focus());
        user.press("Tab");
    }
    EXPECT_EQ(visited.join(' '), "id quantity price list memo accept nested fail quit id");
    // Tab moved on from the memo and was not typed into it.
    EXPECT_EQ(user.text("memo"), "");
}

TEST_F(FormTest, APressLeavesTheBoxFirstAndIsDroppedIfTheBoxRefuses)
{
    open();
    for (const auto& pressAccept :
        std::vector<std::function<void()>>{[this] { user.press("Alt+D"); }, [this] { user.click("accept"); }}) {
        user.fill("id", "bad");
        // Drops what moving back into the box has logged, so that the check below sees the press
        // alone.
        ran();
        pressAccept();
        EXPECT_EQ(user.property("qt_msgbox_label", "textFormat").toInt(), Qt::PlainText);
        user.sees("<b>无此编号</b>", "错误");
        EXPECT_EQ(user.focus(), "id");
        // The press is not merely delayed: accept does not run after the message has been closed
        // either.
        EXPECT_EQ(ran(), "leave");

        user.type("ok"); // replaces the selected text
        pressAccept();
        EXPECT_EQ(ran(), "leave, accept");
    }
}

TEST_F(FormTest, MessagesAndClosingAreNoFocusMovesAndNoActivation)
{
    open();
    // With this text the box would refuse to be left. The empty log at the end shows that neither
    // the message nor the closing ran its leave handler.
    user.type("bad");
    actOnGui([] { ui::showMessage(&User::find("Probe"), {"别的", "消息"}); });
    user.sees("别的", "消息");
    user.click("quit");
    EXPECT_EQ(user.window(), "");
    EXPECT_EQ(ran(), "");
}

TEST_F(FormTest, AShortMessageLeavesItsFrameRoomForTheWholeTitle)
{
    open();
    const QString title = "一个比消息长得多的标题";
    actOnGui([title] { ui::showMessage(&User::find("Probe"), {"好", title, Icon::NoIcon}); });
    // Qt sizes a message anew at each layout request after its first show.
    const auto [width, needs] = readOnGui([title] {
        // Repeats the layout request that Qt would send later, so that the width is measured after
        // a width set at the first show could have been undone.
        QWidget& box = *QApplication::activeModalWidget();
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&box, &request);
        const QFontMetrics metrics = box.fontMetrics();
        // The title's own width plus four line heights for what else the frame's title bar holds.
        return std::pair(box.width(), metrics.horizontalAdvance(title) + 4 * metrics.height());
    });
    EXPECT_GE(width, needs);
    user.sees("好", title, Icon::NoIcon);
}

TEST_F(FormTest, ReturningFromOurOwnDialogActivates)
{
    open();
    user.press("Alt+O");
    // Leaving id is logged by the outer probe, the activation by the nested one.
    EXPECT_EQ(ran(), "leave, activated");
    user.press("Esc");
    EXPECT_EQ(ran(), "activated");
    EXPECT_EQ(user.focus(), "nested");
}

TEST_F(FormTest, ADialogOrAMessageStaysAsItIsWhateverTheWindowManagerOffers)
{
    open();
    // The text and the focus are compared after the loop, to show that the refused state changes
    // have disturbed neither.
    user.type("12");
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
        const QSize size = user.property("Probe", "size").toSize();
        actOnGui([state] { User::find("Probe").setWindowState(state); });
        EXPECT_EQ(readOnGui([] { return User::find("Probe").windowState().toInt(); }), Qt::WindowNoState);
        EXPECT_EQ(user.property("Probe", "size").toSize(), size);
        EXPECT_EQ(user.window(), "Probe");
    }
    EXPECT_EQ(user.focus() + user.text("id"), "id12");
    EXPECT_EQ(ran(), "");

    actOnGui([] { ui::showMessage(&User::find("Probe"), {"别的", "消息"}); });
    actOnGui([] { QApplication::activeModalWidget()->setWindowState(Qt::WindowMinimized); });
    EXPECT_EQ(
        readOnGui([] { return QApplication::activeModalWidget()->windowState().toInt(); }), Qt::WindowNoState);
    user.sees("别的", "消息");
}

TEST_F(FormTest, EnterAndEscDoOnlyWhatIsDeclared)
{
    open(false);
    // The focus is in id, a box of one line, and no default button is declared for Enter to press.
    user.press("Return");
    user.press("Esc");
    EXPECT_EQ(user.window(), "Probe");
    EXPECT_EQ(ran(), "");
    user.click("memo");
    // In the memo the first line break is text, as no default button claims Enter. Tab then moves
    // on to accept, and the last line break presses it.
    user.type("a\nb\t\n");
    EXPECT_EQ(user.text("memo"), "a\nb");
    EXPECT_EQ(ran(), "leave, accept");
}

TEST_F(FormTest, WithADefaultButtonANewLineNeedsCtrl)
{
    open();
    user.click("memo");
    user.type("a");
    user.press("Ctrl+Return");
    // Here the plain line break goes to the default button instead of the text. The focus stays in
    // the memo, as accept was not pressed by moving to it.
    user.type("b\n");
    EXPECT_EQ(user.text("memo"), "a\nb");
    EXPECT_EQ(ran(), "leave, accept");
    EXPECT_EQ(user.focus(), "memo");
}

TEST_F(FormTest, TheKeyFilterIgnoresKeysThatOnlyPassThrough)
{
    open();
    // Tab leaves id, 12 goes to quantity, Tab enters price, and the filter lets 1..55 pass, both
    // points included. Backspace makes it 1..5. Going back and forth enters price a second time.
    user.type("\t12\t1..55");
    user.press("Backspace");
    user.press("Shift+Backtab");
    user.press("Tab");
    user.press("Alt+D");
    EXPECT_EQ(user.texts({"quantity", "price"}), "12|1..5");
    EXPECT_EQ(ran(), "leave, enter, enter, accept");
}

TEST_F(FormTest, AWrongKeyGivesOneMessageAndEmptiesTheBox)
{
    open();
    // The point is wrong for a quantity though a price takes it. Left is wrong too, although it
    // types nothing.
    for (const auto& [box, message, key] :
        std::vector<std::array<const char*, 3>>{{"quantity", "数量", "."}, {"price", "价格", "A"},
            {"price", "价格", "-"}, {"price", "价格", "Left"}, {"price", "价格", "Shift+!"}}) {
        user.fill(box, "12");
        user.press(key);
        user.declines(message, "错误", Icon::Warning); // by Esc, whose release then arrives in the box
        EXPECT_EQ(user.text(box), "") << key;
        EXPECT_EQ(user.focus(), box);
    }
}

TEST_F(FormTest, AListKeepsTypedTextAndOnlyAPickIsAPick)
{
    open(false);
    EXPECT_EQ(user.text("list"), "请选择");
    user.type("\t\t\tisbn\n");
    // Not completed to the entry ISBN, which differs only in case.
    EXPECT_EQ(user.text("list"), "isbn");
    user.fill("list", "书名");
    user.type("\n\t");
    // Enter in an editable combo box would by default add the typed text to its entries.
    EXPECT_EQ(user.items("list"), "ISBN|书名");
    EXPECT_EQ(ran(), "leave, enter");

    user.pick("list", "书名");
    // Moving with the arrow keys in the closed list counts as a pick like one from the open list.
    user.press("Up");
    EXPECT_EQ(ran(), "pick 书名, pick ISBN");
}

TEST_F(FormTest, AnExceptionIsShownAndTheWindowStays)
{
    open();
    user.press("Alt+F");
    // The button is compared by the start of its text, as an access key may follow.
    EXPECT_TRUE(readOnGui([] {
        return static_cast<QMessageBox*>(QApplication::activeWindow())->defaultButton()->text();
    }).startsWith("确定"));
    user.sees("意外", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.window(), "Probe");
}

TEST_F(FormTest, ALimitCutsOnlyWholeCharacters)
{
    open();
    // a, b, e with its accent, and 😀 are four characters as seen. The thumb with its skin tone is
    // the fifth and goes as a whole, not leaving half of it behind.
    user.fill("id", "abe\u0301😀👍🏽");
    EXPECT_EQ(user.text("id"), "abe\u0301😀");
}

} // namespace
} // namespace test
