#include "calculation/mixture.hpp"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "calculation/density.hpp"
#include "calculation/number_text.hpp"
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
        if (at < first.first) first = {at, sign.size()};
    }
    return first;
}

// The byte count of the number characters ending `text`: ASCII digits and
// ".", full-width digits U+FF10–U+FF19 and "．" U+FF0E.
std::size_t trailingNumberLength(std::string_view text) {
    std::size_t length = 0;
    for (;;) {
        const std::string_view rest = text.substr(0, text.size() - length);
        if (rest.empty()) return length;
        const char last = rest.back();
        if ((last >= '0' && last <= '9') || last == '.') {
            ++length;
            continue;
        }
        // Full-width forms are EF BC 8E and EF BC 90..99.
        if (rest.size() >= 3 && rest[rest.size() - 3] == '\xEF' &&
            rest[rest.size() - 2] == '\xBC') {
            const auto low = static_cast<unsigned char>(last);
            if (low == 0x8E || (low >= 0x90 && low <= 0x99)) {
                length += 3;
                continue;
            }
        }
        return length;
    }
}

struct ComponentText {
    std::string_view name;
    std::optional<double> percent;
};

// One component: name, blanks, number, blanks, an optional percent sign.
std::optional<ComponentText> splitComponent(std::string_view text) {
    text = trimBlanks(text, kBlanks);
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
    return ComponentText{name, readNumber(text.substr(text.size() - numberLength))};
}

bool isAsciiCaseInsensitive(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCase[i]) return false;
    }
    return true;
}

}  // namespace

MixtureParse parseMixture(std::string_view text) {
    using enum MixtureFault;
    MixtureParse parse;
    if (!holdsAny(text, {"+", "\uFF0B", "%", "\uFF05"})) {
        parse.fault = notComposition;
        return parse;
    }
    std::vector<MixtureComponent>& components = parse.mixture.components;
    std::size_t start = 0;
    for (;;) {
        const auto [plus, plusLength] = nextPlus(text, start);
        const std::optional<ComponentText> part = splitComponent(text.substr(start, plus - start));
        if (!part || !part->percent || !(*part->percent > 0) || *part->percent > 100) {
            parse.fault = malformed;
            return parse;
        }
        components.push_back({nullptr, part->name, *part->percent, 0});
        if (plus == std::string_view::npos) break;
        start = plus + plusLength;
    }

    // Names are looked up only once the whole text has the form of a
    // composition, so a stray "+" is reported as such, not as a gas.
    for (MixtureComponent& component : components) {
        const std::optional<GasMatch> match = lookupGas(component.typedName);
        if (!match) {
            parse.fault = unknownComponent;
            parse.faultName = component.typedName;
            return parse;
        }
        component.record = match->record;
    }
    for (std::size_t i = 0; i < components.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (components[i].record == components[j].record) {
                parse.fault = duplicateComponent;
                parse.faultName = components[i].record->name;
                return parse;
            }

    for (const MixtureComponent& component : components) parse.percentSum += component.percent;
    if (!(std::fabs(parse.percentSum - 100) <= kPercentSumTolerance)) {
        parse.fault = sumNot100;
        return parse;
    }
    for (MixtureComponent& component : components)
        component.massFraction = component.percent / parse.percentSum;
    return parse;
}

RangeTexts mixtureRange(const Mixture& mixture) noexcept {
    const MixtureComponent* highestLow = nullptr;
    double highestLowValue = 0;
    const MixtureComponent* lowestCritical = nullptr;
    for (const MixtureComponent& component : mixture.components) {
        const double low = readNumber(component.record->rangeLow).value_or(0);
        if (highestLow == nullptr || low > highestLowValue) {
            highestLow = &component;
            highestLowValue = low;
        }
        if (lowestCritical == nullptr || component.record->coefficients.criticalTemp <
                                             lowestCritical->record->coefficients.criticalTemp)
            lowestCritical = &component;
    }
    if (highestLow == nullptr) return {};
    return {highestLow->record->rangeLow, lowestCritical->record->rangeHigh};
}

std::optional<double> mixtureDensity(const Mixture& mixture, double temperatureC) noexcept {
    if (mixture.components.empty()) return std::nullopt;
    double specificVolume = 0;  // mL/g
    for (const MixtureComponent& component : mixture.components) {
        const std::optional<double> density = liquidDensity(*component.record, temperatureC);
        if (!density) return std::nullopt;
        specificVolume += component.massFraction / *density;
    }
    return 1 / specificVolume;
}

bool namesMixtureWithoutComposition(std::string_view text) noexcept {
    const std::string_view name = trimBlanks(text, kLineBlanks);
    return name == "液化石油气" || name == "丙丁烷" || isAsciiCaseInsensitive(name, "lpg");
}

}  // namespace gasfill
