/*
 * Turns numbers and free text into strings for the generated pages, rounding through formatFixed
 * and escaping what Markdown or SVG would misread.
 */
#include "tools/accuracy_docs/doc_text.hpp"

#include "calculation/fixed_format.hpp"

namespace gasfill::docs {

std::string signedPercentText(double percent) {
    std::string text = formatFixed(percent, 2);
    // The sign is chosen after rounding, so 0.004 gives "0.00", not "+0.00".
    if (text.front() != '-' && text != "0.00") text.insert(text.begin(), '+');
    return text;
}

std::string temperatureText(double celsius) {
    return formatFixed(celsius, 1);
}

std::string countText(std::size_t count) {
    return formatFixed(static_cast<double>(count), 0);
}

std::string tableCell(std::string_view text) {
    std::string cell;
    for (const char c : text) {
        // A bare bar would end the cell and shift the columns after it.
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

// Quotes pass unchanged, so the result suits element content, not attribute values.
std::string svgText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace gasfill::docs
