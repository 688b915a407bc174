#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Tappable;

// What the console's commands share in reading a typed line: its words, the
// names and indexes it gives, and how an error line quotes it back.
namespace console_input {

std::string trimmed(const std::string& text);
// An argument as an error line quotes it: on one line, its line breaks as
// blanks, and a long one cut, at a character's end, to a length a person
// reads at a glance.
std::string echoed(std::string_view argument);
// An argument wholly in double quotes ("쿠폰 등록하기") is the text between
// them, spaces and all; any other is itself. Whether it was quoted.
std::pair<std::string, bool> unquoted(const std::string& argument);
// The name of `type` (one word, or several in double quotes) and the rest.
std::pair<std::string, std::string> splitName(const std::string& argument);
// Whether the text is an index as rows, items and unnamed controls are
// printed with ("2.0", "4.0/0.1", "2/0.0", "0.0:2", ":2", "h0:1", "b/0.0").
bool isPrintedIndex(std::string_view text);
// The ones whose whole text or identifier it is, over everything on
// screen; only when none is, the rows, items and views taking taps one of
// whose texts it is, whole (`Tappable::parts`). A text and the argument
// compare in their printed form, line breaks as blanks (`tap 첫째 줄 둘째 줄`
// names a text of two lines).
std::vector<const Tappable*> matching(const std::vector<Tappable>& candidates, const std::string& argument);

}  // namespace console_input
