// Number and text forms shared by the generated pages, all through the core's
// locale-independent formatFixed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gasfill::docs {

// A deviation in percent with two decimals and its sign: "+0.37", "-2.80",
// "0.00".
std::string signedPercentText(double percent);

// A temperature in °C with one decimal: "-40.0".
std::string temperatureText(double celsius);

std::string countText(std::size_t count);

// `text` made safe inside a Markdown table cell.
std::string tableCell(std::string_view text);

// `text` made safe as SVG character data.
std::string svgText(std::string_view text);

}  // namespace gasfill::docs
