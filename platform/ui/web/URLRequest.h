#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/net/HTTPTypes.h"

#include <optional>
#include <string>

// A request a web view loads: an address with the cache policy, time-out,
// method, headers and body the phone's URL request carries. A plain value.
struct URLRequest {
    enum class CachePolicy { useProtocolCachePolicy, reloadIgnoringLocalCacheData, returnCacheDataElseLoad };

    explicit URLRequest(URL url) : url(std::move(url)) {}

    URL url;
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    double timeoutInterval = 60.0;
    HTTPMethod httpMethod = HTTPMethod::GET;
    HTTPHeaders allHTTPHeaderFields;
    std::optional<std::string> httpBody;
};
