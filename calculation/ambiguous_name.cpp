#include "calculation/ambiguous_name.hpp"

namespace gasfill {
namespace {

// "a, b or c".
std::string joined(std::span<const std::string_view> names, std::string_view comma,
                   std::string_view lastJoin) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? lastJoin : comma;
        text += names[i];
    }
    return text;
}

}  // namespace

std::string ambiguousNameReason(std::span<const std::string_view> names) {
    return "may mean " + joined(names, ", ", " or ") + ": give the one meant";
}

std::string ambiguousNameHint(std::string_view typed, std::span<const std::string_view> names) {
    return std::string(typed) + "可能是" + joined(names, "、", "或") + "，请写明是哪一种";
}

}  // namespace gasfill
