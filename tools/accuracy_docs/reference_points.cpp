/*
 * Turns a tab-separated table of reference densities into points, stopping at the first line that
 * does not fit. The header is compared first, then each line is split into cells and its numeric
 * cells are converted. Errors carry the whole line, which is why it is passed down to the
 * conversion.
 */
#include "tools/accuracy_docs/reference_points.hpp"

#include <stdexcept>
#include <string_view>

#include "calculation/number_text.hpp"

namespace gasfill::docs {
namespace {

constexpr std::string_view kHeader = "list_pos\tname\tT_C\trho_g_per_mL\ttol_pct";

// Keeps empty cells: "a\t\tb" gives three, and a trailing tab adds an empty last one, so the
// caller's count of five notices a stray tab.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last cell tab is npos, and substr cuts the oversized length at the end of the
        // line.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

double numberCell(const std::string& cell, const std::string& line) {
    const auto value = readNumber(cell);
    if (!value) throw std::runtime_error("reference densities: not a number in line: " + line);
    return *value;
}

}  // namespace

std::vector<ReferencePoint> readReferencePoints(std::istream& in) {
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        throw std::runtime_error("reference densities: unexpected header: " + line);
    std::vector<ReferencePoint> points;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = splitTabs(line);
        if (cells.size() != 5)
            throw std::runtime_error("reference densities: not five cells in line: " + line);
        ReferencePoint point;
        point.listPosition = static_cast<int>(numberCell(cells[0], line));
        point.name = cells[1];
        point.temperatureC = numberCell(cells[2], line);
        point.density = numberCell(cells[3], line);
        point.tolerancePercent = numberCell(cells[4], line);
        // Written as a negation so that a NaN would be refused along with zero and negative
        // values.
        if (!(point.density > 0))
            throw std::runtime_error("reference densities: density not positive in line: " + line);
        points.push_back(point);
    }
    return points;
}

}  // namespace gasfill::docs
