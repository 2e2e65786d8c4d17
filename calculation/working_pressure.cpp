#include "calculation/working_pressure.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "calculation/fixed_format.hpp"

namespace gasfill {
namespace {

// The units a bare figure may have been meant in, in the order offered.
constexpr PressureUnit kMeantUnits[] = {PressureUnit::bar, PressureUnit::kgfPerCm2,
                                        PressureUnit::psi, PressureUnit::kilopascal};
// A reading below this is not offered: no cylinder filled by pressure works there.
constexpr double kLeastReadingOfferedMPa = 2;

// A pressure to one decimal, without a trailing ".0": "15", "14.7".
std::string shortMegapascal(double value) {
    std::string text = formatFixed(value, 1);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

// The typed figure as short as it reads back: "150", "2175".
std::string figureText(double figure) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), figure).ptr;
    return {buffer.data(), end};
}

struct Reading {
    PressureUnit unit;
    double megapascal;
};

// The readings of a bare figure in the other units that give a working
// pressure a cylinder may have.
std::vector<Reading> plausibleReadings(double figure) {
    std::vector<Reading> readings;
    for (const PressureUnit unit : kMeantUnits) {
        const double megapascal = inMegapascal(figure, unit);
        if (megapascal >= kLeastReadingOfferedMPa && !isImplausibleWorkingPressure(megapascal))
            readings.push_back({unit, megapascal});
    }
    return readings;
}

}  // namespace

bool isImplausibleWorkingPressure(double megapascal) noexcept {
    return megapascal > kHighestWorkingPressureMPa;
}

std::string implausiblePressureReason(const PressureReading& reading) {
    const std::string limit = shortMegapascal(kHighestWorkingPressureMPa) + " MPa";
    const std::string figure = figureText(reading.figure);
    std::string text =
        "working pressure " + figure + " " + std::string(pressureUnitText(reading.unit));
    if (reading.unit != PressureUnit::megapascal)
        text += " (" + shortMegapascal(reading.megapascal) + " MPa)";
    text += " is above " + limit + ", more than any cylinder of these gases is made for";
    if (reading.unitTyped) return text + ": no result; check the figure and its unit";
    const std::vector<Reading> readings = plausibleReadings(reading.figure);
    for (std::size_t i = 0; i < readings.size(); ++i)
        text += (i == 0 ? ": " + figure + " reads as " : ", ") +
                shortMegapascal(readings[i].megapascal) + " MPa if " +
                std::string(pressureUnitText(readings[i].unit));
    return text + "; write the unit after the figure (" + figure + " bar, " + figure +
           "公斤 or a figure in MPa): no result";
}

std::string implausiblePressureHint(const PressureReading& reading) {
    const std::string limit = shortMegapascal(kHighestWorkingPressureMPa) + " MPa";
    const std::string figure = figureText(reading.figure);
    std::string text = figure;
    if (reading.unitTyped) {
        text += " " + std::string(pressureUnitText(reading.unit));
        if (reading.unit != PressureUnit::megapascal)
            text += "为" + shortMegapascal(reading.megapascal) + " MPa";
        return text + "：超过" + limit + "，气瓶公称工作压力不超过此值，请核对";
    }
    const std::vector<Reading> readings = plausibleReadings(reading.figure);
    for (std::size_t i = 0; i < readings.size(); ++i)
        text += (i == 0 ? "：" : "，") + std::string("按") +
                std::string(pressureUnitText(readings[i].unit)) + "为" +
                shortMegapascal(readings[i].megapascal) + " MPa";
    return text + "；按MPa超过" + limit + "，气瓶公称工作压力不超过此值，请注明单位（如" + figure +
           "bar、" + figure + "公斤）";
}

}  // namespace gasfill
