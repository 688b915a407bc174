#pragma once

// ICU helpers shared by the date, calendar and number sources of this
// folder. Internal: included only by .cpp files of platform/foundation, so
// ICU's headers never reach a caller.

#include "platform/foundation/dates/TimeZone.h"

#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <string>

namespace icu_support {

inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Whether ICU knows the zone by its identifier with the same rules.
inline bool isNamedZone(const TimeZone& zone) {
    auto named = TimeZone::named(zone.identifier());
    return named && *named == zone;
}

// ICU's view of one of our zones: a zone ICU knows by name, else a fixed
// offset under the zone's own identifier. The caller owns the result.
inline icu::TimeZone* makeIcuZone(const TimeZone& zone) {
    if (isNamedZone(zone)) return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.identifier()));
    return new icu::SimpleTimeZone(zone.secondsFromGMT() * 1000, icu::UnicodeString::fromUTF8(zone.identifier()));
}

}  // namespace icu_support
