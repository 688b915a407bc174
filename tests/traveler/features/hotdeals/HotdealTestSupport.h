/*
 * Support for screen tests that need a navigation controller, registered cells and recorded links.
 * First-generation statistics values become short step texts through hotdealStep, and
 * second-generation events become lines through sentEvents, so tests can compare plain strings.
 * The fixture registers a recording factory for each route pattern it is given and removes them
 * all in TearDown. A test builds its screen and passes it to host, which puts it in the window.
 */
#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "tests/support/ScreenTest.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include "platform/sdk/FIRAnalytics.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The first-generation values of the hot-deal, theme and tour-and-ticket
// screens as short texts; other values are no step.
inline std::optional<std::string> hotdealStep(const KOZStatisticsManagerProtocol& value) {
    if (const auto* click = dynamic_cast<const KOZStatistics::click*>(&value)) {
        const auto* hotdeal = std::get_if<KOZStatistics::click::hotdeal>(&click->value);
        // Clicks of other groups, such as those of the home screen, stop here and give no step.
        if (!hotdeal) return std::nullopt;
        using H = KOZStatistics::click::Hotdeal;
        const auto& type = hotdeal->type.value;
        if (const auto* shown = std::get_if<H::showOffers>(&type))
            return "showOffers " + shown->country + "/" + shown->city.value_or("-");
        if (const auto* banner = std::get_if<H::clickHotdealBanner>(&type)) return "banner " + std::to_string(banner->id);
        if (const auto* category = std::get_if<H::clickHotdealCategory>(&type))
            return "category " + std::to_string(category->id);
        if (std::holds_alternative<H::clickOffersCalendarFilter>(type)) return "calendar";
        return std::nullopt;
    }
    if (const auto* event = dynamic_cast<const KOZStatistics::event*>(&value)) {
        using E = KOZStatistics::event;
        if (std::holds_alternative<E::showTourTicket>(event->value)) return "showTourTicket";
        if (const auto* theme = std::get_if<E::clickTheme>(&event->value))
            return "clickTheme " + theme->channel + " " + std::to_string(theme->id);
        if (const auto* offer = std::get_if<E::clickOffer>(&event->value))
            return "clickOffer " + offer->channel + " " + std::to_string(offer->id);
        if (const auto* search = std::get_if<E::clickSearch>(&event->value)) return "clickSearch " + search->channel;
        // Only the themes list is named; every other list type gives the bare "offerList".
        if (const auto* list = std::get_if<E::offerList>(&event->value))
            return std::holds_alternative<E::ListType::themes>(list->type.value) ? "offerList themes" : "offerList";
    }
    return std::nullopt;
}

// The second-generation events logged so far other than screen views, as
// "name key=value" with the one parameter `key` names.
inline std::vector<std::string> sentEvents(const std::string& key) {
    std::vector<std::string> out;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        // Screen views are left out, so the result lists just the remaining events in logged
        // order.
        if (event.name == "koz_screen_view") continue;
        std::string line = event.name;
        const auto found = event.parameters.find(key);
        // An event without the key still gets a line, with its name alone. Asking for "id", an
        // event "x" with id 7 gives "x id=7".
        if (found != event.parameters.end()) {
            // Text is tried first, then an integer. A value that is neither leaves just the event
            // name.
            if (const auto* text = found->second.text()) line += " " + key + "=" + *text;
            else if (const auto number = found->second.optInt()) line += " " + key + "=" + std::to_string(*number);
        }
        out.push_back(line);
    }
    return out;
}

// A screen of these features pushed in a window's navigation controller,
// with the cell nibs registered, both generations of analytics recorded and
// the given route patterns answered by recording the links they open; on the
// manual clock when made with ManualTime.
class HostedScreenTest : public ScreenTest {
protected:
    explicit HostedScreenTest(std::vector<std::string> patterns) : patterns_(std::move(patterns)) {}
    HostedScreenTest(std::vector<std::string> patterns, ManualTime time)
        : ScreenTest(time), patterns_(std::move(patterns)) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Clears nibs left by earlier tests before registering the two sets used here; the reverse
        // order would remove them.
        UINib::unregisterAll();
        registerCellNibs();
        registerCarouselCellNibs();
        // Points at the recorder returned by the base class; this fixture does not own it.
        sender = &recordStatistics(hotdealStep);
        for (const auto& pattern : patterns_)
            navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&,
                                                  const std::any&) -> std::shared_ptr<UIViewController> {
                opened.push_back(url.urlStringValue());
                // Returns a plain controller, so the navigator receives a real screen while the
                // link itself is only recorded.
                return std::make_shared<UIViewController>();
            });
    }
    void TearDown() override {
        // The factories capture this fixture, so each pattern must be cleared before the object
        // goes away; the navigator would otherwise keep calling into it.
        for (const auto& pattern : patterns_) navigator().register_(pattern, nullptr);
        // Lets go of the navigation controller before the base class takes down its own part of
        // the setup.
        navigation.reset();
        ScreenTest::TearDown();
        UINib::unregisterAll();
    }
    void host(const std::shared_ptr<UIViewController>& screen) {
        // The tested screen is pushed over a plain base screen, so it is not the root and there is
        // something to go back to.
        navigation = window.pushOver(std::make_shared<KOZViewController>(), screen);
    }

    // Empty until host is called.
    std::shared_ptr<UINavigationController> navigation;
    RecordingStatistics* sender = nullptr;
    std::vector<std::string> opened;

private:
    // Kept for the whole test because TearDown needs the same patterns to unregister them.
    std::vector<std::string> patterns_;
};
