// GB18030, the Chinese national encoding and a superset of GBK, which Chinese
// spreadsheet programs write their CSV files in, read into UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gasfill::cli {

// The UTF-8 text of `bytes`, or nullopt when they are no GB18030 text.
std::optional<std::string> gb18030ToUtf8(std::string_view bytes);

}  // namespace gasfill::cli
