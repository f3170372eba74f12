// The recording's file: a header line, one line per frame, an end line; each line a JSON
// object whose last member, "check", is the CRC-32 of the line's text before it. The layout is
// described for readers in docs/recording.md.

#include "replay/recording.h"
#include "replay/json_line.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns a recording into lines of text and reads a file of them back into a Recording, refusing
// anything damaged. Each Format function builds an object's text and hands it to Sealed, which
// appends the CRC-32 of that text as the "check" member; ReadLine reverses this by locating the
// member, recomputing the value and parsing what came before it. One table, EVENT_KINDS, gives
// each event's name and fields for both writing and reading. ReadRecording requires the header
// first, frames numbered 1, 2, 3 in turn, nothing after the unpolled last record, and an end line
// whose count matches.
static constexpr const char *CHECK_MEMBER = ",\"check\":\"";

// Table-driven CRC-32 in its reflected form: an all-ones start, one table lookup per byte, and a
// final inversion.
static uint32_t Crc32(const char *data, size_t size)
{
    // The table is filled on the first call and reused by every later one.
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; i++) crc = table[(crc ^ (unsigned char)data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Closes an object's text (`out` holds "{...") with its check value and the line's end.
static std::string Sealed(std::string out)
{
    // Eight hex digits and the terminator fit the buffer; ReadLine expects exactly eight digits.
    char check[16];
    snprintf(check, sizeof check, "%08x", Crc32(out.data(), out.size()));
    out += CHECK_MEMBER;
    out += check;
    out += "\"}\n";
    return out;
}

//----------------------------------------------------------------------------------
// Events: one table of names and the fields each type carries
//----------------------------------------------------------------------------------

namespace {

// Bit flags, so one int in EventKind lists every field a type carries; a field's place in a
// written event follows the enum's order, not the order of the flags in the table.
enum EventField { KEY = 1, BUTTON = 2, DOWN = 4, POSITION = 8, MOVEMENT = 16, WHEEL = 32, SIZE = 64, TEXT = 128 };

struct EventKind {
    PlatformEventType type;
    const char *name;
    int fields;         // EventField bits, written in the order of the enum
};

} // namespace

// Names must stay distinct because ReadEvent finds a kind by its name alone; a key event is
// written e.g. ["key",65,1], a motion event ["motion",x,y,dx,dy].
static const EventKind EVENT_KINDS[] = {
    { PLATFORM_EVENT_CLOSE_REQUEST,    "close",     0 },
    { PLATFORM_EVENT_KEY,              "key",       KEY | DOWN },
    { PLATFORM_EVENT_TEXT,             "text",      TEXT },
    { PLATFORM_EVENT_MOUSE_BUTTON,     "button",    BUTTON | DOWN },
    { PLATFORM_EVENT_MOUSE_MOTION,     "motion",    POSITION | MOVEMENT },
    { PLATFORM_EVENT_MOUSE_WHEEL,      "wheel",     WHEEL },
    { PLATFORM_EVENT_DROP_BEGIN,       "drop",      0 },
    { PLATFORM_EVENT_DROP_FILE,        "file",      TEXT },
    { PLATFORM_EVENT_WINDOW_SIZE,      "size",      SIZE },
    { PLATFORM_EVENT_WINDOW_MINIMIZED, "minimised", 0 },
    { PLATFORM_EVENT_WINDOW_MAXIMIZED, "maximised", 0 },
    { PLATFORM_EVENT_WINDOW_RESTORED,  "restored",  0 },
    { PLATFORM_EVENT_FOCUS_GAINED,     "focus",     0 },
    { PLATFORM_EVENT_FOCUS_LOST,       "unfocus",   0 },
    { PLATFORM_EVENT_CURSOR_ENTER,     "enter",     0 },
    { PLATFORM_EVENT_CURSOR_LEAVE,     "leave",     0 },
};

static const EventKind *KindOf(PlatformEventType type)
{
    for (const EventKind &kind : EVENT_KINDS) if (kind.type == type) return &kind;
    return nullptr;
}

static void AppendEvent(std::string &out, const RecordedEvent &recorded)
{
    const PlatformEvent &event = recorded.event;
    const EventKind *kind = KindOf(event.type);
    out += "[\"";
    // A type missing from the table is written as "close" with no fields.
    out += kind ? kind->name : "close";
    out += '"';
    int fields = kind ? kind->fields : 0;
    auto comma = [&] { out += ','; };
    if (fields & KEY)      { comma(); AppendJsonInteger(out, event.key); }
    if (fields & BUTTON)   { comma(); AppendJsonInteger(out, event.button); }
    if (fields & DOWN)     { comma(); out += event.down ? '1' : '0'; }
    if (fields & POSITION) { comma(); AppendJsonFloat(out, event.x); comma(); AppendJsonFloat(out, event.y); }
    if (fields & MOVEMENT) { comma(); AppendJsonFloat(out, event.dx); comma(); AppendJsonFloat(out, event.dy); }
    // A wheel event keeps only its vertical movement, in dy, and ReadEvent puts it back there.
    if (fields & WHEEL)    { comma(); AppendJsonFloat(out, event.dy); }
    if (fields & SIZE)     { comma(); AppendJsonInteger(out, event.width); comma(); AppendJsonInteger(out, event.height); }
    if (fields & TEXT)     { comma(); AppendJsonString(out, recorded.text); }
    out += ']';
}

static void AppendEvents(std::string &out, const std::vector<RecordedEvent> &events)
{
    out += '[';
    for (size_t i = 0; i < events.size(); i++) {
        if (i) out += ',';
        AppendEvent(out, events[i]);
    }
    out += ']';
}

//----------------------------------------------------------------------------------
// Writing
//----------------------------------------------------------------------------------

std::string FormatHeaderLine(const RecordingHeader &header)
{
    // The header carries no frame number; ReadRecording knows it only by its being the first line.
    std::string out = "{\"recording\":\"zandor\",\"version\":";
    AppendJsonInteger(out, header.version);
    out += ",\"zandor\":";
    AppendJsonString(out, header.zandorVersion);
    out += ",\"program\":";
    AppendJsonString(out, header.program);
    out += ",\"program_hash\":";
    AppendJsonString(out, header.programHash);
    // The seed is written as a quoted decimal string so all 64 bits survive; a JSON number read as
    // a double keeps only 53.
    out += ",\"seed\":\"" + std::to_string((unsigned long long)header.seed) + "\"";
    return Sealed(out);
}

// A member holding a list, written only when the list has something.
template <typename T, typename Write>
static void AppendList(std::string &out, const char *name, const std::vector<T> &items, Write write)
{
    // Empty lists are left out and ReadList takes an absent member as empty, so a quiet frame is
    // just {"frame":N} with its check.
    if (items.empty()) return;
    out += ",\"";
    out += name;
    out += "\":[";
    for (size_t i = 0; i < items.size(); i++) {
        if (i) out += ',';
        write(items[i]);
    }
    out += ']';
}

std::string FormatFrameLine(int number, const FrameRecord &frame)
{
    std::string out = "{\"frame\":" + std::to_string(number);
    auto number_of = [&](double value) { AppendJsonDouble(out, value); };
    AppendList(out, "clock", frame.clock, number_of);
    AppendList(out, "time", frame.time, number_of);
    AppendList(out, "audio", frame.audio, number_of);
    AppendList(out, "clipboard", frame.clipboard, [&](const RecordedClipboard &read) {
        if (read.present) AppendJsonString(out, read.text);
        else out += "null";
    });
    AppendList(out, "seeds", frame.seeds, [&](uint64_t seed) {
        out += "\"" + std::to_string((unsigned long long)seed) + "\"";
    });
    AppendList(out, "wall", frame.wall, [&](int64_t microseconds) { AppendJsonInteger(out, microseconds); });
    AppendList(out, "gamepads", frame.gamepads, [&](const RecordedGamepad &pad) {
        // A slot that is not present carries only slot and present; ReadGamepadFields stops
        // reading there too.
        out += "{\"slot\":" + std::to_string(pad.slot) + ",\"present\":" + (pad.present ? "true" : "false");
        if (pad.present) {
            out += ",\"name\":";
            AppendJsonString(out, pad.name);
            out += ",\"buttons\":\"";
            // Buttons become one character per button, '1' for down; the reader requires exactly
            // PLATFORM_GAMEPAD_BUTTONS characters.
            for (unsigned char down : pad.buttons) out += down ? '1' : '0';
            out += "\",\"last\":" + std::to_string(pad.lastButton) + ",\"axes\":[";
            for (int a = 0; a < PLATFORM_GAMEPAD_AXES; a++) {
                if (a) out += ',';
                AppendJsonFloat(out, pad.axes[a]);
            }
            out += ']';
        }
        out += '}';
    });
    // Each wait is its own list of events, so waits is a list of lists.
    AppendList(out, "waits", frame.waits, [&](const std::vector<RecordedEvent> &wait) { AppendEvents(out, wait); });
    if (!frame.events.empty()) {
        out += ",\"events\":";
        AppendEvents(out, frame.events);
    }
    // Only the unpolled last record carries "last"; its absence reads back as polled.
    if (!frame.polled) out += ",\"last\":true";
    return Sealed(out);
}

std::string FormatEndLine(int frames)
{
    // The count is the number of frame lines written, which ReadRecording checks against the
    // frames it read.
    return Sealed("{\"end\":" + std::to_string(frames));
}

//----------------------------------------------------------------------------------
// Reading
//----------------------------------------------------------------------------------

// Each reader answers false with `why` set; the caller adds the frame.

static bool ReadNumber(const JsonValue &value, double &number, std::string &why)
{
    if (!value.IsNumber()) { why = "a number expected"; return false; }
    number = value.Number();
    return true;
}

static bool ReadInt(const JsonValue &value, int &number, std::string &why)
{
    int64_t wide;
    // Values outside the int range are refused rather than truncated, so a huge number cannot wrap
    // into a plausible one.
    if (!value.Integer(wide) || wide < INT32_MIN || wide > INT32_MAX) { why = "a whole number expected"; return false; }
    number = (int)wide;
    return true;
}

static bool ReadUnsigned64(const JsonValue &value, uint64_t &number, std::string &why)
{
    const char *text = value.text.c_str();
    char *end = nullptr;
    // A leading minus is refused because strtoull would accept it and wrap the value; the value
    // must be a string, as the writers produce it.
    if (value.type != JsonValue::STRING || value.text.empty() || value.text[0] == '-') { why = "a seed expected"; return false; }
    number = strtoull(text, &end, 10);
    // Anything left after the digits makes the whole value a refusal.
    if (*end != '\0') { why = "a seed expected"; return false; }
    return true;
}

static bool ReadEvent(const JsonValue &value, RecordedEvent &recorded, std::string &why)
{
    if (value.type != JsonValue::ARRAY || value.items.empty() || value.items[0].type != JsonValue::STRING) {
        why = "an event is not [\"name\", ...]";
        return false;
    }
    const EventKind *kind = nullptr;
    // The name alone picks the kind, and the kind decides which fields must follow it.
    for (const EventKind &candidate : EVENT_KINDS) if (value.items[0].text == candidate.name) kind = &candidate;
    if (!kind) { why = "an unknown event \"" + value.items[0].text + "\""; return false; }

    PlatformEvent &event = recorded.event;
    // Resetting the event leaves every field the kind does not carry at its default.
    event = PlatformEvent{};
    event.type = kind->type;
    size_t at = 1;
    bool ok = true;
    // Past the end, next answers an empty value and clears ok, so a short event fails instead of
    // reading out of range; e.g. ["key",65] lacks its down field.
    auto next = [&]() -> const JsonValue & {
        static const JsonValue missing;
        if (at >= value.items.size()) { ok = false; return missing; }
        return value.items[at++];
    };
    // Once ok is false every later field is skipped, keeping the first reason in why.
    auto number = [&](float &field) { double read = 0.0; if (ok && ReadNumber(next(), read, why)) field = (float)read; else ok = false; };
    auto whole = [&](int &field) { if (!(ok && ReadInt(next(), field, why))) ok = false; };
    if (kind->fields & KEY) whole(event.key);
    if (kind->fields & BUTTON) whole(event.button);
    if (kind->fields & DOWN) { int down = 0; whole(down); event.down = down != 0; }
    if (kind->fields & POSITION) { number(event.x); number(event.y); }
    if (kind->fields & MOVEMENT) { number(event.dx); number(event.dy); }
    if (kind->fields & WHEEL) number(event.dy);
    if (kind->fields & SIZE) { whole(event.width); whole(event.height); }
    if (kind->fields & TEXT) {
        const JsonValue &text = next();
        if (ok && text.type == JsonValue::STRING) recorded.text = text.text;
        else ok = false;
    }
    // at must land exactly on the end, so an event with an extra item, e.g. ["close",1], is
    // refused as well as one with too few.
    if (!ok || at != value.items.size()) {
        why = "a \"" + std::string(kind->name) + "\" event with the wrong fields";
        return false;
    }
    return true;
}

static bool ReadEvents(const JsonValue &value, std::vector<RecordedEvent> &events, std::string &why)
{
    if (value.type != JsonValue::ARRAY) { why = "events are not a list"; return false; }
    for (const JsonValue &item : value.items) {
        events.emplace_back();
        if (!ReadEvent(item, events.back(), why)) return false;
    }
    return true;
}

static bool ReadGamepadFields(const JsonValue &value, RecordedGamepad &pad, std::string &why)
{
    const JsonValue *slot = value.Member("slot"), *present = value.Member("present");
    // These checks set no reason of their own; ReadGamepad gives every failure the same message.
    if (!slot || !present || present->type != JsonValue::BOOLEAN) return false;
    // A slot outside 0 to PLATFORM_MAX_GAMEPADS - 1 is refused.
    if (!ReadInt(*slot, pad.slot, why) || pad.slot < 0 || pad.slot >= PLATFORM_MAX_GAMEPADS) return false;
    pad.present = present->boolean;
    if (!pad.present) return true;
    const JsonValue *name = value.Member("name"), *buttons = value.Member("buttons");
    const JsonValue *last = value.Member("last"), *axes = value.Member("axes");
    if (!name || name->type != JsonValue::STRING || !buttons || buttons->type != JsonValue::STRING
        || buttons->text.size() != PLATFORM_GAMEPAD_BUTTONS || !last || !axes
        || axes->type != JsonValue::ARRAY || axes->items.size() != PLATFORM_GAMEPAD_AXES) return false;
    pad.name = name->text;
    // Any character other than '1' reads as up.
    for (int b = 0; b < PLATFORM_GAMEPAD_BUTTONS; b++) pad.buttons[b] = buttons->text[b] == '1';
    if (!ReadInt(*last, pad.lastButton, why)) return false;
    for (int a = 0; a < PLATFORM_GAMEPAD_AXES; a++) {
        double axis = 0.0;
        if (!ReadNumber(axes->items[a], axis, why)) return false;
        pad.axes[a] = (float)axis;
    }
    return true;
}

static bool ReadGamepad(const JsonValue &value, RecordedGamepad &pad, std::string &why)
{
    if (ReadGamepadFields(value, pad, why)) return true;
    why = "a gamepad reading with the wrong fields";
    return false;
}

// A list member: absent is empty; each item read by `read`.
template <typename T, typename Read>
static bool ReadList(const JsonValue &object, const char *name, std::vector<T> &items, std::string &why, Read read)
{
    const JsonValue *list = object.Member(name);
    // An absent member is an empty list, matching AppendList, which leaves empty lists out.
    if (!list) return true;
    if (list->type != JsonValue::ARRAY) { why = std::string("\"") + name + "\" is not a list"; return false; }
    for (const JsonValue &item : list->items) {
        items.emplace_back();
        if (!read(item, items.back())) {
            // A reader that set its own reason keeps it; others, such as the wall clock's, get one
            // naming the member.
            if (why.empty()) why = std::string("a bad value in \"") + name + "\"";
            return false;
        }
    }
    return true;
}

static bool ReadFrame(const JsonValue &object, FrameRecord &frame, std::string &why)
{
    auto number = [&](const JsonValue &item, double &value) { return ReadNumber(item, value, why); };
    // Any member outside this list is refused, so a misspelled or foreign member marks the line as
    // damaged instead of being ignored.
    static const char *KNOWN[] = { "frame", "clock", "time", "audio", "clipboard", "seeds", "wall",
                                   "gamepads", "waits", "events", "last" };
    for (const auto &member : object.members) {
        bool known = false;
        for (const char *name : KNOWN) known = known || member.first == name;
        if (!known) { why = "an unknown member \"" + member.first + "\""; return false; }
    }
    if (!ReadList(object, "clock", frame.clock, why, number)) return false;
    if (!ReadList(object, "time", frame.time, why, number)) return false;
    if (!ReadList(object, "audio", frame.audio, why, number)) return false;
    if (!ReadList(object, "clipboard", frame.clipboard, why, [&](const JsonValue &item, RecordedClipboard &read) {
            // A string is a read that found text, null a read that found none; any other type is a
            // bad value.
            read.present = item.type == JsonValue::STRING;
            read.text = item.text;
            return read.present || item.type == JsonValue::NUL;
        })) return false;
    if (!ReadList(object, "seeds", frame.seeds, why, [&](const JsonValue &item, uint64_t &seed) {
            return ReadUnsigned64(item, seed, why);
        })) return false;
    if (!ReadList(object, "wall", frame.wall, why, [&](const JsonValue &item, int64_t &microseconds) {
            return item.Integer(microseconds);
        })) return false;
    if (!ReadList(object, "gamepads", frame.gamepads, why, [&](const JsonValue &item, RecordedGamepad &pad) {
            return ReadGamepad(item, pad, why);
        })) return false;
    if (!ReadList(object, "waits", frame.waits, why, [&](const JsonValue &item, std::vector<RecordedEvent> &wait) {
            return ReadEvents(item, wait, why);
        })) return false;
    // events is a single list of events, not a list of lists like waits.
    if (const JsonValue *events = object.Member("events")) {
        if (!ReadEvents(*events, frame.events, why)) return false;
    }
    const JsonValue *last = object.Member("last");
    // Only "last": true marks the unpolled record; a missing or false member reads as polled.
    frame.polled = !(last && last->type == JsonValue::BOOLEAN && last->boolean);
    return true;
}

// One line without its newline: checks its check value and parses it.
static bool ReadLine(const std::string &line, JsonValue &object, std::string &why)
{
    // rfind finds the last check member, the one Sealed appended at the end.
    size_t check = line.rfind(CHECK_MEMBER);
    size_t length = strlen(CHECK_MEMBER);
    // The member's 10 characters are followed by 8 hex digits and "}, so the line must end exactly
    // 20 characters after check; anything else means the check was cut or changed.
    if (check == std::string::npos || line.size() != check + length + 10 || line.compare(check + length + 8, 2, "\"}") != 0) {
        why = "the line has no check value (damaged)";
        return false;
    }
    char expected[16];
    // The value is recomputed over the same text Sealed hashed: everything before the check
    // member.
    snprintf(expected, sizeof expected, "%08x", Crc32(line.data(), check));
    if (line.compare(check + length, 8, expected) != 0) {
        why = "the line's check value does not match its text (damaged)";
        return false;
    }
    std::string error;
    // Appending "}" closes the object that the check member used to end, so the parser sees it
    // without check.
    if (!ParseJson(line.substr(0, check) + "}", object, error) || object.type != JsonValue::OBJECT) {
        why = "the line is not a JSON object (" + (error.empty() ? std::string("not an object") : error) + ")";
        return false;
    }
    return true;
}

static bool ReadHeader(const JsonValue &object, RecordingHeader &header, std::string &why)
{
    const JsonValue *kind = object.Member("recording");
    // The first line must name itself a zandor recording; anything else is refused as not a
    // recording.
    if (!kind || kind->type != JsonValue::STRING || kind->text != "zandor") {
        why = "not a zandor recording";
        return false;
    }
    const JsonValue *version = object.Member("version");
    if (!version || !ReadInt(*version, header.version, why)) { why = "the header has no version"; return false; }
    // Only the version this code writes is read; any other is refused with both numbers in the
    // message.
    if (header.version != RECORDING_VERSION) {
        why = "a recording of version " + std::to_string(header.version) + "; this zandor reads version "
            + std::to_string(RECORDING_VERSION);
        return false;
    }
    const JsonValue *zandor = object.Member("zandor"), *program = object.Member("program");
    const JsonValue *hash = object.Member("program_hash"), *seed = object.Member("seed");
    if (!zandor || zandor->type != JsonValue::STRING || !program || program->type != JsonValue::STRING
        || !hash || hash->type != JsonValue::STRING || !seed || !ReadUnsigned64(*seed, header.seed, why)) {
        why = "the header lacks the program or the seed";
        return false;
    }
    header.zandorVersion = zandor->text;
    header.program = program->text;
    header.programHash = hash->text;
    return true;
}

bool ReadRecording(const char *path, Recording &recording, std::string &error)
{
    // The recording is cleared first so nothing from a previous read remains; on refusal it holds
    // whatever was read before the bad line.
    recording = Recording{};
    FILE *file = fopen(path, "rb");
    if (!file) {
        error = std::string(path) + ": cannot be read: " + strerror(errno);
        return false;
    }
    std::string contents;
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
    bool failed = ferror(file) != 0;
    fclose(file);
    if (failed) {
        error = std::string(path) + ": cannot be read";
        return false;
    }

    // `where` names the line for the message: the header, frame N, or the end line
    auto refuse = [&](const std::string &where, const std::string &why) {
        error = std::string(path) + ": " + where + ": " + why;
        return false;
    };
    size_t at = 0;
    int frames = 0;
    bool ended = false;
    for (int line_number = 1; at < contents.size(); line_number++) {
        std::string where = line_number == 1 ? "header" : "frame " + std::to_string(frames + 1);
        size_t end = contents.find('\n', at);
        // Every line, the end line included, ends with a newline; a missing one means the file was
        // cut mid-line.
        if (end == std::string::npos) return refuse(where, "the file is cut short in the middle of a line");
        std::string line = contents.substr(at, end - at);
        at = end + 1;
        // The test comes after the line is taken, so any line after the end line, even a blank
        // one, is refused.
        if (ended) return refuse("after the end line", "more lines follow the end (damaged)");

        JsonValue object;
        std::string why;
        if (!ReadLine(line, object, why)) return refuse(where, why);
        if (line_number == 1) {
            if (!ReadHeader(object, recording.header, why)) return refuse(where, why);
            continue;
        }
        // A line with "end" is the end line; its count must equal the frames read, e.g. {"end":3}
        // after frames 1 to 3.
        if (const JsonValue *end_count = object.Member("end")) {
            int count = -1;
            if (!ReadInt(*end_count, count, why) || count != frames) {
                return refuse("end line", "it counts " + end_count->text + " frames, the file holds "
                              + std::to_string(frames) + " (damaged)");
            }
            ended = true;
            continue;
        }
        const JsonValue *number = object.Member("frame");
        int frame_number = 0;
        if (!number || !ReadInt(*number, frame_number, why)) return refuse(where, "the line has no frame number");
        // Frames must run 1, 2, 3 with no gap or repeat.
        if (frame_number != frames + 1) {
            return refuse(where, "the line is numbered frame " + number->text + " (a frame missing or repeated: damaged)");
        }
        // The unpolled record is the program's last frame, so another frame after it is damage.
        if (!recording.frames.empty() && !recording.frames.back().polled) {
            return refuse(where, "it follows the program's last frame (damaged)");
        }
        recording.frames.emplace_back();
        if (!ReadFrame(object, recording.frames.back(), why)) return refuse(where, why);
        frames++;
    }
    // An empty file never entered the loop, so it is named as empty rather than as cut short.
    if (contents.empty()) return refuse("header", "the file is empty");
    // A file with a header and frames but no end line, e.g. from a program stopped before
    // FinishRecording ran, is refused as cut short.
    if (!ended) {
        return refuse("frame " + std::to_string(frames + 1),
                      "the file ends without its end line (cut short, or the recording was interrupted)");
    }
    return true;
}
