/*
 * Checks that a Variant keeps the kind it was built with, that typed reads refuse other kinds
 * though an integer also reads as a double, and that maps, lists and objects read back and print
 * as expected.
 */
#include "platform/foundation/values/Variant.h"

#include <gtest/gtest.h>

namespace {

struct Model : Object {
    int id = 7;
};

TEST(Variant, KindsStayApartAndTypedReadsRefuseOtherKinds) {
    Variant flag = true, whole = 1, real = 2.5, text = "1";
    EXPECT_EQ(flag.kind(), Variant::Kind::boolean);
    EXPECT_EQ(whole.kind(), Variant::Kind::integer);
    EXPECT_FALSE(flag.optInt());
    EXPECT_FALSE(whole.optBool());
    EXPECT_EQ(whole.optDouble(), 1.0);
    EXPECT_FALSE(real.optInt());
    EXPECT_FALSE(text.optInt());
    EXPECT_NE(flag, Variant(1));
    EXPECT_EQ(Variant(std::int64_t{5}), Variant(5));
}

TEST(Variant, MapsListsObjectsAndDescriptions) {
    auto model = std::make_shared<Model>();
    Variant info = Variant::Map{{"model", model}, {"duration", 0.25}, {"ids", Variant::List{1, 2}}, {"none", nullptr}};
    EXPECT_EQ(info["model"].objectAs<Model>()->id, 7);
    EXPECT_TRUE(info["missing"].isNull());
    // Indexing a value that is not a map yields null, as a missing key does, rather than failing.
    EXPECT_TRUE(Variant("x")["anything"].isNull());
    EXPECT_EQ(info["ids"].describe(), "[1, 2]");
    EXPECT_EQ(Variant(Variant::Map{{"a", "b"}, {"n", 0.1}}).describe(), R"({"a": "b", "n": 0.1})");
    // Texts and keys are escaped as JSON escapes them, so a reader sees where each ends.
    EXPECT_EQ(Variant(Variant::Map{{"k\"", "say \"hi\"\\\n\x01"}}).describe(), R"({"k\"": "say \"hi\"\\\n\u0001"})");
    // A null pointer becomes the null kind, not an object holding nothing.
    std::shared_ptr<Model> none;
    EXPECT_TRUE(Variant(none).isNull());
}

}  // namespace
