/*
 * Turns the ways a transfer can fail into the HTTPError values that callers see. A libcurl result
 * is first reduced to a URL error code, and that code is then given a description and the failing
 * URL. failedOutcome wraps the result as an outcome without response or body, the form in which a
 * task reports a failure; startRequest uses it for URLs it cannot send. Nothing here keeps state
 * between calls.
 */
#include "platform/net/HTTPSession.h"

#include "platform/net/internal/HTTPSessionInternal.h"

#include <curl/curl.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace http_detail {

// The detail, when there is one, follows the fixed description in parentheses: timedOut with
// detail "x" reads "The request timed out. (x)". A code without a case keeps its number in the
// error and gets the general description.
HTTPError urlErrorFor(int code, const std::string& url, std::string_view detail) {
    std::string description;
    switch (code) {
        case HTTPError::cancelled: description = "cancelled"; break;
        case HTTPError::badURL: description = "bad URL"; break;
        case HTTPError::timedOut: description = "The request timed out."; break;
        case HTTPError::unsupportedURL: description = "unsupported URL"; break;
        case HTTPError::cannotFindHost: description = "A server with the specified hostname could not be found."; break;
        case HTTPError::cannotConnectToHost: description = "Could not connect to the server."; break;
        case HTTPError::networkConnectionLost: description = "The network connection was lost."; break;
        case HTTPError::httpTooManyRedirects: description = "too many HTTP redirects"; break;
        case HTTPError::notConnectedToInternet: description = "The Internet connection appears to be offline."; break;
        case HTTPError::badServerResponse: description = "bad server response"; break;
        case HTTPError::dataLengthExceedsMaximum: description = "resource exceeds maximum size"; break;
        case HTTPError::secureConnectionFailed:
            description = "An SSL error has occurred and a secure connection to the server cannot be made.";
            break;
        case HTTPError::serverCertificateUntrusted: description = "The certificate for this server is invalid."; break;
        default: description = "An unknown error occurred."; break;
    }
    if (!detail.empty()) {
        description += " (";
        description += detail;
        description += ")";
    }
    return HTTPError::urlError(code, std::move(description), url);
}

// Meant for failed transfers: CURLE_OK has no case of its own and would come out as unknown. The
// other two arguments each matter for a single libcurl code, osErrno for a failed connect and
// bodyTooLarge for a write error.
int urlErrorCodeFor(int curlCode, long osErrno, bool bodyTooLarge) {
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_UNSUPPORTED_PROTOCOL: return HTTPError::unsupportedURL;
        case CURLE_URL_MALFORMAT: return HTTPError::badURL;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HTTPError::cannotFindHost;
        case CURLE_COULDNT_CONNECT:
            // libcurl reports a refused connection and a missing route with the same code, and the
            // system's errno tells them apart: ECONNREFUSED gives cannotConnectToHost, ENETUNREACH
            // gives notConnectedToInternet.
            if (osErrno == ENETUNREACH || osErrno == EHOSTUNREACH || osErrno == ENETDOWN) {
                return HTTPError::notConnectedToInternet;
            }
            return HTTPError::cannotConnectToHost;
        case CURLE_OPERATION_TIMEDOUT: return HTTPError::timedOut;
        // A certificate that fails the trust check is kept apart from the other TLS failures
        // below, which say only that no secure connection came about.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR: return HTTPError::serverCertificateUntrusted;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED: return HTTPError::secureConnectionFailed;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR: return HTTPError::networkConnectionLost;
        case CURLE_TOO_MANY_REDIRECTS: return HTTPError::httpTooManyRedirects;
        case CURLE_FILESIZE_EXCEEDED: return HTTPError::dataLengthExceedsMaximum;
        // libcurl gives this code when the write callback takes fewer bytes than it was offered,
        // whatever the reason, so the caller's flag has to say whether the size limit was it.
        case CURLE_WRITE_ERROR: return bodyTooLarge ? HTTPError::dataLengthExceedsMaximum : HTTPError::unknown;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING: return HTTPError::badServerResponse;
        // libcurl gives this code when a callback asks it to stop, which counts here as a cancel.
        case CURLE_ABORTED_BY_CALLBACK: return HTTPError::cancelled;
        default: return HTTPError::unknown;
    }
}

// The error names the URL first asked for, also when the transfer failed after a redirect.
Outcome failedOutcome(const TaskImpl& task, int code, std::string_view detail) {
    return Outcome{std::nullopt, {}, urlErrorFor(code, task.originalRequest().url.absoluteString(), detail)};
}

}  // namespace http_detail
