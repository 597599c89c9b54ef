// Record texts in JSON: each byte is the character of the same code
// (Latin-1), so every text survives the round trip through UTF-8.
#pragma once
#include <string>
#include <string_view>

// The text up to its NUL (or `size` bytes) without trailing blanks, as UTF-8.
std::string TextToJson(const char* text, int size);
// Appends `bytes` as UTF-8, each byte the character of the same code (a
// key is converted so, whole, as a text is).
void AppendLatin1(std::string& out, std::string_view bytes);
// Writes the characters U+0080 to U+009F of the UTF-8 JSON document `json`
// as \u0080 .. \u009f: a text byte 0x9B would otherwise reach a terminal
// as the one-character escape sequence introducer.
void EscapeC1Controls(std::string& json);
// Whether `s` holds a control character (below 0x20, or DEL), which no key
// or text of a record holds.
bool HasControlChar(std::string_view s);
// UTF-8 back to bytes; false when a character is above U+00FF, is NUL, or
// the UTF-8 is malformed.
bool JsonToText(std::string_view utf8, std::string* bytes);
// Appends `text` to `out` as a quoted JSON string, escaped exactly as the
// JSON library's serializer escapes it (the export's bytes do not depend on
// which of the two wrote a string).
void AppendJsonQuoted(std::string& out, std::string_view text);
// AppendJsonQuoted(out, TextToJson(text, size)), without the copy between.
void AppendTextAsJson(std::string& out, const char* text, int size);
