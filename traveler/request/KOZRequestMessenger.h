#pragma once

#include "traveler/request/KOZRequest.h"

class KOZRoomsProtocol;

namespace KOZRequest {

struct messenger {
    messenger() = delete;

    struct rooms : Gettable<rooms> {
        static constexpr std::string_view path = "/messenger/rooms";
        using DataType = KOZRoomsProtocol;

        static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
        // A page of the traveller's rooms: the first one without a
        // cursor (no parameter at all), a later one after the room whose
        // "current_chatted_at" is `lastChattedAt`.
        static void list(std::optional<double> lastChattedAt, KOZRequestCompletion<DataType> completionHandler);
    };
};

}  // namespace KOZRequest
