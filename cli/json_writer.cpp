/*
 * Builds JSON by appending to one string, partly directly and partly through the library's
 * serializer, which writes to the same string. memberWritten_ carries the comma state: values set
 * it, beginObject clears it, and key or members put a comma first when it is set.
 */
#include "cli/json_writer.hpp"

namespace gasfill::cli {

using nlohmann::ordered_json;

namespace {

std::string dumped(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

JsonKey::JsonKey(std::string_view name) : text_(dumped(ordered_json(name)) + ":") {}

JsonText::JsonText(const ordered_json& value) : text_(dumped(value)) {}

JsonWriter::JsonWriter(std::string& out)
    : out_(out),
      serializer_(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                  ordered_json::error_handler_t::replace) {}

void JsonWriter::beginObject() {
    out_.push_back('{');
    memberWritten_ = false;
}

// Set again because a nested object is itself a finished value of the outer one, whose next key
// needs a comma.
void JsonWriter::endObject() {
    out_.push_back('}');
    memberWritten_ = true;
}

void JsonWriter::key(const JsonKey& key) {
    if (memberWritten_) out_.push_back(',');
    out_.append(key.text());
}

void JsonWriter::members(std::string_view json) {
    if (memberWritten_) out_.push_back(',');
    out_.append(json);
    memberWritten_ = true;
}

void JsonWriter::lineBreak() {
    out_.push_back('\n');
}

void JsonWriter::string(std::string_view text) {
    // Assigning in place reuses the string's storage; get_ref throws if text_ ever holds another
    // type.
    text_.get_ref<std::string&>().assign(text);
    value(text_);
}

void JsonWriter::number(double value) {
    // JSON has no NaN or infinity; the serializer writes null for them.
    number_.get_ref<double&>() = value;
    this->value(number_);
}

void JsonWriter::number(std::uint64_t value) {
    count_.get_ref<std::uint64_t&>() = value;
    this->value(count_);
}

void JsonWriter::null() {
    value(nullptr);
}

void JsonWriter::value(const ordered_json& value) {
    serializer_.dump(value, false, false, 0);
    memberWritten_ = true;
}

void JsonWriter::value(const JsonText& value) {
    out_.append(value.text());
    memberWritten_ = true;
}

}  // namespace gasfill::cli
