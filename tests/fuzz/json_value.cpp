// The JSON value over any text an answer may carry: parsing never fails
// badly, and what parses writes back to text that parses to the same value,
// converts to a dynamic value and back, and reads through every getter.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/json/JSON.h"

namespace {

void readAll(const JSON& value, int depth) {
    (void)value.optInt(), (void)value.intValue(), (void)value.optDouble(), (void)value.doubleValue();
    (void)value.optString(), (void)value.stringValue(), (void)value.optBool(), (void)value.boolValue();
    (void)value.isEmpty(), (void)value.count(), (void)value.keys();
    // The walk is bounded by the depth limit; the getters above are not recursive.
    if (depth > 40) return;
    for (const auto& element : value.arrayValue()) readAll(element, depth + 1);
    for (const auto& [key, member] : value.dictionaryValue()) {
        FUZZ_CHECK(value[key] == member, key);
        readAll(member, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    auto parsed = JSON::read(input);
    FUZZ_CHECK(parsed.has_value() == JSON::parse(input).has_value(), std::string(input));
    // Text nested past the limit is refused, however it nests.
    if (JSON::nestingDepth(input) > JSON::maximumDepth) FUZZ_CHECK(!parsed, std::string(input.substr(0, 200)));
    if (!parsed) return 0;
    const JSON& value = *parsed;
    const std::string written = value.rawString();
    auto again = JSON::parse(written);
    FUZZ_CHECK(again.has_value(), written);
    FUZZ_CHECK(again->rawString() == written, written);
    FUZZ_CHECK(JSON::fromVariant(value.toVariant()).rawString().size() > 0, written);
    readAll(value, 0);

    // Copies are independent once written.
    JSON copy = value;
    copy.set("fuzz", 1);
    copy.append(JSON("x"));
    copy.remove("fuzz");
    FUZZ_CHECK(value.rawString() == written, written);
    return 0;
}
