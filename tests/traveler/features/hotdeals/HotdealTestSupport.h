#pragma once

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
