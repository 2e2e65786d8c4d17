#include "cli/result_json.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/p200_ratios.hpp"
#include "cli/mixture_model_text.hpp"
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
using Object = ordered_json::object_t;
// ordered_map's own emplace looks the key up first; the members here are set in order.
using ObjectVector = std::vector<Object::value_type>;

// The members of an object, set in their order. An object that held a line
// of the same shape keeps its keys and its values' buffers: a batch writes
// thousands of lines of few shapes, and building each anew is most of the cost.
class Members {
  public:
    explicit Members(ordered_json& json) : json_(json) {
        if (!json_.is_object()) json_ = ordered_json::object();
    }
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
    // Members the line did not set are dropped.
    ~Members() {
        Object& members = json_.get_ref<Object&>();
        while (members.size() > next_) static_cast<ObjectVector&>(members).pop_back();
    }

    ordered_json& operator[](std::string_view key) {
        Object& members = json_.get_ref<Object&>();
        auto& vector = static_cast<ObjectVector&>(members);
        if (next_ < vector.size() && vector[next_].first == key) return vector[next_++].second;
        while (vector.size() > next_) vector.pop_back();
        ++next_;
        return vector.emplace_back(std::string(key), nullptr).second;
    }

  private:
    ordered_json& json_;
    // Counts the calls, whether they found a member or added one.
    std::size_t next_ = 0;
};

// Assigning into a string that is already there reuses its buffer. Any other kind of value, such
// as the null of a new key or of an earlier line, is replaced.
void setText(ordered_json& value, std::string_view text) {
    if (value.is_string())
        value.get_ref<std::string&>().assign(text);
    else
        value = text;
}

// An empty text stands for a fact the gas does not have, and scripts then see null rather than "".
void setTextOrNull(ordered_json& value, std::string_view text) {
    if (text.empty())
        value = nullptr;
    else
        setText(value, text);
}

void setNumberOrNull(ordered_json& value, std::optional<double> number) {
    if (number)
        value = *number;
    else
        value = nullptr;
}

// A value that is the same line after line, copied only when it changes.
void setConstant(ordered_json& value, const ordered_json& constant) {
    if (value != constant) value = constant;
}

// A figure as shown, as a JSON number, or null when none is shown. The
// figures shown are plain ASCII decimals, so from_chars reads them exactly.
std::optional<double> shownNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Both objects are built once and shared by reference. Each inner pair begins with a string, which
// is what makes the library read the outer list as an object and not as an array.
const ordered_json& unitsJson(bool withTare) {
    static const ordered_json without = {{"temperature", "°C"},      {"volume", "L"},
                                         {"density", "g/mL"},        {"mass", "kg"},
                                         {"coefficient", "kg/L"},    {"criticalTemp", "°C"},
                                         {"workingPressure", "MPa"}, {"testPressure", "MPa"},
                                         {"p200Ratio", "kg/L"}};
    static const ordered_json with = [] {
        // A copy with two keys appended, so the shared units keep their order and the tare ones
        // come last.
        ordered_json units = without;
        units["tare"] = "kg";
        units["gross"] = "kg";
        return units;
    }();
    return withTare ? with : without;
}

void setInput(ordered_json& json, const FillingRequest& request) {
    Members member(json);
    setText(member["gas"], request.gas);
    setText(member["temperature"], request.temperature);
    setText(member["volume"], request.volume);
    if (request.tare) setText(member["tare"], *request.tare);
    if (request.workingPressure) setText(member["pressure"], *request.workingPressure);
    if (request.testPressure) setText(member["testPressure"], *request.testPressure);
}

void setValues(ordered_json& json, const FillingAnswer& answer) {
    Members member(json);
    setNumberOrNull(member["temperature"], answer.temperature);
    setNumberOrNull(member["volume"], answer.volume);
    setNumberOrNull(member["density"], shownNumber(answer.densityText));
    setNumberOrNull(member["mass"], shownNumber(answer.massText));
    setNumberOrNull(member["coefficient"], shownNumber(answer.coefficientText));
    if (answer.request.tare) {
        setNumberOrNull(member["tare"], answer.tare);
        setNumberOrNull(member["gross"], shownNumber(answer.grossText));
    }
    // Beside the pressures as typed, as read in MPa: "150公斤" is 14.709975.
    if (answer.request.workingPressure)
        setNumberOrNull(member["workingPressure"], answer.workingPressure);
    if (answer.request.testPressure) setNumberOrNull(member["testPressure"], answer.testPressure);
}

// The gas's P200 pairs with their edition, or null when it has none.
ordered_json p200Json(std::span<const P200Ratio> rows) {
    if (rows.empty()) return nullptr;
    ordered_json pairs = ordered_json::array();
    for (const P200Ratio& row : rows)
        pairs.push_back({{"testPressureBar", row.testPressureBar}, {"maxRatio", row.maxRatio}});
    return {{"edition", kP200Edition}, {"ratios", std::move(pairs)}};
}

// Each gas's P200 value, made the first time a line names the gas.
const ordered_json& p200Of(const FillingAnswer& answer) {
    static const ordered_json none = nullptr;
    const GasRecord* gas = answer.found.singleGas();
    if (gas == nullptr || answer.p200Rows.empty()) return none;
    static std::array<std::optional<ordered_json>, kGasCount> made;
    const auto index = static_cast<std::size_t>(gas - gasCatalogue().data());
    if (index >= made.size()) return none;
    if (!made[index]) made[index] = p200Json(answer.p200Rows);
    return *made[index];
}

ordered_json notesJson(const FillingAnswer& answer) {
    ordered_json notes = ordered_json::array();
    for (std::size_t i = 0; i <= static_cast<std::size_t>(kLastFillingNote); ++i)
        if (answer.notes.test(i)) notes.push_back(noteName(static_cast<FillingNote>(i)));
    return notes;
}

// What the mixture model adds: where a mixture's density comes from, the
// bubble pressures (MPa), the UN 1965 class and whether the cylinder suits.
void setMixtureModel(Members& member, const FillingAnswer& answer) {
    // Keys only where the answer has them, as for "notes".
    if (answer.densityModel)
        setText(member["densityModel"], densityModelName(*answer.densityModel));
    if (answer.bubblePressure || answer.bubblePressure70) {
        ordered_json& bubble = member["bubblePressure"] = ordered_json::object();
        const auto pair = [&](std::string_view at, std::optional<double> absolute) {
            if (absolute)
                bubble[std::string(at)] = {{"absolute", *absolute},
                                           {"gauge", *absolute - kAtmosphereMPa}};
            else
                bubble[std::string(at)] = nullptr;
        };
        pair("atTemperature", answer.bubblePressure);
        pair("at70C", answer.bubblePressure70);
    }
    if (answer.un1965) {
        setText(member["un1965Class"], un1965Name(answer));
        setNumberOrNull(member["un1965Ratio"],
                        answer.un1965->mixtureClass != nullptr
                            ? std::optional<double>(answer.un1965->mixtureClass->maxFillingRatio)
                            : std::nullopt);
    }
    if (answer.cylinderSuits) {
        member["cylinderSuits"] = *answer.cylinderSuits;
        setNumberOrNull(member["cylinderVapourPressure"], answer.cylinderVapourPressure);
    }
}

}  // namespace

void to_json(ordered_json& json, const ResultLine& line) {
    const FillingResult& result = line.result;
    const FillingAnswer& answer = result.answer;
    const FillingRequest& request = answer.request;
    const GasRecord* record = result.record();
    const CalculationOutcome shown = displayTexts(answer);
    Members member(json);
    if (line.line) member["line"] = static_cast<std::uint64_t>(*line.line);
    setText(member["gas"], request.gas);
    setText(member["rangeLow"], answer.range.low);
    setText(member["rangeHigh"], answer.range.high);
    setText(member["status"], statusName(answer.status));
    setText(member["density"], shown.densityText);
    setText(member["mass"], shown.massText);
    setText(member["coefficient"], answer.coefficientText);
    if (request.tare) setText(member["gross"], answer.grossText);
    setInput(member["input"], request);
    if (!line.extra.empty()) {
        ordered_json& extra = member["extra"] = ordered_json::array();
        for (const std::string_view field : line.extra) extra.push_back(field);
    }
    if (const Mixture* mixture = result.mixture()) {
        ordered_json& components = member["components"] = ordered_json::array();
        for (const MixtureComponent& component : mixture->components)
            components.push_back({{"name", component.typedName},
                                  {"listedName", component.name()},
                                  {"massFraction", component.massFraction}});
    } else {
        setTextOrNull(member["matchedGas"], record ? record->name : std::string_view());
        ordered_json& matchKind = member["matchKind"];
        if (answer.found.match)
            matchKind = answer.found.match->kind;
        else
            matchKind = nullptr;
        setTextOrNull(member["name_en"], record ? record->englishName : std::string_view());
        setTextOrNull(member["cas"], record ? record->cas : std::string_view());
    }
    setNumberOrNull(member["criticalTemp"], readNumber(answer.range.high));
    if (answer.gasClass)
        setText(member["gasClass"], gasClassName(*answer.gasClass));
    else
        member["gasClass"] = nullptr;
    // The rule that gave the figures; the pressures as read, MPa gauge, and
    // the UN P200 (5)(b) ratio for a test pressure.
    setText(member["rule"], ruleName(answer.rule));
    setNumberOrNull(member["workingPressure"], answer.workingPressure);
    setNumberOrNull(member["testPressure"], answer.testPressure);
    setNumberOrNull(member["p200Ratio"], answer.testPressureRatio
                                             ? shownNumber(answer.testPressureRatio->ratioText)
                                             : std::nullopt);
    setValues(member["values"], answer);
    setConstant(member["units"], unitsJson(request.tare.has_value()));
    // A listed blend's or a UN 1965 class's rows are the answer's own.
    if (p200Of(answer).is_null() && !answer.p200Rows.empty())
        setConstant(member["p200"], p200Json(answer.p200Rows));
    else
        setConstant(member["p200"], p200Of(answer));
    ordered_json& above = member["aboveP200"];
    if (answer.p200Compared())
        above = answer.aboveP200();
    else
        above = nullptr;
    if (answer.notes.any()) member["notes"] = notesJson(answer);
    if (answer.statusComponent != nullptr)
        setText(member["statusComponent"], answer.statusComponent->name);
    setMixtureModel(member, answer);
    if (!result.ok()) setText(member["problem"], result.problem());
    if (!answer.found.match && !result.mixture()) {
        ordered_json& suggestions = member["suggestions"] = ordered_json::array();
        for (const std::string_view name : result.suggestions) suggestions.push_back(name);
    }
    if (!line.note.empty()) setText(member["note"], line.note);
}

// The same four keys on each call, so a single slot is enough for bad lines.
void to_json(ordered_json& json, const BadLine& line) {
    Members member(json);
    member["line"] = static_cast<std::uint64_t>(line.line);
    setText(member["status"], kBadLineStatus);
    setText(member["problem"], line.problem);
    setText(member["text"], line.text);
}

void ResultJsonWriter::write(const ResultLine& line) {
    const FillingAnswer& answer = line.result.answer;
    // Lines of one shape reuse one object (see Members).
    const std::size_t shape = (answer.request.tare ? 1U : 0U) | (answer.ok() ? 0U : 2U) |
                              (answer.record() != nullptr ? 0U : 4U);
    ordered_json& json = lines_[shape];
    to_json(json, line);
    append(json);
}

void ResultJsonWriter::writeBadLine(std::size_t line, std::string_view text,
                                    std::string_view problem) {
    ordered_json& json = lines_[kBadLineShape];
    to_json(json, BadLine{line, text, problem});
    append(json);
}

void ResultJsonWriter::append(const ordered_json& json) {
    // Bytes that are not UTF-8 become U+FFFD; the rest is written as it is.
    out_ += json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    out_ += '\n';
}

}  // namespace gasfill::cli
