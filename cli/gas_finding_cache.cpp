/*
 * Answers repeated gas texts, those naming no gas included, from a bounded map.
 */
#include "cli/gas_finding_cache.hpp"

namespace gasfill::cli {

const GasFinding& GasFindingCache::find(std::string_view text) {
    if (text.size() > kLongestText) return uncached_ = findGasNamed(text);
    if (const auto known = findings_.find(text); known != findings_.end()) return known->second;
    // Cleared before the insert, so the reference returned below is not left dangling.
    if (findings_.size() >= kMostTexts) findings_.clear();
    return findings_.emplace(std::string(text), findGasNamed(text)).first->second;
}

}  // namespace gasfill::cli
