#pragma once

#include <optional>
#include <string>

class URL;

// The links by which pages of the web host hand control back, in the
// application's scheme: "koz://reservation/complete", ".../cancel",
// ".../insurance?url=<address>", ".../promotion?<name>=<address>",
// "koz://signup", "koz://signin", "koz://verification" (any path). Host and
// the reservation paths are compared exactly; anything else (another path,
// another scheme) is `other`. The insurance address is the query's text
// after its last "url=", the promotion address the text after its last "="
// (as written, not decoded); the whole query when it has no such mark, none
// without a query.
struct KOZWebReturnLink {
    enum class Kind { complete, cancel, insurance, promotion, signup, signin, verification, other };
    Kind kind = Kind::other;
    std::optional<std::string> address;

    static KOZWebReturnLink classify(const URL& url);
};
