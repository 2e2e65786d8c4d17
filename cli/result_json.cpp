#include "cli/result_json.hpp"

#include <charconv>

#include "calculation/number_text.hpp"

namespace gasfill::cli {
namespace {

using nlohmann::ordered_json;

// A shown number as a JSON number, or null when the text shows none. The
// texts shown are plain ASCII decimals, so from_chars reads them exactly.
ordered_json numberOrNull(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return ordered_json(nullptr);
    return ordered_json(value);
}

ordered_json textOrNull(std::string_view text) {
    return text.empty() ? ordered_json(nullptr) : ordered_json(std::string(text));
}

// The same for every result: built once.
const ordered_json& unitsJson(bool withTare) {
    static const ordered_json without = {{"temperature", "°C"},   {"volume", "L"},
                                         {"density", "g/mL"},     {"mass", "kg"},
                                         {"coefficient", "kg/L"}, {"criticalTemp", "°C"}};
    static const ordered_json with = [] {
        ordered_json units = without;
        units["tare"] = "kg";
        units["gross"] = "kg";
        return units;
    }();
    return withTare ? with : without;
}

}  // namespace

ordered_json resultJson(const FillingResult& result, std::optional<std::size_t> line) {
    const GasRecord* record = result.record();
    const bool hasTare = result.input.tare.has_value();
    ordered_json json = ordered_json::object();
    // The object is a vector of pairs: room for every key at once.
    json.get_ref<ordered_json::object_t&>().reserve(24);
    if (line) json["line"] = *line;
    json["gas"] = std::string(result.input.gas);
    json["rangeLow"] = record ? std::string(record->rangeLow) : std::string();
    json["rangeHigh"] = record ? std::string(record->rangeHigh) : std::string();
    json["status"] = std::string(result.status());
    json["density"] = result.outcome.densityText;
    json["mass"] = result.outcome.massText;
    json["coefficient"] = result.figures.coefficientText;
    if (hasTare) json["gross"] = result.figures.grossText;

    ordered_json input;
    input["gas"] = std::string(result.input.gas);
    input["temperature"] = std::string(result.input.temperature);
    input["volume"] = std::string(result.input.volume);
    if (hasTare) input["tare"] = std::string(*result.input.tare);
    json["input"] = std::move(input);

    json["matchedGas"] = record ? ordered_json(std::string(record->name)) : ordered_json(nullptr);
    json["matchKind"] = result.match ? ordered_json(std::string(matchKindName(result.match->kind)))
                                     : ordered_json(nullptr);
    json["name_en"] = record ? textOrNull(record->englishName) : ordered_json(nullptr);
    json["cas"] = record ? textOrNull(record->cas) : ordered_json(nullptr);
    const auto criticalC = record ? readNumber(record->rangeHigh) : std::nullopt;
    json["criticalTemp"] = criticalC ? ordered_json(*criticalC) : ordered_json(nullptr);
    json["gasClass"] = result.figures.gasClass
                           ? ordered_json(std::string(gasClassName(*result.figures.gasClass)))
                           : ordered_json(nullptr);

    ordered_json values;
    values["density"] = numberOrNull(result.outcome.densityText);
    values["mass"] = numberOrNull(result.outcome.massText);
    values["coefficient"] = numberOrNull(result.figures.coefficientText);
    if (hasTare) {
        const auto tare = result.badTare ? std::nullopt : readTare(*result.input.tare);
        values["tare"] = tare ? ordered_json(*tare) : ordered_json(nullptr);
        values["gross"] = numberOrNull(result.figures.grossText);
    }
    json["values"] = std::move(values);

    json["units"] = unitsJson(hasTare);

    if (!result.ok()) json["problem"] = result.problem();
    if (!result.match) {
        ordered_json suggestions = ordered_json::array();
        for (const std::string_view name : result.suggestions)
            suggestions.push_back(std::string(name));
        json["suggestions"] = std::move(suggestions);
    }
    return json;
}

std::string jsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace gasfill::cli
