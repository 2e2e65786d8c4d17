// A cell of a reference table read as a number, locale-independent; a cell
// that is not wholly a number fails the test that reads it.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <system_error>

namespace gasfill::test {

inline double numberCell(const std::string& cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size() && !cell.empty())
        << "not a number: \"" << cell << '"';
    return value;
}

}  // namespace gasfill::test
