#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/url/URL.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class HTTPMethod { GET, POST, PUT, DELETE, HEAD, PATCH };

// "GET", "POST", ...
std::string_view httpMethodName(HTTPMethod method);

// Header fields in the order they were added. Names compare without regard to
// case, as HTTP says.
class HTTPHeaders {
public:
    HTTPHeaders() = default;
    HTTPHeaders(std::initializer_list<std::pair<std::string, std::string>> fields);

    // Replaces every field of that name.
    void set(std::string_view name, std::string_view value);
    void add(std::string_view name, std::string_view value);
    void remove(std::string_view name);
    std::optional<std::string> value(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

struct HTTPRequest {
    URL url;
    HTTPMethod method = HTTPMethod::GET;
    HTTPHeaders headers;
    Data body;
};

struct HTTPResponse {
    URL url;
    int statusCode = 0;
    HTTPHeaders headers;
    // The media type of Content-Type without parameters, in lower case
    // ("application/json"); nothing when the header is missing.
    std::optional<std::string> mimeType() const;
};

// Why a transfer or its checks failed. Two families, as the phone has them:
// URL errors of the transport (with the platform's URL error codes), and the
// client's own errors from validating or reading a response or from building
// a multipart body.
struct HTTPError {
    enum class Domain { url, client };

    // The platform's URL error codes.
    enum URLErrorCode : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        httpTooManyRedirects = -1007,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        dataLengthExceedsMaximum = -1103,
        secureConnectionFailed = -1200,
        serverCertificateUntrusted = -1202,
    };

    enum class ClientReason {
        none,
        unacceptableContentType,
        unacceptableStatusCode,
        responseSerializationFailed,
        multipartEncodingFailed,
    };

    Domain domain = Domain::url;
    int code = URLErrorCode::unknown;                  // a URLErrorCode when domain is url
    ClientReason reason = ClientReason::none;          // when domain is client
    std::optional<int> statusCode;                     // only for unacceptableStatusCode
    std::string description;                           // human-readable, never holds header values
    std::optional<std::string> failingURL;             // the absolute text of the request URL
    // Nothing of the request left the client (no route, the host not found,
    // the connection refused or never made): the server cannot have acted
    // on it. False whenever any byte of it may have gone out.
    bool nothingSent = false;

    static HTTPError urlError(int code, std::string description, std::optional<std::string> url = std::nullopt);
    static HTTPError clientError(ClientReason reason, std::string description,
                                 std::optional<std::string> url = std::nullopt, std::optional<int> statusCode = std::nullopt);
};
