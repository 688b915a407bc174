#pragma once

#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

// A model read from an inline JSON fixture of the item pages' tests.
template <class T>
std::shared_ptr<T> offerDetailPagesModel(std::string_view json) {
    auto value = JSON::parse(json);
    EXPECT_TRUE(value.has_value()) << "bad fixture: " << json;
    return makeModel<T>(value.value_or(JSON()));
}

// A named row of a table of offers and the text a page shows for each.
struct OfferTextCase {
    const char* name;
    const char* offer;
    const char* text;
};

inline std::string offerTextCaseName(const ::testing::TestParamInfo<OfferTextCase>& info) { return info.param.name; }
