#include "cli/result_json.hpp"

#include <charconv>
#include <cstdint>

#include "calculation/number_text.hpp"
#include "cli/result_csv.hpp"

namespace gasfill::cli {
namespace {

using nlohmann::ordered_json;

const JsonKey kLine{"line"}, kGas{"gas"}, kRangeLow{"rangeLow"}, kRangeHigh{"rangeHigh"},
    kStatus{"status"}, kDensity{"density"}, kMass{"mass"}, kCoefficient{"coefficient"},
    kGross{"gross"}, kInput{"input"}, kTemperature{"temperature"}, kVolume{"volume"}, kTare{"tare"},
    kMatchedGas{"matchedGas"}, kMatchKind{"matchKind"}, kNameEn{"name_en"}, kCas{"cas"},
    kCriticalTemp{"criticalTemp"}, kGasClass{"gasClass"}, kValues{"values"}, kUnits{"units"},
    kProblem{"problem"}, kSuggestions{"suggestions"}, kNote{"note"}, kText{"text"};

// A shown number as a JSON number, or null when the text shows none. The
// texts shown are plain ASCII decimals, so from_chars reads them exactly.
void numberOrNull(JsonWriter& writer, std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return writer.null();
    writer.number(value);
}

void numberOrNull(JsonWriter& writer, std::optional<double> value) {
    value ? writer.number(*value) : writer.null();
}

void textOrNull(JsonWriter& writer, std::string_view text) {
    text.empty() ? writer.null() : writer.string(text);
}

// The same for every result: written once.
const JsonText& unitsJson(bool withTare) {
    static const ordered_json without = {{"temperature", "°C"},   {"volume", "L"},
                                         {"density", "g/mL"},     {"mass", "kg"},
                                         {"coefficient", "kg/L"}, {"criticalTemp", "°C"}};
    static const JsonText withoutText{without};
    static const JsonText withText{[] {
        ordered_json units = without;
        units["tare"] = "kg";
        units["gross"] = "kg";
        return units;
    }()};
    return withTare ? withText : withoutText;
}

void writeInput(JsonWriter& writer, const FillingInput& input) {
    writer.beginObject();
    writer.key(kGas);
    writer.string(input.gas);
    writer.key(kTemperature);
    writer.string(input.temperature);
    writer.key(kVolume);
    writer.string(input.volume);
    if (input.tare) {
        writer.key(kTare);
        writer.string(*input.tare);
    }
    writer.endObject();
}

void writeValues(JsonWriter& writer, const FillingResult& result) {
    writer.beginObject();
    writer.key(kDensity);
    numberOrNull(writer, result.outcome.densityText);
    writer.key(kMass);
    numberOrNull(writer, result.outcome.massText);
    writer.key(kCoefficient);
    numberOrNull(writer, result.figures.coefficientText);
    if (result.input.tare) {
        writer.key(kTare);
        numberOrNull(writer, result.badTare ? std::nullopt : readTare(*result.input.tare));
        writer.key(kGross);
        numberOrNull(writer, result.figures.grossText);
    }
    writer.endObject();
}

}  // namespace

void writeResultJson(JsonWriter& writer, const FillingResult& result,
                     std::optional<std::size_t> line, std::string_view note) {
    const GasRecord* record = result.record();
    writer.beginObject();
    if (line) {
        writer.key(kLine);
        writer.number(static_cast<std::uint64_t>(*line));
    }
    writer.key(kGas);
    writer.string(result.input.gas);
    writer.key(kRangeLow);
    writer.string(record ? record->rangeLow : std::string_view());
    writer.key(kRangeHigh);
    writer.string(record ? record->rangeHigh : std::string_view());
    writer.key(kStatus);
    writer.string(result.status());
    writer.key(kDensity);
    writer.string(result.outcome.densityText);
    writer.key(kMass);
    writer.string(result.outcome.massText);
    writer.key(kCoefficient);
    writer.string(result.figures.coefficientText);
    if (result.input.tare) {
        writer.key(kGross);
        writer.string(result.figures.grossText);
    }
    writer.key(kInput);
    writeInput(writer, result.input);

    writer.key(kMatchedGas);
    record ? writer.string(record->name) : writer.null();
    writer.key(kMatchKind);
    result.match ? writer.string(matchKindName(result.match->kind)) : writer.null();
    writer.key(kNameEn);
    record ? textOrNull(writer, record->englishName) : writer.null();
    writer.key(kCas);
    record ? textOrNull(writer, record->cas) : writer.null();
    writer.key(kCriticalTemp);
    numberOrNull(writer, record ? readNumber(record->rangeHigh) : std::nullopt);
    writer.key(kGasClass);
    result.figures.gasClass ? writer.string(gasClassName(*result.figures.gasClass)) : writer.null();
    writer.key(kValues);
    writeValues(writer, result);
    writer.key(kUnits);
    writer.value(unitsJson(result.input.tare.has_value()));

    if (!result.ok()) {
        writer.key(kProblem);
        writer.string(result.problem());
    }
    if (!result.match) {
        ordered_json suggestions = ordered_json::array();
        for (const std::string_view name : result.suggestions)
            suggestions.push_back(std::string(name));
        writer.key(kSuggestions);
        writer.value(suggestions);
    }
    if (!note.empty()) {
        writer.key(kNote);
        writer.string(note);
    }
    writer.endObject();
    writer.lineBreak();
}

void writeBadLineJson(JsonWriter& writer, std::size_t line, std::string_view text,
                      std::string_view problem) {
    writer.beginObject();
    writer.key(kLine);
    writer.number(static_cast<std::uint64_t>(line));
    writer.key(kStatus);
    writer.string(kBadLineStatus);
    writer.key(kProblem);
    writer.string(problem);
    writer.key(kText);
    writer.string(text);
    writer.endObject();
    writer.lineBreak();
}

}  // namespace gasfill::cli
