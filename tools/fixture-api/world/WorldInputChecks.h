#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the fixture API takes in, checked one way by every route and by the
// guide's channel: what a request or an event carries that the world could
// not keep, or could not read back as it was answered, is refused before
// anything of it is kept, with one line naming why. Each check answers that
// line's reason, or none when it takes what it is given.

// Whether `text` is a day as the phone's calendars send one ("2027-01-20",
// yyyy-MM-dd) that the calendar holds: read by the platform's date reader,
// which refuses a month or day that does not exist (2027-13-45, 2027-02-30,
// 0000-00-00), and written back as the same text, so no other spelling of a
// day is kept as its own; of the years the world's calendar holds (1900 to
// 2299, worldInstantRenders), which every day the phone shows reaches.
bool worldCalendarDay(std::string_view text);

// Why a request's fields cannot be taken: a field that names a day (every
// route that takes one names it start_date, end_date, travel_begin_at or
// travel_end_at) holding no calendar day; none when each holds one. An
// empty field names none, as the routes read it.
std::optional<std::string> worldDayFieldFault(const std::vector<std::pair<std::string, std::string>>& fields);

// Why a message's text cannot be kept: empty, or blanks and line breaks
// alone (Unicode's White_Space), which the chat shows as an empty bubble,
// since it trims what it shows; none when it holds something to show. The
// line names the member it was sent as (`member`, "content").
std::optional<std::string> worldMessageTextFault(const std::string& member, std::string_view text);

// Why `code` is no coupon code a traveller can register: the marketplace's
// codes are 16 ASCII letters and digits (the phone sends the code without
// the hyphens it groups it with); none for a code of that form, known or not.
std::optional<std::string> worldCouponCodeFault(std::string_view code);

// Whether `text` is an address the marketplace mails to, blanks around it
// aside: a name of ASCII letters, digits and "._%+-", one "@", and a domain
// of dotted labels (letters, digits, "-"; none empty) ending in one of two
// letters or more, the form the phone's own e-mail checks take.
bool worldMailAddress(std::string_view text);

// The most a guide's event on a room's channel may hold, in bytes of its
// data's text: the marketplace's channel service refuses an event past 10 KB
// (10,240 bytes of its data), so no guide can send one, and the world keeps
// none. A chat message of some 3,000 Korean syllables fits.
inline constexpr std::size_t kWorldEventDataLimit = 10 * 1024;

// The data of a guide's event read as the world keeps it: its JSON, or,
// when it cannot be taken (past kWorldEventDataLimit, not JSON, nested past
// JSON::maximumDepth), the reason, with `parsed` left discarded.
std::optional<std::string> worldEventDataFault(std::string_view data, WorldJson& parsed);

// `text` as a one-line refusal quotes it: as it is when it holds letters,
// digits, '_', '-', '.', ':' and '+' alone, up to 64 of them; else as a JSON
// text (quotes, control characters escaped), cut to its first 64 bytes.
std::string worldEchoed(std::string_view text);
// A JSON value as a one-line refusal quotes it: a text as worldEchoed, a
// number as written, anything else by its kind.
std::string worldEchoedValue(const WorldJson& value);

// The answer refusing a request for what it carries: the API's error
// envelope of `status` whose message is the one line "refused a request:
// <why>", which the server says on its standard error too.
WorldJson worldInputRefusal(int status, const std::string& why);
// The line of such a refusal; none for any other answer.
std::optional<std::string> worldRefusalLine(const WorldJson& body);
