#!/usr/bin/env bash
# Installs both programs, and makes one sale and one loan in their real windows by keyboard alone.
# It needs a display to itself: "./run test desktop" provides one.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export PREFIX=$scratch/prefix XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch
export FIRST_PASSWORD=first LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
shop=$PREFIX/book/DataBase/VeskDataBase.mdb
library=$PREFIX/pavrel/library.mdb

fail() {
    echo "desktop test: $*" >&2
    exit 1
}

# in_window <title> [key...]: waits until that window has the keyboard, and then presses the keys.
in_window() {
    local title=$1 active=
    shift
    for _ in $(seq 300); do
        active=$(xdotool getwindowfocus getwindowname 2>/dev/null || true)
        if [[ $active == "$title" ]]; then
            (($# == 0)) || xdotool key --delay 5 "$@"
            return
        fi
        sleep 0.1
    done
    fail "expected the window '$title', but '$active' is in front"
}

# behind_its_back <command...>: the program in front reads nothing until the command has ended.
behind_its_back() {
    kill -STOP $!
    "$@"
    kill -CONT $!
}

# drag <window> <x> <y> <x> <y>: presses the left button at the first spot of the window and lets it go at the second,
# in steps as a hand moves, so that the drag begins and the target answers it before the drop.
drag() {
    local window=$1 step
    xdotool mousemove --window "$window" "$2" "$3" mousedown 1
    for step in $(seq 10); do
        xdotool mousemove --window "$window" $(($2 + ($4 - $2) * step / 10)) $(($3 + ($5 - $3) * step / 10)) sleep 0.1
    done
    xdotool sleep 0.3 mouseup 1
}

expect_rows() {
    local rows
    rows=$(sqlite3 "$1" "$2")
    [[ $rows == "$3" ]] || fail "$2 gave '$rows', not '$3'"
}

./run install
sqlite3 "$shop" "
    INSERT INTO Admin SELECT 'seller', 用户密码, '售书员', '' FROM Admin WHERE 用户ID = 'admin';
    INSERT INTO Book (图书编号, 书名, 定价, 库存量) VALUES ('B1', '红楼梦', 19.9, 5);
    INSERT INTO 会员表 (会员卡号, 会员等级, 姓名) VALUES ('1001', '☆☆☆☆☆', '李四');"
sqlite3 "$library" "
    INSERT INTO 读者信息 (USER_ID, USER_NAME) VALUES ('1', '张三');
    INSERT INTO 图书信息 (BOOK_ID, BOOK_NAME) VALUES ('7', '呐喊');"

openbox --startup "touch $scratch/ready" &
until [[ -e $scratch/ready ]]; do
    kill -0 $! || fail "the window manager did not start"
    sleep 0.1
done

./run book &
in_window '图书管理系统 登陆' s e l l e r Return f i r s t Return Return
in_window '图书管理系统 - [书店售书员工作环境]' ctrl+m
in_window '图书销售  选择图书' b 1 alt+d
in_window '图书销售  选择会员' alt+d
in_window '图书销售' 2 Tab period 9 alt+d
in_window '确认入帐' Return
in_window '交易成功' Return
# A whole sale typed ahead, and Enter held on its question.
in_window '图书管理系统 - [书店售书员工作环境]'
behind_its_back xdotool key ctrl+m b 1 alt+d 1 0 0 1 alt+d 1 Tab 1 Tab Tab A b C alt+d
in_window '确认入帐'
xdotool keydown Return sleep 1.5 keyup Return
in_window '交易成功' Return

# A password that the program shows and selects does not reach the primary selection.
in_window '图书管理系统 - [书店售书员工作环境]' ctrl+q
in_window '注销当前用户' Return
in_window '图书管理系统 登陆' a d m i n Return f i r s t Return Return
in_window '图书管理系统 - [书店经理工作环境]' alt+m Down Down Return
in_window '修改、查看用户密码' a d m i n Tab ctrl+z Escape
in_window '图书管理系统 - [书店经理工作环境]'
[[ $(xclip -out 2>/dev/null) != first ]] || fail "the shown password lies in the primary selection"

in_window '图书管理系统 - [书店经理工作环境]' alt+s x
in_window '退出系统' Return
wait $! || fail "book ended with status $?"
expect_rows "$shop" 'SELECT 图书编号, 数量, 会员卡号, 实收金额, s.备注, 库存量 FROM 售书记录 s JOIN Book USING (图书编号)' \
    $'B1|2|Guest|35.82|无|2\nB1|1|1001|19.9|AbC|2'

./run pavrel &
in_window '登录' a d m i n Tab f i r s t Return
in_window '岫云Pavrel' alt+b Up Return
in_window '图书借阅' 1 Return 7 Tab Tab Tab Tab Return
in_window 'Pavrel' Return
in_window '图书借阅' alt+F4
# A text dragged from the remark onto the title, which is too short for it, stays where it was, and the drag ends
# with its drop: one Return closes the refusal, and a later click drops nothing.
in_window '岫云Pavrel' alt+b Return
in_window '图书登记'
form=$(xdotool getactivewindow)
xdotool mousemove --window "$form" 113 314 click 1 type abcdefghijklmnopqrstuvwxy
xdotool key ctrl+a sleep 0.6 # so that the press is no double click
drag "$form" 113 314 219 107
in_window 'Pavrel' Return
in_window '图书登记'
xdotool mousemove --window "$form" 219 244 click 1 sleep 1
[[ $(xdotool getwindowfocus getwindowname) == 图书登记 ]] || fail "a click after a refused drop dropped the text again"
xdotool key alt+e
in_window '岫云Pavrel' alt+e
wait $! || fail "Pavrel ended with status $?"
expect_rows "$library" 'SELECT USER_ID, BOOK_ID FROM 借阅信息' '1|7'

# A lost database stays lost until the user asks for a new one.
rm "$shop"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./run book 2>"$scratch/said" && fail "book started without a display"
grep -q 'needs a display' "$scratch/said" || fail "$(cat "$scratch/said")"
[[ ! -e $shop ]] || fail "starting the program created a database"
./run install
expect_rows "$shop" 'SELECT count(*) FROM 售书记录' 0
expect_rows "$library" 'SELECT count(*) FROM 借阅信息' 1

echo "desktop test: both programs work in real windows"
