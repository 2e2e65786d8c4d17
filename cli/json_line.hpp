// Lines of JSON put together from texts dumped once (keys, values that are the
// same line after line) and the values that change, for output of many lines.
//
// nlohmann-json's dump() builds a serializer for each call (about 170 ns) and
// escapes every byte it writes, so dumping a whole object a line, its keys and
// its constant members with it, made a batch's JSON nearly three times slower.
// A JsonLine collects a line's changing values in one array, dumps that array
// with one call and puts its elements in their places between the constant
// texts: the bytes are those of dumping the whole object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

// A member name as it is written before its value: ",\"name\":", the comma
// left out for the first member.
class JsonKey {
  public:
    explicit JsonKey(std::string_view name);
    std::string_view text() const { return text_; }

  private:
    std::string text_;
};

// A value dumped once, written as it stands.
class JsonText {
  public:
    explicit JsonText(const nlohmann::ordered_json& value);
    std::string_view text() const { return text_; }

  private:
    std::string text_;
};

// The JSON texts of values given as texts (a string, or the number read from
// it), learnt as lines are dumped: a text met again is written as it was
// dumped before, without being read, escaped or formatted again. A batch
// names the same few gases, temperatures, volumes and densities line after
// line, and formatting a double is the dearest part of a line. A fixed number
// of entries, so that input whose texts all differ costs no more memory.
class JsonValueTexts {
  public:
    // What reads a text as a number; nullopt is written as null. None for
    // the text as a string.
    using Reader = std::optional<double> (*)(std::string_view text);

  private:
    friend class JsonLine;
    struct Entry {
        bool learnt = false;
        Reader read = nullptr;
        std::string text;
        std::string json;
        // While the entry waits for its line to be dumped, the number of that
        // wait: an entry taken over by another text meanwhile learns nothing.
        std::uint64_t pending = 0;
    };
    static constexpr std::size_t kEntries = 1024;
    std::vector<Entry> entries_ = std::vector<Entry>(kEntries);
    std::uint64_t waits_ = 0;
};

class JsonLine {
  public:
    void beginObject();
    void endObject();
    void key(const JsonKey& key);

    // Values that change from line to line.
    void string(std::string_view text);
    // The same through `texts`.
    void string(std::string_view text, JsonValueTexts& texts);
    void number(double value);
    void number(std::uint64_t value);
    // The number `read` reads from `text`, or null, through `texts`.
    void number(std::string_view text, JsonValueTexts::Reader read, JsonValueTexts& texts);
    // Any other, such as an enumeration or an array, set in the slot given.
    nlohmann::ordered_json& value();

    // A value dumped once, such as a JsonText's, written as it stands.
    void constant(std::string_view json);
    void null() { constant("null"); }
    // Members dumped once, "\"a\":1,\"b\":2", written as they stand.
    void members(std::string_view json);

    // Appends the line to `out` and starts the next one.
    void finish(std::string& out);

  private:
    // The constant texts of the line, and where in them each value goes.
    std::string constants_;
    std::vector<std::size_t> places_;
    // The entry of a text written as it was learnt, none; else the entry
    // that is to learn it.
    JsonValueTexts::Entry* known(std::string_view text, JsonValueTexts::Reader read,
                                 JsonValueTexts& texts);
    void learn(JsonValueTexts::Entry& entry);

    // The values whose dumped texts are to be learnt: their index among the
    // values, the entry and its wait.
    struct Learning {
        std::size_t value;
        JsonValueTexts::Entry* entry;
        std::uint64_t wait;
    };
    std::vector<Learning> learning_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::array();
    bool hasMember_ = false;
};

}  // namespace gasfill::cli
