// Which field of a batch record is which: from the header row, whose names
// may be Chinese or English and in any order, or gas, temperature, volume,
// tare and working pressure in that order when the input has no header.
// Columns are only ever taken from their names: a header that leaves a
// required column unnamed is refused, never filled in by position.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

enum class BatchColumn { gas, temperature, volume, tare, pressure };
inline constexpr std::size_t kBatchColumnCount = 5;

struct BatchColumns {
    // Where each column is among the fields, by BatchColumn.
    std::array<std::optional<std::size_t>, kBatchColumnCount> position;
    bool fromHeader = false;
    std::vector<std::string> headerNames;  // the header's fields as written
    // The header's other fields, in the order they go out.
    std::vector<std::size_t> passedThrough;

    std::optional<std::size_t> of(BatchColumn column) const {
        return position[static_cast<std::size_t>(column)];
    }
    bool isKnown(std::size_t field) const;
    // The name of the field at `field` for the output's header: the input's
    // header name, or "column N" (from 1).
    std::string nameOf(std::size_t field) const;
};

// What a header name stands for.
enum class HeaderName {
    column,              // one of BatchColumn
    passedThrough,       // 序号, 钢印号: a register's own column, copied to the output
    fillingTemperature,  // 充装温度, 环境温度, 实际温度: not the temperature the rule needs
};
struct HeaderNameMeaning {
    HeaderName kind;
    BatchColumn column = BatchColumn::gas;  // for HeaderName::column
};

// The meaning of a header name, in any ASCII case, with blanks around it and a
// unit after it in brackets of any form ("容积(L)", "温度（℃）", "Tare [kg]",
// "皮重【kg】"); nullopt for a name that is none of these.
std::optional<HeaderNameMeaning> headerNameMeaning(std::string_view name);

// The column a header name stands for, if it names one.
std::optional<BatchColumn> columnNamed(std::string_view name);

// Whether a record is a header line: a field names the gas, temperature or
// volume column, or a filling temperature. Such a line is never a filling.
bool isHeaderRow(const std::vector<std::string>& fields);

// The columns of a header row. nullopt and `problem` set when gas, temperature
// or volume is not named (the problem lists the columns found and the names
// accepted), the only temperature named is a filling temperature, or a column
// is named twice.
std::optional<BatchColumns> headerColumns(const std::vector<std::string>& fields,
                                          std::string& problem);

// `next`, a header line further down, with its other fields put in the order
// of `first`'s, so that each stays under its name in the output; nullopt and
// `problem` set when the two do not hold the same other columns.
std::optional<BatchColumns> repeatedHeaderColumns(const BatchColumns& first,
                                                  const std::vector<std::string>& next,
                                                  std::string& problem);

// Why a line of texts only, above the first filling, cannot be let through as
// the first record of a file without a header: it reads like a header whose
// names are none of the columns', and reading on would guess the columns.
std::string unknownHeaderProblem(const std::vector<std::string>& fields);

// The order without a header.
BatchColumns defaultColumns();

// "gas, temperature, volume, tare, working pressure": the order without a header.
std::string_view defaultOrderText();

// Whether a record is a totals or subtotal row: its first filled field begins
// with 合计, 总计 or 小计.
bool isTotalsRow(const std::vector<std::string>& fields);

// One filling as the record gives it; the views refer to the record's fields.
struct BatchFilling {
    std::string_view gas, temperature, volume;
    std::optional<std::string_view> tare;      // none when absent or empty
    std::optional<std::string_view> pressure;  // as written, for the high-pressure rule
    // The other fields in their order, one for each other column of the
    // header (empty where the record is shorter) and then any further ones.
    std::vector<std::string_view> extra;
};

// Reads `fields` into `into` by `columns`; false and `problem` set when gas,
// temperature or volume lies past the last field.
bool readFilling(const BatchColumns& columns, const std::vector<std::string>& fields,
                 BatchFilling& into, std::string& problem);

}  // namespace gasfill::cli
