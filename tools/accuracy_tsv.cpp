// gasfill-accuracy-tsv REFERENCE.tsv: evaluates the compiled catalogue's density
// correlation at every reference point and writes one TSV line per point to
// standard output, the data behind the accuracy tables and plot.
#include <charconv>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calculation/density.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace {

// Compared with the first line as a whole, so a renamed, added or reordered column stops the run
// instead of shifting the cells.
constexpr std::string_view kReferenceHeader = "list_pos\tname\tT_C\trho_g_per_mL\ttol_pct";
constexpr std::string_view kOutputHeader =
    "list_pos\tname\tname_en\tT_C\trho_program\trho_reference\tdeviation_pct\ttol_pct";

// The cells are views into the caller's line, not copies; they are valid only until that line is
// read into again or changed.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    for (;;) {
        const std::size_t tab = line.find('\t');
        cells.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

// Takes the complete cell or throws; the line serves only for the message. from_chars ignores the
// locale, so the decimal sign is a point on every system.
double numberCell(std::string_view cell, const std::string& line) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end test refuses trailing characters: "12x" converts to 12 but stops before the x. A
    // leading space or plus sign is refused as well.
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty())
        throw std::runtime_error("not a number in line: " + line);
    return value;
}

// Rounds to a fixed number of decimals. With four decimals, -0.00004 first becomes "-0.0000" and
// is returned as "0.0000", while -0.00006 stays "-0.0001".
std::string fixedText(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A deviation that rounds to zero is shown without a sign.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    return text;
}

// The reference texts are copied as they stand, so the output lines can be
// matched with the reference table's.
void writeDeviations(std::istream& in, std::ostream& out) {
    std::string line;
    if (!std::getline(in, line) || line != kReferenceHeader)
        throw std::runtime_error("unexpected header: " + line);
    out << kOutputHeader << '\n';
    // Each line is written as soon as it has been checked, so when a later line throws, the output
    // already holds the earlier ones and only the exit code and message tell that it is
    // incomplete.
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string_view> cells = splitTabs(line);
        if (cells.size() != 5) throw std::runtime_error("not five cells in line: " + line);
        const gasfill::GasRecord* row = gasfill::findGas(cells[1]);
        if (row == nullptr) throw std::runtime_error("no catalogue row of that name: " + line);
        // Compared as a double, so a position such as 12.5 matches no row instead of being cut to
        // 12.
        if (numberCell(cells[0], line) != row->listPosition)
            throw std::runtime_error("not the row's list position: " + line);
        const double reference = numberCell(cells[3], line);
        // The negation also catches "nan", which from_chars accepts as a number. It must come
        // before the division by the reference below.
        if (!(reference > 0)) throw std::runtime_error("density not positive in line: " + line);
        // Called only for its check: the tolerance is not used in the calculation, but a malformed
        // one must not be copied to the output.
        numberCell(cells[4], line);
        const auto program = gasfill::liquidDensity(*row, numberCell(cells[2], line));
        if (!program) throw std::runtime_error("above the critical temperature: " + line);
        // A computed 0.505 against a reference of 0.500 gives 0.005 / 0.500 × 100, written as
        // 1.0000; a positive deviation means the correlation is too dense.
        out << cells[0] << '\t' << cells[1] << '\t' << row->englishName << '\t' << cells[2] << '\t'
            << fixedText(*program, 6) << '\t' << cells[3] << '\t'
            << fixedText((*program - reference) / reference * 100, 4) << '\t' << cells[4] << '\n';
    }
}

}  // namespace

// Returns 2 for a wrong argument count and 1 for any failure while reading, checking or writing.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gasfill-accuracy-tsv REFERENCE.tsv > deviations.tsv\n";
        return 2;
    }
    try {
        std::ifstream reference(argv[1], std::ios::binary);
        if (!reference) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        writeDeviations(reference, std::cout);
        // Flushed before the test, since a full disk or closed pipe may show only when the buffer
        // is written out.
        std::cout.flush();
        if (!std::cout) throw std::runtime_error("cannot write the output");
    } catch (const std::exception& error) {
        std::cerr << "gasfill-accuracy-tsv: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
