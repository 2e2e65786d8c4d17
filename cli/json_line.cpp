#include "cli/json_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace gasfill::cli {
namespace {

using nlohmann::ordered_json;

// Bytes that are not UTF-8 become U+FFFD; the rest is written as it is.
std::string dump(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Whether the quote at `quote` follows an odd number of backslashes.
bool escaped(std::string_view text, std::size_t quote) {
    std::size_t backslashes = 0;
    while (text[quote - 1 - backslashes] == '\\') ++backslashes;
    return backslashes % 2 == 1;
}

// Calls `element` with the text of each element of a dumped, non-empty
// array. dump() escapes every '"' and '\' inside a string, so a string ends
// at the first quote that no backslash escapes, and a comma
// outside strings and nested values ends an element.
template <class Element>
void forEachElement(std::string_view array, Element element) {
    std::size_t depth = 0;
    std::size_t start = 1;
    for (std::size_t i = 1; i < array.size(); ++i) {
        switch (array[i]) {
            case '"':
                do i = array.find('"', i + 1);
                while (i != std::string_view::npos && escaped(array, i));
                if (i == std::string_view::npos) return;
                break;
            case '[':
            case '{':
                ++depth;
                break;
            case ']':
            case '}':
                if (depth > 0) {
                    --depth;
                    break;
                }
                [[fallthrough]];
            case ',':
                if (depth > 0) break;
                element(array.substr(start, i - start));
                start = i + 1;
                break;
            default:
                break;
        }
    }
}

}  // namespace

JsonKey::JsonKey(std::string_view name) : text_(',' + dump(ordered_json(name)) + ':') {}

JsonText::JsonText(const ordered_json& value) : text_(dump(value)) {}

void JsonLine::beginObject() {
    constants_ += '{';
    hasMember_ = false;
}

void JsonLine::endObject() {
    constants_ += '}';
    hasMember_ = true;
}

void JsonLine::key(const JsonKey& key) {
    constants_ += hasMember_ ? key.text() : key.text().substr(1);
    hasMember_ = true;
}

ordered_json& JsonLine::value() {
    auto& values = values_.get_ref<ordered_json::array_t&>();
    const std::size_t index = places_.size();
    places_.push_back(constants_.size());
    if (index == values.size()) values.emplace_back();
    return values[index];
}

void JsonLine::string(std::string_view text) {
    ordered_json& slot = value();
    // The slot's string keeps its buffer from line to line.
    if (slot.is_string())
        slot.get_ref<std::string&>().assign(text);
    else
        slot = text;
}

void JsonLine::number(double value) {
    this->value() = value;
}

void JsonLine::number(std::uint64_t value) {
    // Plain digits, as dump() writes them; written among the constants, a
    // line whose other values are all learnt needs no dump() at all.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    constants_.append(digits.data(), end);
}

JsonValueTexts::Entry* JsonLine::known(std::string_view text, JsonValueTexts::Reader read,
                                       JsonValueTexts& texts) {
    const std::size_t hash = std::hash<std::string_view>{}(text) ^
                             std::hash<const void*>{}(reinterpret_cast<const void*>(read));
    JsonValueTexts::Entry& entry = texts.entries_[hash % JsonValueTexts::kEntries];
    if (entry.learnt && entry.read == read && entry.text == text) {
        constant(entry.json);
        return nullptr;
    }
    entry.learnt = false;
    entry.read = read;
    entry.text.assign(text);
    entry.pending = ++texts.waits_;
    return &entry;
}

void JsonLine::learn(JsonValueTexts::Entry& entry) {
    learning_.push_back({places_.size(), &entry, entry.pending});
}

void JsonLine::string(std::string_view text, JsonValueTexts& texts) {
    JsonValueTexts::Entry* entry = known(text, nullptr, texts);
    if (!entry) return;
    learn(*entry);
    string(text);
}

void JsonLine::number(std::string_view text, JsonValueTexts::Reader read, JsonValueTexts& texts) {
    JsonValueTexts::Entry* entry = known(text, read, texts);
    if (!entry) return;
    const std::optional<double> number = read(text);
    if (!number) {
        entry->json = "null";
        entry->learnt = true;
        return null();
    }
    learn(*entry);
    this->number(*number);
}

void JsonLine::constant(std::string_view json) {
    constants_ += json;
}

void JsonLine::members(std::string_view json) {
    if (hasMember_) constants_ += ',';
    constants_ += json;
    hasMember_ = true;
}

void JsonLine::finish(std::string& out) {
    const std::size_t start = out.size();
    if (places_.empty()) {
        out += constants_;
    } else {
        values_.get_ref<ordered_json::array_t&>().resize(places_.size());
        const std::string values = dump(values_);
        // Without the brackets and the commas between the elements.
        out.resize(start + constants_.size() + values.size() - places_.size() - 1);
        char* to = out.data() + start;
        const std::string_view constants = constants_;
        const char* from = constants.data();
        auto place = places_.begin();
        auto learning = learning_.begin();
        forEachElement(values, [&](std::string_view element) {
            const std::size_t index = static_cast<std::size_t>(place - places_.begin());
            if (learning != learning_.end() && learning->value == index) {
                if (learning->entry->pending == learning->wait) {
                    learning->entry->json.assign(element);
                    learning->entry->learnt = true;
                }
                ++learning;
            }
            const char* until = constants.data() + *place++;
            to = std::copy(from, until, to);
            to = std::copy(element.begin(), element.end(), to);
            from = until;
        });
        std::copy(from, constants.end(), to);
    }
    constants_.clear();
    places_.clear();
    // An entry whose element was not found stays unlearnt.
    learning_.clear();
    hasMember_ = false;
}

}  // namespace gasfill::cli
