#include "platform/net/HTTPSession.h"

#include "platform/foundation/url/PercentEscape.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <unordered_map>

// Named rather than anonymous: the session's Impl, declared in the header,
// holds these types.
namespace http_detail {

using SteadyClock = std::chrono::steady_clock;

void ensureCurlInitialised() {
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialised;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void appendPercentEncoded(std::string& out, std::string_view text) { appendPercentEscaped(out, text, isUnreserved); }

void appendPair(std::string& out, std::string_view key, std::string_view value) {
    if (!out.empty()) out += '&';
    appendPercentEncoded(out, key);
    out += '=';
    appendPercentEncoded(out, value);
}

void appendFormPairs(std::string& out, const std::string& key, const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::list:
            for (const Variant& element : *value.list()) appendFormPairs(out, key + "[]", element);
            break;
        case Variant::Kind::map:
            for (const auto& [subKey, subValue] : *value.map()) appendFormPairs(out, key + "[" + subKey + "]", subValue);
            break;
        case Variant::Kind::boolean:
            appendPair(out, key, *value.optBool() ? "1" : "0");
            break;
        case Variant::Kind::integer:
            appendPair(out, key, std::to_string(*value.optInt()));
            break;
        case Variant::Kind::real: {
            char buffer[64];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *value.optDouble());
            if (ec == std::errc()) appendPair(out, key, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
            break;
        }
        case Variant::Kind::text:
            appendPair(out, key, *value.text());
            break;
        default:
            break;
    }
}

std::string randomHex(std::size_t length) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) text += kHex[generator() & 0x0F];
    return text;
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Quotes in a part's name or file name would end the quoted text early; they
// are written as %22, as browsers do.
void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"') {
            out += "%22";
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendText(Data& data, std::string_view text) { data.insert(data.end(), text.begin(), text.end()); }

std::string_view bytesAsText(const Data& data) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

bool mediaTypeMatches(std::string_view acceptable, std::string_view actual) {
    auto split = [](std::string_view type) {
        auto slash = type.find('/');
        if (slash == std::string_view::npos) return std::pair{type, std::string_view{}};
        return std::pair{type.substr(0, slash), type.substr(slash + 1)};
    };
    auto lower = [](std::string_view text) {
        std::string result(text);
        std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    };
    std::string wanted = lower(acceptable.substr(0, acceptable.find(';')));
    while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
    while (!wanted.empty() && wanted.front() == ' ') wanted.erase(wanted.begin());
    auto [wantedType, wantedSub] = split(wanted);
    auto [actualType, actualSub] = split(actual);
    return (wantedType == "*" || wantedType == actualType) && (wantedSub == "*" || wantedSub == actualSub);
}

// What the transfer thread hands to the main queue.
struct Outcome {
    std::optional<HTTPResponse> response;
    Data data;
    std::optional<HTTPError> error;
};

HTTPError urlErrorFor(int code, const std::string& url, std::string_view detail = {}) {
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

int urlErrorCodeFor(CURLcode code, long osErrno, bool bodyTooLarge) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL: return HTTPError::unsupportedURL;
        case CURLE_URL_MALFORMAT: return HTTPError::badURL;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HTTPError::cannotFindHost;
        case CURLE_COULDNT_CONNECT:
            if (osErrno == ENETUNREACH || osErrno == EHOSTUNREACH || osErrno == ENETDOWN) {
                return HTTPError::notConnectedToInternet;
            }
            return HTTPError::cannotConnectToHost;
        case CURLE_OPERATION_TIMEDOUT: return HTTPError::timedOut;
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
        case CURLE_WRITE_ERROR: return bodyTooLarge ? HTTPError::dataLengthExceedsMaximum : HTTPError::unknown;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING: return HTTPError::badServerResponse;
        case CURLE_ABORTED_BY_CALLBACK: return HTTPError::cancelled;
        default: return HTTPError::unknown;
    }
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// MARK: Trust

// Decoding the system's CA bundle costs milliseconds of CPU, and libcurl does
// it again for every new TLS connection whenever a bundle is given in memory
// (and once per multi handle otherwise). The trust stores are therefore built
// once per process, one for each distinct extra CA bundle, and every TLS
// connection of every session gets a reference to its session's store.
// Verification itself is libcurl's, unchanged: peer and host are checked.
class TrustStores {
public:
    static TrustStores& shared() {
        // Never destroyed: connections still being closed at exit hold its stores.
        static auto* stores = new TrustStores;
        return *stores;
    }

    // The store trusting the system's CAs and those of `extraPEM`, with one
    // reference for the caller; null when none could be made.
    X509_STORE* acquire(const std::string& extraPEM) {
        std::lock_guard lock(mutex_);
        for (auto& [pem, store] : stores_) {
            if (pem == extraPEM) {
                X509_STORE_up_ref(store);
                return store;
            }
        }
        X509_STORE* store = build(extraPEM);
        if (!store) return nullptr;
        // A store may hold the whole system bundle (and holds every system CA
        // it has looked up); a process that meets many extra CAs (a test run)
        // keeps only the latest few. Connections and sessions still using an
        // older one hold references of their own.
        if (stores_.size() >= kKept) {
            X509_STORE_free(stores_.front().second);
            stores_.erase(stores_.begin());
        }
        stores_.emplace_back(extraPEM, store);
        X509_STORE_up_ref(store);
        return store;
    }

private:
    static constexpr std::size_t kKept = 4;

    // True when `folder` holds certificates under their subject hashes
    // ("5ad8a5d6.0"), the form OpenSSL looks issuers up in.
    static bool isHashedFolder(const std::string& folder) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            const auto dot = name.find('.');
            if (dot == 8 && name.size() > 9 &&
                std::all_of(name.begin(), name.begin() + 8, [](unsigned char c) { return std::isxdigit(c); }) &&
                std::all_of(name.begin() + 9, name.end(), [](unsigned char c) { return std::isdigit(c); })) {
                return true;
            }
        }
        return false;
    }

    // libcurl's own defaults for the system's CAs plus the extra bundle's
    // certificates. Decoding the whole system bundle costs about 20 ms of
    // CPU; where libcurl's CA folder holds the same certificates under their
    // subject hashes (Debian's /etc/ssl/certs, which update-ca-certificates
    // writes together with the bundle), verification looks up only the
    // issuers it needs there instead. Without such a folder the bundle is
    // decoded whole.
    static X509_STORE* build(const std::string& extraPEM) {
        std::string caFile = "/etc/ssl/certs/ca-certificates.crt";
        std::string caPath;
        if (CURL* probe = curl_easy_init()) {
            char* value = nullptr;
            if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &value) == CURLE_OK) caFile = value ? value : "";
            value = nullptr;
            if (curl_easy_getinfo(probe, CURLINFO_CAPATH, &value) == CURLE_OK && value) caPath = value;
            curl_easy_cleanup(probe);
        }
        X509_STORE* store = X509_STORE_new();
        if (!store) return nullptr;
        if (!caPath.empty() && isHashedFolder(caPath)) {
            (void)X509_STORE_load_locations(store, nullptr, caPath.c_str());
        } else if (!caFile.empty()) {
            (void)X509_STORE_load_locations(store, caFile.c_str(), nullptr);
        }
        if (!extraPEM.empty()) {
            if (BIO* bio = BIO_new_mem_buf(extraPEM.data(), static_cast<int>(extraPEM.size()))) {
                while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
                    (void)X509_STORE_add_cert(store, certificate);
                    X509_free(certificate);
                }
                BIO_free(bio);
            }
        }
        // What libcurl sets on the store it would have built: a trusted
        // intermediate may end the chain.
        X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
        // The end of the bundle leaves a "no start line" error queued;
        // it must not be read later as a handshake's error.
        ERR_clear_error();
        return store;
    }

    std::mutex mutex_;
    std::vector<std::pair<std::string, X509_STORE*>> stores_;
};

long toMilliseconds(double seconds) {
    double ms = seconds * 1000.0;
    if (!(ms > 0) || ms >= 9.0e15) return 0;  // no limit
    return std::max(1L, static_cast<long>(ms));
}

}  // namespace

using namespace http_detail;

std::string urlFormEncode(const Variant::Map& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) appendFormPairs(out, key, value);
    return out;
}

// MARK: - Multipart

MultipartFormData::MultipartFormData() : boundary_("koz.boundary." + randomHex(16)) {}

void MultipartFormData::append(const Data& data, std::string name) {
    parts_.push_back(Part{std::move(name), std::nullopt, std::nullopt, data});
}

void MultipartFormData::append(const Data& data, std::string name, std::string fileName, std::string mimeType) {
    parts_.push_back(Part{std::move(name), std::move(fileName), std::move(mimeType), data});
}

std::string MultipartFormData::contentType() const { return "multipart/form-data; boundary=" + boundary_; }

std::expected<Data, HTTPError> MultipartFormData::encode() const {
    std::size_t size = boundary_.size() + 8;
    for (const Part& part : parts_) {
        if (hasLineBreak(part.name) || (part.fileName && hasLineBreak(*part.fileName)) ||
            (part.mimeType && hasLineBreak(*part.mimeType))) {
            return std::unexpected(HTTPError::clientError(HTTPError::ClientReason::multipartEncodingFailed,
                                                          "Multipart form data could not be encoded: a part header "
                                                          "holds a line break."));
        }
        size += part.data.size() + part.name.size() + boundary_.size() + 128 + (part.fileName ? part.fileName->size() : 0) +
                (part.mimeType ? part.mimeType->size() : 0);
    }
    Data body;
    body.reserve(size);
    for (const Part& part : parts_) {
        std::string head = "--" + boundary_ + "\r\nContent-Disposition: form-data; name=";
        appendQuoted(head, part.name);
        if (part.fileName) {
            head += "; filename=";
            appendQuoted(head, *part.fileName);
        }
        head += "\r\n";
        if (part.mimeType) head += "Content-Type: " + *part.mimeType + "\r\n";
        head += "\r\n";
        appendText(body, head);
        body.insert(body.end(), part.data.begin(), part.data.end());
        appendText(body, "\r\n");
    }
    appendText(body, "--" + boundary_ + "--\r\n");
    return body;
}

// MARK: - Tasks and requests

namespace http_detail {

class TaskImpl;

// Receives the outcome of a transfer on the main thread and hands it to the
// response handlers once both exist.
class DataRequestImpl final : public DataRequest {
public:
    explicit DataRequestImpl(std::shared_ptr<TaskImpl> task) : task_(std::move(task)) {}

    std::shared_ptr<HTTPTask> task() const override;
    const std::optional<HTTPRequest>& request() const override;
    DataRequest& validate(std::vector<std::string> acceptableContentTypes) override;
    DataRequest& validateStatus() override;
    void responseJSON(std::function<void(const DataResponse&)> handler) override { attach(true, std::move(handler)); }
    void responseData(std::function<void(const DataResponse&)> handler) override { attach(false, std::move(handler)); }

    // Main thread.
    void receive(Outcome outcome) {
        outcome_ = std::move(outcome);
        deliverPending();
    }

private:
    using Validation = std::function<std::optional<HTTPError>(const HTTPResponse&)>;
    struct Handler {
        bool json;
        std::function<void(const DataResponse&)> call;
    };

    void attach(bool json, std::function<void(const DataResponse&)> handler) {
        if (!handler) return;
        handlers_.push_back(Handler{json, std::move(handler)});
        // When the transfer finished first, the handler still runs later,
        // never inside the call that attaches it.
        if (outcome_) {
            auto self = std::static_pointer_cast<DataRequestImpl>(shared_from_this());
            DispatchQueue::main().async([self] { self->deliverPending(); });
        }
    }

    void deliverPending();
    std::string failingURL() const;

    std::shared_ptr<TaskImpl> task_;
    std::vector<Validation> validations_;
    std::vector<Handler> handlers_;
    std::optional<Outcome> outcome_;
};

}  // namespace

struct HTTPSession::Impl {
    explicit Impl(HTTPSessionConfiguration configuration);
    ~Impl();

    void enqueue(const std::shared_ptr<TaskImpl>& task);
    void cancel(const std::shared_ptr<TaskImpl>& task);
    std::vector<std::shared_ptr<HTTPTask>> liveTasks();
    void shutdown();

    HTTPSessionConfiguration configuration;
    std::atomic<std::uint64_t> nextIdentifier{1};

private:
    void run();
    void start(const std::shared_ptr<TaskImpl>& task);
    void finish(TaskImpl& task, Outcome outcome);
    bool resendOnNewConnection(TaskImpl& task, CURLcode code);
    Outcome outcomeOf(TaskImpl& task, CURLcode code);
    int pollTimeoutMilliseconds(SteadyClock::time_point now) const;
    void loadTrust();
    X509_STORE* trustStore();
    static CURLcode installTrustStore(CURL*, void* sslContext, void* session);

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::chrono::nanoseconds stallLimit_{0};
    // The extra CA bundle's text (empty: the system's CAs only), and the
    // shared store trusting it with the system's, once a TLS connection needed it.
    std::string extraCA_;
    X509_STORE* trustStore_ = nullptr;
    CURLSH* share_ = nullptr;

    std::mutex mutex_;
    // Bumped for every new transfer or cancel, so an idle transfer thread can
    // notice work without the lock.
    std::atomic<std::uint64_t> submitted_{0};
    std::vector<std::shared_ptr<TaskImpl>> incoming_;
    std::vector<std::shared_ptr<TaskImpl>> cancels_;
    std::map<std::uint64_t, std::shared_ptr<TaskImpl>> live_;
    bool stopping_ = false;
    bool stopped_ = false;

    // Transfer thread only.
    std::unordered_map<CURL*, std::shared_ptr<TaskImpl>> running_;
    std::vector<CURL*> spareHandles_;
};

namespace http_detail {

class TaskImpl final : public HTTPTask {
public:
    TaskImpl(std::uint64_t identifier, HTTPRequest request, std::weak_ptr<HTTPSession::Impl> session)
        : identifier_(identifier), request_(std::move(request)), session_(std::move(session)) {}

    std::uint64_t taskIdentifier() const override { return identifier_; }
    const HTTPRequest& originalRequest() const override { return *request_; }
    const std::optional<HTTPRequest>& requestIfAny() const { return request_; }
    State state() const override { return state_.load(); }

    void cancel() override {
        State expected = State::running;
        if (!state_.compare_exchange_strong(expected, State::canceling)) return;
        cancelRequested.store(true);
        if (auto session = session_.lock()) {
            session->cancel(std::static_pointer_cast<TaskImpl>(shared_from_this()));
        }
    }

    void markCompleted() { state_.store(State::completed); }

    // Called once, on whichever thread ends the transfer.
    std::function<void(Outcome)> onComplete;
    std::atomic<bool> cancelRequested{false};

    // Transfer thread only.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Data body;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    SteadyClock::time_point lastActivity;
    curl_off_t lastUploaded = 0;
    curl_off_t lastDownloaded = 0;
    std::size_t maximumBodyBytes = 0;
    bool bodyTooLarge = false;
    bool resentOnNewConnection = false;

private:
    std::uint64_t identifier_;
    std::optional<HTTPRequest> request_;
    std::weak_ptr<HTTPSession::Impl> session_;
    std::atomic<State> state_{State::running};
};

std::shared_ptr<HTTPTask> DataRequestImpl::task() const { return task_; }

const std::optional<HTTPRequest>& DataRequestImpl::request() const { return task_->requestIfAny(); }

std::string DataRequestImpl::failingURL() const { return task_->originalRequest().url.absoluteString(); }

DataRequest& DataRequestImpl::validate(std::vector<std::string> acceptableContentTypes) {
    validations_.push_back([this, acceptable = std::move(acceptableContentTypes)](
                               const HTTPResponse& response) -> std::optional<HTTPError> {
        auto mimeType = response.mimeType();
        if (mimeType) {
            for (const std::string& type : acceptable) {
                if (mediaTypeMatches(type, *mimeType)) return std::nullopt;
            }
        }
        std::string list;
        for (const std::string& type : acceptable) list += (list.empty() ? "" : ",") + type;
        std::string description =
            mimeType ? "Response Content-Type \"" + *mimeType + "\" was not acceptable: " + list + "."
                     : "Response Content-Type was missing and acceptable content types (" + list + ") do not match \"*/*\".";
        return HTTPError::clientError(HTTPError::ClientReason::unacceptableContentType, std::move(description), failingURL());
    });
    return *this;
}

DataRequest& DataRequestImpl::validateStatus() {
    validations_.push_back([this](const HTTPResponse& response) -> std::optional<HTTPError> {
        if (response.statusCode >= 200 && response.statusCode < 300) return std::nullopt;
        return HTTPError::clientError(HTTPError::ClientReason::unacceptableStatusCode,
                                      "Response status code was unacceptable: " + std::to_string(response.statusCode) + ".",
                                      failingURL(), response.statusCode);
    });
    return *this;
}

void DataRequestImpl::deliverPending() {
    if (!outcome_) return;
    std::vector<Handler> pending;
    pending.swap(handlers_);
    for (Handler& handler : pending) {
        DataResponse response{task_->requestIfAny(), std::move(outcome_->response), std::move(outcome_->data), JSON()};
        std::optional<HTTPError> failure = outcome_->error;
        if (!failure && response.response) {
            for (const Validation& validation : validations_) {
                failure = validation(*response.response);
                if (failure) break;
            }
        }
        if (failure) {
            response.result = std::unexpected(std::move(*failure));
        } else if (handler.json) {
            if (response.data.empty()) {
                response.result = std::unexpected(HTTPError::clientError(
                    HTTPError::ClientReason::responseSerializationFailed,
                    "JSON could not be serialized. Input data was nil or zero length.", failingURL()));
            } else if (auto parsed = JSON::read(bytesAsText(response.data))) {
                response.result = std::move(*parsed);
            } else {
                response.result = std::unexpected(HTTPError::clientError(
                    HTTPError::ClientReason::responseSerializationFailed,
                    "JSON could not be serialized because the body is " + parsed.error() + ".", failingURL()));
            }
        }
        handler.call(response);
        // The body and the response go back so a handler attached later sees
        // them too, without a copy per handler.
        outcome_->response = std::move(response.response);
        outcome_->data = std::move(response.data);
    }
}

// MARK: curl callbacks (transfer thread)

std::size_t onBody(char* bytes, std::size_t size, std::size_t count, void* context) {
    auto& task = *static_cast<TaskImpl*>(context);
    std::size_t length = size * count;
    task.lastActivity = SteadyClock::now();
    if (task.body.size() + length > task.maximumBodyBytes) {
        task.bodyTooLarge = true;
        return 0;
    }
    if (task.body.empty()) {
        curl_off_t expected = -1;
        if (curl_easy_getinfo(task.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected > 0 &&
            static_cast<std::size_t>(expected) <= task.maximumBodyBytes) {
            task.body.reserve(static_cast<std::size_t>(expected));
        }
    }
    task.body.insert(task.body.end(), bytes, bytes + length);
    return length;
}

std::size_t onHeader(char* bytes, std::size_t size, std::size_t count, void* context) {
    auto& task = *static_cast<TaskImpl*>(context);
    std::size_t length = size * count;
    task.lastActivity = SteadyClock::now();
    std::string_view line(bytes, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new status line: an interim or redirect answer came before.
        task.responseHeaders.clear();
        return length;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return length;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    task.responseHeaders.emplace_back(line.substr(0, colon), value);
    return length;
}

int onProgress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& task = *static_cast<TaskImpl*>(context);
    if (downloaded != task.lastDownloaded || uploaded != task.lastUploaded) {
        task.lastDownloaded = downloaded;
        task.lastUploaded = uploaded;
        task.lastActivity = SteadyClock::now();
    }
    return 0;
}

bool isSupported(const URL& url) { return url.isHTTP() && url.host() && !url.host()->empty(); }

bool isSendableHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find_first_of(":\r\n \t") != std::string::npos) return false;
    return !hasLineBreak(value);
}

}  // namespace

// MARK: - Session internals

namespace http_detail {

// Sessions whose transfer thread may still run. A session kept for the life
// of the process is never destroyed, so at exit its thread could still be in
// a TLS handshake while the TLS library tears itself down; the exit hook
// stops every live session first.
struct LiveSessions {
    std::mutex mutex;
    std::vector<HTTPSession::Impl*> sessions;
};

LiveSessions& liveHTTPSessions() {
    static LiveSessions live;
    return live;
}

void stopHTTPSessionsAtExit() {
    std::vector<HTTPSession::Impl*> sessions;
    {
        std::lock_guard lock(liveHTTPSessions().mutex);
        sessions = liveHTTPSessions().sessions;
    }
    for (auto* session : sessions) session->shutdown();
}

}  // namespace http_detail

HTTPSession::Impl::Impl(HTTPSessionConfiguration config) : configuration(std::move(config)) {
    ensureCurlInitialised();
    {
        auto& live = liveHTTPSessions();
        static const bool hooked = std::atexit(stopHTTPSessionsAtExit) == 0;
        (void)hooked;
        std::lock_guard lock(live.mutex);
        live.sessions.push_back(this);
    }
    // The main run loop belongs to the thread that touches it first; make
    // sure that is this one (the main thread), not the transfer thread.
    RunLoop::main();
    double stall = configuration.timeoutIntervalForRequest;
    if (stall > 0 && stall < 1.0e9) stallLimit_ = std::chrono::nanoseconds(static_cast<std::int64_t>(stall * 1.0e9));
    loadTrust();
    share_ = curl_share_init();
    if (share_) curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { run(); });
}

HTTPSession::Impl::~Impl() {
    {
        auto& live = liveHTTPSessions();
        std::lock_guard lock(live.mutex);
        std::erase(live.sessions, this);
    }
    shutdown();
}

void HTTPSession::Impl::loadTrust() {
    std::string extraPath;
    if (configuration.extraCAFile) {
        extraPath = *configuration.extraCAFile;
    } else if (const char* setting = std::getenv("KOZ_EXTRA_CA_FILE")) {
        extraPath = setting;
    }
    if (extraPath.empty()) return;
    if (auto extra = readFile(extraPath)) extraCA_ = std::move(*extra);
}

X509_STORE* HTTPSession::Impl::trustStore() {
    // Built (or found) at the first TLS connection, so a session that only
    // speaks plain HTTP never decodes the system bundle.
    if (!trustStore_) trustStore_ = TrustStores::shared().acquire(extraCA_);
    return trustStore_;
}

// libcurl's TLS context callback (transfer thread): the connection trusts
// the session's store.
CURLcode HTTPSession::Impl::installTrustStore(CURL*, void* sslContext, void* session) {
    X509_STORE* store = static_cast<HTTPSession::Impl*>(session)->trustStore();
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), store);
    return CURLE_OK;
}

void HTTPSession::Impl::enqueue(const std::shared_ptr<TaskImpl>& task) {
    bool refused = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || !multi_) {
            refused = true;
        } else {
            incoming_.push_back(task);
            live_.emplace(task->taskIdentifier(), task);
            submitted_.fetch_add(1, std::memory_order_release);
            // Under the lock, so shutdown cannot free the multi handle first.
            curl_multi_wakeup(multi_);
        }
    }
    if (refused) {
        task->markCompleted();
        auto complete = std::move(task->onComplete);
        complete(Outcome{std::nullopt, {}, urlErrorFor(HTTPError::cancelled, task->originalRequest().url.absoluteString())});
    }
}

void HTTPSession::Impl::cancel(const std::shared_ptr<TaskImpl>& task) {
    std::lock_guard lock(mutex_);
    if (stopping_ || !multi_) return;
    cancels_.push_back(task);
    submitted_.fetch_add(1, std::memory_order_release);
    curl_multi_wakeup(multi_);
}

std::vector<std::shared_ptr<HTTPTask>> HTTPSession::Impl::liveTasks() {
    std::vector<std::shared_ptr<HTTPTask>> tasks;
    std::lock_guard lock(mutex_);
    tasks.reserve(live_.size());
    for (const auto& [identifier, task] : live_) {
        if (task->state() != HTTPTask::State::completed) tasks.push_back(task);
    }
    return tasks;
}

void HTTPSession::Impl::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        stopped_ = true;
        if (multi_) curl_multi_wakeup(multi_);
    }
    if (thread_.joinable()) thread_.join();
    for (CURL* easy : spareHandles_) curl_easy_cleanup(easy);
    spareHandles_.clear();
    if (multi_) curl_multi_cleanup(multi_);
    multi_ = nullptr;
    if (share_) curl_share_cleanup(share_);
    share_ = nullptr;
    if (trustStore_) X509_STORE_free(trustStore_);
    trustStore_ = nullptr;
}

void HTTPSession::Impl::start(const std::shared_ptr<TaskImpl>& task) {
    const HTTPRequest& request = task->originalRequest();
    const std::string& url = request.url.absoluteString();
    if (task->cancelRequested.load()) {
        finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::cancelled, url)});
        return;
    }
    CURL* easy = nullptr;
    if (!spareHandles_.empty()) {
        easy = spareHandles_.back();
        spareHandles_.pop_back();
    } else {
        easy = curl_easy_init();
    }
    if (!easy) {
        finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::unknown, url, "no transfer handle")});
        return;
    }
    task->easy = easy;
    task->maximumBodyBytes = configuration.maximumBodyBytes;
    task->lastActivity = SteadyClock::now();

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl would send the caller's own headers (the API token among them) to
    // whatever host a redirect names, so a request that carries headers gets
    // its redirect answer as it is instead of following it.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The trust comes from the process's shared store (see TrustStores), so
    // libcurl loads no CA file of its own for the connection.
    // It is set for plain http too, since a redirect may lead to https. A
    // libcurl on another TLS library than OpenSSL has no such callback and
    // keeps its own system trust.
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, installTrustStore) == CURLE_OK) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    // TLS sessions are resumed across the session's transfers (connections
    // are shared already through the multi handle).
    if (share_) curl_easy_setopt(easy, CURLOPT_SHARE, share_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, task.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, task.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, task.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, toMilliseconds(configuration.timeoutIntervalForResource));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(configuration.maximumBodyBytes));

    const HTTPMethod method = request.method;
    const bool sendsBody = method != HTTPMethod::HEAD &&
                           (!request.body.empty() || method == HTTPMethod::POST || method == HTTPMethod::PUT ||
                            method == HTTPMethod::PATCH);
    if (method == HTTPMethod::HEAD) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
        static const char kEmpty[] = "";
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         request.body.empty() ? kEmpty : reinterpret_cast<const char*>(request.body.data()));
        if (method != HTTPMethod::POST) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, httpMethodName(method).data());
    } else if (method != HTTPMethod::GET) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, httpMethodName(method).data());
    }

    curl_slist* list = nullptr;
    std::string line;
    for (const auto& [name, value] : request.headers.fields()) {
        if (!isSendableHeader(name, value)) continue;
        line.assign(name);
        if (value.empty()) {
            line += ';';  // libcurl's spelling of a field with an empty value
        } else {
            line += ": ";
            line += value;
        }
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
    }
    // A body without a declared type goes without one, instead of libcurl's
    // form type; and no request waits for "100 Continue".
    if (sendsBody && !request.headers.value("Content-Type")) {
        if (curl_slist* grown = curl_slist_append(list, "Content-Type:")) list = grown;
    }
    if (curl_slist* grown = curl_slist_append(list, "Expect:")) list = grown;
    task->headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::unknown, url, "transfer not started")});
        return;
    }
    running_.emplace(easy, task);
}

Outcome HTTPSession::Impl::outcomeOf(TaskImpl& task, CURLcode code) {
    Outcome outcome;
    const HTTPRequest& request = task.originalRequest();
    long status = 0;
    curl_easy_getinfo(task.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status > 0) {
        long redirects = 0;
        char* effective = nullptr;
        std::optional<URL> finalURL;
        if (curl_easy_getinfo(task.easy, CURLINFO_REDIRECT_COUNT, &redirects) == CURLE_OK && redirects > 0 &&
            curl_easy_getinfo(task.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) {
            finalURL = URL::fromString(effective);
        }
        HTTPResponse response{finalURL ? std::move(*finalURL) : request.url, static_cast<int>(status), {}};
        for (auto& [name, value] : task.responseHeaders) response.headers.add(name, value);
        outcome.response = std::move(response);
    }
    outcome.data = std::move(task.body);
    if (code != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(task.easy, CURLINFO_OS_ERRNO, &osErrno);
        int urlCode = urlErrorCodeFor(code, osErrno, task.bodyTooLarge);
        outcome.error = urlErrorFor(urlCode, request.url.absoluteString(),
                                    urlCode == HTTPError::unknown ? std::string("curl ") + std::to_string(code) : "");
    }
    return outcome;
}

// A kept connection the server has closed since can still look alive to
// libcurl: the server's TLS close alert, waiting unread, makes the socket
// readable, which its check takes for life. A transfer put on it dies before
// any answer arrives; libcurl then resends it, but on the next kept
// connection, which may be just as dead, and gives up after five. A server
// that closes idle connections (or restarts) while the session keeps several
// would so fail the next request for nothing. When a transfer died that way
// (every attempt on a kept connection, not a byte of an answer received),
// it goes once more, on a new connection. libcurl's own resends already take
// any method in that case; this one only makes the connection a live one.
// A transfer that failed on a new connection is reported as it failed.
bool HTTPSession::Impl::resendOnNewConnection(TaskImpl& task, CURLcode code) {
    if (task.resentOnNewConnection || task.cancelRequested.load()) return false;
    if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING) return false;
    long status = 0;
    long newConnections = -1;
    curl_easy_getinfo(task.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(task.easy, CURLINFO_NUM_CONNECTS, &newConnections);
    if (status != 0 || newConnections != 0 || !task.body.empty() || !task.responseHeaders.empty()) return false;
    curl_multi_remove_handle(multi_, task.easy);
    task.resentOnNewConnection = true;
    task.lastActivity = SteadyClock::now();
    task.lastUploaded = 0;
    task.lastDownloaded = 0;
    // The handle keeps every other option, the request's body and headers
    // included; the reset of the handle when it finishes clears this one.
    curl_easy_setopt(task.easy, CURLOPT_FRESH_CONNECT, 1L);
    return curl_multi_add_handle(multi_, task.easy) == CURLM_OK;
}

void HTTPSession::Impl::finish(TaskImpl& task, Outcome outcome) {
    if (CURL* easy = task.easy) {
        curl_multi_remove_handle(multi_, easy);
        running_.erase(easy);
        task.easy = nullptr;
        curl_easy_reset(easy);
        if (spareHandles_.size() < 32) {
            spareHandles_.push_back(easy);
        } else {
            curl_easy_cleanup(easy);
        }
    }
    if (task.headerList) {
        curl_slist_free_all(task.headerList);
        task.headerList = nullptr;
    }
    // The task leaves the live list and its outcome goes to the main queue in
    // one step under the lock: a getAllTasks that no longer lists it reads
    // the list after the outcome was queued, so its answer comes after the
    // outcome is handled. Settling on an empty list then means every answer
    // has been handled; apart, the list could be empty while an outcome was
    // still to be queued. The outcome only goes onto the queue here.
    std::lock_guard lock(mutex_);
    task.markCompleted();
    live_.erase(task.taskIdentifier());
    if (auto complete = std::move(task.onComplete)) {
        task.onComplete = nullptr;
        complete(std::move(outcome));
    }
}

int HTTPSession::Impl::pollTimeoutMilliseconds(SteadyClock::time_point now) const {
    using namespace std::chrono;
    milliseconds wait(1000);
    if (stallLimit_.count() > 0) {
        for (const auto& [easy, task] : running_) {
            auto left = duration_cast<milliseconds>(task->lastActivity + stallLimit_ - now) + milliseconds(1);
            wait = std::min(wait, std::max(left, milliseconds(0)));
        }
    }
    return static_cast<int>(wait.count());
}

void HTTPSession::Impl::run() {
    std::vector<std::shared_ptr<TaskImpl>> adds;
    std::vector<std::shared_ptr<TaskImpl>> cancels;
    while (true) {
        bool stop = false;
        {
            std::lock_guard lock(mutex_);
            adds.swap(incoming_);
            cancels.swap(cancels_);
            stop = stopping_;
        }
        if (stop) {
            // Every transfer still open ends as cancelled; its handler, if
            // the main queue still runs, hears so.
            for (auto& task : adds) {
                finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::cancelled,
                                                                    task->originalRequest().url.absoluteString())});
            }
            std::vector<std::shared_ptr<TaskImpl>> open;
            for (auto& [easy, task] : running_) open.push_back(task);
            for (auto& task : open) {
                finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::cancelled,
                                                                    task->originalRequest().url.absoluteString())});
            }
            return;
        }
        for (auto& task : adds) start(task);
        adds.clear();
        for (auto& task : cancels) {
            if (task->easy && running_.contains(task->easy)) {
                std::string url = task->originalRequest().url.absoluteString();
                finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::cancelled, url)});
            }
        }
        cancels.clear();

        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            CURLcode code = message->data.result;
            auto found = running_.find(easy);
            if (found == running_.end()) continue;
            std::shared_ptr<TaskImpl> task = found->second;
            if (resendOnNewConnection(*task, code)) continue;
            finish(*task, outcomeOf(*task, code));
        }

        auto now = SteadyClock::now();
        if (stallLimit_.count() > 0) {
            std::vector<std::shared_ptr<TaskImpl>> stalled;
            for (const auto& [easy, task] : running_) {
                if (now - task->lastActivity >= stallLimit_) stalled.push_back(task);
            }
            for (auto& task : stalled) {
                std::string url = task->originalRequest().url.absoluteString();
                finish(*task, Outcome{std::nullopt, {}, urlErrorFor(HTTPError::timedOut, url)});
            }
        }
        if (running_.empty()) {
            // Requests tend to follow one another closely (the caller sends
            // the next as soon as the last completes): watching briefly for
            // one is cheaper than sleeping in poll and being woken.
            const auto seen = submitted_.load(std::memory_order_acquire);
            const auto spinEnd = SteadyClock::now() + std::chrono::microseconds(200);
            while (submitted_.load(std::memory_order_acquire) == seen && SteadyClock::now() < spinEnd) {
                std::this_thread::yield();
            }
            if (submitted_.load(std::memory_order_acquire) != seen) continue;
        }
        curl_multi_poll(multi_, nullptr, 0, pollTimeoutMilliseconds(SteadyClock::now()), nullptr);
    }
}

// MARK: - Session

HTTPSession::HTTPSession(HTTPSessionConfiguration configuration)
    : impl_(std::make_shared<Impl>(std::move(configuration))) {}

std::shared_ptr<HTTPSession> HTTPSession::make(HTTPSessionConfiguration configuration) {
    return std::shared_ptr<HTTPSession>(new HTTPSession(std::move(configuration)));
}

HTTPSession::~HTTPSession() { impl_->shutdown(); }

const HTTPSessionConfiguration& HTTPSession::configuration() const { return impl_->configuration; }

namespace http_detail {

std::optional<URL> appendingQuery(const URL& url, std::string_view encoded) {
    std::string text = url.absoluteString();
    std::string fragment;
    if (auto hash = text.find('#'); hash != std::string::npos) {
        fragment = text.substr(hash);
        text.erase(hash);
    }
    if (!url.query()) {
        text += '?';
    } else if (!url.query()->empty()) {
        text += '&';
    }
    text += encoded;
    text += fragment;
    return URL::fromString(text);
}

std::shared_ptr<DataRequest> startRequest(const std::shared_ptr<HTTPSession::Impl>& impl, HTTPRequest request) {
    const bool supported = isSupported(request.url);
    auto task = std::make_shared<TaskImpl>(impl->nextIdentifier.fetch_add(1), std::move(request), impl);
    auto dataRequest = std::make_shared<DataRequestImpl>(task);
    // The request's handlers hold the caller's objects, which belong to the
    // main thread: the transfer thread hands its only reference over to the
    // main queue rather than keeping a copy, so the last one is always let go
    // there and never here, after the main thread has dropped its own.
    task->onComplete = [dataRequest](Outcome outcome) mutable {
        DispatchQueue::main().async([dataRequest = std::move(dataRequest), outcome = std::move(outcome)]() mutable {
            dataRequest->receive(std::move(outcome));
        });
    };
    if (!supported) {
        task->markCompleted();
        auto complete = std::move(task->onComplete);
        task->onComplete = nullptr;
        complete(Outcome{std::nullopt, {}, urlErrorFor(HTTPError::unsupportedURL, task->originalRequest().url.absoluteString())});
    } else {
        impl->enqueue(task);
    }
    return dataRequest;
}

}  // namespace

std::shared_ptr<DataRequest> HTTPSession::request(const URL& url, HTTPMethod method,
                                                  const std::optional<Variant::Map>& parameters,
                                                  const HTTPHeaders& headers, ParameterPlacement placement) {
    HTTPRequest request{url, method, headers, {}};
    if (parameters && !parameters->empty()) {
        std::string encoded = urlFormEncode(*parameters);
        bool inQuery = placement == ParameterPlacement::queryString ||
                       (placement == ParameterPlacement::methodDependent &&
                        (method == HTTPMethod::GET || method == HTTPMethod::HEAD || method == HTTPMethod::DELETE));
        if (inQuery) {
            if (!encoded.empty()) {
                if (auto withQuery = appendingQuery(url, encoded)) request.url = std::move(*withQuery);
            }
        } else if (!encoded.empty()) {
            request.body.assign(encoded.begin(), encoded.end());
            if (!request.headers.value("Content-Type")) {
                request.headers.set("Content-Type", "application/x-www-form-urlencoded");
            }
        }
    }
    return startRequest(impl_, std::move(request));
}

std::shared_ptr<DataRequest> HTTPSession::request(HTTPRequest request) {
    return startRequest(impl_, std::move(request));
}

void HTTPSession::upload(std::function<void(MultipartFormData&)> build, const URL& url, HTTPMethod method,
                         const HTTPHeaders& headers,
                         std::function<void(std::expected<std::shared_ptr<DataRequest>, HTTPError>)> encodingCompletion) {
    MultipartFormData form;
    if (build) build(form);
    auto body = form.encode();
    if (!body) {
        HTTPError error = std::move(body.error());
        error.failingURL = url.absoluteString();
        DispatchQueue::main().async([completion = std::move(encodingCompletion), error = std::move(error)] {
            if (completion) completion(std::unexpected(error));
        });
        return;
    }
    HTTPRequest request{url, method, headers, std::move(*body)};
    request.headers.set("Content-Type", form.contentType());
    auto started = startRequest(impl_, std::move(request));
    DispatchQueue::main().async([completion = std::move(encodingCompletion), started] {
        if (completion) completion(started);
    });
}

void HTTPSession::getAllTasks(std::function<void(std::vector<std::shared_ptr<HTTPTask>>)> completion) {
    auto tasks = impl_->liveTasks();
    DispatchQueue::main().async([completion = std::move(completion), tasks = std::move(tasks)] {
        if (completion) completion(tasks);
    });
}

void settleSession(HTTPSession& session, double maxSeconds, const std::function<void()>& onTurn) {
    struct Poll {
        bool asking = false;
        int idleAnswers = 0;
    };
    auto poll = std::make_shared<Poll>();
    RunLoop::main().runUntil(
        [&] {
            if (onTurn) onTurn();
            if (poll->idleAnswers >= 2) return true;
            if (!poll->asking) {
                poll->asking = true;
                session.getAllTasks([poll](std::vector<std::shared_ptr<HTTPTask>> tasks) {
                    poll->idleAnswers = tasks.empty() ? poll->idleAnswers + 1 : 0;
                    // A request on its way: give its thread the processor
                    // rather than spinning the loop on the next ask. Real
                    // time, not the run loop's clock, which a test may hold.
                    if (!tasks.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    poll->asking = false;
                });
            }
            return false;
        },
        maxSeconds);
    RunLoop::main().drain();
}
