/*
 * Parses the P200 table while the program compiles and keeps the result as a constant. Its two
 * functions hand out views into that constant, the whole table or one gas's run of rows, so a
 * lookup parses nothing.
 */
#include "catalogue/p200_ratios.hpp"

#include "catalogue/p200_table_parse.hpp"
#include "gas_table_text.hpp"
#include "p200_table_text.hpp"

namespace gasfill {
namespace {

constexpr ParsedP200Table<kP200RowCount, kGasCount> kParsed =
    parseP200Table<kP200RowCount, kGasCount>(
        detail::kP200TableText, p200_parse::listedNames<kGasCount>(detail::kGasTableText));
static_assert(TableCheck<CatalogueTable::p200, kParsed.fault.fault, kParsed.fault.line,
                         kParsed.fault.column>::passed);

}  // namespace

std::span<const P200Ratio> p200Table() noexcept {
    return kParsed.rows;
}

std::span<const P200Ratio> p200Ratios(const GasRecord& record) noexcept {
    const GasCatalogue& rows = gasCatalogue();
    if (&record < rows.data() || &record >= rows.data() + rows.size()) return {};
    // The record's address gives its row, which indexes byGas; a gas without ratios has count 0
    // there and yields an empty span.
    const P200Span span = kParsed.byGas[static_cast<std::size_t>(&record - rows.data())];
    return std::span<const P200Ratio>(kParsed.rows).subspan(span.first, span.count);
}

}  // namespace gasfill
