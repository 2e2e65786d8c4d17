#include "reference_states.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "number_cell.hpp"

namespace gasfill::test {

std::vector<ReferenceState> readReferenceStates() {
    std::ifstream file(GASFILL_REFERENCE_STATES, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << GASFILL_REFERENCE_STATES;
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "name\tT_C\tp_MPa_gauge\trho_g_per_mL\tpoint\tpublished_ratio_kg_per_L");
    std::vector<ReferenceState> states;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        std::istringstream cells(line);
        std::vector<std::string> cell;
        for (std::string text; std::getline(cells, text, '\t');) cell.push_back(text);
        // getline gives no cell after a trailing tab, so an empty last column arrives as five
        // cells.
        if (cell.size() == 5) cell.emplace_back();  // no published ratio
        EXPECT_EQ(cell.size(), 6u) << line;
        if (cell.size() != 6) continue;
        ReferenceState state;
        state.name = cell[0];
        state.temperatureC = numberCell(cell[1]);
        state.gaugeMPa = numberCell(cell[2]);
        state.density = numberCell(cell[3]);
        state.point = cell[4];
        if (!cell[5].empty()) state.publishedRatio = numberCell(cell[5]);
        states.push_back(state);
    }
    return states;
}

}  // namespace gasfill::test
