// Through Windows' code page 54936, which is GB18030. Where that code page is
// missing (Wine has none), code page 936, GBK: the subset a Chinese Excel writes.
#include <windows.h>

#include "cli/gb18030_text.hpp"

namespace gasfill::cli {

std::optional<std::string> gb18030ToUtf8(std::string_view bytes) {
    if (bytes.empty()) return std::string();
    static const UINT kGb18030 = IsValidCodePage(54936) ? 54936 : 936;
    const int length = static_cast<int>(bytes.size());
    const int wideLength =
        MultiByteToWideChar(kGb18030, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (wideLength <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(kGb18030, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(),
                        wideLength);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace gasfill::cli
