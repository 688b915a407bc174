/*
 * Shared base for the home row tests. It turns JSON into models, places a row model in a real
 * table and returns the configured cell, while images, analytics and log lines are captured in
 * memory. SetUp replaces hooks in process-wide objects and TearDown resets them, so a derived
 * fixture that overrides either must call the base version too.
 */
#pragma once

#include "tests/support/RecordingStatistics.h"

#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The parse result is dereferenced without a check, so the text must be valid JSON.
template <class T>
std::shared_ptr<T> homeModel(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// A home-wide table with the home rows' nibs, images recorded never fetched,
// both analytics generations and the log recorded.
class HomeRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        UINib::unregisterAll();
        registerHomeRowNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, SCREEN_WIDTH(), 2000});
        tableData = TableViewDataSource::make(table);
        // The completion is never called, so a requested image never arrives; only its address is
        // kept.
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
        FIRAnalytics::resetForTesting();
        // Each first-generation click with the log lines and second-generation
        // records written before it, so a test reads the order of both
        // generations and the router.
        sender = RecordingStatistics::install([this](const KOZStatisticsManagerProtocol& value) {
            if (dynamic_cast<const KOZStatistics::click*>(&value)) {
                // These two lists grow together, one entry per click. Other statistics values add
                // nothing, so entry 0 belongs to the first click.
                linesBefore.push_back(log.lines().size());
                firBefore.push_back(FIRAnalytics::loggedEvents().size());
            }
            return std::optional<std::string>();
        });
    }
    void TearDown() override {
        KOZStatisticsManager::resetForTesting();
        UINib::unregisterAll();
        UIImage::removeAllAssets();
        // The fetch hook captures this fixture, and the shared loader outlives it, so the hook has
        // to be removed here.
        ImageLoader::shared().setFetch(nullptr);
    }

    template <class Cell>
    std::shared_ptr<Cell> showRow(std::shared_ptr<TableViewCellModel> model, int row = 0) {
        ext::register_<Cell>(*table);
        if (tableData->sections().empty()) tableData->addSection(0);
        auto section = tableData->section(0);
        // A row at or past the end is appended, otherwise the model there is replaced. The row
        // must therefore not exceed the current item count, or the lookup below asks for an index
        // that was not filled.
        if (row >= static_cast<int>(section->items.size())) section->append(model);
        else section->items[static_cast<std::size_t>(row)] = model;
        table->reloadData();
        // Null if the cell at that row is not of the requested type.
        return std::dynamic_pointer_cast<Cell>(table->cellForRow(IndexPath(row, 0)));
    }
    // The index of the first log line holding `text`, or -1.
    int lineIndex(const std::string& text) const {
        for (std::size_t i = 0; i < log.lines().size(); ++i)
            if (log.lines()[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    ScopedKOZLogCapture log;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> tableData;
    std::vector<std::string> fetched;
    std::shared_ptr<RecordingStatistics> sender;
    std::vector<std::size_t> linesBefore;
    std::vector<std::size_t> firBefore;
};
