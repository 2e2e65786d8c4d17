#include "calculation/filling_answer.hpp"

#include <charconv>
#include <cmath>
#include <deque>
#include <utility>

#include "calculation/calculation.hpp"
#include "calculation/density.hpp"
#include "calculation/eos/mixture_bubble_point.hpp"
#include "calculation/eos/mixture_components.hpp"
#include "calculation/filling_figures.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/listed_blend.hpp"
#include "calculation/number_text.hpp"
#include "calculation/pressure_ratio_cache.hpp"
#include "calculation/shown_range.hpp"
#include "calculation/working_pressure.hpp"

namespace gasfill {

namespace {

constexpr int kPressureMassDecimals = 2;

const GasRecord* lowestCriticalComponent(const Mixture& mixture) {
    const GasRecord* lowest = nullptr;
    for (const MixtureComponent& component : mixture.components) {
        if (component.record == nullptr) continue;
        if (lowest == nullptr ||
            component.record->coefficients.criticalTemp < lowest->coefficients.criticalTemp)
            lowest = component.record;
    }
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

// The composition for the mixture model, by mass; a pure gas with an
// equation in the model is a composition of one.
std::vector<eos::BubblePointComponent> modelComposition(const FillingAnswer& answer) {
    std::vector<eos::BubblePointComponent> composition;
    if (const GasRecord* gas = answer.record()) {
        if (const eos::EquationOfState* equation = eos::mixtureComponentForCas(gas->cas))
            composition.push_back({equation->cas, 1});
        return composition;
    }
    const Mixture* mixture = answer.mixture();
    if (mixture == nullptr || !mixture->inMixtureModel()) return composition;
    for (const MixtureComponent& component : mixture->components)
        composition.push_back({component.equation->cas, component.massFraction});
    return composition;
}

eos::BubblePoint bubblePointAt(std::span<const eos::BubblePointComponent> composition,
                               double temperatureC) {
    return eos::bubblePoint(composition, eos::FractionBasis::mass, temperatureC + kCelsiusToKelvin);
}

// Whether a mixture under the model is liquid at 65 °C: it has a bubble point there.
bool liquidAtClassLine(std::span<const eos::BubblePointComponent> composition) {
    return bubblePointAt(composition, kLowPressureLiquefiedAboveC).status ==
           eos::BubblePointStatus::ok;
}

FillingStatus statusOfBubblePoint(eos::BubblePointStatus status) {
    using eos::BubblePointStatus;
    switch (status) {
        case BubblePointStatus::ok:
            return FillingStatus::ok;
        case BubblePointStatus::belowTemperatureRange:
            return FillingStatus::belowRange;
        case BubblePointStatus::aboveCriticalRegion:
            return FillingStatus::supercritical;
        case BubblePointStatus::aboveTemperatureRange:
        case BubblePointStatus::abovePressureRange:
            return FillingStatus::outsideEquationRange;
        case BubblePointStatus::temperatureNotFinite:
            return FillingStatus::badTemperature;
        default:
            return FillingStatus::noConvergence;
    }
}

// The low-pressure formula with the mixture model's saturated-liquid density.
FillingValues modelValues(FillingAnswer& answer) {
    using enum FillingStatus;
    const std::optional<double>& temperature = answer.temperature;
    if (!temperature || *temperature < -kCelsiusToKelvin) return {badTemperature, {}, {}};
    // No mass above the critical temperature the range shows, though the
    // mixture may be liquid there: that component is named.
    if (const std::optional<double> high = readNumber(answer.range.high);
        !high || *temperature > *high) {
        for (const MixtureComponent& component : answer.mixture()->components)
            if (component.record != nullptr &&
                component.record->rangeHigh.data() == answer.range.high.data())
                answer.statusComponent = component.record;
        return {supercritical, {}, {}};
    }
    // Nor below the lower limit the range shows.
    if (const std::optional<double> low = readNumber(answer.range.low);
        !low || *temperature < *low) {
        for (const MixtureComponent& component : answer.mixture()->components)
            if (component.record != nullptr &&
                component.record->rangeLow.data() == answer.range.low.data())
                answer.statusComponent = component.record;
        return {belowRange, {}, {}};
    }
    const std::vector<eos::BubblePointComponent> composition = modelComposition(answer);
    const eos::BubblePoint bubble = bubblePointAt(composition, *temperature);
    if (bubble.status != eos::BubblePointStatus::ok)
        return {statusOfBubblePoint(bubble.status), {}, {}};
    const double density = bubble.liquidDensityGPerMl;
    const std::optional<double>& volume = answer.volume;
    if (!volume || !(*volume > 0)) return {badVolume, density, {}};
    const double mass = fillingMass(density, *volume);
    if (!std::isfinite(mass)) return {badVolume, density, {}};
    return {ok, density, mass};
}

// The bubble pressures at the temperature entered and at 70 °C, and the
// UN 1965 class of a mixture under the model.
void addBubblePressures(FillingAnswer& answer) {
    if (answer.densityModel != DensityModel::mixtureModel) return;
    const std::vector<eos::BubblePointComponent> composition = modelComposition(answer);
    if (composition.empty()) return;
    if (answer.temperature) {
        const eos::BubblePoint at = bubblePointAt(composition, *answer.temperature);
        if (at.status == eos::BubblePointStatus::ok) answer.bubblePressure = at.pressure / 1e6;
    }
    const eos::BubblePoint at70 = bubblePointAt(composition, 70);
    if (at70.status == eos::BubblePointStatus::ok) answer.bubblePressure70 = at70.pressure / 1e6;
    answer.un1965 = un1965ClassOfComposition(composition, eos::FractionBasis::mass);
}

// The P200 rows of the UN 1965 classes, for the comparison with the
// coefficient shown; made once.
std::span<const P200Ratio> un1965P200Row(const Un1965MixtureClass& mixtureClass) {
    struct Rows {
        std::deque<std::string> texts;
        std::vector<P200Ratio> rows;
    };
    static const Rows rows = [] {
        Rows made;
        for (const Un1965MixtureClass& each : un1965Classes()) {
            std::array<char, 16> buffer{};
            const auto end =
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), each.testPressureBar)
                    .ptr;
            const std::string& pressure = made.texts.emplace_back(buffer.data(), end);
            const std::string& name = made.texts.emplace_back("UN 1965 " + std::string(each.name));
            made.rows.push_back({name, "1965", pressure, each.maxFillingRatioText, "Table 2",
                                 each.testPressureBar, each.maxFillingRatio});
        }
        return made;
    }();
    const std::span<const Un1965MixtureClass> classes = un1965Classes();
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (&classes[i] == &mixtureClass) return {&rows.rows[i], 1};
    return {};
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
    if (gas == nullptr) gas = answer.listedBlend;
    if (gas != nullptr)
        answer.p200Rows = p200Ratios(*gas);
    else if (answer.un1965 && answer.un1965->mixtureClass != nullptr)
        answer.p200Rows = un1965P200Row(*answer.un1965->mixtureClass);
    else
        return;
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
        answer.row() != nullptr ? fillingValues(*answer.row(), answer.temperature, answer.volume)
        : answer.densityModel == DensityModel::mixtureModel
            ? modelValues(answer)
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

// A working pressure given for a low-pressure gas or mixture: where the
// model gives its vapour pressure, the cylinder must hold it at the highest
// service temperature (60 °C, or the temperature entered where higher);
// elsewhere the pressure is not used. False when the cylinder does not suit.
bool checkCylinder(FillingAnswer& answer) {
    const std::vector<eos::BubblePointComponent> composition = modelComposition(answer);
    if (!answer.workingPressure || composition.empty() || !answer.temperature ||
        answer.listedBlend != nullptr) {
        note(answer, FillingNote::pressureNotUsed);
        return true;
    }
    const double at = std::max(kCylinderCheckTemperatureC, *answer.temperature);
    const eos::BubblePoint bubble = bubblePointAt(composition, at);
    if (bubble.status != eos::BubblePointStatus::ok) {
        // No vapour pressure to compare (above the critical region, say): the
        // formula's own status follows; nothing is said of the cylinder.
        return true;
    }
    answer.cylinderCheckTemperature = at;
    answer.cylinderVapourPressure = bubble.pressure / 1e6 - kAtmosphereMPa;
    answer.cylinderSuits = *answer.cylinderVapourPressure <= *answer.workingPressure;
    if (*answer.cylinderSuits) return true;
    answer.status = FillingStatus::cylinderUnsuitable;
    compareP200(answer);
    return false;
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
    // Below the range the displays show there is no figure, as by the
    // formula, though the equation may reach lower.
    if (const std::optional<double> low = shownRange(*gas).low;
        !low || *answer.temperature < *low) {
        answer.status = belowRange;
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
    if (const Mixture* typed = mixture(); typed != nullptr && typed->components.size() == 1 &&
                                          typed->components.front().record != nullptr)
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
    if (found.ambiguousNames.empty()) found.modelOnly = eos::mixtureComponentNamed(text);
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
    const Mixture* mixture = found.mixture();
    if (found.modelOnly != nullptr ||
        (mixture != nullptr && !mixture->inCatalogue() &&
         (mixture->components.size() == 1 || !mixture->inMixtureModel()))) {
        answer.status = componentOnly;
        return answer;
    }
    if (found.mixture() != nullptr && !found.composition->zeroComponents.empty())
        note(answer, FillingNote::zeroComponentsLeftOut);
    if (const GasRecord* gas = found.record()) {
        answer.classedBy = gas;
        answer.range = {gas->rangeLow, gas->rangeHigh};
        answer.gasClass = gasClassOf(*gas);
    } else if (mixture != nullptr && mixture->components.size() == 1) {
        answer.classedBy = found.singleGas();
        answer.range = {answer.classedBy->rangeLow, answer.classedBy->rangeHigh};
        answer.gasClass = gasClassOf(*answer.classedBy);
    } else if (mixture != nullptr) {
        if ((answer.listedBlend = listedBlendFor(*mixture))) {
            answer.densityModel = DensityModel::listedBlend;
            answer.classedBy = answer.listedBlend;
            answer.range = {answer.listedBlend->rangeLow, answer.listedBlend->rangeHigh};
            answer.gasClass = gasClassOf(*answer.listedBlend);
        } else if (mixture->inMixtureModel()) {
            answer.densityModel = DensityModel::mixtureModel;
            // Liquid at the class line by the model: a low-pressure liquefied
            // mixture, its lighter components held in the liquid.
            const bool liquid = liquidAtClassLine(modelComposition(answer));
            answer.gasClass =
                liquid ? GasClass::lowPressureLiquefied : GasClass::highPressureLiquefied;
            answer.range = mixtureRange(*mixture, liquid);
            // The component whose critical temperature ends the range shown.
            answer.classedBy = lowestCriticalComponent(*mixture);
            for (const MixtureComponent& component : mixture->components)
                if (component.record != nullptr &&
                    component.record->rangeHigh.data() == answer.range.high.data())
                    answer.classedBy = component.record;
        } else {
            answer.densityModel = DensityModel::idealMixing;
            for (const MixtureComponent& component : mixture->components)
                if (component.equation == nullptr) {
                    answer.idealMixingComponent = component.name();
                    break;
                }
            answer.classedBy = lowestCriticalComponent(*mixture);
            answer.range = mixtureRange(*mixture);
            answer.gasClass = gasClassOf(*answer.classedBy);
        }
    } else {
        answer.status = unknownGas;
        return answer;
    }
    addBubblePressures(answer);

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
            if (!checkCylinder(answer)) return answer;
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
