/*
 * Decides whether a text that came in can be taken, and words the refusal when it cannot. The
 * fault functions answer a reason or none, and where they quote what came in they do it through
 * worldEchoed, so the reason stays short and on one line. worldInputRefusal puts a fixed prefix
 * before the reason, and worldRefusalLine knows such an answer again by that prefix.
 */
#include "tools/fixture-api/world/WorldInputChecks.h"

#include "tools/fixture-api/world/Traveller.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/text/UnicodeText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// worldInputRefusal writes this and worldRefusalLine looks for it, so both must go on reading the
// same constant.
constexpr std::string_view kRefusedPrefix = "refused a request: ";
constexpr std::size_t kEchoLimit = 64;

// The fields a route reads as a day, whichever route it is.
constexpr std::array<std::string_view, 4> kDayFields = {"start_date", "end_date", "travel_begin_at", "travel_end_at"};

// How many letters and digits a coupon code holds.
constexpr std::size_t kCouponCodeLength = 16;

// The years of the world's calendar (worldInstantRenders: 1900-01-01 to 2299-12-31).
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2299;

}  // namespace

bool worldCalendarDay(std::string_view text) {
    // The shape first, ASCII digits alone, so no locale's digits, sign or
    // longer year reaches the reader; the reader then says whether the day is.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    // The loop has proved these four bytes digits, so the sum needs no check: "2027" gives 2000 +
    // 0 + 20 + 7.
    const int year = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    if (year < kFirstYear || year > kLastYear) return false;
    // In UTC, whose every day begins at its midnight, so no zone's change of
    // clocks moves the day read.
    DateFormatter reader;
    reader.setDateFormat("yyyy-MM-dd");
    reader.setLocale(Locale::enUSPOSIX());
    if (const auto utc = TimeZone::named("UTC")) reader.setTimeZone(*utc);
    reader.setLenient(false);
    const auto day = reader.date(text);
    return day && reader.string(*day) == text;
}

std::optional<std::string> worldDayFieldFault(const std::vector<std::pair<std::string, std::string>>& fields) {
    for (const auto& [name, value] : fields) {
        // A field of another name passes whatever it holds. The walk ends at the first bad day, so
        // a refusal names one field even when several are wrong.
        if (value.empty() || std::find(kDayFields.begin(), kDayFields.end(), name) == kDayFields.end()) continue;
        if (!worldCalendarDay(value))
            return name + " " + worldEchoed(value) + " is no day of the calendar (yyyy-MM-dd, the years " +
                   std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> worldMessageTextFault(const std::string& member, std::string_view text) {
    if (!text::trimming(text, text::CharacterSet::whitespacesAndNewlines).empty()) return std::nullopt;
    return member + " " + worldEchoed(text) + " holds nothing to show: a message is refused empty or blank";
}

std::optional<std::string> worldCouponCodeFault(std::string_view code) {
    // The ranges are spelled out so that the locale has no say. Hyphens count towards the length:
    // sixteen characters grouped by three hyphens make 19 and are refused.
    const bool formed = code.size() == kCouponCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    if (formed) return std::nullopt;
    return "code " + worldEchoed(code) + " is no coupon code (" + std::to_string(kCouponCodeLength) +
           " letters and digits)";
}

bool worldMailAddress(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const auto at = text.find('@');
    // An "@" at the front leaves no name, and a second one is refused here; one at the very end
    // gives an empty domain, which the label loop turns away.
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string_view name = text.substr(0, at), domain = text.substr(at + 1);
    if (!std::all_of(name.begin(), name.end(), [&](char c) {
            return letter(c) || digit(c) || std::string_view("._%+-").find(c) != std::string_view::npos;
        }))
        return false;
    std::size_t labels = 0;
    std::string_view last;
    // labels ends as the number of dots, since the break skips the increment. "mail.example.com"
    // leaves labels 2 and last "com"; "localhost" leaves labels 0 and is refused below. A trailing
    // dot makes the next label empty, which fails.
    for (std::size_t start = 0;; ++labels) {
        const auto dot = domain.find('.', start);
        last = domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (last.empty() ||
            !std::all_of(last.begin(), last.end(), [&](char c) { return letter(c) || digit(c) || c == '-'; }))
            return false;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return labels >= 1 && last.size() >= 2 && std::all_of(last.begin(), last.end(), letter);
}

std::optional<std::string> worldEventDataFault(std::string_view data, WorldJson& parsed) {
    // Discarded first, so that the size refusal, which returns before any parsing, does not leave
    // a caller's earlier value in parsed.
    parsed = WorldJson(WorldJson::value_t::discarded);
    if (data.size() > kWorldEventDataLimit)
        return "its data holds " + std::to_string(data.size()) + " bytes, past the channel's " +
               std::to_string(kWorldEventDataLimit);
    bool tooDeep = false;
    parsed = worldParse(data, &tooDeep);
    if (tooDeep) return "its data nests deeper than " + std::to_string(JSON::maximumDepth) + " levels";
    if (parsed.is_discarded()) return "its data is not JSON";
    return std::nullopt;
}

std::string worldEchoed(std::string_view text) {
    // An empty text is not plain, so it is quoted and still shows in the line. 65 plain letters
    // are past the limit: they come out quoted, cut to 64, with the ellipsis after the closing
    // quote.
    const bool plain = !text.empty() && text.size() <= kEchoLimit && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' || c == '+';
    });
    if (plain) return std::string(text);
    const bool cut = text.size() > kEchoLimit;
    // A cut that splits a character's bytes is written as the replacement character.
    return WorldJson(std::string(text.substr(0, kEchoLimit))).dump(-1, ' ', false, WorldJson::error_handler_t::replace) +
           (cut ? "…" : "");
}

std::string worldEchoedValue(const WorldJson& value) {
    if (value.is_string()) return worldEchoed(value.get<std::string>());
    if (value.is_number() || value.is_boolean() || value.is_null()) return value.dump();
    return value.is_array() ? "a list" : "an object";
}

WorldJson worldInputRefusal(int status, const std::string& why) {
    return travellerRefusal(status, std::string(kRefusedPrefix) + why);
}

std::optional<std::string> worldRefusalLine(const WorldJson& body) {
    const WorldJson* result = worldMember(body, "result");
    const WorldJson* message = result ? worldMember(*result, "message") : nullptr;
    // is_string comes before get, which throws for another type. The status is not looked at: the
    // prefix alone marks a refusal.
    if (!message || !message->is_string() || !message->get<std::string>().starts_with(kRefusedPrefix)) return std::nullopt;
    return message->get<std::string>();
}
