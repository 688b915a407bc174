#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the calling-code list: the country's name and its calling
// code without "+".
struct KOZCountryCode {
    std::string name;
    std::string code;

    // What the calling-code button shows: "대한민국 (+82)".
    std::string buttonTitle() const;
    // What a picker row shows: "대한민국 82".
    std::string rowTitle() const;

    friend bool operator==(const KOZCountryCode&, const KOZCountryCode&) = default;
};

// The bundled calling-code list, the resource "KOZCountryCode" (UTF-8, no
// extension): one country a line, its name, a tab and its code; text after
// a second tab is ignored.
//
// The one reader of that file, and a tolerant one, since a damaged bundle
// must not take a verification screen down: "\r" line ends are accepted, a
// line without a tab, with an empty name or with a code that is not digits
// (a leading "+" and blanks around the fields are dropped) is skipped, and
// blank lines (the final one among them) give nothing. A missing or
// unreadable file (a pipe, a device, a folder, past maximumFileSize) gives
// an empty list and one line on stderr naming it and why, once a run
// (Bundle::resource); an unreadable one the log line "loadCountryCode
// error" too. Pure functions but load(), which reads the file anew on every
// call. Any thread.
namespace KOZCountryCodes {

// The name of the resource in the bundle's resource folder.
inline constexpr std::string_view resourceName = "KOZCountryCode";
// Files larger than this are refused whole (the list is some kilobytes).
inline constexpr std::size_t maximumFileSize = 1 << 20;

std::vector<KOZCountryCode> parse(std::string_view text);
std::vector<KOZCountryCode> load();

// The entry a screen starts from: the third (the list puts the home country
// there); the last of a shorter list; none of an empty one.
std::optional<std::size_t> defaultIndex(const std::vector<KOZCountryCode>& codes);

}  // namespace KOZCountryCodes
