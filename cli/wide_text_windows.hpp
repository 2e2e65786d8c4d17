// UTF-8 as the UTF-16 that Windows' wide functions take: for the console,
// and for the command lines and environments the tests start programs with.
// Bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace gasfill {

inline std::wstring wideFromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

}  // namespace gasfill
