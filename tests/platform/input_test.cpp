/*
 * Sends text and presses to a dialog by each way a user has (typing, pasting, the menu, dropping,
 * an input method) and checks what arrives in the boxes. A replaced QInputMethod stands in for the
 * platform's and commits pending text at awkward moments. The dialog, Step, can replace itself by
 * a successor or open a nested one, which shows whether keys and clicks reach the right window.
 * The routes bring a text to the box that has the focus, so a test fills the box first and then
 * delivers.
 */
#include "platform/ui/dialog.h"
#include "platform/ui/sex_choice.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QtTest/QTest>

#include <atomic>

namespace {
// Atomic because the program's thread counts and the test's thread reads.
std::atomic_int inputMethodResets;
QString pendingInput; // for the program's thread only

void commitPendingInput()
{
    QInputMethodEvent event;
    // The text is taken out before the event is sent. If the box resets the input method while it
    // handles the event, nothing is left to be committed twice. Without a focused object the text
    // is dropped.
    event.setCommitString(std::exchange(pendingInput, {}));
    if (QObject* box = QGuiApplication::focusObject(); box && !event.commitString().isEmpty())
        QCoreApplication::sendEvent(box, &event);
}
} // namespace

// These take the place of Qt's own in this program, as the offscreen platform has no input method. Like some input
// methods on the desktop, this one commits what is pending when it is reset or the focus moves on.
void QInputMethod::reset()
{
    // Counted even when nothing is pending. commit() does not count, so a test can tell a reset
    // from an ordinary move of the focus.
    ++inputMethodResets;
    commitPendingInput();
}

void QInputMethod::commit()
{
    commitPendingInput();
}

namespace test {
namespace {

/// A step of an endless chain. It notes its ID when it goes on, and each answer to its question.
class Step : public ui::Dialog {
public:
    // The log belongs to the fixture and is passed on to each successor and nested step, so
    // entries of several windows stand in one order.
    explicit Step(QStringList& log)
        : Dialog("Step", "步骤")
    {
        // The tabs and their strip are found by these names, as the other controls are by the
        // names they are constructed with.
        tabs.setObjectName("tabs");
        tabs.addTab(new QWidget, "一");
        tabs.addTab(new QWidget, "二");
        tabs.tabBar()->setObjectName("strip");
        setContent(ui::column({id, sex.layout(), price, list, memo, tabs, remove, next, nested, quit, grey, locked,
            lockedList, greyMemo, lockedMemo, note}));
        list.offer({"S1", "S2"});
        memo.setMaxLength(12);
        for (ui::MemoBox* box : {&greyMemo, &lockedMemo})
            box->setMaxLength(12);
        grey.setEnabled(false);
        greyMemo.setEnabled(false);
        ui::lockFields({locked, lockedList, lockedMemo});
        // Checks the second option, so that a test can tell the checked option from the first one.
        sex.setText("女");
        filterKeys(price, ui::KeySet::Price, {"价格", "错误"});

        // Leaving id puts a proposal into price. Tests that click price directly therefore find
        // 35.8 there and not an empty box.
        onLeave(id, [this] { price.setText("35.8"); });
        onClick(remove, [this, &log] { log.append(confirm("删除?", "删除") ? "removed" : "kept"); });
        // The ID is noted first, since going on replaces this step by a new one with an empty box.
        onClick(next, [this, &log] {
            log.append(id.text());
            continueWith<Step>(log);
        });
        onClick(nested, [this, &log] { ui::openDialog<Step>(*this, log); });
        // A shortcut that is no button's access key. It takes no focus from id, so it shows what
        // the box holds in the middle of an input.
        auto* save = new QAction(this);
        save->setShortcut(Qt::CTRL | Qt::Key_S);
        addAction(save);
        connect(save, &QAction::triggered, this, [this, &log] { log.append("saved " + id.text()); });
        setCancelButton(quit);
    }

private:
    ui::IdBox id{"id", 12};
    ui::SexChoice sex{"male", "female"};
    ui::TextBox price{"price"};
    ui::ListBox list{"list", "请选择"};
    ui::MemoBox memo{"memo", ui::MemoBox::Vertical};
    QTabWidget tabs;
    ui::Button remove{"remove", "删除(&R)"};
    ui::Button next{"next", "下一步(&D)"};
    ui::Button nested{"nested", "打开(&O)"};
    ui::Button quit{"quit", "关闭(&C)"};
    ui::IdBox grey{"grey", 12};
    ui::TextBox locked{"locked", 12};
    ui::ListBox lockedList{"lockedList"};
    ui::MemoBox greyMemo{"greyMemo", ui::MemoBox::Vertical};
    ui::MemoBox lockedMemo{"lockedMemo", ui::MemoBox::Vertical};
    ui::MemoBox note{"note", ui::MemoBox::Vertical}; // of no stated length
};

class InputTest : public ProgramTest {
protected:
    InputTest()
    {
        actOnGui([this] {
            const auto step = std::make_shared<Step>(m_log);
            program = step;
            step->present();
        });
    }

    QString ran()
    {
        return readOnGui([this] { return std::exchange(m_log, {}).join(", "); });
    }

    // Plays one event of an input method to the focused box: `preedit` is what is still being
    // composed, `commit` what becomes text. Both empty means that the user has cancelled.
    static void compose(const QString& preedit, const QString& commit = {})
    {
        actOnGui([=] {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit);
            // Set before the event is sent, so that a reset during its handling already finds the
            // new pending text.
            pendingInput = preedit;
            QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
        });
    }

    /// Each way but the keys by which a text reaches the box that has the focus.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> routes{
        {"menu",
            [this](const QString& text) {
                actOnGui([text] { QGuiApplication::clipboard()->setText(text); });
                user.click(user.focus(), Qt::RightButton);
                actOnGui([] {
                    const auto& menu = dynamic_cast<QMenu&>(*QApplication::activePopupWidget());
                    // The action is looked for by the start of its caption, as an access key or a
                    // shortcut may follow.
                    for (QAction* action : menu.actions())
                        if (action->text().startsWith("粘贴"))
                            action->trigger();
                    // trigger() runs the action without closing the menu, which would otherwise
                    // stay open and catch the next input.
                    QApplication::activePopupWidget()->close();
                });
            }},
        {"drop",
            [](const QString& text) {
                actOnGui([text] {
                    QWidget* box = QApplication::focusWidget();
                    // Where the pointer is: inside a list's editor, or a memo's viewport.
                    if (auto* list = qobject_cast<QComboBox*>(box))
                        box = list->lineEdit();
                    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
                        box = area->viewport();
                    QMimeData content;
                    content.setText(text);
                    // Near the right edge, so the text lands behind what the box holds: ab with m7
                    // dropped on it becomes abm7.
                    const QPoint end(box->width() - 2, box->height() / 2);
                    // A move, as from another box, which deletes its text if the drop is answered as a move.
                    const auto actions = Qt::CopyAction | Qt::MoveAction;
                    QDragEnterEvent enter(end, actions, &content, Qt::LeftButton, Qt::ShiftModifier);
                    QDragMoveEvent move(end, actions, &content, Qt::LeftButton, Qt::ShiftModifier);
                    QDropEvent drop(end, actions, &content, Qt::LeftButton, Qt::ShiftModifier);
                    for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop})
                        QCoreApplication::sendEvent(box, event);
                    // A source in another program may go by either answer.
                    const auto answer = [](const QDropEvent& event) {
                        // An event that is not accepted counts as ignored, whatever action it
                        // still carries.
                        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
                    };
                    dropAnswers = {answer(move), answer(drop)};
                });
            }},
        {"input method", [](const QString& text) { compose({}, text); }},
    };

    /// Brings each text by every route, and by keys, to `box` holding another, and compares what the box then
    /// holds. One that it refuses is told in words, and as a drop it is answered so that its source keeps it.
    void expectArrivals(
        const QString& box, std::initializer_list<std::tuple<QString, QString, QString>> heldArrivingKept)
    {
        // A copy, so that the keys are added for this comparison and do not appear in the routes
        // that other tests run through.
        auto everyRoute = routes;
        everyRoute.emplace_back("keys", [this](const QString& text) {
            actOnGui([text] { QGuiApplication::clipboard()->setText(text); });
            user.press("Ctrl+V");
        });
        const QString program = readOnGui([] { return QCoreApplication::applicationName(); });
        for (const auto& [route, deliver] : everyRoute)
            for (const auto& [held, arriving, kept] : heldArrivingKept) {
                user.fill(box, held);
                deliver(arriving);
                // A refusal is recognized by the box staying as it was. A case whose text is
                // accepted must therefore change the box, or this would wait for a message that
                // does not come.
                const bool isTaken = kept != held;
                if (!isTaken)
                    user.sees(QString("这一栏最多只能填写12个字符！"), program);
                if (route == std::string_view("drop")) {
                    EXPECT_EQ(dropAnswers, isTaken ? taken : refused) << arriving.toStdString();
                }
                EXPECT_EQ(user.text(box), kept) << route << " " << arriving.toStdString();
            }
    }

    /// To the last hover, and to the drop.
    static inline std::pair<Qt::DropAction, Qt::DropAction> dropAnswers;
    // The source may delete its text, since the box now has it.
    static constexpr std::pair taken{Qt::MoveAction, Qt::MoveAction};
    // The hover offers a copy, and the drop itself is ignored. By neither answer does the source
    // delete its text.
    static constexpr std::pair refused{Qt::CopyAction, Qt::IgnoreAction};

private:
    QStringList m_log;
};

TEST_F(InputTest, AHeldKeyActsOnce)
{
    for (const auto& [answer, outcome] : {std::pair{"Return", "removed"}, {"Space", "removed"}, {"Esc", "kept"}}) {
        user.hold("Alt+R");
        // The focus is on the button after the question. If the held key went on acting there, it
        // would ask again, and the window would not be the step.
        user.hold(answer);
        EXPECT_EQ(user.window(), "Step") << answer;
        EXPECT_EQ(ran(), outcome);
    }
    user.hold("Return"); // on the button, and so asks but does not answer
    user.declines("删除?", "删除");

    user.press("Alt+O");
    user.type("a");
    // Repeats would reach the successor, whose button has the same access key, and log its empty
    // ID after "a".
    user.hold("Alt+D");
    EXPECT_EQ(ran(), "kept, a");
    EXPECT_EQ(user.text("id"), "");
}

TEST_F(InputTest, TypingAndMovingStillRepeat)
{
    user.hold("A");
    user.press("Alt+X"); // names no button, and is no letter either
    EXPECT_EQ(user.text("id"), "aaaa");
    // A held key strikes four times, as the text above shows. Four Tabs lead from id past the
    // options, price and list to the memo, the two options being one stop.
    user.hold("Tab");
    user.hold("Space");
    user.hold("Return");
    // Goes back over the four line breaks, so b lands right after the four blanks.
    user.hold("Left");
    user.type("b");
    EXPECT_EQ(user.text("memo"), "    b\n\n\n\n");
}

TEST_F(InputTest, TheSecondClickOfADoubleClickMissesWhatTheFirstUncovered)
{
    user.press("Alt+O");
    user.click("quit");
    // The nested step has the same layout, so its quit button covered the one of the step below.
    // The second click would close that one too.
    user.clickAgain();
    EXPECT_EQ(user.window(), "Step");
    EXPECT_EQ(user.focus(), "nested");
    // A click of its own still works, so the button has not been left deaf.
    user.click("quit");
    EXPECT_EQ(user.window(), "");
}

TEST_F(InputTest, AClickThatArrivesAfterItsWindowHasGoneDoesNothing)
{
    EXPECT_FALSE(readOnGui([] {
        auto& male = dynamic_cast<QAbstractButton&>(User::find("male"));
        QWidget& window = *male.window();
        // The click is sent to the native window after hiding, as if it had already been under
        // way.
        window.hide();
        QTest::mouseClick(
            window.windowHandle(), Qt::LeftButton, {}, male.mapTo(&window, QPoint(8, male.height() / 2)));
        return male.isChecked();
    }));
}

TEST_F(InputTest, KeysTypedAheadReachEachNextWindowInOrder)
{
    // The nested step takes 10, its successor answers the question and takes 01, and the third
    // step gets the 7 and is closed by Esc. The last two keys ask and decline in the first step,
    // whose box has stayed empty throughout.
    user.typeAhead({"Alt+O", "1", "0", "Alt+D", "0", "1", "Alt+R", "Return", "Alt+D", "7", "Esc", "Alt+R", "Esc"});
    EXPECT_EQ(ran(), "10, removed, 01, kept");
    EXPECT_EQ(user.focus(), "remove");
    EXPECT_EQ(user.text("id"), "");
}

TEST_F(InputTest, AfterAMessageTheWindowBelowHasTheKeyboard)
{
    // The parent given is a control inside the window and not the window itself.
    actOnGui([] { ui::showMessage(&User::find("id"), {"别的", "消息"}); });
    user.closeWindow();
    // No click comes before this: the keyboard must have returned to id by itself.
    user.type("a");
    EXPECT_EQ(user.text("id"), "a");
}

TEST_F(InputTest, TheWheelChangesOnlyAFocusedValueAndMovesNoFocus)
{
    for (const char* control : {"list", "memo", "strip"}) {
        user.turnWheel(control);
        // Turning the wheel over a control must not bring it the focus, which by default a combo
        // box takes from the wheel.
        EXPECT_EQ(user.focus(), "id") << control;
    }
    EXPECT_EQ(user.text("list"), "请选择");
    EXPECT_EQ(user.property("tabs", "currentIndex"), 0);
    user.click("list");
    // Focused now, the list steps from its prompt to its first entry.
    user.turnWheel("list");
    EXPECT_EQ(user.text("list"), "S1");
}

TEST_F(InputTest, TabEntersOptionsAtTheCheckedOne)
{
    user.press("Tab");
    EXPECT_EQ(user.focus(), "female");
    // An arrow key moves the focus within the group and checks the option it reaches, so coming
    // back with Shift finds male.
    user.press("Left");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "price");
    user.press("Shift+Backtab");
    EXPECT_EQ(user.focus(), "male");
}

TEST_F(InputTest, TypingAfterAClickReplacesAProposalOrAPrompt)
{
    for (const char* box : {"price", "list"}) {
        // Clicking price leaves id, which fills in the proposal; list still shows its prompt. In
        // both the first letter replaces the whole text.
        user.click(box);
        user.type("7");
        EXPECT_EQ(user.text(box), "7");
    }
}

TEST_F(InputTest, AOneLineBoxTakesNoLineBreak)
{
    for (const char* box : {"id", "list"})
        for (const auto& [pasted, taken] : {std::pair{"9001\n", "9001"}, {"\r\n a\r\nb\u2028", " a b"}, {"\n", ""},
                 {"a\tb\t\tc\t", "a b c"}, {"a\t\nb", "a b"}}) {
            user.fill(box, pasted);
            EXPECT_EQ(user.text(box), taken) << box;
        }
    // A text that the program sets is not changed, so a stored value can be shown as it is.
    actOnGui([] { static_cast<ui::TextBox&>(User::find("id")).setText("stored\n"); });
    EXPECT_EQ(user.text("id"), "stored\n");
}

TEST_F(InputTest, ANumberBoxTakesByEveryRouteOnlyWhatItsKeysCouldType)
{
    for (const auto& [route, deliver] : routes)
        for (const auto& [arriving, taken] : {std::pair{".5", "40.5"}, {"1e1", ""}, {"-5", ""}, {"x7y", ""},
                 {"1 5", ""}, {"５", ""}, {"\t", "40"}, {" 12\n", "4012"}, {"3\t20", ""}, {"3\n20", ""}}) {
            user.fill("price", "40");
            deliver(arriving);
            if (QString(taken).isEmpty())
                user.sees("价格", "错误");
            if (route == std::string_view("drop")) {
                // More than two characters means that something was added to the 40. The lone tab
                // leaves 40 without a message, yet its drop is answered as refused, since the box
                // has taken nothing that the source could delete.
                EXPECT_EQ(dropAnswers, QString(taken).size() > 2 ? InputTest::taken : refused) << arriving;
            }
            EXPECT_EQ(user.window(), "Step") << route << " " << arriving;
            EXPECT_EQ(user.text("price"), taken) << route << " " << arriving;
            EXPECT_EQ(user.focus(), "price");
        }
}

TEST_F(InputTest, ATextThatArrivesWholeLosesTheBlanksAtItsEndsAndIsRefusedWholeWhereItIsTooLong)
{
    expectArrivals("id",
        {{"", " m7 \t\r\n", "m7"}, {"", "\u3000 1234567890AB\u3000\n", "1234567890AB"},
            {"ab", "\t1234567890 ", "ab1234567890"}, {"ab", "1234567890A", "ab"}, {"", " 1234567890ABC", ""}});
}

TEST_F(InputTest, AMemoTakesATextThatArrivesWholeOrRefusesItWhole)
{
    expectArrivals("memo",
        {{"ab", "1234\n67890", "ab1234\n67890"}, {"ab", "1234567890A", "ab"}, {"", "  a\nb\tc  \r\n", "a\nb\tc"},
            {"", "\n\u3000\u3000王五\n\n  赵六\t\n", "王五\n\n  赵六"}});
}

TEST_F(InputTest, ALengthCountsTheCharactersThatTheUserSees)
{
    const auto times = [](int count, const QString& character) { return character.repeated(count); };
    for (const char* box : {"id", "memo"})
        expectArrivals(box,
            {{"", times(12, "𠀀"), times(12, "𠀀")}, {"😀", times(11, "👍🏽"), "😀" + times(11, "👍🏽")},
                {"e", "\u0301" + times(11, "e\u0301"), times(12, "e\u0301")}, {"", times(13, "𠀀"), ""},
                {"ab", times(11, "e\u0301"), "ab"}});
    for (const char* box : {"id", "memo"}) {
        user.fill(box, "");
        // The x would be the thirteenth character, though the text has twice as many code units by
        // then.
        user.type(times(12, "e\u0301") + "x"); // typing stops at the length
        EXPECT_EQ(user.text(box), times(12, "e\u0301")) << box;
    }
}

TEST_F(InputTest, ABoxOfOneLineRefusesACharacterThatShowsNothingAndNamesItButKeepsOneInsideALetterOrAnEmoji)
{
    auto everyRoute = routes;
    everyRoute.emplace_back("keys", [this](const QString& text) {
        actOnGui([text] { QGuiApplication::clipboard()->setText(text); });
        user.press("Ctrl+V");
    });
    const QString program = readOnGui([] { return QCoreApplication::applicationName(); });
    // The family is three emojis that two joiners make into one. The Indic pair has a joiner
    // between its letters that changes how they are drawn.
    const QString family = "👨\u200D👩\u200D👧", indic = "क्\u200Cष";
    for (const auto& [route, deliver] : everyRoute) {
        // The position is counted in the text as it arrived, so the blank before a, which would be
        // cut off, still counts and U+200E is the third. Of two such characters the first is
        // named. U+200D after a blank joins nothing and is refused.
        for (const auto& [arriving, named] : {std::pair{"ab\u200Bc", "第3个字符（U+200B）"},
                 {"\u202E书名\u202C", "第1个字符（U+202E）"}, {" a\u200E", "第3个字符（U+200E）"},
                 {"a \u200Db", "第3个字符（U+200D）"}, {"90\uFEFF01", "第3个字符（U+FEFF）"},
                 {"x\u2066y\u2069", "第2个字符（U+2066）"}, {"\u2060", "第1个字符（U+2060）"}}) {
            for (const char* box : {"id", "list"}) {
                user.fill(box, "q");
                deliver(arriving);
                user.sees(QString("这段文字的%1是看不见的，这一栏不收它！").arg(named), program);
                if (route == std::string_view("drop")) {
                    EXPECT_EQ(dropAnswers, refused) << arriving;
                }
                EXPECT_EQ(user.text(box), "q") << route << " " << box << " " << arriving;
            }
        }
        // Within the length of 12, as the joiners count as nothing.
        for (const QString& kept : {family + "12345678901", indic + "1234567890"}) {
            user.fill("id", "");
            deliver(kept);
            EXPECT_EQ(user.text("id"), kept) << route;
        }
    }
}

TEST_F(InputTest, ALengthCountsNoCharacterThatShowsNothing)
{
    // Twenty-four characters, of which 12 are seen. The memo keeps the unseen ones, unlike a box
    // of one line; one more letter makes 13 and is refused.
    const QString unseen = QString("a\u200B").repeated(12);
    expectArrivals("memo", {{"", unseen, unseen}, {"", unseen + "b", ""}});
    // The two marks that turn the direction of writing are not counted, which leaves the 19
    // letters.
    EXPECT_EQ(ui::lengthAsSeen(QString("\u202E") + QString("书").repeated(19) + "\u202C"), 19);
}

TEST_F(InputTest, ATextFarBeyondTheBoxIsRefusedBeforeItIsWorkedOn)
{
    const QString program = readOnGui([] { return QCoreApplication::applicationName(); });
    // A megabyte of letters without a break took two minutes for a memo to lay out as one line.
    for (const QString& megabyte : {QString("字").repeated(350'000), QString("a").repeated(1'000'000)})
        for (const auto& [route, deliver] : routes)
            for (const char* box : {"list", "note"}) {
                user.fill(box, "a");
                QElapsedTimer timer;
                // Started after the box has been filled, so the time covers the delivery and the
                // closing of the message.
                timer.start();
                deliver(megabyte);
                user.sees(QString("这一栏最多只能填写%1个字符！").arg(ui::longestEntry), program);
                EXPECT_LT(timer.elapsed(), 3000) << route << " " << box;
                EXPECT_EQ(user.text(box), "a") << route << " " << box;
            }
}

TEST_F(InputTest, ABoxKeepsWholeWhatTheProgramPutThereAndHoldsOnlyTheUserToItsLength)
{
    // Fifteen characters, three more than either box lets a user enter.
    const QString stored = "一部书名长过十二个字的长篇小说";
    for (const char* box : {"id", "memo"}) {
        actOnGui([&] { dynamic_cast<ui::Field&>(User::find(box)).setText(stored); });
        EXPECT_EQ(user.text(box), stored) << box;
        user.click(box);
        user.press("End");
        user.type("史");
        // Above the length the text may shrink but not grow.
        EXPECT_EQ(user.text(box), stored) << box;
        user.press("Backspace");
        // Backspace leaves 14, so 说 fits up to the stored 15 and 史 does not.
        user.type("说史");
        EXPECT_EQ(user.text(box), stored.chopped(1) + "说") << box;
        // The stored length goes on counting as the limit until the text has been within 12, so 13
        // characters are still taken here. Emptying the box below ends that.
        user.fill(box, "1234567890123");
        EXPECT_EQ(user.text(box), "1234567890123") << "within the stored length " << box;
        user.press("Ctrl+A");
        user.press("Backspace");
        user.type("1234567890123");
        EXPECT_EQ(user.text(box), "123456789012") << "once within the length, it holds " << box;
        // A short text set by the program ends the exception too, like one that the user has
        // shortened.
        actOnGui([&] { dynamic_cast<ui::Field&>(User::find(box)).setText({}); });
        user.type("1234567890123");
        EXPECT_EQ(user.text(box), "123456789012") << box;
    }
}

TEST_F(InputTest, AGreyOrLockedBoxTakesNothingByAnyRoute)
{
    // Finds the widget that a drop would really meet: the editor inside a list or the viewport of
    // a memo, and otherwise the control itself.
    const auto target = [](const QString& box) {
        QWidget* control = &User::find(box);
        if (auto* list = qobject_cast<QComboBox*>(control))
            return static_cast<QWidget*>(list->lineEdit());
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            return area->viewport();
        return control;
    };
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> routesTo{
        {"menu",
            [this](const QString& box) {
                user.click(box, Qt::RightButton);
                actOnGui([] {
                    // A box may show no menu at all, so a missing one counts as nothing brought.
                    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                        // Only an enabled entry is triggered, as a user could not choose a grey
                        // one.
                        for (QAction* action : menu->actions())
                            if (action->text().startsWith("粘贴") && action->isEnabled())
                                action->trigger();
                        menu->close();
                    }
                });
            }},
        {"keys",
            [this](const QString& box) {
                user.click(box);
                user.press("Ctrl+V");
            }},
        {"drop",
            [&](const QString& box) {
                actOnGui([&] {
                    QWidget* control = target(box);
                    QMimeData content;
                    content.setText("2");
                    const QPoint end(control->width() - 2, control->height() / 2);
                    QDragEnterEvent enter(end, Qt::CopyAction, &content, Qt::LeftButton, {});
                    QDragMoveEvent move(end, Qt::CopyAction, &content, Qt::LeftButton, {});
                    QDropEvent drop(end, Qt::CopyAction, &content, Qt::LeftButton, {});
                    // Each of the three events must be declined, the hovers included, so that the
                    // pointer does not promise a drop.
                    for (QDropEvent* event : std::initializer_list<QDropEvent*>{&enter, &move, &drop}) {
                        QCoreApplication::sendEvent(control, event);
                        EXPECT_FALSE(event->isAccepted()) << box.toStdString() << " " << event->type();
                    }
                });
            }},
        {"input method",
            [](const QString& box) {
                actOnGui([&] {
                    QInputMethodEvent commit;
                    commit.setCommitString("2");
                    // Sent to the box itself and not to the focused widget, since a grey box
                    // cannot have the focus.
                    QCoreApplication::sendEvent(&User::find(box), &commit);
                });
            }},
    };
    actOnGui([] { QGuiApplication::clipboard()->setText("2"); });
    for (const auto& [route, bring] : routesTo)
        for (const char* box : {"grey", "locked", "lockedList", "greyMemo", "lockedMemo"}) {
            // Set by the program, which a locked or grey box must still accept.
            actOnGui([box] { dynamic_cast<ui::Field&>(User::find(box)).setText("1"); });
            bring(box);
            EXPECT_EQ(user.text(box), "1") << route << " " << box;
            // Another window here would be a message: such a box declines silently.
            EXPECT_EQ(user.window(), "Step") << route << " " << box;
        }
}

TEST_F(InputTest, ABoxKeepsNoControlCharacterThatNoKeyTypes)
{
    // The zero character is added by itself, because inside the literal it would end the text. It
    // and the three control characters vanish without a message. Tab and line break become one
    // blank in a box of one line and stay in the memo, with \r\n as \n.
    const QString arriving = QString("张") + QChar(0) + "三\a\x1b\x7f\t\r\n四";
    for (const auto& [route, deliver] : routes)
        for (const auto& [box, taken] : {std::pair{"id", "张三 四"}, {"list", "张三 四"}, {"memo", "张三\t\n四"}}) {
            user.fill(box, "");
            deliver(arriving);
            EXPECT_EQ(user.text(box), taken) << route << " " << box;
        }
}

TEST_F(InputTest, AnIdBoxTakesFullWidthFormsAsTheirAsciiForms)
{
    for (const auto& [route, deliver] : routes) {
        user.fill("id", "");
        // Letters, digits, the wide blank and the signs all turn into their ASCII forms, while 张
        // has none and stays.
        deliver("ｍ１００１　Ａ！～张");
        EXPECT_EQ(user.text("id"), "m1001 A!~张") << route;
    }
    // A list is no ID box and keeps the full-width digit.
    user.fill("list", "１");
    EXPECT_EQ(user.text("list"), "１");
}

TEST_F(InputTest, AClipboardWithoutTextPastesNothing)
{
    user.fill("memo", "a");
    // The first round puts empty content on the clipboard, the second a picture. Neither may
    // replace or clear the text.
    for (const bool hasPicture : {false, true}) {
        actOnGui([hasPicture] {
            auto* content = new QMimeData;
            if (hasPicture)
                content->setImageData(QImage(1, 1, QImage::Format_Mono));
            // The clipboard takes ownership of the content, so it is not deleted here.
            QGuiApplication::clipboard()->setMimeData(content);
        });
        user.press("Ctrl+V");
    }
    EXPECT_EQ(user.text("memo"), "a");
}

TEST_F(InputTest, TheInputMethodForgetsCancelledPinyinAndStaysOutOfNumbers)
{
    const int before = inputMethodResets;
    compose("bei");
    // The commit ends the composition properly, so the empty event that follows is not a
    // cancellation and must cause no reset.
    compose({}, "北");
    compose({});
    EXPECT_EQ(inputMethodResets, before);
    compose("ni");
    // Here the composition vanishes without a commit. The input method is reset exactly once, so
    // that it does not bring "ni" back later.
    compose({});
    EXPECT_EQ(inputMethodResets, before + 1);

    for (const auto& [box, isOn] : {std::pair{"id", true}, {"price", false}}) {
        user.click(box);
        EXPECT_EQ(readOnGui([] { return QApplication::focusWidget()->inputMethodQuery(Qt::ImEnabled); }), isOn);
    }
}

TEST_F(InputTest, AnAccessKeyOrAShortcutDropsPendingPinyin)
{
    // Leaves 北京 as text in the box and "ni" still being composed.
    const auto composeBeijingNi = [] {
        compose("bei jing");
        compose({}, "北京");
        compose("ni");
    };
    composeBeijingNi();
    // The replaced reset() commits what is pending, so calling it is not enough: the box must also
    // turn away the "ni" that comes back during the reset.
    user.press("Ctrl+S");
    user.press("Tab"); // where the input method would commit what it still had
    EXPECT_EQ(ran(), "saved 北京");
    EXPECT_EQ(user.text("id"), "北京");

    user.click("id");
    composeBeijingNi();
    user.press("Alt+D");
    // The box held 北京 from before and got a second one. The pending "ni" is missing from what the
    // access key handed on.
    EXPECT_EQ(ran(), "北京北京");
}

} // namespace
} // namespace test
