#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <optional>
#include <string>
#include <string_view>

class KOZPopulars;
class KOZPopularsProtocol;
class KOZWishlistTravelDate;
class KOZWishlistTravelDateProtocol;

// The table of API endpoints. KOZRequest is a namespace of endpoint types,
// one per resource, each declared in the header of its family
// (KOZRequestAccount.h, KOZRequestCatalogue.h, ...). An endpoint is a struct
// with a static `path` below the API base, `DataType` (the model protocol of
// its answer) and one static function per verb, most of them inherited from
// the verb bases of Requestable.h (GetVerb<Self, Model, DataType> ...); its
// service functions take plain arguments. A verb sends through netManager() to the endpoint's path
// followed by the sub-path (no separator added) and completes exactly once
// with the answer's model (nullptr when the answer builds none) or the
// request's KOZErrorData. Main thread only; nothing is cached.
// What a write changes, its subject, is declared with its endpoint: a
// constant `writeSubject` ("account", "wishes", "coupon", "dates"; empty for
// a write that changes only what its own path names), or a function
// `subjectOf(subPath)` for an endpoint whose sub-path names the thing
// ("room:<id>", "reservation:<id>", "review:<id>"). The outbox keeps writes
// of one subject in order (KOZOutbox.h).
namespace koz_subject {

// "<kind>:<the sub-path's first segment>" ("/12/messages" of "room" is
// "room:12"); `otherwise` when the sub-path names no segment.
inline std::string withID(std::string_view kind, const std::optional<std::string>& subPath,
                          std::string_view otherwise) {
    if (!subPath || subPath->size() < 2 || (*subPath)[0] != '/') return std::string(otherwise);
    const auto end = subPath->find('/', 1);
    const auto id = subPath->substr(1, end == std::string::npos ? std::string::npos : end - 1);
    if (id.empty()) return std::string(otherwise);
    return std::string(kind) + ":" + id;
}

}  // namespace koz_subject

namespace KOZRequest {

struct cities : GetVerb<cities, KOZPopulars, KOZPopularsProtocol> {
    static constexpr std::string_view path = "/cities";
    using DataType = KOZPopularsProtocol;

    // GET /cities/popular.
    static void popular(KOZRequestCompletion<DataType> completionHandler);

    // A traveller's plan for one city: PUT saves "start_date" and "end_date"
    // ("yyyy-MM-dd"), DELETE clears it. Callers append "/" and the city-info
    // id.
    struct travelDates : PutVerb<travelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol>,
                         DeleteVerb<travelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol> {
        static constexpr std::string_view path = "/traveler/plans";
        static constexpr std::string_view writeSubject = "dates";
        using DataType = KOZWishlistTravelDateProtocol;
    };
};

// Development aid: true hands the configured dummy client token
// (KOZ_DUMMY_API_TOKEN) to the request headers, false the stored one.
void setDummyToken(bool on);

}  // namespace KOZRequest
