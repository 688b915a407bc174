// A kept world is the data folder's own file, but a user can open it in an
// editor: every member a part of the catalogue states, made of each other
// kind in turn (an object, a number, null, a list, a text, a flag), makes the
// file one the next server sets aside with its one line, naming the member,
// and that server starts from its catalogue and serves. No library's
// exception ends the start or an answer.
#include "tools/fixture-api/FixtureParts.h"
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/FixtureWorld.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace koz_kept_kinds_tests {

using OrderedJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr double kNow = 1797483000.0;  // 2026-12-17T13:50:00+09:00
constexpr const char* kTraveller = "fixture-traveller-token";

struct KindCase {
    std::string name;
    std::string domain;
    // Where the member is in the domain, as a JSON pointer ("/5001/0/payment/method").
    std::string pointer;
    OrderedJson value;
};

// The kinds a member can be written in, each as one value.
struct Kind {
    const char* name;
    OrderedJson value;
};
const Kind kKinds[] = {{"Object", OrderedJson::object({{"a", 1}})},
                       {"Number", 7},
                       {"Null", nullptr},
                       {"List", OrderedJson::array({"a"})},
                       {"Text", "a"},
                       {"Flag", true}};

bool sameKind(const OrderedJson& a, const OrderedJson& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// The members the routes take as a number or a text alike: what names an
// entry of another part by its id, and a moment (seconds since 1970, or a
// time before the world's start as "-1d 0:20"), and a plan's days.
const std::set<std::string> kNumberOrText = {
    "wishes.offer",          "coupons.review_of",       "notifications.reservation", "notifications.coupon",
    "notifications.point",   "notifications.at",        "rooms.trips",               "rooms.read",
    "rooms.guideRead",       "rooms.messages.at",       "reservations.offer",        "reservations.coupon",
    "travellerReviews.reservation", "plans.begin",      "plans.end",                 "points.reservation_id",
    "points.invited"};

// Every member `value` states, once by where it is read ("rooms.messages.at"),
// at the first place that holds it: the accounts' maps and the lists' entries
// are walked whole, so a member only some entries state is found too.
void walk(const OrderedJson& value, const std::string& pointer, const std::string& member, const std::string& label,
          std::set<std::string>& seen, std::vector<KindCase>& cases, const std::string& domain) {
    if (seen.insert(label).second) {
        for (const Kind& kind : kKinds) {
            if (sameKind(kind.value, value)) continue;
            if ((kind.value.is_string() || kind.value.is_number()) && (value.is_string() || value.is_number()) &&
                kNumberOrText.contains(member))
                continue;
            cases.push_back({label + "_" + kind.name, domain, pointer, kind.value});
        }
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            walk(value[i], pointer + "/" + std::to_string(i), member, label + "_Entry", seen, cases, domain);
    } else if (value.is_object()) {
        for (const auto& [name, held] : value.items()) {
            // A part held per account maps each account's id to its entries.
            const bool account = pointer.empty() && name.find_first_not_of("0123456789") == std::string::npos;
            walk(held, pointer + "/" + name, account ? member : member + "." + name,
                 label + "_" + (account ? std::string("Account") : name), seen, cases, domain);
        }
    }
}

std::vector<KindCase> kindCases() {
    FixtureWorld world;
    std::string error;
    if (!world.load(KOZ_FIXTURES_DIR, error)) return {};
    std::vector<KindCase> cases;
    for (const FixturePart& part : fixtureParts()) {
        if (!part.kept) continue;
        std::set<std::string> seen;
        walk(world.catalogue()[part.domain], "", part.domain, part.domain, seen, cases, part.domain);
    }
    return cases;
}

// A data folder of its own for each case.
class Folder {
public:
    Folder() {
        path_ = fs::temp_directory_path() /
                ("kept-kinds-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path file() const { return path_ / "fixture-world.json"; }
    fs::path aside() const { return path_ / "fixture-world.set-aside-1.json"; }

    std::unique_ptr<FixtureState> server(std::string& notice) const {
        auto state = std::make_unique<FixtureState>();
        std::string error;
        EXPECT_TRUE(state->load(KOZ_FIXTURES_DIR, error)) << error;
        state->keepIn(file(), kNow, notice);
        state->startRun(kNow);
        return state;
    }

private:
    fs::path path_;
};

// A kept world as a run writes it, every part in it as the catalogue states it.
const OrderedJson& keptWorld() {
    static const OrderedJson kept = [] {
        Folder folder;
        std::string notice;
        {
            auto first = folder.server(notice);
            // A change, so a world is written.
            askFixture(*first, "POST", "/v2/wishlists", {{"offer_ids[]", "105"}}, kTraveller, kNow);
        }
        std::ifstream stream(folder.file(), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        OrderedJson world = OrderedJson::parse(text.str(), nullptr, false);
        FixtureWorld catalogue;
        std::string error;
        EXPECT_TRUE(catalogue.load(KOZ_FIXTURES_DIR, error)) << error;
        for (const FixturePart& part : fixtureParts())
            if (part.kept) world["domains"][part.domain] = catalogue.catalogue()[part.domain];
        return world;
    }();
    return kept;
}

class KeptKindTest : public CaseTest<KindCase> {};

CASE_TEST(KeptKindTest, SetsTheFileAsideWithOneLineNamingTheMemberAndTheServerStarts) {
    const KindCase& c = GetParam();
    Folder folder;
    OrderedJson kept = keptWorld();
    ASSERT_TRUE(kept.is_object());
    kept["domains"][c.domain][OrderedJson::json_pointer(c.pointer)] = c.value;
    const std::string damaged = kept.dump(1);
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << damaged;

    std::string notice;
    auto next = folder.server(notice);
    EXPECT_TRUE(notice.starts_with("fixture-api: the kept world " + folder.file().string() +
                                   " does not hold its parts (" + c.domain))
        << notice;
    EXPECT_TRUE(notice.ends_with("); set aside as " + folder.aside().string() + ", the world starts from its catalogue"))
        << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    std::ifstream aside(folder.aside(), std::ios::binary);
    std::stringstream asideText;
    asideText << aside.rdbuf();
    EXPECT_EQ(asideText.str(), damaged) << "the file is kept as it was";
    for (const char* path : {"/v2/auth", "/v2/wishlists", "/v2/traveler/reservations/ongoing", "/v2/traveler/reservations/finish",
                             "/v2/messenger/rooms", "/v2/wishlists/cities",
                             "/v2/notifications", "/v2/traveler/coupons", "/v2/traveler/points"})
        EXPECT_EQ(askFixture(*next, "GET", path, {}, kTraveller, kNow).status, 200) << path;
}

INSTANTIATE_CASES(Members, KeptKindTest, kindCases(), [](const auto& info) { return info.param.name; });

}  // namespace koz_kept_kinds_tests
