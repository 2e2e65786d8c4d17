# What the end-to-end drivers share: a work folder and the processes they start, cleaned up at
# exit; a private X server; waiting for a condition; failing with the program's output; the
# program's window on the screen and its pixels. Sourced; the driver sets $program_pid when it
# starts the program and $window once its window is shown.
#   start_xvfb                       a private Xvfb; sets DISPLAY
#   await WHAT CONDITION...          true once CONDITION holds; false after $GASFILL_AWAIT_SECONDS
#                                    (default 30), saying on standard error what it gave up on
#   await_or_fail WHAT CONDITION...  the same, for what the test cannot go on without
#   fail MESSAGE                     ends the test with the program's output
#   pointer_to X Y                   the pointer to X,Y of the window
#   snap NAME X Y W H                saves the screen's pixels of that window area as NAME
#   await_popup                      prints a shown list or menu of the program
#   await_clipboard TEXT             prints the clipboard once it holds TEXT

work=$(mktemp -d)
xvfb_pid=
manager_pid=
dbus_pid=
program_pid=
window=
finish() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $manager_pid ]] && kill "$manager_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    [[ -n $dbus_pid ]] && kill "$dbus_pid" 2>/dev/null || true
    # The server and the manager write into the work folder until they have ended.
    local pid
    for pid in $manager_pid $xvfb_pid; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/program.log ]] && { echo "--- the program's output:" >&2; cat "$work/program.log" >&2; }
    [[ -s $work/manager.log ]] && { echo "--- the window manager's output:" >&2; cat "$work/manager.log" >&2; }
    exit 1
}

# Long enough for a program under the sanitizers; only a fault makes a test wait that long.
await_seconds=${GASFILL_AWAIT_SECONDS:-30}
await() {
    local what=$1
    shift
    for _ in $(seq $((await_seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    echo "gave up after ${await_seconds} s waiting for $what" >&2
    return 1
}
await_or_fail() {
    await "$@" || fail "cannot go on without $1"
}

start_xvfb() {
    # -noreset: the server keeps its state (the pointer) when its last client leaves, as between
    # two starts of the program.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    await_or_fail "the X server" test -s "$work/display"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

# A process that has ended stays a zombie until it is waited for.
ended() { [[ ! -e /proc/$program_pid/stat || $(awk '{print $3}' "/proc/$program_pid/stat") == Z ]]; }

# window_geometry WINDOW: left, top, width, height on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
geometry() { window_geometry "$window"; }
position() { geometry | cut -d' ' -f1,2; }

pointer_to() {
    local left top
    read -r left top < <(position)
    xdotool mousemove $((left + $1)) $((top + $2))
}

snap() {
    local left top
    read -r left top < <(position)
    import -window root -crop "$4x$5+$((left + $2))+$((top + $3))" +repage "$work/$1.png"
}
# differing_pixels FILE FILE: how many pixels of the two pictures differ.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# same NAME NAME: two snaps show the same pixels.
same() { [[ $(differing_pixels "$work/$1.png" "$work/$2.png") == 0 ]]; }
# differs_from BEFORE NAME X Y W H: snaps NAME, true when it differs from BEFORE.
differs_from() { snap "$2" "${@:3}"; ! same "$1" "$2"; }
# matches BEFORE NAME X Y W H: snaps NAME, true when it shows what BEFORE showed.
matches() { snap "$2" "${@:3}"; same "$1" "$2"; }

# await_popup: prints a shown window of the program other than its main window.
await_popup() {
    local popup=
    find_popup() {
        local id
        for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
            [[ $id != "$window" ]] && popup=$id && return 0
        done
        return 1
    }
    await "a list or menu of the program" find_popup || return 1
    echo "$popup"
}

# await_clipboard TEXT: prints the clipboard once it holds TEXT, or what it
# holds when the wait gives up ("empty" for nothing).
await_clipboard() {
    local text
    holds() { text=$(xclip -o -selection clipboard 2>/dev/null) || text=; [[ $text == "$1" ]]; }
    await "$1 on the clipboard" holds "$1" || true
    echo "${text:-empty}"
}
