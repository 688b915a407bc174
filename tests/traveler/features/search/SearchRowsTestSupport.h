#pragma once

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApplicationState.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/search/KOZSearchForPath.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

template <class T>
std::shared_ptr<T> searchModel(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// A screen-wide table with the search rows' nibs (and the place cards'),
// remote images recorded and never fetched, and the search state (the
// recommended keywords among it) put back after each test.
class SearchRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        UINib::unregisterAll();
        registerCarouselCellNibs();
        registerSearchRowNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
        tableData = TableViewDataSource::make(table);
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    void TearDown() override {
        searchPathState() = savedSearchState;
        UINib::unregisterAll();
        UIImage::removeAllAssets();
        ImageLoader::shared().setFetch(nullptr);
        resetApplicationStateForTesting();
    }

    // Model `model` becomes row `row` of section 0; the table reloads and
    // hands back that row's cell as Cell.
    template <class Cell>
    std::shared_ptr<Cell> showRow(std::shared_ptr<TableViewCellModel> model, int row = 0) {
        ext::register_<Cell>(*table);
        if (tableData->sections().empty()) tableData->addSection(0);
        auto section = tableData->section(0);
        if (row >= static_cast<int>(section->items.size())) section->append(model);
        else section->items[static_cast<std::size_t>(row)] = model;
        table->reloadData();
        return std::dynamic_pointer_cast<Cell>(table->cellForRow(IndexPath(row, 0)));
    }

    // Recommended keywords as a stored template answer would give them.
    static void setRecommendedKeywords(const std::string& jsonList) {
        searchPathState().setLastestSearchPaths(
            searchModel<KOZSearchForPath>(R"({"recommended_keyword": )" + jsonList + "}"));
    }

    const KOZSearchPaths savedSearchState = searchPathState();
    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> tableData;
    std::vector<std::string> fetched;
};
