/*
 * Keeps the latest range lookup; a flag tells an empty first text from a remembered one.
 */
#include "calculation/remembered_range.hpp"

namespace gasfill {

RangeTexts RememberedRange::operator()(std::string_view gasText) {
    if (remembered_ && gasText == lastText_) return lastRange_;
    lastRange_ = refreshRange(gasText);
    lastText_.assign(gasText);
    remembered_ = true;
    return lastRange_;
}

}  // namespace gasfill
