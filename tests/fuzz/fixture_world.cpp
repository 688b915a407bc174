// The fixture API's readers of a kept world over any text a data folder may
// hold: reading never throws or overflows the stack (text nested past the
// limit is refused before it is parsed), and what parses is judged part by
// part, moved by days and read member by member without a fault.

#include "tests/fuzz/FuzzSupport.h"

#include "tools/fixture-api/FixtureParts.h"
#include "tools/fixture-api/world/WorldRead.h"

#include <cstdint>
#include <string>

namespace {

// 2026-12-17T13:50:00+09:00, a day a world may begin on.
constexpr double kCreated = 1797483000.0;

void readMembers(const WorldJson& value, int depth) {
    if (depth > 40 || !value.is_structured()) return;
    for (const auto& [name, member] : value.items()) {
        (void)worldValue(value, name, 0), (void)worldValue(value, name, 0u), (void)worldValue(value, name, 0L);
        (void)worldValue(value, name, std::uint64_t{0}), (void)worldValue(value, name, 0.0);
        (void)worldValue(value, name, false), (void)worldValue(value, name, "-");
        (void)worldMarkDays(member);
        readMembers(member, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    bool tooDeep = false;
    WorldJson kept = worldParse(input, &tooDeep);
    FUZZ_CHECK(!tooDeep || kept.is_discarded(), std::string(input.substr(0, 200)));
    if (kept.is_discarded()) return 0;
    const WorldJson* domains = worldMember(kept, "domains");
    const WorldJson& parts = domains && domains->is_object() ? *domains : kept;
    if (parts.is_object())
        for (const auto& [domain, value] : parts.items()) {
            (void)fixturePartKept(domain);
            (void)fixturePartFault(domain, value);
            (void)fixtureDateFault(domain, value, kCreated);
        }
    WorldJson moved = parts;
    shiftFixtureDays(moved, 400);
    shiftFixtureDays(moved, -400);
    readMembers(kept, 0);
    // What parsed writes back to text that parses again.
    FUZZ_CHECK(!worldParse(kept.dump(-1, ' ', false, WorldJson::error_handler_t::replace)).is_discarded(),
               std::string(input.substr(0, 200)));
    return 0;
}
