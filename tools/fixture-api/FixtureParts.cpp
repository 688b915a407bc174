/*
 * Holds the table of world parts with their shapes, and walks JSON values alongside those shapes.
 * A shape is written as text in the table, parsed once, and then read by three recursive walks:
 * one finds the first place a value breaks its shape, one moves its days, and one finds a date the
 * calendar cannot render. The public functions at the end look up a domain's shape and start a
 * walk at its root. The two date walks also run without a shape, because date marks are recognised
 * by the value itself, whereas the shape check has nothing to say about a domain with no row.
 */
#include "tools/fixture-api/FixtureParts.h"

#include <array>
#include <string_view>

namespace {

// Each traveller-data part maps an account's id to that account's entries.
constexpr std::array kParts = {
    FixturePart{"accounts",
                R"({"+": {"!token": "text", "password": "text", "password_hash": "text", "verification_code": "text", "joined": "day",
                   "device": {"device_key": "text", "locale": "text", "platform": "text", "timezone_offset": "number"},
                   "push_settings": {"*": "flag"}, "subscriptions": {"*": "flag"},
                   "linked_accounts": ["text"], "provider_logins": ["text"],
                   "pending_phone": {"icc": "number", "number": "text"},
                   "verified_phones": [{"icc": "number", "number": "text"}],
                   "profile_photo": {"!name": "text", "!type": "text", "!data": "text"},
                   "user": {"username": "text", "email": "text", "email_verified": "flag", "phone_verified": "flag",
                            "invite_friend_url": "text", "subscription_settings_updated_at": "number",
                            "phone": {"icc": "number", "number": "text"}}}})"},
    FixturePart{"wishes", R"({"*": [{"!offer": "id"}]})"},
    FixturePart{"wishedCities", R"({"*": [{"!city": "text", "id": "number"}]})"},
    FixturePart{"plans", R"({"*": [{"!city": "text", "begin": "day|text", "end": "day|text"}]})"},
    FixturePart{"coupons",
                R"({"*": [{"!id": "number", "coupon_id": "number", "code": "text", "title": "text",
                          "description": "text", "amount": "number", "percent": "number", "from": "day",
                          "until": "day", "review_of": "id"}]})"},
    FixturePart{"points",
                R"({"*": [{"!id": "number", "kind": "text", "title": "text", "point": "number", "day": "day",
                          "until": "day", "joined": "flag", "reservation_id": "id",
                          "invited": "id"}]})"},
    FixturePart{"notifications",
                R"({"*": [{"!id": "number", "title": "text", "at": "moment", "unread": "flag", "fresh": "flag",
                          "reservation": "id", "coupon": "id", "point": "id", "says": "text", "message": "text",
                          "web_link": "text", "joined": "flag"}]})"},
    FixturePart{"rooms",
                R"({"*": [{"!id": "text", "guide": "number", "trips": ["id"], "read": "moment", "guideRead": "moment",
                          "messages": [{"id": "text", "from": "text", "at": "moment", "text": "text", "client": "text"}]}]})"},
    FixturePart{"reservations",
                R"({"*": [{"!id": "number", "offer": "id", "status": "text", "begin": "day", "days": "number",
                          "people": "number", "age": "text", "purpose": "text", "code": "text", "booked": "day",
                          "points_returned": "day", "coupon_returned": "day", "point": "number", "coupon": "id", "cancel": "text",
                          "reason": "text", "custom": "flag", "delivery": "flag", "cancel_requested": "flag", "review_reminder": "flag",
                          "payment": {"method": "text", "method_name": "text", "card_name": "text", "status": "text"},
                          "orders": [{"option": "number", "quantity": "number"}], "invoice_urls": ["text"],
                          "extra_reservation_infos": [{"subject": "text", "content": "text"}]}]})"},
    FixturePart{"travellerReviews",
                R"({"*": [{"!id": "number", "reservation": "id", "score": "number", "message": "text", "day": "day",
                          "photo": "flag", "kept_photo": {"!name": "text", "!type": "text", "!data": "text"},
                          "at": "number", "author": "text", "age": "text", "purpose": "text",
                          "reply": {"day": "day", "message": "text"}}]})"},
    // The keys of the phone's writes, by account, each with its request's
    // digest and the answer it got (FixtureIdempotency.h).
    FixturePart{"idempotency",
                R"({"*": [{"!key": "text", "!digest": "text", "!status": "number", "type": "text", "!body": "text"}]})"},
    // The catalogue's own days, which no route changes: the offers' occupied days.
    FixturePart{"offers", R"([{"occupied": ["day"]}])", false},
};

// Null when the domain has no row. The pointer stays good for the rest of the run, because the
// list it points into is not changed once built.
const WorldJson* shapeOf(const std::string& domain) {
    // Parsed on the first call and shared after that; the language makes this first initialisation
    // happen once even when threads race to it. A row whose shape is not valid JSON throws here,
    // at first use, and not when the program is built.
    static const auto shapes = [] {
        std::vector<std::pair<std::string, WorldJson>> parsed;
        for (const FixturePart& part : kParts) parsed.emplace_back(part.domain, WorldJson::parse(part.shape));
        return parsed;
    }();
    for (const auto& [name, shape] : shapes)
        if (name == domain) return &shape;
    return nullptr;
}

// A kind not listed here matches no value, so a misspelt kind in a row makes the values it covers
// fail. A new kind has to be added here before a row can use it.
bool isKind(const WorldJson& value, std::string_view kind) {
    if (kind == "number") return value.is_number();
    if (kind == "text") return value.is_string();
    if (kind == "flag") return value.is_boolean();
    if (kind == "id") return value.is_number() || value.is_string();
    // A day is a whole number the days are counted in, never a real.
    if (kind == "day") return value.is_number_integer() && worldFitsWhole<long>(value);
    // A text passes whatever it says; whether it reads as a time is not checked here.
    if (kind == "moment") return value.is_number() || value.is_string();
    if (kind == "object") return value.is_object();
    if (kind == "list") return value.is_array();
    return kind == "any";
}

// Tries the kinds between the bars from left to right and stops at the first that fits. For
// "day|text" the first pass tests "day" and moves start to 4, and the second tests "text" and
// finds no further bar.
bool isAnyKind(const WorldJson& value, std::string_view kinds) {
    for (std::size_t start = 0;;) {
        const auto bar = kinds.find('|', start);
        // With no bar left, bar is npos and the length comes out huge; substr cuts it at the end
        // of the text, which gives the last kind.
        if (isKind(value, kinds.substr(start, bar - start))) return true;
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

// Completes the sentence faultOf begins, as in "wishes.7 is not a list" or "plans.7[0].begin is
// not of kind day|text".
std::string kindName(const WorldJson& shape) {
    if (shape.is_array()) return "a list";
    if (shape.is_object()) return "an object";
    return "of kind " + shape.get<std::string>();
}

// Why `value` at `where` does not hold `shape`; empty when it holds.
std::string faultOf(const WorldJson& value, const WorldJson& shape, const std::string& where) {
    // Built on demand, so a value that holds its shape does not pay for the text.
    const auto fault = [&] { return where + " is not " + kindName(shape); };
    if (shape.is_string()) return isAnyKind(value, shape.get<std::string>()) ? "" : fault();
    if (shape.is_array()) {
        if (!value.is_array()) return fault();
        // Stops at the first faulty element, so one fault is reported at a time. An empty list
        // holds, as there is nothing to compare with shape[0].
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto why = faultOf(value[i], shape[0], where + "[" + std::to_string(i) + "]"); !why.empty()) return why;
        return "";
    }
    if (!value.is_object()) return fault();
    // Goes through the shape's members, not the value's, which is why a member the shape does not
    // name passes unseen.
    for (const auto& [member, inner] : shape.items()) {
        if (member == "*" || member == "+") {
            // The one difference between the two wildcards: an empty object is a fault for
            // accounts, whose shape uses "+", and holds for wishes, whose shape uses "*".
            if (member == "+" && value.empty()) return where + " is empty";
            for (const auto& [name, held] : value.items())
                if (auto why = faultOf(held, inner, where + "." + name); !why.empty()) return why;
            continue;
        }
        // The mark belongs to the shape, so "!token" is looked up in the value as "token".
        const bool required = member.starts_with('!');
        const std::string name = required ? member.substr(1) : member;
        const auto held = value.find(name);
        // An absent optional member holds, but one present as null does not: it goes on to the
        // kind check, and null fits none of the kinds.
        if (held == value.end()) {
            if (required) return where + " has no " + name;
            continue;
        }
        if (auto why = faultOf(*held, inner, where + "." + name); !why.empty()) return why;
    }
    return "";
}

// The shape of `name` inside an object of `shape`, as its members are named.
const WorldJson* memberShape(const WorldJson* shape, const std::string& name) {
    if (!shape || !shape->is_object()) return nullptr;
    const WorldJson* inner = nullptr;
    // Later matches overwrite earlier ones, so a member's own name wins over a wildcard, in its
    // plain or its "!" form. For a wish, "offer" finds "!offer" and yields the kind "id".
    for (const char* key : {"*", "+"})
        if (auto every = shape->find(key); every != shape->end()) inner = &*every;
    if (auto named = shape->find(name); named != shape->end()) inner = &*named;
    if (auto required = shape->find("!" + name); required != shape->end()) inner = &*required;
    return inner;
}

// Moves the days of `value` its shape names, and every date mark in it; a
// text is never a date, whatever it reads like.
void shiftValue(WorldJson& value, const WorldJson* shape, long days) {
    // Comes before the shape is looked at, so a mark moves even under a member no shape names.
    // Returning here keeps the walk from going into the mark's own content.
    if (worldMarkDays(value)) {
        shiftWorldMark(value, days);
        return;
    }
    if (shape && shape->is_string()) {
        // The bars at both ends make the search match whole kinds: "day|text" becomes
        // "|day|text|", which contains "|day|", while a longer kind that merely includes the
        // letters would not match.
        const std::string kinds = "|" + shape->get<std::string>() + "|";
        // A "day|text" member moves when it holds a number, so 12 moved by 3 becomes 15, and stays
        // put when it holds a text. A moment is not moved, even as a number.
        if (value.is_number_integer() && kinds.find("|day|") != std::string::npos)
            value = value.get<long>() + days;
        return;
    }
    if (value.is_array()) {
        // Without a list shape the elements are still visited, with a null shape, so that marks
        // inside them are found.
        const WorldJson* inner = shape && shape->is_array() && !shape->empty() ? &(*shape)[0] : nullptr;
        for (auto& element : value) shiftValue(element, inner, days);
    } else if (value.is_object()) {
        for (auto& [name, held] : value.items()) shiftValue(held, memberShape(shape, name), days);
    }
}

// Where in `value` a day (its shape's, or a date mark's, counted from the
// world's first day `created`) or a moment (seconds since 1970) falls
// outside what the calendar renders; empty when none does.
std::string dateFaultOf(const WorldJson& value, const WorldJson* shape, double created, const std::string& where) {
    // Days are turned into seconds from the world's start: a mark of 2 is tested as created +
    // 172800.
    if (const auto days = worldMarkDays(value))
        return worldInstantRenders(created + *days * 86400.0) ? "" : where + " is a day out of the calendar";
    if (shape && shape->is_string()) {
        const std::string kinds = "|" + shape->get<std::string>() + "|";
        // Read as a double, so a very large day count cannot overflow in the multiplication and
        // simply lands outside the calendar.
        if (value.is_number_integer() && kinds.find("|day|") != std::string::npos &&
            !worldInstantRenders(created + value.get<double>() * 86400.0))
            return where + " is a day out of the calendar";
        // A numeric moment is already an instant, so created is not added. A moment written as
        // text is not examined.
        if (value.is_number() && kinds.find("|moment|") != std::string::npos && !worldInstantRenders(value.get<double>()))
            return where + " is a moment out of the calendar";
        return "";
    }
    if (value.is_array()) {
        const WorldJson* inner = shape && shape->is_array() && !shape->empty() ? &(*shape)[0] : nullptr;
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto why = dateFaultOf(value[i], inner, created, where + "[" + std::to_string(i) + "]"); !why.empty())
                return why;
    } else if (value.is_object()) {
        for (const auto& [name, held] : value.items())
            if (auto why = dateFaultOf(held, memberShape(shape, name), created, where + "." + name); !why.empty())
                return why;
    }
    return "";
}

}  // namespace

// The span views the static table, so callers may keep it but own nothing.
std::span<const FixturePart> fixtureParts() { return kParts; }

bool fixtureInstantRenders(double instant) { return worldInstantRenders(instant); }

// The domain doubles as the root of the reported path. A domain without a row has no shape, so in
// it just the date marks are tested.
std::string fixtureDateFault(const std::string& domain, const WorldJson& value, double created) {
    return dateFaultOf(value, shapeOf(domain), created, domain);
}

// Reads the table itself, because the parsed shapes do not carry the kept flag. The answer is
// false for "offers" as well as for an unknown domain.
bool fixturePartKept(const std::string& domain) {
    for (const FixturePart& part : kParts)
        if (part.domain == domain) return part.kept;
    return false;
}

// A domain without a row gives the same empty text as a value that holds, so an empty result does
// not show that the domain is known.
std::string fixturePartFault(const std::string& domain, const WorldJson& value) {
    const WorldJson* shape = shapeOf(domain);
    return shape ? faultOf(value, *shape, domain) : "";
}

// Changes the domains in place, and leaves them untouched when days is zero or domains is not an
// object. Calling it again with the opposite count moves the days back.
void shiftFixtureDays(WorldJson& domains, long days) {
    if (days == 0 || !domains.is_object()) return;
    // Parts that are not kept move too, so the occupied days of "offers" stay in step with the
    // reservations.
    for (auto& [domain, value] : domains.items()) shiftValue(value, shapeOf(domain), days);
}
