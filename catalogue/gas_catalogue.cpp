#include "catalogue/gas_catalogue.hpp"

#include "gas_table_text.hpp"

namespace gasfill {
namespace {

constexpr std::string_view kHeader =
    "order\tlist_pos\tname\trangeLow\trangeHigh\tcoefA\tcoefB\tcoefN\tcriticalTemp\tcas\tname_en\t"
    "source";
constexpr std::size_t kColumnCount = 12;

// Cuts `rest` at the first `separator`, returning the part before it.
constexpr std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::size_t end = rest.find(separator);
    const std::string_view head = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return head;
}

constexpr int readPositiveInteger(std::string_view text) {
    if (text.empty()) throw "empty integer column";
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') throw "integer column holds a non-digit";
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads the table at compile time. A malformed table is a compile error
// (throwing in a constant expression), never a silently short catalogue.
constexpr GasCatalogue parseGasTable(std::string_view table) {
    GasCatalogue rows{};
    if (takeUntil(table, '\n') != kHeader) throw "unexpected header in gases.tsv";
    std::size_t count = 0;
    while (!table.empty()) {
        std::string_view line = takeUntil(table, '\n');
        if (line.find('\r') != std::string_view::npos) throw "carriage return in gases.tsv";
        if (count == kGasCount) throw "more rows than kGasCount in gases.tsv";
        std::array<std::string_view, kColumnCount> cells{};
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            cells[column] = takeUntil(line, '\t');
        }
        if (!line.empty()) throw "too many columns in a row of gases.tsv";
        if (readPositiveInteger(cells[0]) != static_cast<int>(count) + 1)
            throw "column order is not 1, 2, 3, ... in gases.tsv";
        rows[count] = GasRecord{
            .name = cells[2],
            .rangeLow = cells[3],
            .rangeHigh = cells[4],
            .coefA = cells[5],
            .coefB = cells[6],
            .coefN = cells[7],
            .criticalTemp = cells[8],
            .cas = cells[9],
            .englishName = cells[10],
            .source = cells[11],
            .listPosition = readPositiveInteger(cells[1]),
        };
        for (std::size_t column = 2; column <= 8; ++column)
            if (cells[column].empty()) throw "empty text in a row of gases.tsv";
        ++count;
    }
    if (count != kGasCount) throw "fewer rows than kGasCount in gases.tsv";
    return rows;
}

constexpr SelectionList buildSelectionList(const GasCatalogue& rows) {
    SelectionList names{};
    for (const GasRecord& row : rows) {
        if (row.listPosition < 1 || row.listPosition > static_cast<int>(kGasCount))
            throw "list_pos out of range";
        std::string_view& slot = names[static_cast<std::size_t>(row.listPosition - 1)];
        if (!slot.empty()) throw "two rows claim the same list_pos";
        slot = row.name;
    }
    return names;
}

constexpr const GasRecord* findIn(const GasCatalogue& rows, std::string_view text) {
    for (const GasRecord& row : rows)
        if (row.name == text) return &row;
    return nullptr;
}

constexpr GasCatalogue kCatalogue = parseGasTable(detail::kGasTableText);
constexpr SelectionList kSelectionList = buildSelectionList(kCatalogue);

// Every name offered in the gas box must find its own row, or a pick from the
// list would show another gas's numbers.
constexpr bool everyEntryFindsItsOwnRow() {
    for (std::size_t i = 0; i < kGasCount; ++i) {
        const GasRecord* row = findIn(kCatalogue, kSelectionList[i]);
        if (row == nullptr || row->listPosition != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(everyEntryFindsItsOwnRow(), "a selection-list entry finds another row");

}  // namespace

const GasCatalogue& gasCatalogue() {
    return kCatalogue;
}

const SelectionList& selectionList() {
    return kSelectionList;
}

const GasRecord* findGas(std::string_view text) {
    return findIn(kCatalogue, text);
}

}  // namespace gasfill
