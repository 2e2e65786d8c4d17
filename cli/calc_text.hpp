// The text calc writes for one result: the gas, its range and class, the
// rule's figures, the tare and gross, and the status when it is not ok.
#pragma once

#include <string>

#include "cli/filling_result.hpp"

namespace gasfill::cli {

std::string resultText(const FillingResult& result);

}  // namespace gasfill::cli
