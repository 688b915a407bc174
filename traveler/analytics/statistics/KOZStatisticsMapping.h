#pragma once

// Helpers the first-generation senders share when they turn a value into
// their own vocabulary; not for other areas.

#include "platform/foundation/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KOZOfferLeastProtocol;
namespace KOZStatistics {
class click;
}

namespace koz_statistics {

// A property map built entry by entry; an absent optional leaves its key out.
class Props {
public:
    Props& set(std::string_view key, Variant value) {
        map_.insert_or_assign(std::string(key), std::move(value));
        return *this;
    }
    template <class T>
    Props& opt(std::string_view key, const std::optional<T>& value) {
        if (value) set(key, Variant(*value));
        return *this;
    }
    Props& opt(std::string_view key, const std::optional<std::vector<std::string>>& value);
    const Variant::Map& map() const { return map_; }
    Variant::Map& map() { return map_; }

private:
    Variant::Map map_;
};

Variant textList(const std::vector<std::string>& texts);

// Every element with ";" between neighbours (the empty list gives "").
std::string plainJoin(const std::vector<std::string>& texts);
// The fold that adds ";" only after a non-empty text so far: a leading
// empty element leaves no separator.
std::string foldJoin(const std::vector<std::string>& texts);

// Reads of an offer the senders report: the main price's amount, its
// currency code, the first city's key name and that city's country's key
// name; each none when a record on the way is missing.
std::optional<std::int64_t> priceAmount(const KOZOfferLeastProtocol& offer);
std::optional<std::string> priceCurrency(const KOZOfferLeastProtocol& offer);
std::optional<std::string> cityKey(const KOZOfferLeastProtocol& offer);
std::optional<std::string> countryKey(const KOZOfferLeastProtocol& offer);

// One collector event: its type and properties; none when nothing is sent.
using MappedEvent = std::optional<std::pair<std::string, Props>>;
inline MappedEvent mapped(std::string_view type, Props props = {}) {
    return std::make_pair(std::string(type), std::move(props));
}

// The collector's mapping of clicks.
MappedEvent collectorClick(const KOZStatistics::click& value);

}  // namespace koz_statistics
