// The range refresh for a caller that asks again and again for the same
// text, as the window does on every pointer movement over its background.
#pragma once

#include <string>
#include <string_view>

#include "calculation/calculation.hpp"

namespace gasfill {

// refreshRange of the last text asked for, kept; another text is looked up
// afresh. The range texts are the catalogue's own, so keeping them is safe.
// A text a person types or pastes that finds no listed name goes through the
// aliases, the numbers and the composition reader, microseconds a movement.
class RememberedRange {
  public:
    RangeTexts operator()(std::string_view gasText);

  private:
    bool remembered_ = false;
    std::string lastText_;
    RangeTexts lastRange_;
};

}  // namespace gasfill
