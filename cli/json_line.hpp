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
#include <nlohmann/json.hpp>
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

class JsonLine {
  public:
    void beginObject();
    void endObject();
    void key(const JsonKey& key);

    // Values that change from line to line.
    void string(std::string_view text);
    void number(double value);
    void number(std::uint64_t value);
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
    nlohmann::ordered_json values_ = nlohmann::ordered_json::array();
    bool hasMember_ = false;
};

}  // namespace gasfill::cli
