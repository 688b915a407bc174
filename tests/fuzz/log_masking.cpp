// The log's masking over any text: it never fails badly, and a secret
// written by the syntaxes the log meets (JSON, JSON inside a printed text, a
// printed map, a form pair) never shows, whatever it holds.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/values/Variant.h"
#include "platform/json/JSON.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <algorithm>

namespace {

// A secret that reads as a mask already is left as it is, which shows nothing.
bool looksMasked(std::string_view secret) {
    if (secret == "<redacted>" || secret == "****") return true;
    if (!secret.starts_with("****(") || !secret.ends_with(')') || secret.size() < 7) return false;
    return secret.substr(5, secret.size() - 6).find_first_not_of("0123456789") == std::string_view::npos;
}

// Occurrences of `part` once every mask is cut out: a mask holds letters a
// short secret may be made of. The cut leaves a control character, which a
// printed text never holds raw, so no occurrence spans it.
std::size_t occurrences(std::string text, std::string_view part) {
    for (auto at = text.find("<redacted>"); at != std::string::npos; at = text.find("<redacted>", at + 1)) {
        text.replace(at, 10, "\x01");
    }
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A secret that starts with a mask and then a character a value may end at
// ("<redacted>]…", "****, …") reads, in a bare pair, as a value masked
// already followed by the rest of a printed map ("{ lng=****, lat=**** }"):
// the log keeps that rest, as it must for the map.
bool startsLikeAMaskedValue(std::string_view secret) {
    std::size_t mask = 0;
    if (secret.starts_with("<redacted>")) {
        mask = 10;
    } else if (secret.starts_with("****")) {
        mask = 4;
        if (secret.substr(4).starts_with("(")) {
            const auto close = secret.find(')', 5);
            if (close != std::string_view::npos && close > 5 &&
                secret.substr(5, close - 5).find_first_not_of("0123456789") == std::string_view::npos)
                mask = close + 1;
        }
    }
    return mask && mask < secret.size() && std::string_view(",;&}]) \t\r\n").find(secret[mask]) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    (void)koz_log::redacted(input);
    (void)koz_log::isSecretKey(input);

    const auto p = fuzz::pieces(input, 2);
    const std::string& secret = p[0];
    const std::string& before = p[1];
    if (secret.empty() || looksMasked(secret)) return 0;

    // As JSON text.
    const std::string json = JSON::object({{"password", JSON(secret)}}).rawString();
    FUZZ_CHECK(koz_log::redacted(json) == R"({"password":"<redacted>"})", json);

    // As JSON inside a printed text, after anything: the secret as written
    // there shows no more often than the rest of the text holds it anyway.
    const std::string written = JSON(secret).rawString();
    const std::string printedSecret = koz_log::quotedText(written.substr(1, written.size() - 2));
    const std::string needle = printedSecret.substr(1, printedSecret.size() - 2);
    const std::string printed = koz_log::quotedText(before + json);
    const std::string reference = koz_log::quotedText(before + R"({"password":"<redacted>"})");
    const std::string masked = koz_log::redacted(printed);
    // Text before that opens a value of its own which JSON does not close
    // (a form value ends at its first "&", a single-quoted one at the next
    // "'") can end inside the secret; the JSON is then no JSON to the reader.
    const bool openValueBefore = before.find_first_of("='") != std::string::npos;
    FUZZ_CHECK(openValueBefore || occurrences(masked, needle) <= occurrences(reference, needle),
               printed + " → " + masked);

    // As a printed map.
    const std::string described = Variant(Variant::Map{{"token", secret}}).describe();
    FUZZ_CHECK(koz_log::redacted(described) == R"({"token": "<redacted>"})", described);

    // As a form pair: a value holds no "&" and no line break there. Blanks
    // before the value stay, as they are no part of it.
    const std::size_t start = std::min(secret.find_first_not_of(' '), secret.size());
    const std::string_view value = std::string_view(secret).substr(start);
    if (secret.find_first_of("&\r\n") == std::string::npos && !looksMasked(value) &&
        !startsLikeAMaskedValue(value)) {
        const std::string form = "a=1&access_token=" + secret;
        const std::string maskedForm = koz_log::redacted(form);
        const std::string expected = "a=1&access_token=" + secret.substr(0, start) + (value.empty() ? "" : "<redacted>");
        FUZZ_CHECK(maskedForm == expected, form + " → " + maskedForm);
    }
    return 0;
}
