// Windows: a mutex named in the session's own namespace (one per user logon
// and display) marks a running gasfill, and its window carries a property by
// which a second start finds it. The second start was just launched by the
// user, so it may give another window the foreground itself.
#include <windows.h>

#include <QWidget>

#include "window/running_instance.hpp"

namespace gasfill {

namespace {

constexpr wchar_t kMutexName[] = L"Local\\org.gasfill.Gasfill.running";
constexpr wchar_t kWindowProperty[] = L"org.gasfill.Gasfill.running";

BOOL CALLBACK findMarked(HWND window, LPARAM found) {
    if (GetPropW(window, kWindowProperty) == nullptr) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND runningWindow() {
    HWND found = nullptr;
    EnumWindows(findMarked, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

bool bringRunningWindowForward() {
    // Held until the process ends; Windows closes it then, also after a crash.
    CreateMutexW(nullptr, FALSE, kMutexName);
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
    // A first start that has not made its window yet shows it by itself.
    if (HWND window = runningWindow()) {
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
    }
    return true;
}

bool claimRunningWindow(QWidget& window) {
    SetPropW(reinterpret_cast<HWND>(window.winId()), kWindowProperty, reinterpret_cast<HANDLE>(1));
    return true;
}

}  // namespace gasfill
