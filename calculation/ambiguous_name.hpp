// What is said of a name that stands for several gases (C4: n-丁烷 or
// 异丁烷): the gases it may mean, and a request for one of them. Their
// densities differ, so the program never picks one.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gasfill {

// "may mean n-丁烷 or 异丁烷: give the one meant", after the typed name.
std::string ambiguousNameReason(std::span<const std::string_view> names);

// "C4可能是n-丁烷或异丁烷，请写明是哪一种".
std::string ambiguousNameHint(std::string_view typed, std::span<const std::string_view> names);

}  // namespace gasfill
