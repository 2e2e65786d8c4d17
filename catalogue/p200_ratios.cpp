#include "catalogue/p200_ratios.hpp"

#include "catalogue/p200_table_parse.hpp"
#include "gas_table_text.hpp"
#include "p200_table_text.hpp"

namespace gasfill {
namespace {

constexpr ParsedP200Table<kP200RowCount, kGasCount> kParsed =
    parseP200Table<kP200RowCount, kGasCount>(detail::kP200TableText, detail::kGasTableText);

// A malformed un-p200-filling-ratios.tsv stops the build here; the
// compiler's message names this template with the fault, its line and its
// column as the arguments.
template <P200TableFault fault, TableFault numberFault, std::size_t line, std::size_t column>
struct P200TableCheck {
    static_assert(fault == P200TableFault::none,
                  "un-p200-filling-ratios.tsv is malformed: see the arguments of P200TableCheck "
                  "above");
    static constexpr bool passed = true;
};
static_assert(
    P200TableCheck<kParsed.fault, kParsed.numberFault, kParsed.line, kParsed.column>::passed);

}  // namespace

std::span<const P200Ratio> p200Table() noexcept {
    return kParsed.rows;
}

std::span<const P200Ratio> p200Ratios(const GasRecord& record) noexcept {
    const GasCatalogue& rows = gasCatalogue();
    if (&record < rows.data() || &record >= rows.data() + rows.size()) return {};
    const P200Span span = kParsed.byGas[static_cast<std::size_t>(&record - rows.data())];
    return std::span<const P200Ratio>(kParsed.rows).subspan(span.first, span.count);
}

}  // namespace gasfill
