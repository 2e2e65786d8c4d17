// JSON objects written member by member into a text, for output that goes
// out one result a line: nlohmann-json escapes every string (bytes that are
// not valid UTF-8 become U+FFFD) and writes every number, exactly as
// ordered_json::dump writes a whole object, but the keys are escaped once
// and no object is built for each line.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gasfill::cli {

// A member name as it is written before its value: "\"name\":".
class JsonKey {
  public:
    explicit JsonKey(std::string_view name);
    std::string_view text() const { return text_; }

  private:
    std::string text_;
};

// A value that is the same for every line, written as JSON once.
class JsonText {
  public:
    explicit JsonText(const nlohmann::ordered_json& value);
    std::string_view text() const { return text_; }

  private:
    std::string text_;
};

class JsonWriter {
  public:
    // Appends to `out`, which must outlive the writer.
    explicit JsonWriter(std::string& out);

    void beginObject();
    void endObject();
    void key(const JsonKey& key);
    // Ends a line of JSON.
    void lineBreak();

    void string(std::string_view text);
    void number(double value);
    void number(std::uint64_t value);
    void null();
    void value(const nlohmann::ordered_json& value);
    void value(const JsonText& value);

    // Members that another writer wrote, keys and values, as they stand.
    void members(std::string_view json);

  private:
    // The library's own serializer, kept for the writer's life: dump() would
    // build one, with its buffers and a locale query, for every value.
    using Serializer = nlohmann::detail::serializer<nlohmann::ordered_json>;

    std::string& out_;
    Serializer serializer_;
    // Values reused for every line, so that writing one allocates nothing.
    nlohmann::ordered_json text_ = std::string();
    nlohmann::ordered_json number_ = 0.0;
    nlohmann::ordered_json count_ = std::uint64_t{0};
    bool memberWritten_ = false;
};

}  // namespace gasfill::cli
