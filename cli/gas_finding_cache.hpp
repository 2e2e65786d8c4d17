// The gases a batch has already looked up. A day's fillings name the same few
// gases over and over, and each lookup compares the text with every name,
// alias and number of the catalogue (and, after a miss, measures its distance
// to each of them).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cli/filling_result.hpp"

namespace gasfill::cli {

// A text's finding, and whether a working pressure can fill what it names.
struct CachedFinding {
    std::string text;  // the finding's views point into this
    GasFinding finding;
    bool fillsByPressure = false;
};

class GasFindingCache {
  public:
    // What `text` names, as findGasNamed finds it. The reference and the
    // finding's views stay valid until the next call.
    const CachedFinding& find(std::string_view text);

  private:
    // Enough for every gas of the catalogue under several names; past it the
    // cache starts afresh, and texts longer than any name are not kept, so
    // that memory stays flat on any input.
    static constexpr std::size_t kMostTexts = 4096;
    static constexpr std::size_t kLongestText = 128;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Each finding on the heap, where its text stays put while the map grows.
    std::unordered_map<std::string_view, std::unique_ptr<CachedFinding>, TextHash, std::equal_to<>>
        findings_;
    CachedFinding uncached_;
};

}  // namespace gasfill::cli
