#pragma once
// JSON for other programs, written as RFC 8259 asks: every text is a string that a strict
// parser takes, and the whole is valid UTF-8 whatever bytes the text held (a path of the
// system, a name from the environment may hold any). Objects and lists are written on one
// line, with ": " after a name and ", " between items; a caller that lays out more lines
// puts its own line ends between the pieces.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The text as a JSON string, in quotation marks. The quotation mark and the reverse solidus
// are escaped, and so are the control characters U+0000 to U+001F: \b \f \n \r \t by their
// short forms, the others as \u00XX. Every byte that is no part of a well-formed UTF-8
// character stands as U+FFFD, the replacement character; all else is kept as it is.
std::string jsonString(std::string_view text);
void appendJsonString(std::string& out, std::string_view text);

// The fields of an object in the order they are added: "name": value, "name": value.
class JsonFields {
public:
    JsonFields& text(std::string_view name, std::string_view value);  // as a JSON string
    JsonFields& number(std::string_view name, std::int64_t value);
    // A value written already: a decimal number, a list, an object.
    JsonFields& written(std::string_view name, std::string_view json);
    // Another set's fields after these.
    JsonFields& fields(const JsonFields& more);

    // The fields alone, for an object that holds more than one set.
    const std::string& list() const { return json_; }
    // {"name": value, ...}
    std::string object() const { return "{" + json_ + "}"; }

private:
    void name(std::string_view name);
    std::string json_;
};

// [item, item]: each item written already.
std::string jsonArray(const std::vector<std::string>& items);

}  // namespace dw
