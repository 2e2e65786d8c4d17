#include "calculation/filling_answer.hpp"

#include <cmath>
#include <utility>

#include "calculation/calculation.hpp"
#include "calculation/density.hpp"
#include "calculation/filling_figures.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "calculation/pressure_ratio_cache.hpp"
#include "calculation/shown_range.hpp"
#include "calculation/working_pressure.hpp"

namespace gasfill {

namespace {

constexpr int kPressureMassDecimals = 2;

const GasRecord* lowestCriticalComponent(const Mixture& mixture) {
    const GasRecord* lowest = nullptr;
    for (const MixtureComponent& component : mixture.components)
        if (lowest == nullptr ||
            component.record->coefficients.criticalTemp < lowest->coefficients.criticalTemp)
            lowest = component.record;
    return lowest;
}

FillingStatus compositionStatus(MixtureFault fault) {
    using enum FillingStatus;
    switch (fault) {
        case MixtureFault::none:
            return ok;
        case MixtureFault::notComposition:
            return unknownGas;
        case MixtureFault::malformed:
            return badComposition;
        case MixtureFault::sumNot100:
            return compositionNot100;
        case MixtureFault::unknownComponent:
            return unknownComponent;
        case MixtureFault::duplicateComponent:
            return duplicateComponent;
        case MixtureFault::ambiguousComponent:
            return ambiguousComponent;
    }
    return badComposition;
}

// An absent or empty pressure text is no pressure.
bool given(const std::optional<std::string_view>& text) {
    if (!text.has_value()) return false;
    return !text->empty();
}

void note(FillingAnswer& answer, FillingNote which) {
    answer.notes.set(static_cast<std::size_t>(which));
}

// The low-pressure formula's values for a mixture, naming the component at
// fault: above a component's critical temperature, below a component's range.
FillingValues mixtureValues(FillingAnswer& answer, const Mixture& mixture) {
    using enum FillingStatus;
    const std::optional<double>& temperature = answer.temperature;
    if (!temperature || *temperature < -kCelsiusToKelvin) return {badTemperature, {}, {}};
    // Above a component's shown critical temperature, as for the gas alone.
    for (const MixtureComponent& component : mixture.components) {
        const std::optional<double> high = shownRange(*component.record).high;
        if (!high || *temperature > *high) {
            answer.statusComponent = component.record;
            return {supercritical, {}, {}};
        }
    }
    const std::optional<double> density = mixtureDensity(mixture, *temperature);
    if (!density) {
        answer.statusComponent = lowestCriticalComponent(mixture);
        return {supercritical, {}, {}};
    }
    // Below a component's range its correlation is not offered.
    for (const MixtureComponent& component : mixture.components) {
        const std::optional<double> low = shownRange(*component.record).low;
        if (!low || *temperature < *low) {
            answer.statusComponent = component.record;
            return {belowRange, {}, {}};
        }
    }
    const std::optional<double>& volume = answer.volume;
    if (!volume || !(*volume > 0)) return {badVolume, density, {}};
    const double mass = fillingMass(*density, *volume);
    if (!std::isfinite(mass)) return {badVolume, density, {}};
    return {ok, density, mass};
}

// The tare and the gross beside a mass shown.
void addTare(FillingAnswer& answer) {
    if (!answer.request.tare) return;
    if (!answer.tare) {
        if (answer.status == FillingStatus::ok) answer.status = FillingStatus::badTare;
        return;
    }
    if (answer.mass && std::isfinite(*answer.tare + *answer.mass)) {
        answer.gross = *answer.tare + *answer.mass;
        answer.grossText = formatGrossMass(*answer.tare, answer.massText);
    }
}

// The gas's P200 ratios beside the coefficient shown.
void compareP200(FillingAnswer& answer) {
    const GasRecord* gas = answer.found.singleGas();
    if (gas == nullptr) return;
    answer.p200Rows = p200Ratios(*gas);
    if (!answer.coefficient || !std::isfinite(*answer.coefficient)) return;
    const double shown = readNumber(answer.coefficientText).value_or(*answer.coefficient);
    answer.p200 = compareWithP200(answer.p200Rows, *answer.coefficient, shown);
    for (const P200Limit& limit : answer.p200)
        if (limit.exceeded) note(answer, FillingNote::aboveP200);
}

void answerByFormula(FillingAnswer& answer) {
    using enum FillingStatus;
    answer.rule = FillingRule::lowPressureFormula;
    const FillingValues values =
        answer.record() != nullptr
            ? fillingValues(*answer.record(), answer.temperature, answer.volume)
            : mixtureValues(answer, *answer.mixture());
    answer.status = values.status;
    if (values.status != badTemperature && values.status != belowRange && values.density) {
        answer.density = values.density;
        answer.densityText = formatDensity(*values.density);
        answer.coefficient = fillingMass(*values.density, 1);
        answer.coefficientText = formatFillingCoefficient(*values.density);
    }
    if (values.mass) {
        answer.mass = values.mass;
        answer.massText = formatMass(*values.mass);
    }
    addTare(answer);
    compareP200(answer);
}

bool readablePressure(std::optional<double> pressure) {
    return pressure && std::isfinite(*pressure) && *pressure > 0;
}

// A working pressure above any cylinder's: status implausiblePressure.
bool implausible(FillingAnswer& answer) {
    if (!answer.workingPressure || !isImplausibleWorkingPressure(*answer.workingPressure))
        return false;
    answer.status = FillingStatus::implausiblePressure;
    return true;
}

void answerByPressure(FillingAnswer& answer, PressureRatioCache* cache) {
    using enum FillingStatus;
    answer.rule = FillingRule::workingPressure;
    const GasRecord* gas = answer.found.singleGas();
    answer.equation = gas != nullptr ? pressureRuleEquation(*gas) : nullptr;
    if (answer.equation == nullptr) {
        answer.status = noEquation;
        return;
    }
    const eos::EquationOfState& equation = *answer.equation;
    const auto solve = [&](double temperatureC, std::optional<double> gauge) {
        return cache != nullptr ? cache->ratioAt(equation, temperatureC, gauge)
                                : pressureRatioAt(equation, temperatureC, gauge);
    };
    if (!answer.temperature || *answer.temperature < -kCelsiusToKelvin) {
        answer.status = badTemperature;
        return;
    }
    if (!readablePressure(answer.workingPressure)) {
        answer.status = badPressure;
        return;
    }
    if (implausible(answer)) return;
    const bool withTest = given(answer.request.testPressure);
    if (withTest) {
        if (!readablePressure(answer.testPressure)) {
            answer.status = badPressure;
            answer.testPressureAtFault = true;
            return;
        }
        if (*answer.testPressure < *answer.workingPressure) {
            answer.status = testBelowWorking;
            return;
        }
    }
    const PressureRatio working = solve(*answer.temperature, answer.workingPressure);
    if (working.status != ok) {
        answer.status = working.status;
        return;
    }
    if (withTest) {
        answer.testPressureRatio = solve(kP200TemperatureC, answer.testPressure);
        if (answer.testPressureRatio->status != ok) {
            answer.status = answer.testPressureRatio->status;
            answer.testPressureAtFault = true;
            return;
        }
    }
    const double ratio = *working.ratio;
    answer.density = answer.coefficient = ratio;
    answer.densityText = answer.coefficientText = working.ratioText;
    const std::optional<double>& volume = answer.volume;
    const double mass = volume ? ratio * *volume : 0;
    // A volume near the largest double can overflow the product.
    if (!volume || !(*volume > 0) || !std::isfinite(mass)) {
        answer.status = badVolume;
    } else {
        answer.status = ok;
        answer.mass = mass;
        // Nothing is rounded up: ratio and mass are cut to their decimals.
        answer.massText = formatFixedDown(mass, kPressureMassDecimals);
    }
    addTare(answer);
    compareP200(answer);
    if (answer.testPressureRatio) {
        const PressureRatio& test = *answer.testPressureRatio;
        if (ratio > *test.ratio) {
            const double shown = readNumber(working.ratioText).value_or(ratio);
            const double shownTest = readNumber(test.ratioText).value_or(*test.ratio);
            // A ratio shown as 0.000 is no base for a percentage.
            answer.percentAboveTestPressureRatio =
                shownTest > 0 && shown > shownTest ? (shown / shownTest - 1) * 100 : 0;
            note(answer, FillingNote::aboveTestPressureRatio);
        }
    }
}

}  // namespace

const GasRecord* FoundGas::singleGas() const {
    if (const GasRecord* gas = record()) return gas;
    if (const Mixture* typed = mixture(); typed != nullptr && typed->components.size() == 1)
        return typed->components.front().record;
    return nullptr;
}

FoundGas findGasOrMixture(std::string_view text) {
    FoundGas found;
    found.match = lookupGas(text);
    if (found.match) return found;
    if (namesMixtureWithoutComposition(text)) {
        found.mixtureNameOnly = true;
        return found;
    }
    MixtureParse parse = parseMixture(text);
    if (parse.fault != MixtureFault::notComposition) {
        found.composition = std::move(parse);
        return found;
    }
    found.ambiguousNames = ambiguousGasNames(text);
    return found;
}

FillingAnswer answerFilling(const FillingRequest& request) {
    return answerFilling(request, findGasOrMixture(request.gas));
}

FillingAnswer answerFilling(const FillingRequest& request, const FoundGas& found,
                            PressureRatioCache* cache) {
    using enum FillingStatus;
    FillingAnswer answer;
    answer.request = request;
    answer.found = found;
    answer.temperature = readTemperature(request.temperature);
    answer.volume = readVolume(request.volume);
    if (request.tare) answer.tare = readTare(*request.tare);
    if (given(request.workingPressure)) {
        answer.workingPressureReading = readPressureReading(*request.workingPressure);
        if (answer.workingPressureReading)
            answer.workingPressure = answer.workingPressureReading->megapascal;
    }
    if (given(request.testPressure)) {
        answer.testPressureReading = readPressureReading(*request.testPressure);
        if (answer.testPressureReading)
            answer.testPressure = answer.testPressureReading->megapascal;
    }

    if (found.mixtureNameOnly) {
        answer.status = needsComposition;
        return answer;
    }
    if (!found.ambiguousNames.empty()) {
        answer.status = ambiguousGas;
        return answer;
    }
    if (found.composition && found.composition->fault != MixtureFault::none) {
        answer.status = compositionStatus(found.composition->fault);
        return answer;
    }
    if (found.mixture() != nullptr && !found.composition->zeroComponents.empty())
        note(answer, FillingNote::zeroComponentsLeftOut);
    if (const GasRecord* gas = found.record()) {
        answer.classedBy = gas;
        answer.range = {gas->rangeLow, gas->rangeHigh};
    } else if (const Mixture* mixture = found.mixture()) {
        answer.classedBy = lowestCriticalComponent(*mixture);
        answer.range = mixtureRange(*mixture);
    } else {
        answer.status = unknownGas;
        return answer;
    }
    answer.gasClass = gasClassOf(*answer.classedBy);

    if (*answer.gasClass == GasClass::lowPressureLiquefied) {
        answer.reason = RuleReason::lowPressureClass;
        // A register lists every cylinder's stamped pressure: it is no fault here.
        if (given(request.workingPressure) || given(request.testPressure)) {
            // A text that is no pressure is a slip in the input all the same.
            if ((given(request.workingPressure) && !readablePressure(answer.workingPressure)) ||
                (given(request.testPressure) && !readablePressure(answer.testPressure))) {
                answer.status = badPressure;
                answer.testPressureAtFault =
                    !given(request.workingPressure) || readablePressure(answer.workingPressure);
                return answer;
            }
            // A pressure no cylinder has is a figure typed in another unit:
            // it is asked for again rather than passed over.
            if (implausible(answer)) return answer;
            note(answer, FillingNote::pressureNotUsed);
        }
        answerByFormula(answer);
    } else if (!given(request.workingPressure)) {
        answer.reason = RuleReason::noWorkingPressure;
        if (*answer.gasClass == GasClass::highPressureLiquefied)
            note(answer, FillingNote::filledByPressure);
        answerByFormula(answer);
    } else {
        answer.reason = RuleReason::workingPressureGiven;
        answerByPressure(answer, cache);
    }
    return answer;
}

bool asksWorkingPressure(std::string_view gasText) noexcept {
    return asksWorkingPressure(findGasOrMixture(gasText));
}

bool asksWorkingPressure(const FoundGas& found) noexcept {
    const GasRecord* gas = found.singleGas();
    return gas != nullptr && pressureRuleEquation(*gas) != nullptr;
}

}  // namespace gasfill
