#include "calculation/mixture.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "calculation/density.hpp"
#include "calculation/eos/mixture_components.hpp"
#include "calculation/gas_class.hpp"
#include "calculation/number_text.hpp"
#include "calculation/shown_range.hpp"
#include "catalogue/blank_trim.hpp"
#include "catalogue/gas_lookup.hpp"

namespace gasfill {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineBlanks = " \t\r\n";
constexpr std::string_view kPlusSigns[] = {"+", "\uFF0B"};
constexpr std::string_view kPercentSigns[] = {"%", "\uFF05"};

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts)
        if (text.find(part) != std::string_view::npos) return true;
    return false;
}

// The first "+" or "＋" at or after `from`, and its length in bytes.
std::pair<std::size_t, std::size_t> nextPlus(std::string_view text, std::size_t from) {
    std::pair<std::size_t, std::size_t> first{std::string_view::npos, 0};
    for (const std::string_view sign : kPlusSigns) {
        const std::size_t at = text.find(sign, from);
        // npos is the largest size_t, so a sign that is not found never replaces one that is, and
        // the earlier of two found signs wins.
        if (at < first.first) first = {at, sign.size()};
    }
    return first;
}

// The byte length of the number character at `at`: an ASCII digit or ".",
// a full-width digit U+FF10–U+FF19 or "．" U+FF0E; 0 for any other.
std::size_t numberCharacterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const char c = text[at];
    if ((c >= '0' && c <= '9') || c == '.') return 1;
    // Full-width forms are EF BC 8E and EF BC 90..99.
    if (at + 2 < text.size() && c == '\xEF' && text[at + 1] == '\xBC') {
        const auto low = static_cast<unsigned char>(text[at + 2]);
        if (low == 0x8E || (low >= 0x90 && low <= 0x99)) return 3;
    }
    return 0;
}

// The byte count of the number characters ending `text`.
std::size_t trailingNumberLength(std::string_view text) {
    std::size_t length = 0;
    for (;;) {
        const std::string_view rest = text.substr(0, text.size() - length);
        if (rest.empty()) return length;
        if (numberCharacterAt(rest, rest.size() - 1) == 1) {
            ++length;
            continue;
        }
        if (rest.size() >= 3 && numberCharacterAt(rest, rest.size() - 3) == 3) {
            length += 3;
            continue;
        }
        return length;
    }
}

// The byte length of a blank at `at` (ASCII, a line end, or U+3000), 0 for none.
std::size_t blankAt(std::string_view text, std::size_t at) {
    if (at < text.size() && kLineBlanks.find(text[at]) != std::string_view::npos) return 1;
    if (text.substr(std::min(at, text.size())).starts_with("\u3000"))
        return std::string_view("\u3000").size();
    return 0;
}

std::size_t percentSignAt(std::string_view text, std::size_t at) {
    for (const std::string_view sign : kPercentSigns)
        if (text.substr(std::min(at, text.size())).starts_with(sign)) return sign.size();
    return 0;
}

// The texts of the components in one "+"-separated part: each a name, then
// its number and an optional percent sign. A number ends a component when a
// percent sign follows it, when the part ends after it, or when blanks and
// then something other than a number follow it ("丙烷 60 正丁烷 40"); a number
// followed directly by more of the name ("R134a") or by blanks and another
// number ("R22 60") belongs to the name. nullopt when text is left after the
// last component.
std::optional<std::vector<std::string_view>> splitPairs(std::string_view part) {
    std::vector<std::string_view> components;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < part.size()) {
        if (numberCharacterAt(part, at) == 0) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (const std::size_t length = numberCharacterAt(part, end)) end += length;
        std::size_t next = end;
        while (const std::size_t length = blankAt(part, next)) next += length;
        std::size_t componentEnd = std::string_view::npos;
        if (const std::size_t sign = percentSignAt(part, next))
            componentEnd = next + sign;
        else if (next == part.size() || (next > end && numberCharacterAt(part, next) == 0))
            componentEnd = end;
        at = end;
        if (componentEnd == std::string_view::npos) continue;
        components.push_back(part.substr(start, componentEnd - start));
        start = at = componentEnd;
    }
    if (!trimBlanks(part.substr(start), kLineBlanks).empty()) return std::nullopt;
    return components;
}

struct ComponentText {
    std::string_view name;
    std::optional<double> percent;
    std::string_view whole;  // the component as typed, for a fault
};

// One component: name, blanks, number, blanks, an optional percent sign.
std::optional<ComponentText> splitComponent(std::string_view text) {
    text = trimBlanks(text, kLineBlanks);
    const std::string_view whole = text;
    for (const std::string_view sign : kPercentSigns)
        if (text.ends_with(sign)) {
            text.remove_suffix(sign.size());
            text = trimBlanks(text, kBlanks);
            break;
        }
    const std::size_t numberLength = trailingNumberLength(text);
    if (numberLength == 0) return std::nullopt;
    const std::string_view name = trimBlanks(text.substr(0, text.size() - numberLength), kBlanks);
    if (name.empty() || holdsAny(name, {"%", "\uFF05"})) return std::nullopt;
    return ComponentText{name, readNumber(text.substr(text.size() - numberLength)), whole};
}

constexpr std::string_view kSlashes[] = {"/", "\uFF0F"};

std::size_t slashAt(std::string_view text, std::size_t at) {
    for (const std::string_view slash : kSlashes)
        if (text.substr(std::min(at, text.size())).starts_with(slash)) return slash.size();
    return 0;
}

// Splits `text` at every "/" or "／", each part trimmed.
std::vector<std::string_view> splitAtSlashes(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t slash = slashAt(text, at);
        if (slash == 0) {
            ++at;
            continue;
        }
        parts.push_back(trimBlanks(text.substr(start, at - start), kBlanks));
        at += slash;
        start = at;
    }
    parts.push_back(trimBlanks(text.substr(start), kBlanks));
    return parts;
}

// The slash form of a supplier's sheet, "丙烷/丁烷 70/30": names joined by
// "/", then as many percentages joined by "/". nullopt when the text does not
// end in such percentages; an empty list when it does but the names and the
// percentages do not pair up.
std::optional<std::vector<ComponentText>> splitSlashForm(std::string_view text) {
    text = trimBlanks(text, kLineBlanks);
    // The percentages: the longest end of the text made of numbers, slashes,
    // percent signs and blanks.
    std::size_t start = text.size();
    for (bool more = true; more;) {
        more = false;
        for (std::size_t length = 1; length <= 3 && length <= start && !more; ++length) {
            const std::size_t at = start - length;
            if (numberCharacterAt(text, at) == length || blankAt(text, at) == length ||
                percentSignAt(text, at) == length || slashAt(text, at) == length) {
                start = at;
                more = true;
            }
        }
    }
    // A slash before the first percentage is the last name's ("丙烷/ 70/30").
    for (std::size_t skip = 1; skip > 0; start += skip)
        skip = std::max(blankAt(text, start), slashAt(text, start));
    // A name ending in a digit ("R22 50/50") keeps its digits.
    const auto isAsciiAlphanumeric = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    if (start > 0 && isAsciiAlphanumeric(text[start - 1]))
        while (start < text.size() && blankAt(text, start) == 0) ++start;
    const std::string_view numbers = trimBlanks(text.substr(start), kBlanks);
    const std::string_view names = trimBlanks(text.substr(0, start), kBlanks);
    const std::vector<std::string_view> percentTexts = splitAtSlashes(numbers);
    const std::vector<std::string_view> nameTexts = splitAtSlashes(names);
    if (percentTexts.size() < 2 || nameTexts.size() < 2) return std::nullopt;
    std::vector<ComponentText> components;
    if (percentTexts.size() != nameTexts.size()) return components;
    for (std::size_t i = 0; i < nameTexts.size(); ++i) {
        std::string_view percent = percentTexts[i];
        for (const std::string_view sign : kPercentSigns)
            if (percent.ends_with(sign))
                percent = trimBlanks(percent.substr(0, percent.size() - sign.size()), kBlanks);
        if (nameTexts[i].empty() || percent.empty() ||
            trailingNumberLength(percent) != percent.size())
            return std::vector<ComponentText>{};
        components.push_back({nameTexts[i], readNumber(percent), nameTexts[i]});
    }
    return components;
}

// The component texts of a composition; nullopt when the text does not have
// the form of one (it is then taken as a gas name), an empty list when it
// has the form but a part cannot be read (`badPart` then holds that part).
std::optional<std::vector<ComponentText>> splitComposition(std::string_view text,
                                                           std::string_view& badPart) {
    const bool marked = holdsAny(text, {"+", "\uFF0B", "%", "\uFF05"});
    if (!holdsAny(text, {"+", "\uFF0B"}) && holdsAny(text, {"/", "\uFF0F"}))
        if (std::optional<std::vector<ComponentText>> slashed = splitSlashForm(text)) {
            if (slashed->empty()) badPart = trimBlanks(text, kLineBlanks);
            return slashed;
        }
    std::vector<ComponentText> components;
    std::size_t start = 0;
    for (;;) {
        const auto [plus, plusLength] = nextPlus(text, start);
        const std::string_view part = text.substr(start, plus - start);
        const std::optional<std::vector<std::string_view>> pairs = splitPairs(part);
        if (!pairs || pairs->empty()) {
            if (!marked) return std::nullopt;
            badPart = trimBlanks(part, kLineBlanks);
            return std::vector<ComponentText>{};
        }
        for (const std::string_view pair : *pairs) {
            const std::optional<ComponentText> component = splitComponent(pair);
            if (!component) {
                if (!marked) return std::nullopt;
                badPart = trimBlanks(pair, kLineBlanks);
                return std::vector<ComponentText>{};
            }
            components.push_back(*component);
        }
        if (plus == std::string_view::npos) break;
        start = plus + plusLength;
    }
    // Without "+" or "%" only a sequence of two or more pairs is a
    // composition: "丙烷 70" alone is a name with a stray number.
    if (!marked && components.size() < 2) return std::nullopt;
    return components;
}

}  // namespace

MixtureParse parseMixture(std::string_view text) {
    using enum MixtureFault;
    MixtureParse parse;
    std::string_view badPart;
    const std::optional<std::vector<ComponentText>> parts = splitComposition(text, badPart);
    if (!parts) {
        parse.fault = notComposition;
        return parse;
    }
    if (parts->empty()) {
        parse.fault = malformed;
        parse.faultName = badPart;
        return parse;
    }
    std::vector<MixtureComponent> typed;
    for (const ComponentText& part : *parts) {
        if (!part.percent || !(*part.percent >= 0) || *part.percent > 100) {
            parse.fault = malformed;
            parse.faultName = part.whole;
            return parse;
        }
        typed.push_back({nullptr, nullptr, part.name, *part.percent, 0});
    }

    // Names are looked up only once the whole text has the form of a
    // composition, so a stray "+" is reported as such, not as a gas.
    for (MixtureComponent& component : typed) {
        const std::optional<GasMatch> match = lookupGas(component.typedName);
        // A fluid of the mixture model without a catalogue row (isopentane).
        if (!match && (component.equation = eos::mixtureComponentNamed(component.typedName)))
            continue;
        if (!match) {
            parse.ambiguousNames = ambiguousGasNames(component.typedName);
            parse.fault = parse.ambiguousNames.empty() ? unknownComponent : ambiguousComponent;
            parse.faultName = component.typedName;
            return parse;
        }
        component.record = match->record;
        component.equation = eos::mixtureComponentForCas(match->record->cas);
    }
    for (std::size_t i = 0; i < typed.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (typed[i].record == typed[j].record && typed[i].equation == typed[j].equation) {
                parse.fault = duplicateComponent;
                parse.faultName = typed[i].name();
                return parse;
            }

    // A component at 0 % is on the sheet but not in the cylinder: left out.
    std::vector<MixtureComponent>& components = parse.mixture.components;
    for (const MixtureComponent& component : typed)
        (component.percent > 0 ? components : parse.zeroComponents).push_back(component);
    for (const MixtureComponent& component : components) parse.percentSum += component.percent;
    if (!(std::fabs(parse.percentSum - 100) <= kPercentSumTolerance)) {
        parse.fault = sumNot100;
        return parse;
    }
    for (MixtureComponent& component : components)
        component.massFraction = component.percent / parse.percentSum;
    return parse;
}

bool Mixture::inMixtureModel() const noexcept {
    if (components.empty()) return false;
    for (const MixtureComponent& component : components)
        if (component.equation == nullptr) return false;
    return true;
}

bool Mixture::inCatalogue() const noexcept {
    for (const MixtureComponent& component : components)
        if (component.record == nullptr) return false;
    return true;
}

RangeTexts mixtureRange(const Mixture& mixture, bool liquidsOnly) noexcept {
    const MixtureComponent* highestLow = nullptr;
    double highestLowValue = 0;
    const MixtureComponent* lowestCritical = nullptr;
    for (const MixtureComponent& component : mixture.components) {
        if (component.record == nullptr) continue;
        const double low = readNumber(component.record->rangeLow).value_or(0);
        if (highestLow == nullptr || low > highestLowValue) {
            highestLow = &component;
            highestLowValue = low;
        }
        if (liquidsOnly && component.record->coefficients.criticalTemp - kCelsiusToKelvin <=
                               kLowPressureLiquefiedAboveC)
            continue;
        if (lowestCritical == nullptr || component.record->coefficients.criticalTemp <
                                             lowestCritical->record->coefficients.criticalTemp)
            lowestCritical = &component;
    }
    if (highestLow == nullptr) return {};
    if (lowestCritical == nullptr) return mixtureRange(mixture, false);
    return {highestLow->record->rangeLow, lowestCritical->record->rangeHigh};
}

std::optional<double> mixtureDensity(const Mixture& mixture, double temperatureC) noexcept {
    if (mixture.components.empty()) return std::nullopt;
    double specificVolume = 0;  // mL/g
    for (const MixtureComponent& component : mixture.components) {
        if (component.record == nullptr) return std::nullopt;
        const std::optional<double> density = liquidDensity(*component.record, temperatureC);
        if (!density) return std::nullopt;
        specificVolume += component.massFraction / *density;
    }
    return 1 / specificVolume;
}

bool namesMixtureWithoutComposition(std::string_view text) noexcept {
    return namesMixtureByName(text);
}

std::string zeroComponentsNote(const MixtureParse& parse) {
    std::string note;
    for (const MixtureComponent& component : parse.zeroComponents)
        note += (note.empty() ? "" : "、") + std::string(component.name());
    if (note.empty()) return note;
    return note + "为0%，未计入";
}

std::string zeroComponentsNoteInEnglish(const MixtureParse& parse) {
    std::string note;
    for (const MixtureComponent& component : parse.zeroComponents)
        note += (note.empty() ? "" : ", ") + std::string(component.name());
    if (note.empty()) return note;
    return note + " at 0 %: left out of the mixture";
}

}  // namespace gasfill
