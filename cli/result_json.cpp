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
    kProblem{"problem"}, kSuggestions{"suggestions"}, kNote{"note"}, kText{"text"},
    kPressure{"pressure"}, kExtra{"extra"};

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
    if (input.pressure) {
        writer.key(kPressure);
        writer.string(*input.pressure);
    }
    writer.endObject();
}

void writeValues(JsonWriter& writer, const FillingResult& result) {
    writer.beginObject();
    writer.key(kTemperature);
    numberOrNull(writer, readTemperature(result.input.temperature));
    writer.key(kVolume);
    numberOrNull(writer, readVolume(result.input.volume));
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

const ResultJsonWriter::RowMembers& ResultJsonWriter::rowMembers(const GasRecord& record) {
    RowMembers& row = rows_[static_cast<std::size_t>(&record - gasCatalogue().data())];
    if (!row.range.empty()) return row;
    JsonWriter range(row.range);
    range.key(kRangeLow);
    range.string(record.rangeLow);
    range.key(kRangeHigh);
    range.string(record.rangeHigh);
    JsonWriter matchedGas(row.matchedGas);
    matchedGas.key(kMatchedGas);
    matchedGas.string(record.name);
    JsonWriter facts(row.facts);
    facts.key(kNameEn);
    textOrNull(facts, record.englishName);
    facts.key(kCas);
    textOrNull(facts, record.cas);
    facts.key(kCriticalTemp);
    numberOrNull(facts, readNumber(record.rangeHigh));
    return row;
}

void ResultJsonWriter::write(const FillingResult& result, std::optional<std::size_t> line,
                             std::string_view note) {
    JsonWriter& writer = writer_;
    const GasRecord* record = result.record();
    const RowMembers* row = record ? &rowMembers(*record) : nullptr;
    writer.beginObject();
    if (line) {
        writer.key(kLine);
        writer.number(static_cast<std::uint64_t>(*line));
    }
    writer.key(kGas);
    writer.string(result.input.gas);
    if (row) {
        writer.members(row->range);
    } else {
        writer.key(kRangeLow);
        writer.string({});
        writer.key(kRangeHigh);
        writer.string({});
    }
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
    if (!result.input.extra.empty()) {
        writer.key(kExtra);
        ordered_json extra = ordered_json::array();
        for (const std::string_view field : result.input.extra) extra.push_back(std::string(field));
        writer.value(extra);
    }

    if (row) {
        writer.members(row->matchedGas);
    } else {
        writer.key(kMatchedGas);
        writer.null();
    }
    writer.key(kMatchKind);
    result.match ? writer.string(matchKindName(result.match->kind)) : writer.null();
    if (row) {
        writer.members(row->facts);
    } else {
        for (const JsonKey* key : {&kNameEn, &kCas, &kCriticalTemp}) {
            writer.key(*key);
            writer.null();
        }
    }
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

void ResultJsonWriter::writeBadLine(std::size_t line, std::string_view text,
                                    std::string_view problem) {
    writer_.beginObject();
    writer_.key(kLine);
    writer_.number(static_cast<std::uint64_t>(line));
    writer_.key(kStatus);
    writer_.string(kBadLineStatus);
    writer_.key(kProblem);
    writer_.string(problem);
    writer_.key(kText);
    writer_.string(text);
    writer_.endObject();
    writer_.lineBreak();
}

}  // namespace gasfill::cli
