#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include "platform/sdk/FIRAnalytics.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include <string>
#include <variant>
#include <vector>

// Records the first-generation values of the hot-deal, theme and
// tour-and-ticket screens as short texts, in the order posted.
class HotdealEventsSender : public KOZStatisticsSender {
public:
    std::vector<std::string> events;
    void send(const KOZStatisticsManagerProtocol& value) override {
        if (const auto* click = dynamic_cast<const KOZStatistics::click*>(&value)) {
            const auto* hotdeal = std::get_if<KOZStatistics::click::hotdeal>(&click->value);
            if (!hotdeal) return;
            using H = KOZStatistics::click::Hotdeal;
            const auto& type = hotdeal->type.value;
            if (const auto* shown = std::get_if<H::showOffers>(&type))
                events.push_back("showOffers " + shown->country + "/" + shown->city.value_or("-"));
            else if (const auto* banner = std::get_if<H::clickHotdealBanner>(&type))
                events.push_back("banner " + std::to_string(banner->id));
            else if (const auto* category = std::get_if<H::clickHotdealCategory>(&type))
                events.push_back("category " + std::to_string(category->id));
            else if (std::holds_alternative<H::clickOffersCalendarFilter>(type))
                events.push_back("calendar");
            return;
        }
        if (const auto* event = dynamic_cast<const KOZStatistics::event*>(&value)) {
            using E = KOZStatistics::event;
            if (std::holds_alternative<E::showTourTicket>(event->value)) events.push_back("showTourTicket");
            else if (const auto* theme = std::get_if<E::clickTheme>(&event->value))
                events.push_back("clickTheme " + theme->channel + " " + std::to_string(theme->id));
            else if (const auto* offer = std::get_if<E::clickOffer>(&event->value))
                events.push_back("clickOffer " + offer->channel + " " + std::to_string(offer->id));
            else if (const auto* search = std::get_if<E::clickSearch>(&event->value))
                events.push_back("clickSearch " + search->channel);
            else if (const auto* list = std::get_if<E::offerList>(&event->value))
                events.push_back(std::holds_alternative<E::ListType::themes>(list->type.value) ? "offerList themes"
                                                                                               : "offerList");
        }
    }
};

// The second-generation events logged so far other than screen views, as
// "name key=value" with the one parameter `key` names.
inline std::vector<std::string> sentEvents(const std::string& key) {
    std::vector<std::string> out;
    for (const auto& event : FIRAnalytics::loggedEventsForTesting()) {
        if (event.name == "koz_screen_view") continue;
        std::string line = event.name;
        const auto found = event.parameters.find(key);
        if (found != event.parameters.end()) {
            if (const auto* text = found->second.text()) line += " " + key + "=" + *text;
            else if (const auto number = found->second.optInt()) line += " " + key + "=" + std::to_string(*number);
        }
        out.push_back(line);
    }
    return out;
}

// A screen of these features pushed in a window's navigation controller,
// with the cell nibs registered, both generations of analytics recorded and
// the given route patterns answered by recording the links they open.
class HostedScreenTest : public RequestTest {
protected:
    explicit HostedScreenTest(std::vector<std::string> patterns) : patterns_(std::move(patterns)) {}
    void SetUp() override {
        RequestTest::SetUp();
        UIApplication::shared().resetForTesting();
        UINib::unregisterAll();
        registerCellNibs();
        registerCarouselCellNibs();
        FIRAnalytics::resetForTesting();
        KOZStatisticsManager::shared().senders = {sender};
        for (const auto& pattern : patterns_)
            navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&,
                                                  const std::any&) -> std::shared_ptr<UIViewController> {
                opened.push_back(url.urlStringValue());
                return std::make_shared<UIViewController>();
            });
    }
    void TearDown() override {
        for (const auto& pattern : patterns_) navigator().register_(pattern, nullptr);
        window.reset();
        navigation.reset();
        settleRequestsForTesting();
        RunLoop::main().drain();
        KOZStatisticsManager::resetForTesting();
        FIRAnalytics::resetForTesting();
        UINib::unregisterAll();
        UIApplication::shared().resetForTesting();
    }
    void host(const std::shared_ptr<UIViewController>& screen) {
        navigation = std::make_shared<UINavigationController>(std::make_shared<KOZViewController>());
        window = std::make_shared<UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(screen, false);
    }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<HotdealEventsSender> sender = std::make_shared<HotdealEventsSender>();
    std::vector<std::string> opened;

private:
    std::vector<std::string> patterns_;
};
