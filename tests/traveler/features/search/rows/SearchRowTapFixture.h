#pragma once

// Rows of the search lists under a finger: a key window to present on, the
// test API for what a row sends, a manual clock for its animations, and one
// journal of what a tap caused, in order ("event …", "click …",
// "present <link> titled <title>").

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/RecordingStatistics.h"
#include "tests/support/ScreenWindow.h"
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace search_row_test {

// A first-generation search value a row posts, as a journal line.
inline std::optional<std::string> searchRowStep(const KOZStatisticsManagerProtocol& value) {
    if (const auto* event = dynamic_cast<const KOZStatistics::event*>(&value)) {
        const auto* qx = std::get_if<KOZStatistics::event::searchQx>(&event->value);
        const auto* rated =
            qx ? std::get_if<KOZStatistics::event::SearchTypeQx::evaluateSearchResult>(&qx->type.value) : nullptr;
        return rated ? "event evaluate " + std::to_string(rated->score) + " " + rated->channel
                     : std::string("event other");
    }
    if (const auto* click = dynamic_cast<const KOZStatistics::click*>(&value)) {
        const auto* qx = std::get_if<KOZStatistics::click::searchQx>(&click->value);
        const auto* hotels = qx ? std::get_if<KOZStatistics::click::SearchTypeQx::hotels>(&qx->type.value) : nullptr;
        return hotels ? "click hotels " + hotels->city.value_or("(no city)") + " " + hotels->country + " " +
                            hotels->channel
                      : std::string("click other");
    }
    return std::nullopt;
}

class SearchRowTapTest : public SearchRowTest {
protected:
    void SetUp() override {
        settleRequestsForTesting();
        apiServer().reset();
        netManager().set(std::nullopt);
        SearchRowTest::SetUp();
        freshJournal();
        window.show(std::make_shared<UIViewController>());
        navigator().register_("koz://web", [this](const URLConvertible& url, const URLMatchValues&,
                                                  const std::any& context) {
            std::string line = "present " + url.urlStringValue();
            if (const auto* web = routeContext<KOZWebLink>(context)) line += " titled " + web->type().title();
            journal->note(line);
            return std::make_shared<UIViewController>();
        });
    }
    void TearDown() override {
        navigator().register_("koz://web", nullptr);
        window.close();
        settleRequestsForTesting();
        RunLoop::main().drain();
        KOZStatisticsManager::resetForTesting();
        journal.reset();
        SearchRowTest::TearDown();
    }

    // A new, empty journal in place of the last: what came before is left out.
    void freshJournal() { journal = RecordingStatistics::install(searchRowStep); }
    std::vector<std::string> lines() { return journal->steps(); }

    // Lets every request sent so far be answered and handled.
    static void settle() {
        settleRequestsForTesting();
        RunLoop::main().drain();
    }

    ScopedTempHome home;
    ScopedManualClock clock;
    std::shared_ptr<RecordingStatistics> journal;
    ScreenWindow window;
};

}  // namespace search_row_test
