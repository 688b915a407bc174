#pragma once

#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/RecordingStatistics.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"

#include <memory>
#include <string>
#include <vector>

template <class T>
std::shared_ptr<T> detailModel(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// The first view under `root` (itself included) with the accessibility
// identifier, depth first.
inline std::shared_ptr<UIView> findIdentified(const std::shared_ptr<UIView>& root, const std::string& identifier) {
    if (!root) return nullptr;
    if (root->accessibilityIdentifier() == identifier) return root;
    for (const auto& child : root->subviews())
        if (auto found = findIdentified(child, identifier)) return found;
    return nullptr;
}

// Clicks are journaled as "click <event name>".
std::string tapClickName(const KOZStatistics::click& click);

// The journal of the offer-detail rows' taps: a RecordingStatistics whose
// steps are one line per thing a tap caused, in the order it happened:
// "click <event name>" for a first-generation click (other values are left
// out), "event <name>" for a second-generation record, and the router's
// "present <link>", "push <link>" or "open <link>" noted between them.
inline std::shared_ptr<RecordingStatistics> makeTapJournal() {
    return std::make_shared<RecordingStatistics>(
        [](const KOZStatisticsManagerProtocol& value) -> std::optional<std::string> {
            const auto* click = dynamic_cast<const KOZStatistics::click*>(&value);
            if (!click) return std::nullopt;
            return "click " + tapClickName(*click);
        },
        [](const FIRAnalytics::LoggedEvent& record) -> std::optional<std::string> { return "event " + record.name; });
}

inline std::string tapClickName(const KOZStatistics::click& click) {
    using Click = KOZStatistics::click;
    if (auto detail = std::get_if<Click::offerDetail>(&click.value))
        return std::string(detail->type.description()) + " " + std::to_string(detail->type.id());
    if (auto wish = std::get_if<Click::wishlist>(&click.value)) {
        if (auto offer = std::get_if<Click::WishlistType::offer>(&wish->type.value))
            return "wishlist offer " + std::to_string(offer->id) + " " + offer->channel;
    }
    return "other";
}

// Registers a screen route that journals the link it is asked for as
// "<verb> <link>" (and " titled <title>" for a web page kind the route object
// carries) and gives a plain screen. The caller removes the route.
inline void journalScreenRoute(const std::shared_ptr<RecordingStatistics>& journal, const std::string& pattern,
                               const std::string& verb) {
    std::weak_ptr<RecordingStatistics> weak = journal;
    navigator().register_(pattern, [weak, verb](const URLConvertible& url, const URLMatchValues&,
                                                const std::any& context) {
        if (auto target = weak.lock()) {
            std::string line = verb + " " + url.urlStringValue();
            if (const auto* web = routeContext<KOZWebLink>(context)) line += " titled " + web->type().title();
            target->note(std::move(line));
        }
        return std::make_shared<UIViewController>();
    });
}

// Counts are grouped by the current locale; these tests read them as a
// Korean phone writes them.
struct ScopedKoreanLocale {
    ScopedKoreanLocale() { Locale::setCurrent(Locale("ko_KR")); }
    ~ScopedKoreanLocale() { Locale::setCurrent(std::nullopt); }
    ScopedKoreanLocale(const ScopedKoreanLocale&) = delete;
    ScopedKoreanLocale& operator=(const ScopedKoreanLocale&) = delete;
};

// CellTest on the screen fixture, whose window shows `root` to present on,
// with analytics and router journaled and the log captured. Routes a test
// registers are removed when it ends.
class OfferDetailRowTest : public CellTestOn<ScreenTest> {
protected:
    void SetUp() override {
        CellTestOn::SetUp();
        journal = makeTapJournal();
        KOZStatisticsManager::shared().senders = {journal};
        root = std::make_shared<UIViewController>();
        window.show(root);
    }
    // The rows' nibs and the cards' (the recommendations strip shows cards).
    void registerNibs() override {
        registerCellNibs();
        registerCarouselCellNibs();
    }
    void TearDown() override {
        for (const auto& pattern : screens) navigator().register_(pattern, nullptr);
        for (const auto& pattern : handlers) navigator().handle(pattern, nullptr);
        CellTestOn::TearDown();
    }

    void journalScreens(const std::string& pattern, const std::string& verb) {
        screens.push_back(pattern);
        journalScreenRoute(journal, pattern, verb);
    }
    // An open handler that journals the link.
    void journalOpens(const std::string& pattern) {
        handlers.push_back(pattern);
        navigator().handle(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            journal->note("open " + url.urlStringValue());
            return true;
        });
    }
    std::vector<std::string> journalLines() { return journal->steps(); }

    ScopedKoreanLocale korean;
    ScopedKOZLogCapture log;
    std::shared_ptr<RecordingStatistics> journal;
    std::shared_ptr<UIViewController> root;
    std::vector<std::string> screens, handlers;
};
