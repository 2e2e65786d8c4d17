// Which field of a batch record is which: from the header row, whose names
// may be Chinese or English and in any order, or gas, temperature, volume and
// tare in that order when the input has no header.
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

    std::optional<std::size_t> of(BatchColumn column) const {
        return position[static_cast<std::size_t>(column)];
    }
    bool isKnown(std::size_t field) const;
    // The name of the field at `field` for the output's header: the input's
    // header name, or "column N" (from 1).
    std::string nameOf(std::size_t field) const;
};

// The column a header name stands for: 气体 / 气体名称 / gas, 温度 / 最高使用温度 /
// temperature, 体积 / 水容积 / volume, 皮重 / tare, 公称工作压力 / 工作压力 /
// working pressure / pressure, in any case, a unit in brackets after it allowed.
std::optional<BatchColumn> columnNamed(std::string_view name);

// Whether the first record of an input is its header: a field names a column.
bool isHeaderRow(const std::vector<std::string>& fields);

// The columns of a header row. A name that is no column's, where the order
// without a header has gas, temperature or volume that no other name claims,
// is that column ("gas,t,v"). nullopt and `problem` set when gas, temperature
// or volume has no column, or a column is named twice.
std::optional<BatchColumns> headerColumns(const std::vector<std::string>& fields,
                                          std::string& problem);

// The order without a header.
BatchColumns defaultColumns();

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
