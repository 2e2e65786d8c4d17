# A private X server with a window manager, and the program started on it,
# for the end-to-end test under Xvfb, on top of tests/shared/x_session.bash.
# Sourced; expects $program to name the program.
#   start_session MANAGER   Xvfb, then the manager (none: no manager)
#   start_program [X Y]     starts $program with the pointer at X,Y of the
#                           screen (default: off the window), and sets $window
#                           once it is shown
#   stop_program            ends it
# The awaiting helpers print what they saw last, so that a check can report it.

# shellcheck source=../shared/x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../shared/x_session.bash"

# The command line of each manager: on a bare X server, without a session,
# without compositing (Xvfb has no GL to composite with).
manager_command() {
    case $1 in
        openbox) echo openbox ;;
        xfwm4) echo xfwm4 --compositor=off ;;
        metacity) echo metacity --sm-disable --compositor=none ;;
        kwin) echo kwin_x11 ;;
        mutter) echo mutter --x11 --sm-disable ;;
        *) return 1 ;;
    esac
}

start_session() {
    local manager=$1 command=()
    if [[ $manager != none ]]; then
        read -r -a command < <(manager_command "$manager") || fail "unknown window manager $manager"
        if ! command -v "${command[0]}" >/dev/null; then
            echo "SKIP: ${command[0]} is not installed"
            exit 77
        fi
    fi
    start_xvfb
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No settings of the user's own, and none written back.
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
    mkdir -p "$HOME"
    [[ $manager == none ]] && return 0
    # A session bus for the manager, as on a desktop: xfwm4 reads its
    # settings through it and ends without it. The program gets none
    # (start_program), so that it starts as it does in CI.
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nosyslog)
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    dbus_pid=${bus##*$'\n'}
    GSETTINGS_BACKEND=memory KWIN_COMPOSE=N "${command[@]}" >"$work/manager.log" 2>&1 &
    manager_pid=$!
    manager_running() {
        kill -0 "$manager_pid" 2>/dev/null || fail "the window manager $manager ended"
        local check
        check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
        [[ $check == *"window id"* ]] && xprop -id "${check##* }" _NET_WM_NAME >/dev/null 2>&1
    }
    await_or_fail "the window manager $manager" manager_running
    # Some managers announce themselves before they manage new windows.
    sleep 0.5
}

start_program() {
    # Accessibility off: its start-up work on the session bus hides races of
    # the window's first moments.
    # Under AddressSanitizer: libxkbcommon-x11, which Qt's xcb plugin calls at
    # start, strndup()s key names from buffers that carry no terminating zero, a
    # read that strict_string_checks reports although strndup stops at its length.
    # On X11 Qt also talks to the session bus when there is one, and libdbus
    # keeps an allocation to the end that LeakSanitizer reports; the program's
    # own leaks stay reported.
    local asan=() suppressions
    # By default the pointer is away from where the window opens: keys go to
    # the window under the pointer when no window has the focus.
    xdotool mousemove "${1:-950}" "${2:-650}"
    if [[ -n ${ASAN_OPTIONS:-} ]]; then
        suppressions=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<<"${LSAN_OPTIONS:-}")
        { [[ -f $suppressions ]] && cat "$suppressions"; echo 'leak:libdbus-1.so'; } >"$work/lsan.txt"
        asan=("ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0"
              "LSAN_OPTIONS=${LSAN_OPTIONS:-}:suppressions=$work/lsan.txt")
    fi
    env -u DBUS_SESSION_BUS_ADDRESS -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
        QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb "${asan[@]}" \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=
    shown() {
        ended && fail "the program ended before its window opened"
        local id
        for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
            [[ $(window_geometry "$id" | cut -d' ' -f3,4) == "316 443" ]] && window=$id && return 0
        done
        return 1
    }
    await_or_fail "the window" shown
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    # Until the server has freed the window, a new start would find it
    # running and bring it forward instead of opening its own.
    gone() { ! xwininfo -id "$window" >/dev/null 2>&1; }
    [[ -z $window ]] || await_or_fail "the window to go" gone
}

# await_focus WINDOW: prints the window that has the focus once it is WINDOW,
# or the one that has it when the wait gives up.
await_focus() {
    local focus
    has_focus() { focus=$(xdotool getwindowfocus 2>/dev/null) || focus="no window"; [[ $focus == "$1" ]]; }
    await "the focus on window $1" has_focus "$1" || true
    echo "$focus"
}

# await_position WINDOW "LEFT TOP": true once the window is there.
await_position() {
    at() { [[ $(window_geometry "$1" | cut -d' ' -f1,2) == "$2" ]]; }
    await "window $1 at $2" at "$1" "$2"
}

# await_exit: sets $exit_status to the program's exit status once it has
# ended ("still running" if it has not). Not in a subshell: only this shell
# can wait for its child.
await_exit() {
    exit_status="still running"
    await "the program to end" ended || return 0
    exit_status=0
    wait "$program_pid" || exit_status=$?
    program_pid=
}
