#pragma once

#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApplicationState.h"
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

// One line per thing a tap caused, in the order it happened: "click <event
// name>" for a first-generation click, "event <name>" for a second-generation
// one, "present <link>", "push <link>" or "open <link>" for the router.
struct TapJournal : KOZStatisticsSender {
    std::vector<std::string> lines;
    std::size_t firSeen = 0;

    void send(const KOZStatisticsManagerProtocol& value) override {
        catchUp();
        if (auto click = dynamic_cast<const KOZStatistics::click*>(&value)) lines.push_back("click " + clickName(*click));
    }
    // Second-generation events reach the platform's analytics stand-in
    // directly; they are read into the journal whenever anything else happens.
    void catchUp() {
        const auto& events = FIRAnalytics::loggedEventsForTesting();
        for (; firSeen < events.size(); ++firSeen) lines.push_back("event " + events[firSeen].name);
    }
    static std::string clickName(const KOZStatistics::click& click);
};

inline std::string TapJournal::clickName(const KOZStatistics::click& click) {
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
inline void journalScreenRoute(const std::shared_ptr<TapJournal>& journal, const std::string& pattern,
                               const std::string& verb) {
    std::weak_ptr<TapJournal> weak = journal;
    navigator().register_(pattern, [weak, verb](const URLConvertible& url, const URLMatchValues&,
                                                const std::any& context) {
        if (auto target = weak.lock()) {
            target->catchUp();
            std::string line = verb + " " + url.urlStringValue();
            if (const auto* web = routeContext<KOZWebLink>(context)) line += " titled " + web->type().title();
            target->lines.push_back(line);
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

// CellTest with a window to present on, analytics and router journaled, and
// the log captured. Routes a test registers are removed when it ends.
class OfferDetailRowTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        FIRAnalytics::resetForTesting();
        journal = std::make_shared<TapJournal>();
        KOZStatisticsManager::shared().senders = {journal};
        window = std::make_shared<UIWindow>();
        root = std::make_shared<UIViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // The rows' nibs and the cards' (the recommendations strip shows cards).
    void registerNibs() override {
        registerCellNibs();
        registerCarouselCellNibs();
    }
    void TearDown() override {
        for (const auto& pattern : screens) navigator().register_(pattern, nullptr);
        for (const auto& pattern : handlers) navigator().handle(pattern, nullptr);
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        CellTest::TearDown();
    }

    void journalScreens(const std::string& pattern, const std::string& verb) {
        screens.push_back(pattern);
        journalScreenRoute(journal, pattern, verb);
    }
    // An open handler that journals the link.
    void journalOpens(const std::string& pattern) {
        handlers.push_back(pattern);
        navigator().handle(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            journal->catchUp();
            journal->lines.push_back("open " + url.urlStringValue());
            return true;
        });
    }
    std::vector<std::string> journalLines() {
        journal->catchUp();
        return journal->lines;
    }

    ScopedKoreanLocale korean;
    ScopedKOZLogCapture log;
    std::shared_ptr<TapJournal> journal;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    std::vector<std::string> screens, handlers;
};
