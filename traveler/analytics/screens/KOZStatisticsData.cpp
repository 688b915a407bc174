#include "traveler/analytics/screens/KOZStatisticsData.h"

#include "platform/sdk/FIRAnalytics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"

#include <string>

namespace {

constexpr std::string_view kScreenView = "koz_screen_view";

// Only top-level entries holding the empty text go; 0, false, a blank and
// nested maps stay as they are.
Variant::Map withoutEmptyTexts(const Variant::Map& param) {
    Variant::Map kept;
    for (const auto& [key, value] : param) {
        const std::string* text = value.text();
        if (text && text->empty()) continue;
        kept.emplace(key, value);
    }
    return kept;
}

// The parameters as the log shows them: what a user typed as a coupon code
// or a search, like every value of no harmless key, shows its length only.
std::string logText(const Variant::Map& param) { return koz_log::redactedValue(Variant(param)).describe(); }

}  // namespace

void KOZStatisticsData::post() const {
    if (const auto* screen = std::get_if<KOZStatistics2::Screen>(&type)) {
        Variant::Map parameters = param ? withoutEmptyTexts(*param) : Variant::Map{};
        parameters.insert_or_assign("screen_name", Variant(screen->identifier()));
        parameters.insert_or_assign("previous_screen_name", Variant(lastScreenName()));
        KOZLog("[KOZStatisticsData - screen] : " + std::string(kScreenView) + ": " + logText(parameters));
        FIRAnalytics::logEvent(std::string(kScreenView), parameters);
        return;
    }
    if (const auto* event = std::get_if<KOZStatistics2::Event>(&type)) {
        const std::string name(event->identifier());
        if (!param) {
            KOZLog("[KOZStatisticsData - event] : " + name + ", []");
            FIRAnalytics::logEvent(name);
            return;
        }
        Variant::Map parameters = withoutEmptyTexts(*param);
        KOZLog("[KOZStatisticsData - event] : " + name + ", " + logText(parameters));
        FIRAnalytics::logEvent(name, parameters);
    }
}

KOZStatisticsManager2& KOZStatisticsManager2::shared() {
    static KOZStatisticsManager2 instance;
    return instance;
}
