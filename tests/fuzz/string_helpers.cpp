// The text helpers that clean, parse or mask what users and servers send:
// none fails badly, and the encoders' output reads back.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/text/PercentEncoding.h"
#include "traveler/extensions/foundation/StringExtensions.h"

// Puts one input through text helpers whose results are mostly dropped, so there only a crash or a
// sanitizer report can fail the run. The checks cover percent-encoding: a search query, when one
// is returned, must decode, and the encoding under each listed character set must decode to the
// exact input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    (void)ext::trim(input), (void)ext::trimWhiteSpaceAndNewLine(input), (void)ext::mobileString(input);
    (void)ext::nameMasking(input), (void)ext::htmlEntityString(input), (void)ext::urlEncodedString(input);
    (void)ext::validHotelSearchQuery(input), (void)ext::validCouponQuery(input);
    (void)ext::stringDateKoreanFormat(input, ext::DateKoreanFormatType::shortDateWithWeekday);
    (void)ext::equalsIgnoreCase(input, input);
    if (auto query = ext::validSearchQuery(input)) {
        FUZZ_CHECK(text::removingPercentEncoding(*query).has_value(), *query);
    }
    std::string changed(input);
    ext::replace(changed, "a", "bb");
    // The position runs from -2 (size 0) to 4 (size 6), so it also falls before the start and past
    // the end of short texts.
    ext::insert(changed, "x", static_cast<std::int64_t>(size % 7) - 2);
    const auto p = fuzz::pieces(input, 2);
    (void)ext::regexString(p[1], p[0]);
    ext::removingRegexMatches(changed, p[0]);

    for (auto set : {text::URLCharacterSet::urlPathAllowed, text::URLCharacterSet::urlQueryAllowed,
                     text::URLCharacterSet::urlHostAllowed, text::URLCharacterSet::alphanumerics}) {
        if (auto encoded = text::addingPercentEncoding(input, set)) {
            auto decoded = text::removingPercentEncoding(*encoded);
            FUZZ_CHECK(decoded && *decoded == input, *encoded);
        }
    }
    (void)text::removingPercentEncoding(input);
    return 0;
}
