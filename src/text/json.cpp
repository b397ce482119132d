#include "text/json.hpp"

#include "text/utf8.hpp"

namespace dw {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The short escapes JSON has for some of the controls; 0 for the rest.
char shortEscape(char c) {
    switch (c) {
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default: return 0;
    }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
            ++at;
        } else if (byte < 0x20) {
            out += '\\';
            if (const char letter = shortEscape(c)) {
                out += letter;
            } else {
                out += "u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            }
            ++at;
        } else if (byte < 0x80) {
            out += c;
            ++at;
        } else if (const std::size_t length = decodeUtf8(text.substr(at)).length; length > 0) {
            out += text.substr(at, length);
            at += length;
        } else {
            out += replacementCharacter;
            ++at;
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

void JsonFields::name(std::string_view name) {
    if (!json_.empty()) json_ += ", ";
    appendJsonString(json_, name);
    json_ += ": ";
}

JsonFields& JsonFields::text(std::string_view name, std::string_view value) {
    this->name(name);
    appendJsonString(json_, value);
    return *this;
}

JsonFields& JsonFields::number(std::string_view name, std::int64_t value) {
    this->name(name);
    json_ += std::to_string(value);
    return *this;
}

JsonFields& JsonFields::written(std::string_view name, std::string_view json) {
    this->name(name);
    json_ += json;
    return *this;
}

JsonFields& JsonFields::fields(const JsonFields& more) {
    if (!json_.empty() && !more.json_.empty()) json_ += ", ";
    json_ += more.json_;
    return *this;
}

std::string jsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        out += items[i];
    }
    return out + "]";
}

}  // namespace dw
