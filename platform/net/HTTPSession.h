#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/foundation/values/Variant.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPTypes.h"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HTTPSession;

// One transfer of a session. Identity is the object: two handles to one task
// compare equal as pointers.
class HTTPTask : public Object {
public:
    enum class State { running, canceling, completed };

    virtual std::uint64_t taskIdentifier() const = 0;
    virtual const HTTPRequest& originalRequest() const = 0;
    virtual State state() const = 0;
    // Cancels the transfer; it then completes with URL error `cancelled`
    // (unless it had completed already). Safe from any thread.
    virtual void cancel() = 0;
};

// What a response handler receives.
struct DataResponse {
    std::optional<HTTPRequest> request;    // absent only when no request could be made
    std::optional<HTTPResponse> response;  // absent when no answer arrived
    Data data;
    // For responseJSON: the parsed body, or the error of the transfer, of a
    // validation, or of the parsing. For responseData: JSON() on success.
    std::expected<JSON, HTTPError> result;
};

// A request made by a session. The transfer starts as soon as the session
// makes it; validations and one response handler are attached afterwards, on
// the main thread, in the same turn. The handler always runs later, on the
// main queue, exactly once — also when the transfer had already finished
// before it was attached. Attaching a second handler is allowed; each runs
// once with the same outcome. Validations run, in the order attached, before
// any parsing, and only on an answer that arrived.
class DataRequest : public Object {
public:
    // The running transfer; null when none could be started. A request to an
    // unsupported URL still gets a task, one that fails at once.
    virtual std::shared_ptr<HTTPTask> task() const = 0;
    virtual const std::optional<HTTPRequest>& request() const = 0;

    // Fails the response with unacceptableContentType unless its media type
    // (parameters ignored, case-insensitive) is one of `acceptable`. A
    // response without a Content-Type is unacceptable too. An acceptable type
    // may use "*" for its type or subtype ("application/*", "*/*").
    virtual DataRequest& validate(std::vector<std::string> acceptableContentTypes) = 0;
    // Fails the response with unacceptableStatusCode unless 200 ≤ status < 300.
    virtual DataRequest& validateStatus() = 0;

    // Parses the body as JSON, top-level fragments allowed. An empty body is
    // a serialization failure, as is text that is not JSON.
    virtual void responseJSON(std::function<void(const DataResponse&)> handler) = 0;
    // Hands over the raw body.
    virtual void responseData(std::function<void(const DataResponse&)> handler) = 0;
};

// Builds a multipart/form-data body: parts in the order appended.
class MultipartFormData {
public:
    MultipartFormData();
    void append(const Data& data, std::string name);
    void append(const Data& data, std::string name, std::string fileName, std::string mimeType);

    const std::string& boundary() const { return boundary_; }
    // "multipart/form-data; boundary=..."
    std::string contentType() const;
    // The whole body. Fails (client error multipartEncodingFailed) when a
    // name, file name or type cannot be put in a part header (CR or LF in it).
    std::expected<Data, HTTPError> encode() const;

    struct Part {
        std::string name;
        std::optional<std::string> fileName;
        std::optional<std::string> mimeType;
        Data data;
    };
    const std::vector<Part>& parts() const { return parts_; }

private:
    std::string boundary_;
    std::vector<Part> parts_;
};

// URL-form encoding of a parameter map: keys in ascending order; a list as
// repeated pairs named key + "[]"; booleans as "1"/"0"; whole numbers in
// decimal; reals in shortest round-trip form; a nested map as key[sub]; every
// character outside RFC 3986's unreserved set percent-encoded. Nulls, data and
// objects are left out, as are dates and rectangles. An empty list or map
// gives no pair.
std::string urlFormEncode(const Variant::Map& parameters);

// The PEM text of an extra CA bundle a setting names (KOZ_EXTRA_CA_FILE),
// read as every path a setting names is (DataDirectory::readSettingFile: a
// regular file of at most 4 MiB, told before a byte is read; a pipe or a
// device is refused unopened, so none can hold a connection's start; the
// data folder's own files, by any link, are refused, the fixture API's run
// folder, which holds its CA, apart). Empty, with one
// line on stderr the first time for that path, when it cannot be read: only
// the system's CAs are then trusted.
std::string readExtraTrustFile(const std::string& path);

struct HTTPSessionConfiguration {
    // Longest wait for the next bytes of a transfer, in seconds (fractions
    // honoured; zero or less: no limit). Waiting for a connection counts.
    double timeoutIntervalForRequest = 60;
    // Longest time a whole transfer may take, in seconds (zero or less: no limit).
    double timeoutIntervalForResource = 7 * 24 * 3600;
    // An extra trusted CA bundle (PEM) besides the system's, for tests and
    // self-hosted servers; when unset, taken from the setting KOZ_EXTRA_CA_FILE.
    // Read once when the session is made; an unreadable file is ignored and
    // only the system's CAs are trusted.
    std::optional<std::string> extraCAFile;
    // Largest accepted body in bytes; a larger one fails the transfer with
    // dataLengthExceedsMaximum.
    std::size_t maximumBodyBytes = 64 * 1024 * 1024;
};

// An HTTP client session over libcurl. A request made on the main thread is
// sent in the call; the main thread drives the session's transfers while it
// waits in its run loop; the session's transfer thread drives them otherwise
// (work from other threads, cancels, time-outs, the transfers of a main thread
// that stays from its loop, taken up within about ten milliseconds).
// Completions are handed to the main queue.
// TLS peer and host verification are always on. Only http and https are
// spoken, also on redirects (at most 10 followed). A request with headers of
// its own is never redirected: it completes with the 3xx answer, so its
// headers cannot reach a host the caller did not name. Connections are kept and
// reused across the session's requests, and a new TLS connection resumes the
// session's earlier TLS session. A request that died on kept connections the
// server had closed meanwhile, before any byte of an answer, is sent once more
// on a new connection; one that failed on a new connection is not. The trust (the system's CAs and the extra CA)
// is built once per process and shared by every session with the same extra CA.
//
// Destroying the session cancels its open transfers and joins its thread
// before it returns; the handlers of those transfers still run, later on the
// main queue, with URL error `cancelled`. Tasks and requests may outlive the
// session; cancelling them then does nothing.
class HTTPSession : public Object {
public:
    enum class ParameterPlacement {
        methodDependent,  // GET, HEAD, DELETE: query string; others: form body
        queryString,
        httpBody,
    };

    static std::shared_ptr<HTTPSession> make(HTTPSessionConfiguration configuration = {});
    ~HTTPSession() override;

    const HTTPSessionConfiguration& configuration() const;

    // Makes and starts a request. Parameters are URL-form encoded (see
    // urlFormEncode): appended to the URL's query (after an existing query)
    // or sent as an application/x-www-form-urlencoded body.
    std::shared_ptr<DataRequest> request(const URL& url, HTTPMethod method,
                                         const std::optional<Variant::Map>& parameters, const HTTPHeaders& headers,
                                         ParameterPlacement placement = ParameterPlacement::methodDependent);

    // Makes and starts `request` as given: its method, headers and body bytes
    // go out unchanged (no parameters are encoded and no Content-Type is
    // added; libcurl names a POST body's type itself when the caller does not).
    std::shared_ptr<DataRequest> request(HTTPRequest request);

    // Builds a multipart body with `build`, then makes and starts the upload.
    // `encodingCompletion` runs on the main queue: with the started request,
    // or with the encoding error (nothing sent).
    void upload(std::function<void(MultipartFormData&)> build, const URL& url, HTTPMethod method,
                const HTTPHeaders& headers,
                std::function<void(std::expected<std::shared_ptr<DataRequest>, HTTPError>)> encodingCompletion);

    // Every task not yet completed, handed to `completion` asynchronously on
    // the main queue.
    void getAllTasks(std::function<void(std::vector<std::shared_ptr<HTTPTask>>)> completion);
    // Whether a task is under way now: made and not yet ended. A task that
    // ended has its outcome on the main queue already. Any thread.
    bool hasTasksUnderWay() const;

    struct Impl;

private:
    explicit HTTPSession(HTTPSessionConfiguration configuration);
    std::shared_ptr<Impl> impl_;
};

// Whether what `session` was asked has settled: no task under way and
// nothing left on the main queue, so every request started has been answered
// and its completion has run (a task ends by queuing its outcome, and an
// answer that starts the next request or queues more work keeps it
// unsettled). Asked between the main loop's turns. Main thread.
bool sessionHasSettled(const HTTPSession& session);

// Runs the main loop until `session` has settled (sessionHasSettled), at most
// `maxSeconds` of real time, then runs what is due. `onTurn` runs between
// turns.
void settleSession(HTTPSession& session, double maxSeconds, const std::function<void()>& onTurn = nullptr);
