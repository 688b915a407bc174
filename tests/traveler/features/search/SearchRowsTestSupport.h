#pragma once

#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApplicationState.h"
#include "tests/traveler/ui/cells/CellTestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/search/KOZSearchForPath.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

template <class T>
std::shared_ptr<T> searchModel(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// The cell kit's table fixture with the search rows' nibs (and the place
// cards') and remote images recorded and never fetched; the search state
// (the recommended keywords among it) is the reset's.
class SearchRowTest : public CellTest {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        CellTest::SetUp();
    }
    void TearDown() override {
        CellTest::TearDown();
        resetApplicationStateForTesting();
    }
    void registerNibs() override {
        registerCarouselCellNibs();
        registerSearchRowNibs();
    }

    // Model `model` becomes row `row` of section 0, its cell registered with
    // the table; hands back that row's cell as Cell.
    template <class Cell>
    std::shared_ptr<Cell> showRow(std::shared_ptr<TableViewCellModel> model, int row = 0) {
        ext::register_<Cell>(*table);
        return CellTest::showRow<Cell>(std::move(model), row);
    }

    // The search state of a new launch: the built-in templates and keywords.
    static void useBuiltInSearchState() { searchPathState() = KOZSearchPaths(API_DOMAIN_PURE_STRING()); }
    // Recommended keywords as a stored template answer would give them.
    static void setRecommendedKeywords(const std::string& jsonList) {
        searchPathState().setLastestSearchPaths(
            searchModel<KOZSearchForPath>(R"({"recommended_keyword": )" + jsonList + "}"));
    }
};
