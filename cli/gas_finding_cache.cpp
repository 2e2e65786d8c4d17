#include "cli/gas_finding_cache.hpp"

namespace gasfill::cli {

namespace {

void fill(CachedFinding& cached, std::string_view text) {
    cached.text.assign(text);
    cached.finding = findGasNamed(cached.text);
    cached.fillsByPressure = asksWorkingPressure(cached.finding.found);
}

}  // namespace

const CachedFinding& GasFindingCache::find(std::string_view text) {
    if (text.size() > kLongestText) {
        fill(uncached_, text);
        return uncached_;
    }
    if (const auto known = findings_.find(text); known != findings_.end()) return *known->second;
    if (findings_.size() >= kMostTexts) findings_.clear();
    auto cached = std::make_unique<CachedFinding>();
    fill(*cached, text);
    const std::string_view key = cached->text;
    return *findings_.emplace(key, std::move(cached)).first->second;
}

}  // namespace gasfill::cli
