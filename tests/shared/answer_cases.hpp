// The table of fillings every face must answer alike (answer_cases.tsv).
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace gasfill::test {

struct AnswerCase {
    std::string gas, temperature, volume, workingPressure, testPressure, tare;
    std::string status, density, mass;
    bool filledByPressureMark = false;
    std::string aboveP200;  // "yes", "no", or empty when nothing is compared
    bool window = false;    // the window can take these inputs
    std::string what;
};

inline std::vector<AnswerCase> readAnswerCases() {
    std::vector<AnswerCase> cases;
    std::ifstream in(GASFILL_ANSWER_CASES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields.size() != 13) continue;
        cases.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
                         fields[6], fields[7], fields[8], fields[9] == "yes", fields[10],
                         fields[11] == "yes", fields[12]});
    }
    return cases;
}

}  // namespace gasfill::test
