#include "traveler/request/core/KOZEndpoint.h"


namespace koz_endpoint {

std::string idPath(std::int64_t id, std::string_view suffix) {
    std::string path = "/" + std::to_string(id);
    path += suffix;
    return path;
}

bool isSafePathID(std::string_view id) {
    if (id.empty() || id == "." || id == "..") return false;
    return id.find_first_of("/?#") == std::string_view::npos;
}

std::optional<std::string> subPath(std::string_view id, std::string_view suffix) {
    if (!isSafePathID(id)) return std::nullopt;
    std::string path = "/";
    path += id;
    path += suffix;
    return path;
}

KOZErrorData refusedPathError() { return KOZErrorData::urlNil(); }

}  // namespace koz_endpoint
