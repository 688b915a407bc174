#include "traveler/extensions/foundation/KOZLogRedaction.h"

#include "platform/json/JSON.h"
#include "platform/text/NumberText.h"
#include "platform/text/PercentEncoding.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogShapes.h"

#include <cctype>
#include <cstddef>

namespace {

// An address inside an address inside ...: past this depth the value shows
// its length only, so a crafted link cannot make the log recurse for ever.
constexpr int kRedactionAddressDepth = 4;
constexpr std::size_t kRedactionPlainWordLimit = 64;

// Folded as isHarmlessKey folds a key.
constexpr std::string_view kRedactionHarmlessKeys[] = {
    "bannerid", "categories", "category", "categoryid", "city", "cityid", "citykey", "classification",
    "contenttype", "country", "countryid", "countrykey", "currentpage", "filtertype", "firebasescreen",
    "group", "groupcategory", "guideid", "hotelid", "id", "itemcategory", "itemid", "keyname", "kind",
    "landmarkid", "listtype", "navigationtype", "noticeid", "noticetype", "offerid", "offerids", "order",
    "orderby", "ordertype", "page", "pageid", "per", "perpage", "platform", "previousscreenname", "provider",
    "reviewid", "screenname", "searchtype", "sectionname", "signupmethod", "sort", "sorttype", "status",
    "themeid", "totalcount", "totalpages", "type",
};

// "user[email]" → "email", "categories[]" → "categories", "Offer-ID" → "offerid".
std::string foldedRedactionKey(std::string_view key) {
    std::string decoded;
    if (auto plain = text::removingPercentEncoding(key)) decoded = std::move(*plain);
    else decoded = std::string(key);
    std::string_view name = decoded;
    // The innermost non-empty bracketed name, else the name before the brackets.
    while (!name.empty()) {
        const auto open = name.rfind('[');
        if (open == std::string_view::npos) break;
        const auto close = name.find(']', open);
        const std::string_view inside =
            name.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
        if (!inside.empty()) {
            name = inside;
            break;
        }
        name = name.substr(0, open);
    }
    std::string folded;
    for (char c : name) {
        if (c == '_' || c == '-') continue;
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// A value whose length would tell how long a secret is: whatever KOZLog
// counts as a secret, and in outside data every code (a coupon's "code", a
// payment's "bankpaycode"), a bank's "account" and the card checks.
bool isSecretRedactionKey(std::string_view key) {
    if (key.empty()) return false;
    const std::string folded = foldedRedactionKey(key);
    if (koz_log::isSecretKey(folded)) return true;
    // "card[number]" is judged by its outer name too.
    const auto decoded = text::removingPercentEncoding(key);
    if (koz_log::isSecretKey(decoded ? std::string_view(*decoded) : key)) return true;
    return folded.ends_with("code") || folded == "account" || folded == "cvc" || folded == "cvv";
}

bool isPlainRedactionWord(std::string_view value) {
    if (value.empty() || value.size() > kRedactionPlainWordLimit) return false;
    for (char c : value) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
                             c == ',' || c == ':';
        if (!allowed) return false;
    }
    return true;
}

bool isFlagText(std::string_view value) { return value == "true" || value == "false"; }

// "scheme://" at the very start, the scheme as RFC 3986 spells one.
bool startsWithScheme(std::string_view text) {
    const auto colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text.substr(0, colon)) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return false;
    }
    return true;
}

std::string linkAtDepth(std::string_view address, int depth);

// One value under its key: nothing of a secret, a nested address as a link,
// a flag, a plain word of a harmless key, else its length.
std::string shownRedactionText(std::string_view key, std::string_view value, int depth) {
    if (value.empty()) return {};
    if (isSecretRedactionKey(key)) return koz_log::maskedSecret();
    std::optional<std::string> address;
    if (startsWithScheme(value)) {
        address = std::string(value);
    } else if (auto decoded = text::removingPercentEncoding(value); decoded && startsWithScheme(*decoded)) {
        address = std::move(decoded);
    }
    if (address) return depth < kRedactionAddressDepth ? linkAtDepth(*address, depth + 1) : koz_log::masked(value);
    if (isFlagText(value)) return std::string(value);
    // A telephone, card or resident number is no id, whatever key it comes under.
    if (koz_log::isHarmlessKey(key) && isPlainRedactionWord(value) && !koz_log::holdsShape(value))
        return std::string(value);
    return koz_log::masked(value);
}

std::string formAtDepth(std::string_view pairs, int depth) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto amp = pairs.find('&', start);
        const std::string_view pair = pairs.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        if (const auto equals = pair.find('='); equals != std::string_view::npos) {
            const std::string_view key = pair.substr(0, equals);
            out.append(key);
            out += '=';
            out += shownRedactionText(key, pair.substr(equals + 1), depth);
        } else {
            // A bare word has no key to judge it by.
            out += shownRedactionText({}, pair, depth);
        }
        if (amp == std::string_view::npos) break;
        out += '&';
        start = amp + 1;
    }
    return out;
}

std::string linkAtDepth(std::string_view address, int depth) {
    const auto hash = address.find('#');
    const std::string_view beforeFragment = address.substr(0, hash);
    const auto question = beforeFragment.find('?');
    const std::string_view head = beforeFragment.substr(0, question);

    std::string out;
    // The user information of "scheme://user:password@host/path".
    const auto authorityStart = startsWithScheme(head) ? head.find("://") + 3 : std::string_view::npos;
    const auto authorityEnd = authorityStart == std::string_view::npos ? authorityStart : head.find('/', authorityStart);
    const auto at = authorityStart == std::string_view::npos
                        ? std::string_view::npos
                        : head.substr(0, authorityEnd).rfind('@');
    if (at != std::string_view::npos && at >= authorityStart) {
        out.append(head.substr(0, authorityStart));
        // It holds a password.
        out += koz_log::maskedSecret();
        out.append(head.substr(at));
    } else {
        out.append(head);
    }
    if (question != std::string_view::npos) {
        out += '?';
        out += formAtDepth(beforeFragment.substr(question + 1), depth);
    }
    if (hash != std::string_view::npos) {
        const std::string_view fragment = address.substr(hash + 1);
        out += '#';
        out += fragment.find('=') != std::string_view::npos ? formAtDepth(fragment, depth)
                                                            : shownRedactionText({}, fragment, depth);
    }
    return out;
}

std::string numberText(const Variant& value) {
    if (auto whole = value.optInt()) return text::intDescription(*whole);
    return text::doubleDescription(value.optDouble().value_or(0));
}

// `secret`: the value sits under a secret key, its own or one around it (a
// list's, a map's), so every leaf of it is the secret's.
Variant valueAtDepth(const Variant& value, std::string_view key, int depth, bool secret) {
    secret = secret || isSecretRedactionKey(key);
    switch (value.kind()) {
        case Variant::Kind::null: return value;  // no value at all, under any key
        case Variant::Kind::text:
            if (secret) return Variant(value.text()->empty() ? std::string() : koz_log::maskedSecret());
            return Variant(shownRedactionText(key, *value.text(), depth));
        case Variant::Kind::list: {
            Variant::List shown;
            for (const Variant& element : *value.list()) shown.push_back(valueAtDepth(element, key, depth, secret));
            return Variant(std::move(shown));
        }
        case Variant::Kind::map: {
            Variant::Map shown;
            for (const auto& [name, member] : *value.map()) {
                shown.emplace(name, valueAtDepth(member, name, depth, secret));
            }
            return Variant(std::move(shown));
        }
        default: break;
    }
    // A flag, a number, a date or data under a secret's key is the secret
    // as much as a text is.
    if (secret) return Variant(koz_log::maskedSecret());
    switch (value.kind()) {
        case Variant::Kind::integer:
        case Variant::Kind::real:
            return koz_log::isHarmlessKey(key) ? value : Variant(koz_log::masked(numberText(value)));
        case Variant::Kind::date: return Variant(koz_log::masked(value.describe()));
        default: return value;  // flags, data (its size), objects (their type), rectangles
    }
}

std::string bodyMember(std::string_view key, const JSON& member) {
    switch (member.type()) {
        case JSON::Type::object: return "{" + std::to_string(member.count()) + " keys}";
        case JSON::Type::array: return "[" + std::to_string(member.count()) + " items]";
        // JSON's null is no value at all, under any key; the text "null" is one.
        case JSON::Type::null: return "null";
        case JSON::Type::boolean:
        case JSON::Type::number:
            if (isSecretRedactionKey(key)) return koz_log::maskedSecret();
            if (member.type() == JSON::Type::boolean) return member.boolValue() ? "true" : "false";
            return koz_log::isHarmlessKey(key) ? member.stringValue() : koz_log::masked(member.rawString());
        case JSON::Type::string: return shownRedactionText(key, member.stringValue(), 0);
    }
    return koz_log::masked(member.rawString());
}

}  // namespace

namespace koz_log {

std::string masked(std::string_view value) { return "****(" + std::to_string(value.size()) + ")"; }

std::string maskedSecret() { return "****"; }

bool isHarmlessKey(std::string_view key) {
    const std::string folded = foldedRedactionKey(key);
    for (std::string_view harmless : kRedactionHarmlessKeys) {
        if (folded == harmless) return true;
    }
    return false;
}

std::string redactedLink(std::string_view address) { return linkAtDepth(address, 0); }

std::string redactedForm(std::string_view pairs) { return formAtDepth(pairs, 0); }

Variant redactedValue(const Variant& value, std::string_view key) { return valueAtDepth(value, key, 0, false); }

std::string redactedParameters(const Variant::Map& parameters) {
    Variant shown = redactedValue(Variant(parameters));
    return ext::parameterString(*shown.map());
}

std::string redactedBody(const JSON& body) {
    std::string out = std::to_string(body.rawString().size()) + " bytes ";
    if (!body.isObject()) return out + bodyMember({}, body);
    out += '{';
    bool first = true;
    for (const auto& [key, member] : body.dictionaryValue()) {
        if (!first) out += ", ";
        first = false;
        out += key + ": " + bodyMember(key, member);
    }
    return out + '}';
}

}  // namespace koz_log
