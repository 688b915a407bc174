#pragma once

// The search screen and its view model against the test API: a key window
// holding the screen in a navigation stack, the search answers the server
// gives, the first-generation events and the screen's empty state written as
// short words.

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenViews.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/location/CLLocationManager.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace search_test {

// The path the unified search of a cleaned query asks for, as the server
// reads it (decoded).
inline std::string searchPath(const std::string& query) { return "/search/v/any/all/q/" + query; }

inline constexpr const char* kOsaka = "오사카";

// An answer with one offer (a hit) or with every list empty.
inline std::string answer(const std::string& query, bool hit) {
    return R"({"query": ")" + query + R"(", "offers": )" +
           (hit ? std::string(R"([{"id": 7, "title": "오사카 주유패스"}])") : std::string("[]")) +
           R"(, "locations": [], "reviews": [], "photo_reviews": [], "guides": [], "suggested_queries": []})";
}

// The first-generation search events and near-me clicks as
// "search(q,found,channel)" and "click(search)"; every other value is left out.
inline std::optional<std::string> searchStep(const KOZStatisticsManagerProtocol& value) {
    if (const auto* event = dynamic_cast<const KOZStatistics::event*>(&value)) {
        const auto* qx = std::get_if<KOZStatistics::event::searchQx>(&event->value);
        const auto* search = qx ? std::get_if<KOZStatistics::event::SearchTypeQx::search>(&qx->type.value) : nullptr;
        if (search)
            return "search(" + search->q + "," + (search->result ? "found" : "none") + "," + search->channel + ")";
    } else if (const auto* click = dynamic_cast<const KOZStatistics::click*>(&value)) {
        if (std::holds_alternative<KOZStatistics::click::search>(click->value)) return "click(search)";
    }
    return std::nullopt;
}

// The second-generation events other than screen views, as
// "name(firebase_screen)" plus the search event's term and type.
inline std::vector<std::string> sentEvents() {
    std::vector<std::string> events;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (event.name == "koz_screen_view") continue;
        auto text = [&](const char* key) {
            const auto found = event.parameters.find(key);
            const auto* value = found == event.parameters.end() ? nullptr : found->second.text();
            return value ? *value : std::string("?");
        };
        std::string line = event.name + "(" + text("firebase_screen");
        if (event.name == "search") line += "," + text("search_term") + "," + text("search_type");
        events.push_back(line + ")");
    }
    return events;
}

// The rows of a table data source, section by section: "nearby", "keywords",
// "title", "recent:<text>", "deleteAll", "?" for any other row; sections
// are split by "|".
inline std::string describe(const TableViewDataSource& dataSource) {
    std::string out;
    for (const auto& section : dataSource.sections()) {
        if (!out.empty()) out += " | ";
        std::string line;
        for (const auto& item : section->items) {
            std::string word = "?";
            if (std::dynamic_pointer_cast<KOZNewSearchNearbyTableViewCellModel>(item)) word = "nearby";
            else if (std::dynamic_pointer_cast<KOZNewSearchEmptyRecentlyTextsTableViewCellModel>(item)) word = "keywords";
            else if (std::dynamic_pointer_cast<KOZNewSearchRecentlyTitleTableViewCellModel>(item)) word = "title";
            else if (auto recent = std::dynamic_pointer_cast<KOZNewSearchRecentlyTextTableViewCellModel>(item))
                word = "recent:" + recent->text;
            else if (std::dynamic_pointer_cast<KOZNewSearchDeleteRecentlyTextsTableViewCellModel>(item))
                word = "deleteAll";
            line += (line.empty() ? "" : " ") + word;
        }
        out += line;
    }
    return out;
}

// Types one character at a time into the field, as the keyboard does.
inline void typeCharacters(UITextField& field, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        ASSERT_TRUE(field.simulateTyping(text.substr(at, length)));
        at += length;
    }
}

// What the results pager holds: "none", "failed", "empty" (a success
// without a search) or the answer's query.
inline std::string pagerResult(const KOZMainV2SearchUnifiedResultsViewController& pager) {
    if (!pager.result) return "none";
    if (!*pager.result) return "failed";
    return **pager.result ? (**pager.result)->query() : std::string("empty");
}

// The fixture: a fresh application and data folder, the test API, a manual
// clock, the search rows' nibs, a recording first-generation sender, a
// simulated device with location on and nothing decided, and the offers
// route recording what it is asked to open.
class SearchTest : public ScreenTest {
protected:
    SearchTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        UIAppearanceBase::resetAllForTesting();
        Tallyra::resetForTesting();
        CLLocationDevice::resetForTesting();
        registerSearchRowNibs();
        recordStatistics(searchStep);
        navigator().register_("koz://offers", [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            opened.push_back(url.urlStringValue());
            return std::make_shared<UIViewController>();
        });
    }
    void TearDown() override {
        navigator().register_("koz://offers", nullptr);
        navigation.reset();
        ScreenTest::TearDown();
        CLLocationDevice::resetForTesting();
    }

    void reply(const std::string& query, const std::string& data, int status = 200) {
        apiServer().setReply("GET " + searchPath(query),
                             ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.", data));
    }
    // The search events and clicks posted so far.
    std::vector<std::string> posted() { return statistics->steps(); }
    std::size_t requestCount() const { return apiServer().requests().size(); }
    // The alert on top of the window's screens, if any.
    std::shared_ptr<UIAlertController> shownAlert() const {
        auto top = window.root();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }
    void showInWindow(const std::shared_ptr<UIViewController>& root) {
        navigation = window.showInNavigation(root);
    }

    std::vector<std::string> opened;
    std::shared_ptr<UINavigationController> navigation;
};

}  // namespace search_test
