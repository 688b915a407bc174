#pragma once

#include "platform/foundation/Variant.h"
#include "traveler/analytics/screens/KOZStatistics2.h"

#include <optional>
#include <variant>

// What every subject of a second-generation analytics record is: a screen or
// an event of the catalogue (KOZStatistics2.h).
using KOZStatisticsManagerProtocol2 = std::variant<KOZStatistics2::Screen, KOZStatistics2::Event>;

// One second-generation analytics report: what happened (`type`) and its
// named parameters (`param`, absent for screens without values and for
// first_open and app_start). The catalogue's builders make records; the
// caller posts one at once and forgets it. A plain value: copies are apart.
//
// post() sends it synchronously to the product-analytics service, dropping
// every top-level parameter whose value is the empty text:
// - a screen goes as "koz_screen_view" with its parameters plus
//   "screen_name" (its wire name) and "previous_screen_name" (the name last
//   stored with ext::setCurrentScreenName, "" before any), these two set last
//   and never dropped;
// - an event goes under its wire name with its parameters, or with none.
// One debug line per post; coupon codes and searched texts never reach it.
// It cannot fail and reports nothing. Main thread (it reads lastScreenName()).
struct KOZStatisticsData {
    KOZStatisticsManagerProtocol2 type;
    std::optional<Variant::Map> param;

    explicit KOZStatisticsData(KOZStatisticsManagerProtocol2 type, std::optional<Variant::Map> param = std::nullopt)
        : type(std::move(type)), param(std::move(param)) {}

    void post() const;
};

// A holder with nothing to do: posting belongs to the records themselves.
class KOZStatisticsManager2 {
public:
    static KOZStatisticsManager2& shared();
    static void post() {}

private:
    KOZStatisticsManager2() = default;
};
