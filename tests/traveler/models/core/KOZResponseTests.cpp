/*
 * Checks the base that JSON models share: when a build fails, which value a model keeps, and how
 * single models, lists and nested members are made from it. makeModel runs the class's own init()
 * and gives no model when that fails; WrappedModel overrides init() so that the tests can tell it
 * from the base one. Getters read the held JSON at call time, which the write test depends on.
 */
#include "traveler/models/core/KOZResponse.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <gtest/gtest.h>

using modeltest::parse;

namespace {

struct BuildCase {
    const char* name;
    const char* json;
    bool builds;
};

// Emptiness is about null and containers without members, not about falsy values: 0 and false
// build a model, and so do {"a": null} and [0], since each holds one element.
const BuildCase kBuildCases[] = {
    {"null", "null", false},
    {"empty_object", "{}", false},
    {"empty_array", "[]", false},
    {"object_with_null_member", R"({"a": null})", true},
    {"array_with_one_element", "[0]", true},
    {"object_with_member", R"({"id": 3})", true},
    {"plain_text", R"("text")", true},
    {"number_zero", "0", true},
    {"flag_false", "false", true},
};

class KOZResponseBuild : public CaseTest<BuildCase> {};

CASE_TEST(KOZResponseBuild, FailsOnlyOnEmptyValuesAndKeepsTheValue) {
    const BuildCase& c = GetParam();
    JSON value = parse(c.json);
    auto model = makeModel<KOZResponse>(value);
    ASSERT_EQ(model != nullptr, c.builds);
    if (model) {
        EXPECT_EQ(model->json(), value);
    }
}

INSTANTIATE_CASES(Values, KOZResponseBuild, kBuildCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A model that picks an inner member, as the unwrapping classes do; the
// generic factory must run this override, not the base one.
class WrappedModel : public KOZResponse, public virtual UseID {
public:
    bool init(const JSON& value) override {
        // Without a "wrapped" member this reads as an empty value, so init() falls back to the
        // whole input. The base init() then decides on failure, which is why {"wrapped": {}}
        // builds and {} does not.
        JSON inner = value["wrapped"];
        return KOZResponse::init(inner.isEmpty() ? value : inner);
    }
};

TEST(KOZResponse, FactoryRunsTheClassOwnInit) {
    auto model = makeModel<WrappedModel>(parse(R"({"wrapped": {"id": 7}, "id": 1})"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->ID(), 7);
    EXPECT_EQ(model->json(), parse(R"({"id": 7})"));

    // Held as the base, the override still decides.
    std::shared_ptr<KOZResponse> base = makeModel<WrappedModel>(parse(R"({"wrapped": {}})"));
    ASSERT_TRUE(base);
    EXPECT_EQ(base->json(), parse(R"({"wrapped": {}})"));

    EXPECT_FALSE(makeModel<WrappedModel>(std::optional<JSON>()));
    EXPECT_FALSE(makeModel<WrappedModel>(JSON::object()));
}

TEST(KOZResponse, ReservationTakesItsInnerRecordWhenPresent) {
    auto wrapped = makeModel<KOZReservation>(parse(R"({"reservation": {"id": 5}, "other": 1})"));
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->json(), parse(R"({"id": 5})"));

    auto bare = makeModel<KOZReservation>(parse(R"({"reservation": null, "id": 6})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->json(), parse(R"({"reservation": null, "id": 6})"));

    EXPECT_FALSE(makeModel<KOZReservation>(parse("{}")));
}

// A second, failing init() also wipes the value from the first: {"a": 1} is gone and json() is {},
// not null.
TEST(KOZResponse, FailedInitLeavesAnEmptyObject) {
    KOZResponse model;
    ASSERT_TRUE(model.init(parse(R"({"a": 1})")));
    EXPECT_FALSE(model.init(JSON()));
    EXPECT_EQ(model.json(), JSON::object());
}

TEST(KOZResponse, GettersSeeWritesToJson) {
    auto model = makeModel<WrappedModel>(parse(R"({"id": 1})"));
    ASSERT_TRUE(model);
    model->mutableJson().set("id", JSON(2));
    EXPECT_EQ(model->ID(), 2);
    // Text made of digits is converted by the getter, so "30" reads as 30.
    model->setJson(parse(R"({"id": "30"})"));
    EXPECT_EQ(model->ID(), 30);
}

TEST(KOZResponse, ModelListsKeepOrderAndDropWhatDoesNotBuild) {
    // Three of the five elements build nothing: {}, null and []. The others keep their order, 1
    // and then the unwrapped 2.
    auto list = makeModelList<WrappedModel, UseID>(parse(R"([{"id": 1}, {}, null, {"wrapped": {"id": 2}}, []])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID(), 1);
    EXPECT_EQ(list[1]->ID(), 2);

    EXPECT_TRUE(makeModelList<WrappedModel>(parse(R"({"id": 1})")).empty());
    EXPECT_TRUE(makeModelList<WrappedModel>(JSON()).empty());

    // The optional form gives no value for an object or a null, where the plain one gives an empty
    // list. An array whose elements all fail is still a list, hence present and empty.
    EXPECT_FALSE(makeOptionalModelList<WrappedModel>(parse(R"({"id": 1})")).has_value());
    EXPECT_FALSE(makeOptionalModelList<WrappedModel>(JSON()).has_value());
    auto empty = makeOptionalModelList<WrappedModel>(parse("[{}]"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(KOZResponse, NestedReadsBuildNewObjectsEachTime) {
    // Nothing is cached: two reads give two equal but distinct models.
    class WithPhoto : public KOZResponse, public virtual UsePhoto {};
    auto model = makeModel<WithPhoto>(parse(R"({"photo": {"offer_id": 4}})"));
    ASSERT_TRUE(model);
    auto first = model->photo();
    auto second = model->photo();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->json(), second->json());
}

}  // namespace
