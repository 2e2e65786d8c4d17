#include "cli/result_json.hpp"

#include <charconv>
#include <cstdint>

#include "calculation/number_text.hpp"
#include "catalogue/p200_ratios.hpp"
#include "cli/result_csv.hpp"
#include "faces/answer_texts.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill {

NLOHMANN_JSON_SERIALIZE_ENUM(GasMatchKind,
                             {
                                 {GasMatchKind::listedName, "listedName"},
                                 {GasMatchKind::englishName, "englishName"},
                                 {GasMatchKind::casNumber, "casNumber"},
                                 {GasMatchKind::refrigerantNumber, "refrigerantNumber"},
                                 {GasMatchKind::alias, "alias"},
                             })

}  // namespace gasfill

namespace gasfill::cli {
namespace {

using nlohmann::ordered_json;

ordered_json textOrNull(std::string_view text) {
    return text.empty() ? ordered_json(nullptr) : ordered_json(text);
}

ordered_json numberOrNull(std::optional<double> number) {
    return number ? ordered_json(*number) : ordered_json(nullptr);
}

// A figure as shown, as a JSON number, or null when none is shown. The
// figures shown are plain ASCII decimals, so from_chars reads them exactly.
ordered_json shownNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return nullptr;
    return number;
}

const ordered_json& unitsJson(bool withTare) {
    static const ordered_json without = {{"temperature", "°C"},      {"volume", "L"},
                                         {"density", "g/mL"},        {"mass", "kg"},
                                         {"coefficient", "kg/L"},    {"criticalTemp", "°C"},
                                         {"workingPressure", "MPa"}, {"testPressure", "MPa"},
                                         {"p200Ratio", "kg/L"}};
    static const ordered_json with = [] {
        ordered_json units = without;
        units["tare"] = "kg";
        units["gross"] = "kg";
        return units;
    }();
    return withTare ? with : without;
}

ordered_json inputJson(const FillingRequest& request) {
    ordered_json input = ordered_json::object();
    input["gas"] = request.gas;
    input["temperature"] = request.temperature;
    input["volume"] = request.volume;
    if (request.tare) input["tare"] = *request.tare;
    if (request.workingPressure) input["pressure"] = *request.workingPressure;
    return input;
}

ordered_json valuesJson(const FillingAnswer& answer) {
    ordered_json values = ordered_json::object();
    values["temperature"] = numberOrNull(answer.temperature);
    values["volume"] = numberOrNull(answer.volume);
    values["density"] = shownNumber(answer.densityText);
    values["mass"] = shownNumber(answer.massText);
    values["coefficient"] = shownNumber(answer.coefficientText);
    if (answer.request.tare) {
        values["tare"] = numberOrNull(answer.tare);
        values["gross"] = shownNumber(answer.grossText);
    }
    return values;
}

// The gas's P200 pairs with their edition, or null when it has none.
ordered_json p200Json(std::span<const P200Ratio> rows) {
    if (rows.empty()) return nullptr;
    ordered_json pairs = ordered_json::array();
    for (const P200Ratio& row : rows)
        pairs.push_back({{"testPressureBar", row.testPressureBar}, {"maxRatio", row.maxRatio}});
    return {{"edition", kP200Edition}, {"ratios", std::move(pairs)}};
}

ordered_json notesJson(const FillingAnswer& answer) {
    ordered_json notes = ordered_json::array();
    for (std::size_t i = 0; i <= static_cast<std::size_t>(kLastFillingNote); ++i)
        if (answer.notes.test(i)) notes.push_back(noteName(static_cast<FillingNote>(i)));
    return notes;
}

}  // namespace

void to_json(ordered_json& json, const ResultLine& line) {
    const FillingResult& result = line.result;
    const FillingAnswer& answer = result.answer;
    const FillingRequest& request = answer.request;
    const GasRecord* record = result.record();
    const CalculationOutcome shown = displayTexts(answer);
    json = ordered_json::object();
    if (line.line) json["line"] = static_cast<std::uint64_t>(*line.line);
    json["gas"] = request.gas;
    json["rangeLow"] = answer.range.low;
    json["rangeHigh"] = answer.range.high;
    json["status"] = statusName(answer.status);
    json["density"] = shown.densityText;
    json["mass"] = shown.massText;
    json["coefficient"] = answer.coefficientText;
    if (request.tare) json["gross"] = answer.grossText;
    json["input"] = inputJson(request);
    if (!line.extra.empty()) {
        ordered_json& extra = json["extra"] = ordered_json::array();
        for (const std::string_view field : line.extra) extra.push_back(field);
    }
    if (const Mixture* mixture = result.mixture()) {
        ordered_json& components = json["components"] = ordered_json::array();
        for (const MixtureComponent& component : mixture->components)
            components.push_back({{"name", component.typedName},
                                  {"listedName", component.record->name},
                                  {"massFraction", component.massFraction}});
    } else {
        json["matchedGas"] = textOrNull(record ? record->name : std::string_view());
        json["matchKind"] =
            answer.found.match ? ordered_json(answer.found.match->kind) : ordered_json(nullptr);
        json["name_en"] = textOrNull(record ? record->englishName : std::string_view());
        json["cas"] = textOrNull(record ? record->cas : std::string_view());
    }
    json["criticalTemp"] = numberOrNull(readNumber(answer.range.high));
    json["gasClass"] =
        answer.gasClass ? ordered_json(gasClassName(*answer.gasClass)) : ordered_json(nullptr);
    // The rule that gave the figures; the pressures as read, MPa gauge, and
    // the UN P200 (5)(b) ratio for a test pressure.
    json["rule"] = ruleName(answer.rule);
    json["workingPressure"] = numberOrNull(answer.workingPressure);
    json["testPressure"] = numberOrNull(answer.testPressure);
    json["p200Ratio"] = answer.testPressureRatio ? shownNumber(answer.testPressureRatio->ratioText)
                                                 : ordered_json(nullptr);
    json["values"] = valuesJson(answer);
    json["units"] = unitsJson(request.tare.has_value());
    json["p200"] = p200Json(answer.p200Rows);
    json["aboveP200"] =
        answer.p200Compared() ? ordered_json(answer.aboveP200()) : ordered_json(nullptr);
    if (answer.notes.any()) json["notes"] = notesJson(answer);
    if (answer.statusComponent != nullptr) json["statusComponent"] = answer.statusComponent->name;
    if (!result.ok()) json["problem"] = result.problem();
    if (!answer.found.match && !result.mixture()) {
        ordered_json& suggestions = json["suggestions"] = ordered_json::array();
        for (const std::string_view name : result.suggestions) suggestions.push_back(name);
    }
    if (!line.note.empty()) json["note"] = line.note;
}

void to_json(ordered_json& json, const BadLine& line) {
    json = ordered_json::object();
    json["line"] = static_cast<std::uint64_t>(line.line);
    json["status"] = kBadLineStatus;
    json["problem"] = line.problem;
    json["text"] = line.text;
}

void ResultJsonWriter::write(const ResultLine& line) {
    append(ordered_json(line));
}

void ResultJsonWriter::writeBadLine(std::size_t line, std::string_view text,
                                    std::string_view problem) {
    append(ordered_json(BadLine{line, text, problem}));
}

void ResultJsonWriter::append(const ordered_json& json) {
    // Bytes that are not UTF-8 become U+FFFD; the rest is written as it is.
    out_ += json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    out_ += '\n';
}

}  // namespace gasfill::cli
