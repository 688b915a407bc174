#pragma once

#include <optional>
#include <string>
#include <string_view>

// Percent encoding of URL components with the phone's allowed-character sets.
//
// Only ASCII characters can be allowed: every byte of a non-ASCII character
// is always written as %XX (upper-case hex), whatever the set. Encoding fails
// only when the text is not valid UTF-8; decoding fails on a "%" not followed
// by two hex digits and on decoded bytes that are not valid UTF-8. "+" is
// never turned into a space. Pure functions, callable from any thread.
namespace text {

// Each set is printable ASCII (0x21–0x7E) less the characters listed; space,
// control characters and DEL are never allowed.
enum class URLCharacterSet {
    urlHostAllowed,      // less  " # % / < > ? @ \ ^ ` { | }
    urlPathAllowed,      // less  " # % < > ? [ \ ] ^ ` { | }  (";" stays: a path may hold it)
    urlQueryAllowed,     // less  " # % < > [ \ ] ^ ` { | }
    urlFragmentAllowed,  // less  " # % < > [ \ ] ^ ` { | }
    urlUserAllowed,      // less  " # % / : < > ? @ [ \ ] ^ ` { | }
    urlPasswordAllowed,  // as urlUserAllowed
    alphanumerics,       // A–Z, a–z, 0–9 only
};

bool isAllowed(URLCharacterSet set, char c);

std::optional<std::string> addingPercentEncoding(std::string_view text, URLCharacterSet allowed);
std::optional<std::string> removingPercentEncoding(std::string_view text);

}  // namespace text
