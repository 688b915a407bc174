// The log's redaction of links, forms and answer bodies over any text: it
// never fails badly, and a value under a key that is not known to be
// harmless never shows, wherever the syntaxes the log meets put it.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/values/Variant.h"
#include "platform/json/JSON.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"

namespace {

// A value the redaction shows on purpose under a key that is no secret (a
// flag), or reads as an address of its own (shown as a link, its parts judged
// in turn); under a secret's key only an empty value, which holds none. The
// properties below are about the others.
bool shownOnPurpose(std::string_view key, std::string_view value) {
    if (value.empty()) return true;
    if (key == "email") return false;
    return value == "true" || value == "false" || value.find("://") != std::string_view::npos ||
           value.find('%') != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    (void)koz_log::redactedLink(input);
    (void)koz_log::redactedForm(input);
    if (auto parsed = JSON::parse(input)) {
        (void)koz_log::redactedBody(*parsed);
        (void)koz_log::redactedValue(parsed->toVariant());
    }

    const auto p = fuzz::pieces(input, 2);
    const std::string& secret = p[0];
    const std::string& user = p[1];

    // A secret's key ("email") hides the value and its length; any other key
    // not known to be harmless ("memo") shows only the length.
    struct KeyedMask {
        const char* key;
        std::string mask;
    };
    const KeyedMask keyed[] = {{"email", koz_log::maskedSecret()}, {"memo", koz_log::masked(secret)}};
    for (const auto& [key, mask] : keyed) {
        const std::string k = key;
        if (!shownOnPurpose(k, secret) && secret.find_first_of("&#") == std::string::npos) {
            // A form pair, a link's query, and a link inside another's query.
            FUZZ_CHECK(koz_log::redactedForm("page=2&" + k + "=" + secret) == "page=2&" + k + "=" + mask, secret);
            const std::string link = "https://h.example/p?" + k + "=" + secret;
            FUZZ_CHECK(koz_log::redactedLink(link) == "https://h.example/p?" + k + "=" + mask, link);
            const std::string outer = "koz://web?url=" + link;
            FUZZ_CHECK(koz_log::redactedLink(outer) == "koz://web?url=https://h.example/p?" + k + "=" + mask, outer);
        }
        if (!shownOnPurpose(k, secret)) {
            // An answer body's member, and a dynamic value's leaf.
            const JSON body = JSON::object({{k, JSON(secret)}});
            const std::string expected =
                std::to_string(body.rawString().size()) + " bytes {" + k + ": " + mask + "}";
            FUZZ_CHECK(koz_log::redactedBody(body) == expected, body.rawString());
            const Variant leaf = koz_log::redactedValue(Variant(Variant::Map{{k, secret}}));
            FUZZ_CHECK(leaf.map() && leaf.map()->at(k).text() && *leaf.map()->at(k).text() == mask, secret);
        }
    }

    // The user information of an address holds a password: none of it shows.
    if (user.find_first_of("/?#@") == std::string::npos) {
        const std::string address = "https://" + user + "@h.example/p";
        FUZZ_CHECK(koz_log::redactedLink(address) == "https://" + koz_log::maskedSecret() + "@h.example/p", address);
    }
    return 0;
}
