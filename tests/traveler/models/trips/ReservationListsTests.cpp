// The my-trips pages: which entries they keep, in which order, and the
// difference between a missing list (none) and an empty one.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace reservation_lists_tests {

using namespace modeltest;

namespace {

// The ids of the entries, or "none".
std::string ids(const std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>& list) {
    if (!list) return "none";
    std::string text = "[";
    for (const auto& entry : *list) {
        text += (text.size() > 1 ? "," : "") + std::to_string(entry->ID());
    }
    return text + "]";
}

std::string ids(const std::vector<std::shared_ptr<KOZReservationProtocol>>& list) {
    return ids(std::optional(list));
}

struct ListCase {
    const char* name;
    const char* json;
    std::function<std::string(const JSON&)> read;
    const char* expected;
};

template <class Model, class Read>
std::function<std::string(const JSON&)> listOf(Read read) {
    return [read](const JSON& json) {
        auto model = makeModel<Model>(json);
        return model ? read(*model) : std::string("model not built");
    };
}

#define ONGOING \
    listOf<KOZReservationsOnGoing>([](const KOZReservationsOnGoingProtocol& m) { return ids(m.ongoingReservations()); })
#define UNREVIEWED \
    listOf<KOZReservationsFinish>([](const KOZReservationsFinishProtocol& m) { return ids(m.unreviewedReservations()); })
#define REVIEWED \
    listOf<KOZReservationsFinish>([](const KOZReservationsFinishProtocol& m) { return ids(m.reviewedReservations()); })
#define PAGE listOf<KOZReservations>([](const KOZReservationsProtocol& m) { return ids(m.reservations()); })
#define PAGING listOf<KOZReservations>([](const KOZReservationsProtocol& m) { return show(m.pagination()); })

const ListCase kListCases[] = {
    {"ongoingKeepsOrderAndDropsEmpties", R"({"ongoing_reservations": [{"id": 3}, {}, {"id": 1}]})", ONGOING,
     "[3,1]"},
    {"ongoingUnwrapsEntries", R"({"ongoing_reservations": [{"reservation": {"id": 4}}, {"id": 5}]})", ONGOING,
     "[4,5]"},
    {"ongoingMissingIsNone", R"({"upcoming_travels": []})", ONGOING, "none"},
    {"ongoingNullIsNone", R"({"ongoing_reservations": null})", ONGOING, "none"},
    {"ongoingNotAListIsNone", R"({"ongoing_reservations": {"id": 3}})", ONGOING, "none"},
    {"ongoingEmptyIsEmpty", R"({"ongoing_reservations": []})", ONGOING, "[]"},
    {"unreviewed", R"({"unreviewed_reservations": [null, {"id": 8}], "reviewed_reservations": [{"id": 9}]})",
     UNREVIEWED, "[8]"},
    {"reviewedUnwrapsEntries", R"({"reviewed_reservations": [{"reservation": {"id": 9}}, {"reservation": {},
     "id": 10}]})", REVIEWED, "[9,10]"},
    {"reviewedMissingIsNone", R"({"unreviewed_reservations": []})", REVIEWED, "none"},
    {"pageReservations", R"({"reservations": [{"id": 2}, [], {"reservation": {"id": 6}}]})", PAGE, "[2,6]"},
    {"pageWithoutReservationsIsEmpty", R"({"pagination": {"current_page": 1}})", PAGE, "[]"},
    {"pageWithNullReservationsIsEmpty", R"({"reservations": null})", PAGE, "[]"},
    {"pagePagination", R"({"pagination": {"current_page": 1, "total_pages": 4, "total_count": 38}})", PAGING,
     "1/4/38/more"},
    {"pageWithoutPaginationIsFirstAndLast", R"({"reservations": []})", PAGING, "1/0/0/last"},
    {"pageWithEmptyPaginationIsFirstAndLast", R"({"pagination": {}})", PAGING, "1/0/0/last"},
};

#undef ONGOING
#undef UNREVIEWED
#undef REVIEWED
#undef PAGE
#undef PAGING

class ReservationLists : public CaseTest<ListCase> {};

CASE_TEST(ReservationLists, KeepTheBuiltEntriesInOrder) {
    const ListCase& c = GetParam();
    EXPECT_EQ(c.read(parse(c.json)), c.expected);
}

INSTANTIATE_CASES(Cases, ReservationLists, kListCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ReservationLists, EmptyAnswersBuildNoPage) {
    for (const char* text : {"null", "{}", "[]"}) {
        JSON value = parse(text);
        EXPECT_FALSE(makeModel<KOZReservationsOnGoing>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationsFinish>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservations>(value)) << text;
        EXPECT_FALSE(makeModel<KOZUpcommingTravel>(value)) << text;
    }
}

TEST(UpcommingTravels, NoneWhenMissingEmptyWhenEmpty) {
    auto missing = makeModel<KOZReservationsOnGoing>(parse(R"({"ongoing_reservations": []})"));
    auto empty = makeModel<KOZReservationsOnGoing>(parse(R"({"upcoming_travels": []})"));
    ASSERT_TRUE(missing && empty);
    EXPECT_FALSE(missing->upcommingTravels());
    ASSERT_TRUE(empty->upcommingTravels());
    EXPECT_TRUE(empty->upcommingTravels()->empty());
}

TEST(UpcommingTravels, ReadTheirDatesCountryAndReservations) {
    auto page = makeModel<KOZReservationsOnGoing>(parse(R"({"upcoming_travels": [
        {"begin_at": "2024-05-01", "end_at": "2024-05-09", "country_info": {"key_name": "japan"},
         "reservations": [{"id": 1}, {"reservation": {"id": 2}}, {}]},
        {},
        {"begin_at": "2024-06-01", "reservations": [{"id": 3}]}]})"));
    ASSERT_TRUE(page);
    auto travels = page->upcommingTravels();
    ASSERT_TRUE(travels);
    ASSERT_EQ(travels->size(), 2u);

    const KOZUpcommingTravelProtocol& first = *(*travels)[0];
    EXPECT_EQ(first.beginAt(), "2024-05-01");
    EXPECT_EQ(first.endAt(), "2024-05-09");
    auto country = first.country();
    ASSERT_TRUE(country);
    EXPECT_EQ(country->keyName(), "japan");
    EXPECT_EQ(ids(first.reservations()), "[1,2]");

    // Without a country the dates and reservations are still read.
    const KOZUpcommingTravelProtocol& second = *(*travels)[1];
    EXPECT_FALSE(second.country());
    EXPECT_EQ(second.beginAt(), "2024-06-01");
    EXPECT_EQ(second.endAt(), std::nullopt);
    EXPECT_EQ(ids(second.reservations()), "[3]");
}

TEST(ReservationLists, EntriesAreNewAtEachRead) {
    auto page = makeModel<KOZReservationsFinish>(parse(R"({"reviewed_reservations": [{"id": 1}]})"));
    ASSERT_TRUE(page);
    auto first = page->reviewedReservations();
    auto second = page->reviewedReservations();
    ASSERT_TRUE(first && second && first->size() == 1 && second->size() == 1);
    EXPECT_NE((*first)[0].get(), (*second)[0].get());
}

}  // namespace

}  // namespace reservation_lists_tests
