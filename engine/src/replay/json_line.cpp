// A strict reader for one line of JSON, and the writers the recording uses.

#include "replay/json_line.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Searches the members in order and answers the first whose name matches, so with duplicate names
// the earliest wins; any non-object answers nullptr.
const JsonValue *JsonValue::Member(const char *name) const
{
    if (type != OBJECT) return nullptr;
    for (const auto &member : members)
        if (member.first == name) return &member.second;
    return nullptr;
}

double JsonValue::Number(void) const
{
    // Converts the kept text on each call; a value that is not a number reads as 0.0.
    return type == NUMBER ? strtod(text.c_str(), nullptr) : 0.0;
}

bool JsonValue::Integer(int64_t &value) const
{
    if (type != NUMBER) return false;
    // strtoll reports overflow only through errno, so it is cleared first: "9223372036854775808"
    // sets ERANGE and is refused.
    errno = 0;
    char *end = nullptr;
    long long parsed = strtoll(text.c_str(), &end, 10);
    // The text must end where the digits do: "1.5" or "1e3" stops strtoll at '.' or 'e', so it is
    // not an integer.
    if (errno != 0 || *end != '\0') return false;
    value = parsed;
    return true;
}

namespace {

// Recursive descent over a reference to the text, which must outlive the parser; at_ is the
// cursor, and error_ keeps the message of the failure that stopped it.
class Parser {
public:
    explicit Parser(const std::string &text) : text_(text) {}

    bool Document(JsonValue &value, std::string &error)
    {
        if (!Value(value, 0)) { error = error_; return false; }
        Spaces();
        // Only spaces or tabs may follow the value, so "1 2" fails at column 3.
        if (at_ != text_.size()) { error = Where("text after the value"); return false; }
        return true;
    }

private:
    static constexpr int MAX_DEPTH = 16;     // a recording nests four deep

    const std::string &text_;
    size_t at_ = 0;
    std::string error_;

    // Columns count from one: a failure with at_ at 0 reports column 1.
    std::string Where(const char *what) const { return std::string(what) + " at column " + std::to_string(at_ + 1); }
    bool Fail(const char *what) { error_ = Where(what); return false; }
    // Newlines are not skipped: the input is a single line.
    void Spaces(void) { while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) at_++; }
    bool Take(char c)
    {
        Spaces();
        if (at_ < text_.size() && text_[at_] == c) { at_++; return true; }
        return false;
    }
    // Does not skip spaces first; Value has already done so before calling it.
    bool Word(const char *word)
    {
        size_t length = strlen(word);
        if (text_.compare(at_, length, word) != 0) return false;
        at_ += length;
        return true;
    }

    bool Value(JsonValue &value, int depth)
    {
        // The top value has depth 0 and each container passes depth + 1 to its children, so a
        // value more than 16 containers deep fails.
        if (depth > MAX_DEPTH) return Fail("nesting too deep");
        Spaces();
        if (at_ >= text_.size()) return Fail("a value missing");
        char c = text_[at_];
        if (c == '{') return Object(value, depth);
        if (c == '[') return Array(value, depth);
        if (c == '"') { value.type = JsonValue::STRING; return String(value.text); }
        if (c == '-' || (c >= '0' && c <= '9')) return Number(value);
        if (Word("true"))  { value.type = JsonValue::BOOLEAN; value.boolean = true; return true; }
        if (Word("false")) { value.type = JsonValue::BOOLEAN; value.boolean = false; return true; }
        if (Word("null"))  { value.type = JsonValue::NUL; return true; }
        return Fail("an unexpected character");
    }

    bool Object(JsonValue &value, int depth)
    {
        value.type = JsonValue::OBJECT;
        // Steps over the '{' that Value has already seen.
        at_++;
        if (Take('}')) return true;
        do {
            Spaces();
            std::string name;
            // Checked before String, which steps over its first character without looking at it.
            if (at_ >= text_.size() || text_[at_] != '"' || !String(name)) return Fail("a member name missing");
            if (!Take(':')) return Fail("':' missing");
            // The member is added before its value is parsed, so the value is built in place;
            // duplicate names are all kept.
            value.members.emplace_back(name, JsonValue{});
            if (!Value(value.members.back().second, depth + 1)) return false;
        } while (Take(','));
        // Fail always answers false, so this is false with the message when the '}' is missing.
        return Take('}') || Fail("'}' missing");
    }

    bool Array(JsonValue &value, int depth)
    {
        value.type = JsonValue::ARRAY;
        at_++;
        if (Take(']')) return true;
        do {
            // Each item is added first and then filled, as with members.
            value.items.emplace_back();
            if (!Value(value.items.back(), depth + 1)) return false;
        } while (Take(','));
        return Take(']') || Fail("']' missing");
    }

    // Reached only on '-' or a digit; leading zeros are accepted, and the text is kept as written:
    // "-1.5e+3" stays "-1.5e+3".
    bool Number(JsonValue &value)
    {
        size_t start = at_;
        if (text_[at_] == '-') at_++;
        auto digits = [&] {
            size_t first = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') at_++;
            return at_ > first;
        };
        // A lone "-" fails here.
        if (!digits()) return Fail("a number without digits");
        if (at_ < text_.size() && text_[at_] == '.') { at_++; if (!digits()) return Fail("a number without decimals"); }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            at_++;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) at_++;
            if (!digits()) return Fail("a number without its exponent");
        }
        value.type = JsonValue::NUMBER;
        value.text = text_.substr(start, at_ - start);
        return true;
    }

    // One byte below 0x80, two below 0x800, three otherwise: 0xE9 gives C3 A9.
    static void AppendUtf8(std::string &out, unsigned codepoint)
    {
        if (codepoint < 0x80) out += (char)codepoint;
        else if (codepoint < 0x800) { out += (char)(0xC0 | (codepoint >> 6)); out += (char)(0x80 | (codepoint & 0x3F)); }
        else {
            out += (char)(0xE0 | (codepoint >> 12));
            out += (char)(0x80 | ((codepoint >> 6) & 0x3F));
            out += (char)(0x80 | (codepoint & 0x3F));
        }
    }

    bool String(std::string &out)
    {
        at_++;
        while (at_ < text_.size()) {
            // Bytes from 0x80 up are copied as they are, so UTF-8 passes through.
            unsigned char c = (unsigned char)text_[at_++];
            if (c == '"') return true;
            if (c < 0x20) return Fail("a control character in a string");
            if (c != '\\') { out += (char)c; continue; }
            // A backslash at the very end leaves the loop and reports the string as not closed.
            if (at_ >= text_.size()) break;
            char escape = text_[at_++];
            switch (escape) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (at_ + 4 > text_.size()) return Fail("a short \\u escape");
                    // The four digits are copied into a zeroed five-byte buffer so strtoul cannot
                    // read beyond them.
                    char hex[5] = {};
                    memcpy(hex, text_.data() + at_, 4);
                    char *end = nullptr;
                    unsigned long codepoint = strtoul(hex, &end, 16);
                    if (end != hex + 4) return Fail("a bad \\u escape");
                    at_ += 4;
                    AppendUtf8(out, (unsigned)codepoint);
                    break;
                }
                default: return Fail("an unknown escape");
            }
        }
        return Fail("a string not closed");
    }
};

} // namespace

bool ParseJson(const std::string &text, JsonValue &value, std::string &error)
{
    // Reset first so that a reused value keeps nothing from an earlier parse.
    value = JsonValue{};
    return Parser(text).Document(value, error);
}

// Control characters are escaped; every other byte is written as it is (a path need not be UTF-8)
void AppendJsonString(std::string &out, const std::string &text)
{
    out += '"';
    // Read as unsigned so that bytes from 0x80 up fall through to the plain copy.
    for (unsigned char c : text) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else out += (char)c;
    }
    out += '"';
}

// JSON has no infinities or NaN: they are written as 0 (no clock or position reads them)
static void AppendNumber(std::string &out, const char *format, double value)
{
    char text[40];
    snprintf(text, sizeof text, format, std::isfinite(value) ? value : 0.0);
    out += text;
}

// Seventeen significant digits are enough for strtod to give back the same double.
void AppendJsonDouble(std::string &out, double value) { AppendNumber(out, "%.17g", value); }
void AppendJsonFloat(std::string &out, float value) { AppendNumber(out, "%.9g", (double)value); }

void AppendJsonInteger(std::string &out, int64_t value)
{
    out += std::to_string((long long)value);
}
