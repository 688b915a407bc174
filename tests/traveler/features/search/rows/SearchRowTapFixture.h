#pragma once

// Rows of the search lists under a finger: a key window to present on, the
// test API for what a row sends, a manual clock for its animations, and one
// journal of what a tap caused, in order ("event …", "click …",
// "present <link> titled <title>").

#include "tests/support/ApiTestEnvironment.h"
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

// The first-generation search values a row posts, as journal lines.
class SearchQxJournal : public KOZStatisticsSender {
public:
    std::vector<std::string> lines;

    void send(const KOZStatisticsManagerProtocol& value) override {
        if (const auto* event = dynamic_cast<const KOZStatistics::event*>(&value)) {
            const auto* qx = std::get_if<KOZStatistics::event::searchQx>(&event->value);
            const auto* rated =
                qx ? std::get_if<KOZStatistics::event::SearchTypeQx::evaluateSearchResult>(&qx->type.value) : nullptr;
            lines.push_back(rated ? "event evaluate " + std::to_string(rated->score) + " " + rated->channel
                                  : std::string("event other"));
        } else if (const auto* click = dynamic_cast<const KOZStatistics::click*>(&value)) {
            const auto* qx = std::get_if<KOZStatistics::click::searchQx>(&click->value);
            const auto* hotels = qx ? std::get_if<KOZStatistics::click::SearchTypeQx::hotels>(&qx->type.value) : nullptr;
            lines.push_back(hotels ? "click hotels " + hotels->city.value_or("(no city)") + " " + hotels->country +
                                         " " + hotels->channel
                                   : std::string("click other"));
        }
    }
};

class SearchRowTapTest : public SearchRowTest {
protected:
    void SetUp() override {
        settleRequestsForTesting();
        apiServer().reset();
        netManager().set(std::nullopt);
        SearchRowTest::SetUp();
        KOZStatisticsManager::shared().senders = {journal};
        window = std::make_shared<UIWindow>();
        window->setRootViewController(std::make_shared<UIViewController>());
        window->makeKeyAndVisible();
        std::weak_ptr<SearchQxJournal> weak = journal;
        navigator().register_("koz://web", [weak](const URLConvertible& url, const URLMatchValues&,
                                                  const std::any& context) {
            if (auto target = weak.lock()) {
                std::string line = "present " + url.urlStringValue();
                if (const auto* web = routeContext<KOZWebLink>(context)) line += " titled " + web->type().title();
                target->lines.push_back(line);
            }
            return std::make_shared<UIViewController>();
        });
    }
    void TearDown() override {
        navigator().register_("koz://web", nullptr);
        if (window) window->setHidden(true);
        window.reset();
        settleRequestsForTesting();
        RunLoop::main().drain();
        KOZStatisticsManager::resetForTesting();
        SearchRowTest::TearDown();
    }

    // Lets every request sent so far be answered and handled.
    static void settle() {
        settleRequestsForTesting();
        RunLoop::main().drain();
    }

    ScopedTempHome home;
    ScopedManualClock clock;
    std::shared_ptr<SearchQxJournal> journal = std::make_shared<SearchQxJournal>();
    std::shared_ptr<UIWindow> window;
};

}  // namespace search_row_test
