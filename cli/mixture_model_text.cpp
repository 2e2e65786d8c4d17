#include "cli/mixture_model_text.hpp"

#include "calculation/fixed_format.hpp"
#include "calculation/pressure_rule.hpp"
#include "cli/filling_result.hpp"

namespace gasfill::cli {

std::string megapascalText(double megapascal) {
    return formatFixed(megapascal, 3);
}

std::string densityModelText(const FillingAnswer& answer) {
    if (!answer.densityModel) return {};
    switch (*answer.densityModel) {
        case DensityModel::mixtureModel:
            return "mixture model: the bubble-point liquid of the composition (every component "
                   "has an equation of state)";
        case DensityModel::idealMixing:
            return "ideal mixing of the components' catalogue densities: " +
                   std::string(answer.idealMixingComponent) +
                   " has no equation in the mixture model";
        case DensityModel::listedBlend:
            return "the listed blend " + std::string(answer.listedBlend->name) +
                   " (the same composition): its own row";
    }
    return {};
}

namespace {

std::string pressureAt(double absolute, double temperatureC) {
    return megapascalText(absolute - kAtmosphereMPa) + " MPa gauge (" + megapascalText(absolute) +
           " MPa absolute) at " + formatFixed(temperatureC, 1) + " °C";
}

}  // namespace

std::string bubblePressureText(const FillingAnswer& answer) {
    std::string text;
    if (answer.bubblePressure && answer.temperature)
        text = pressureAt(*answer.bubblePressure, *answer.temperature);
    if (answer.bubblePressure70) text = joinNotes(text, pressureAt(*answer.bubblePressure70, 70));
    return text;
}

std::string un1965Name(const FillingAnswer& answer) {
    if (!answer.un1965) return {};
    if (answer.un1965->mixtureClass != nullptr)
        return std::string(answer.un1965->mixtureClass->name);
    return std::string(un1965StatusName(answer.un1965->status));
}

std::string un1965Text(const FillingAnswer& answer) {
    if (!answer.un1965) return {};
    if (const Un1965MixtureClass* mixtureClass = answer.un1965->mixtureClass)
        return std::string(mixtureClass->name) + ": UN P200 ratio " +
               std::string(mixtureClass->maxFillingRatioText) + " kg/L at test pressure " +
               formatFixed(mixtureClass->testPressureBar, 0) + " bar (UN 1965, for reference)";
    if (answer.un1965->status == Un1965Status::outsideEveryClass)
        return "outside every class of UN 1965 (its vapour pressure at 70 °C or its density at "
               "50 °C meets no class's limits)";
    return "no class: the mixture model gives no bubble point at 70 or 50 °C";
}

std::string cylinderText(const FillingAnswer& answer) {
    if (!answer.cylinderSuits || !answer.workingPressure) return {};
    const std::string vapour = "vapour pressure " + megapascalText(*answer.cylinderVapourPressure) +
                               " MPa gauge at " + formatFixed(*answer.cylinderCheckTemperature, 1) +
                               " °C";
    const std::string working =
        "working pressure " + pressureText(*answer.workingPressure) + " MPa";
    if (*answer.cylinderSuits)
        return "suits: its " + vapour + " is at most the cylinder's " + working;
    return "this cylinder may not hold this gas: its " + vapour + " is above the cylinder's " +
           working;
}

}  // namespace gasfill::cli
