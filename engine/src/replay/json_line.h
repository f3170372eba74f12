// The little JSON a recording needs: values read from one line, and the writing helpers.
// Numbers keep their text, so 64-bit integers and doubles come back exactly as written.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
    enum Type { NUL, BOOLEAN, NUMBER, STRING, ARRAY, OBJECT } type = NUL;
    bool boolean = false;
    std::string text;                                   // a number's text, or a string
    std::vector<JsonValue> items;                       // an array's
    std::vector<std::pair<std::string, JsonValue>> members;    // an object's, in order

    const JsonValue *Member(const char *name) const;    // nullptr when absent
    bool IsNumber(void) const { return type == NUMBER; }
    double Number(void) const;
    bool Integer(int64_t &value) const;                 // false unless a whole number in range
};

// Parses one JSON value that fills `text` whole. Answers false with `error` set otherwise.
bool ParseJson(const std::string &text, JsonValue &value, std::string &error);

// Appends JSON text.
void AppendJsonString(std::string &out, const std::string &text);
void AppendJsonDouble(std::string &out, double value);     // exact: 17 significant digits
void AppendJsonFloat(std::string &out, float value);       // exact: 9 significant digits
void AppendJsonInteger(std::string &out, int64_t value);
