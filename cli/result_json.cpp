/*
 * Writes filling results as JSON text by two routes that must agree. ResultJsonWriter::write sends
 * a listed gas without a working pressure to writeListedGas, which writes the members in turn into
 * a JsonLine; other results, and bad lines, go through to_json into a stored ordered_json that
 * append dumps. On the second route Members finds values by position, so the order of the setter
 * calls is itself part of the data. A key added, moved or made optional in to_json needs the same
 * change in writeListedGas, and an optional one also needs a bit in shapeOf.
 */
#include "cli/result_json.hpp"

#include <charconv>
#include <cstdint>

#include "calculation/number_text.hpp"
#include "catalogue/p200_ratios.hpp"
#include "cli/json_names.hpp"
#include "cli/result_csv.hpp"

namespace gasfill::cli {
namespace {

using nlohmann::ordered_json;

// The members of an object, set in order: the first object of a shape gets
// its keys added, and every later one has its values found by position
// rather than by key.
class Members {
  public:
    // A fresh null value becomes an empty object, while an existing object is left alone so that
    // its keys and string buffers can be used again. Only a reference is kept, so the value must
    // outlive this helper.
    explicit Members(ordered_json& json) : json_(json) {
        if (!json_.is_object()) json_ = ordered_json::object();
    }

    // Once a member exists at the current position, `key` is not looked at: the third call returns
    // the third member whatever it is named. Callers must therefore ask for the same keys in the
    // same order for each object of a shape. An ordered_json object is a vector of pairs, so
    // adding a key may move the earlier ones; finish with a returned reference before asking for
    // the next member.
    ordered_json& operator[](const char* key) {
        auto& members = json_.get_ref<ordered_json::object_t&>();
        const std::size_t index = next_++;
        if (index < members.size()) return (members.begin() + index)->second;
        return json_[key];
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

// A shown number as a JSON number, or null when the text shows none. The
// texts shown are plain ASCII decimals, so from_chars reads them exactly.
void setNumberOrNull(ordered_json& value, std::string_view text) {
    double number = 0;
    // The whole text must be consumed: "1.25" gives 1.25, but in "1.25 kg" reading stops at the
    // space and the result is null. from_chars does not depend on the locale, so a decimal comma
    // setting changes nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        value = nullptr;
    else
        value = number;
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

// Tare and pressure shift the positions: the pressure is the fourth member without a tare and the
// fifth with one. Both have a bit in shapeOf, so one stored object never sees both layouts.
void setInput(ordered_json& json, const FillingInput& input) {
    Members member(json);
    setText(member["gas"], input.gas);
    setText(member["temperature"], input.temperature);
    setText(member["volume"], input.volume);
    if (input.tare) setText(member["tare"], *input.tare);
    if (input.pressure) setText(member["pressure"], *input.pressure);
}

// Temperature and volume are read again from what was typed. Density, mass, coefficient and gross
// are read back from their shown texts, so each number equals its text member and carries no
// further digits.
void setValues(ordered_json& json, const FillingResult& result) {
    Members member(json);
    setNumberOrNull(member["temperature"], readTemperature(result.input.temperature));
    setNumberOrNull(member["volume"], readVolume(result.input.volume));
    setNumberOrNull(member["density"], result.outcome.densityText);
    setNumberOrNull(member["mass"], result.outcome.massText);
    setNumberOrNull(member["coefficient"], result.figures.coefficientText);
    if (result.input.tare) {
        // A tare that could not be used gives null, but its key stays, because the shape records
        // only that a tare was typed.
        setNumberOrNull(member["tare"],
                        result.badTare ? std::nullopt : readTare(*result.input.tare));
        setNumberOrNull(member["gross"], result.figures.grossText);
    }
}

// The components of a mixture, in place of a single gas's facts.
void setComponents(ordered_json& json, const Mixture& mixture) {
    // The number of components is not part of the shape, so it is compared here. After a mixture
    // of two, one of three finds size 2, starts from an empty array and pushes three objects;
    // another of three then reuses them.
    if (!json.is_array() || json.size() != mixture.components.size()) json = ordered_json::array();
    for (std::size_t i = 0; i < mixture.components.size(); ++i) {
        const MixtureComponent& component = mixture.components[i];
        // True only while a new array is being filled; in a reused array `i` stays below the size.
        if (i == json.size()) json.push_back(ordered_json::object());
        Members member(json[i]);
        setText(member["name"], component.typedName);
        setText(member["listedName"], component.record->name);
        member["massFraction"] = component.massFraction;
    }
}

// The single gas's P200 pairs with their edition, or null when it has none.
void setP200(ordered_json& json, std::span<const P200Ratio> rows) {
    // Null replaces any object left by an earlier gas. When a gas with ratios follows, Members
    // turns the null back into an object and the keys are added again.
    if (rows.empty()) {
        json = nullptr;
        return;
    }
    Members member(json);
    setText(member["edition"], kP200Edition);
    ordered_json& pairs = member["ratios"];
    // Reuse works as for the components: the array is kept only when it holds as many pairs as
    // this gas has rows.
    if (!pairs.is_array() || pairs.size() != rows.size()) pairs = ordered_json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == pairs.size()) pairs.push_back(ordered_json::object());
        Members pair(pairs[i]);
        pair["testPressureBar"] = rows[i].testPressureBar;
        pair["maxRatio"] = rows[i].maxRatio;
    }
}

// One bit for each condition that adds or drops a key in to_json or setInput. A numbered line with
// a tare and a note, otherwise matched and without a problem, gives 1 + 2 + 16 = 19. If a
// condition were left out, two layouts would share an object and values would land under the wrong
// keys. A value that merely turns null needs no bit.
std::size_t shapeOf(const ResultLine& line) {
    const FillingResult& result = line.result;
    return (line.line ? 1U : 0U) | (result.input.tare ? 2U : 0U) | (result.ok() ? 0U : 4U) |
           (result.match ? 0U : 8U) | (line.note.empty() ? 0U : 16U) |
           (result.input.pressure ? 32U : 0U) | (result.input.extra.empty() ? 0U : 64U) |
           (result.mixture() ? 128U : 0U);
}

// The eight bits of shapeOf add up to at most 255, so this is the first free index and the last of
// the 257 slots in `lines_`.
constexpr std::size_t kBadLineShape = 256;

// The fast path's keys and constant texts, dumped once.
const JsonKey kLine{"line"}, kGas{"gas"}, kRangeLow{"rangeLow"}, kRangeHigh{"rangeHigh"},
    kStatus{"status"}, kDensity{"density"}, kMass{"mass"}, kCoefficient{"coefficient"},
    kGross{"gross"}, kInput{"input"}, kTemperature{"temperature"}, kVolume{"volume"}, kTare{"tare"},
    kExtra{"extra"}, kMatchedGas{"matchedGas"}, kMatchKind{"matchKind"}, kNameEn{"name_en"},
    kCas{"cas"}, kCriticalTemp{"criticalTemp"}, kGasClass{"gasClass"}, kValues{"values"},
    kUnits{"units"}, kP200{"p200"}, kAboveP200{"aboveP200"}, kProblem{"problem"}, kNote{"note"};

// Without a working pressure the rule is always the low-pressure formula's.
const std::string& lowPressureRule() {
    // The four members must have the names and order that to_json gives them, with the values it
    // sets when there is no pressure result.
    static const std::string text = [] {
        std::string members(JsonText(ordered_json::object({{"rule", "lowPressureFormula"},
                                                           {"workingPressure", nullptr},
                                                           {"testPressure", nullptr},
                                                           {"p200Ratio", nullptr}}))
                                .text());
        // Strips the outer braces so the members can be placed inside another object: of the 7
        // characters of {"a":1}, the 5 from index 1 remain.
        return members.substr(1, members.size() - 2);
    }();
    return text;
}

// The units depend on nothing but the tare, so two dumped texts serve every line.
const JsonText& unitsText(bool withTare) {
    static const JsonText without{unitsJson(false)};
    static const JsonText with{unitsJson(true)};
    return withTare ? with : without;
}

// A shown number, as setNumberOrNull reads it.
std::optional<double> readShownNumber(std::string_view text) {
    // Returns an optional so that it can be handed to JsonLine::number as a reader, beside
    // readTemperature and readVolume. What it accepts must stay the same as in setNumberOrNull, or
    // the two routes would differ on null.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

void numberOrNull(JsonLine& json, std::optional<double> value) {
    value ? json.number(*value) : json.null();
}

// The counterpart of setTextOrNull, with the same rule for an empty text.
void textOrNull(JsonLine& json, std::string_view text) {
    text.empty() ? json.null() : json.string(text);
}

// A value of an enumeration whose last value is `kLast`, its text dumped
// once for each value through its NLOHMANN_JSON_SERIALIZE_ENUM table.
template <auto kLast>
void enumeration(JsonLine& json, decltype(kLast) value) {
    // Each `kLast` has its own table, filled on first use. The enumerators must run from 0 to
    // `kLast` without gaps, since every index in between is cast to the enumeration and dumped.
    static const auto texts = [] {
        std::array<std::string, static_cast<std::size_t>(kLast) + 1> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = JsonText(ordered_json(static_cast<decltype(kLast)>(i))).text();
        return all;
    }();
    const auto index = static_cast<std::size_t>(value);
    // A value past `kLast`, such as an enumerator added later without changing the caller, is
    // converted on each call instead of reading beyond the table.
    if (index < texts.size())
        json.constant(texts[index]);
    else
        json.value() = value;
}

// Follows setInput without its pressure member, since write sends an input with a pressure down
// the other route.
void writeInput(JsonLine& json, const FillingInput& input, JsonValueTexts& texts) {
    json.beginObject();
    json.key(kGas);
    json.string(input.gas, texts);
    json.key(kTemperature);
    json.string(input.temperature, texts);
    json.key(kVolume);
    json.string(input.volume, texts);
    if (input.tare) {
        json.key(kTare);
        json.string(*input.tare, texts);
    }
    json.endObject();
}

// Follows setValues member by member. Each text goes in with the function that reads it, so typed
// and shown numbers keep their separate reading rules.
void writeValues(JsonLine& json, const FillingResult& result, JsonValueTexts& numbers) {
    json.beginObject();
    json.key(kTemperature);
    json.number(result.input.temperature, readTemperature, numbers);
    json.key(kVolume);
    json.number(result.input.volume, readVolume, numbers);
    json.key(kDensity);
    json.number(result.outcome.densityText, readShownNumber, numbers);
    json.key(kMass);
    json.number(result.outcome.massText, readShownNumber, numbers);
    json.key(kCoefficient);
    json.number(result.figures.coefficientText, readShownNumber, numbers);
    if (result.input.tare) {
        json.key(kTare);
        if (result.badTare)
            json.null();
        else
            json.number(*result.input.tare, readTare, numbers);
        json.key(kGross);
        json.number(result.figures.grossText, readShownNumber, numbers);
    }
    json.endObject();
}

}  // namespace

// Sets the order that writeListedGas has to follow. Most facts that can be missing are written as
// null under a key that stays; a key is left out only on a condition that shapeOf also tests.
void to_json(ordered_json& json, const ResultLine& line) {
    Members member(json);
    const FillingResult& result = line.result;
    const GasRecord* record = result.record();
    if (line.line) member["line"] = static_cast<std::uint64_t>(*line.line);
    setText(member["gas"], result.input.gas);
    const RangeTexts range = result.range();
    setText(member["rangeLow"], range.low);
    setText(member["rangeHigh"], range.high);
    setText(member["status"], result.status());
    setText(member["density"], result.outcome.densityText);
    setText(member["mass"], result.outcome.massText);
    setText(member["coefficient"], result.figures.coefficientText);
    if (result.input.tare) setText(member["gross"], result.figures.grossText);
    setInput(member["input"], result.input);
    if (!result.input.extra.empty()) {
        ordered_json& extra = member["extra"];
        // Started afresh for each line, so fields of an earlier line with more columns cannot
        // remain.
        extra = ordered_json::array();
        for (const std::string_view field : result.input.extra) extra.push_back(field);
    }

    // A mixture takes one key here where a single gas takes four, which moves all later members by
    // three positions. That is why the mixture has its own bit in the shape.
    if (const Mixture* mixture = result.mixture()) {
        setComponents(member["components"], *mixture);
    } else {
        setTextOrNull(member["matchedGas"], record ? record->name : std::string_view());
        ordered_json& matchKind = member["matchKind"];
        if (result.match)
            matchKind = result.match->kind;
        else
            matchKind = nullptr;
        setTextOrNull(member["name_en"], record ? record->englishName : std::string_view());
        setTextOrNull(member["cas"], record ? record->cas : std::string_view());
    }
    // The critical temperature is taken from the upper end of the range, read as a number; a text
    // that is not a number gives null.
    setNumberOrNull(member["criticalTemp"], readNumber(range.high));
    ordered_json& gasClass = member["gasClass"];
    if (result.figures.gasClass)
        gasClass = *result.figures.gasClass;
    else
        gasClass = nullptr;
    // The rule that gave density and mass; with the pressure rule the
    // pressures as read, MPa gauge, and the UN P200 ratio for a test pressure.
    const std::optional<PressureFilling>& pressure = result.pressure;
    setText(member["rule"], pressure ? "workingPressure" : "lowPressureFormula");
    setNumberOrNull(member["workingPressure"], pressure ? pressure->workingPressure : std::nullopt);
    setNumberOrNull(member["testPressure"], pressure ? pressure->testPressure : std::nullopt);
    // Without a pressure result, or without a P200 ratio behind it, an empty text is passed, and
    // the text overload turns that into null.
    setNumberOrNull(member["p200Ratio"], pressure && pressure->rule.p200
                                             ? std::string_view(pressure->rule.p200->ratioText)
                                             : std::string_view());
    setValues(member["values"], result);
    ordered_json& units = member["units"];
    // Copied only into a new object. The shape already fixes whether there is a tare, so the units
    // set the first time remain right for later lines.
    if (units.is_null()) units = unitsJson(result.input.tare.has_value());
    setP200(member["p200"], result.p200);
    ordered_json& above = member["aboveP200"];
    // False is written only when there was something to compare: a gas with no P200 rows gets
    // null, and so does a result with no coefficient.
    if (result.p200.empty() || !result.hasCoefficient)
        above = nullptr;
    else
        above = !result.aboveP200.empty();

    if (!result.ok()) setText(member["problem"], result.problem());
    if (!result.match && !result.mixture()) {
        ordered_json& suggestions = member["suggestions"];
        suggestions = ordered_json::array();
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

const ResultJsonWriter::RowMembers& ResultJsonWriter::rowMembers(const GasRecord& record) {
    // The index is the record's distance from the start of the catalogue, so the third record
    // gives 2. `record` must be the catalogue's own element; a copy would give a meaningless
    // index.
    RowMembers& row = rows_[static_cast<std::size_t>(&record - gasCatalogue().data())];
    // A filled range text holds at least its two keys, so an empty one means this row has not been
    // dumped yet.
    if (!row.range.empty()) return row;
    JsonLine json;
    json.key(kRangeLow);
    json.string(record.rangeLow);
    json.key(kRangeHigh);
    json.string(record.rangeHigh);
    // The members are cut into groups where a line's own values come between them: status and
    // figures follow the range, and matchKind stands between matchedGas and the facts.
    json.finish(row.range);
    json.key(kMatchedGas);
    json.string(record.name);
    json.finish(row.matchedGas);
    json.key(kNameEn);
    textOrNull(json, record.englishName);
    json.key(kCas);
    textOrNull(json, record.cas);
    json.key(kCriticalTemp);
    numberOrNull(json, readNumber(record.rangeHigh));
    json.finish(row.facts);
    // Built as a tree through setP200, so both routes take the edition and pairs from the same
    // code.
    ordered_json p200;
    setP200(p200, p200Ratios(record));
    row.p200 = JsonText(p200).text();
    return row;
}

void ResultJsonWriter::write(const FillingResult& result, std::optional<std::size_t> line,
                             std::string_view note) {
    // A working pressure and a mixture are rare in a batch: they and an
    // unknown gas take the general path.
    if (const GasRecord* record = result.record(); record && !result.input.pressure)
        return writeListedGas(result, *record, line, note);
    const ResultLine resultLine{result, line, note};
    // A reference into the array, so what to_json sets stays there for the next line of this
    // shape.
    ordered_json& json = lines_[shapeOf(resultLine)];
    to_json(json, resultLine);
    append(json);
}

// The members of to_json in its order, for a matched gas without a working
// pressure (so neither components, the pressure rule's figures nor
// suggestions).
void ResultJsonWriter::writeListedGas(const FillingResult& result, const GasRecord& record,
                                      std::optional<std::size_t> line, std::string_view note) {
    const RowMembers& row = rowMembers(record);
    const bool withTare = result.input.tare.has_value();
    JsonLine& json = fast_[withTare ? 1 : 0];
    json.beginObject();
    if (line) {
        json.key(kLine);
        json.number(static_cast<std::uint64_t>(*line));
    }
    json.key(kGas);
    json.string(result.input.gas, texts_);
    json.members(row.range);
    json.key(kStatus);
    // A bad tare is not a CalculationStatus, so its text is written directly. For the rest, the
    // name in the enumeration's table must equal what status() returns, because to_json writes
    // that text.
    if (const std::string_view status = result.status(); status == kBadTareStatus)
        json.string(status);
    else
        enumeration<CalculationStatus::duplicateComponent>(json, result.outcome.status);
    json.key(kDensity);
    json.string(result.outcome.densityText, texts_);
    json.key(kMass);
    json.string(result.outcome.massText, texts_);
    json.key(kCoefficient);
    json.string(result.figures.coefficientText, texts_);
    if (withTare) {
        json.key(kGross);
        json.string(result.figures.grossText, texts_);
    }
    json.key(kInput);
    writeInput(json, result.input, texts_);
    if (!result.input.extra.empty()) {
        json.key(kExtra);
        ordered_json& extra = json.value();
        extra = ordered_json::array();
        for (const std::string_view field : result.input.extra) extra.push_back(field);
    }
    json.members(row.matchedGas);
    json.key(kMatchKind);
    // Requires `match` to hold a value, which the choice of a matched gas in write provides.
    enumeration<GasMatchKind::alias>(json, result.match->kind);
    json.members(row.facts);
    json.key(kGasClass);
    result.figures.gasClass ? enumeration<GasClass::permanent>(json, *result.figures.gasClass)
                            : json.null();
    json.members(lowPressureRule());
    json.key(kValues);
    writeValues(json, result, texts_);
    json.key(kUnits);
    json.constant(unitsText(withTare).text());
    json.key(kP200);
    json.constant(row.p200);
    json.key(kAboveP200);
    if (result.p200.empty() || !result.hasCoefficient)
        json.null();
    else
        json.constant(result.aboveP200.empty() ? "false" : "true");
    if (!result.ok()) {
        json.key(kProblem);
        json.string(result.problem());
    }
    if (!note.empty()) {
        json.key(kNote);
        json.string(note, texts_);
    }
    json.endObject();
    // The object is complete only now; the newline after it keeps one object to a line.
    json.finish(out_);
    out_ += '\n';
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
