#pragma once

#include "KOZNetworkManager/KOZExport.h"
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "KOZNetworkManager/KOZNetworkModel.h"
#include "platform/foundation/values/Data.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Variant.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class DataRequest;
class HTTPSession;
class NetworkReachabilityManager;
struct DataResponse;

// The client through which every API request is sent. It owns one HTTP
// session (both time-outs = `timeout` at creation), the header map sent with
// every request ("KOZ-API-Auth-Token", "KOZ-App-Version",
// "KOZ-Timezone-Offset"), the pending-request tables and a watch on the
// general network route.
//
// Owned by std::shared_ptr (make it with std::make_shared, or use shared()):
// a request in flight keeps its client alive until its handler has run.
// Main thread only; every completion handler runs on the main queue.
//
// Outcomes: each verb hands its caller's handler the envelope's `data` or a
// KOZError, never calling it directly but through process(response:) /
// process(error:). A URL that does not parse fails with urlIsNil before the
// verb returns. When the network is lost (or anyone posts
// kNotificationNotReachable) every pending plain request's handler receives
// notReachable at once and then, once its cancelled task completes, a second
// outcome (normally cancelled): callers must tolerate that second call.
// Uploads are never pending, so they only get their own outcome.
//
// The client writes no log lines; the token never leaves the header map.
class KOZ_EXPORT KOZNetworkManager : public std::enable_shared_from_this<KOZNetworkManager> {
public:
    using RequestQueue = std::map<std::int64_t, std::shared_ptr<DataRequest>>;
    using RequestHandlerQueue = std::map<std::int64_t, KOZCompletionHandler>;
    using Headers = std::map<std::string, std::string>;
    using ImageParameter = std::map<std::string, Data>;

    // The process-wide client, made on first use (thread-safe) and kept until
    // the process ends.
    static const std::shared_ptr<KOZNetworkManager>& shared();

    KOZNetworkManager();
    // As KOZNetworkManager(), then setHeader(token, app). Being a
    // constructor, it runs this class's setHeader, not an override's.
    KOZNetworkManager(std::optional<std::string> token, std::string app);
    virtual ~KOZNetworkManager();
    KOZNetworkManager(const KOZNetworkManager&) = delete;
    KOZNetworkManager& operator=(const KOZNetworkManager&) = delete;

    // Fields. The tables are written by the verbs and the network watch;
    // writing them from outside is allowed but breaks their pairing at the
    // writer's risk.
    virtual std::shared_ptr<HTTPSession> networkManager() const { return networkManager_; }
    virtual void setNetworkManager(std::shared_ptr<HTTPSession> value) { networkManager_ = std::move(value); }
    virtual const RequestQueue& requestQueue() const { return requestQueue_; }
    virtual void setRequestQueue(RequestQueue value) { requestQueue_ = std::move(value); }
    virtual const RequestHandlerQueue& requestHandlerQueue() const { return requestHandlerQueue_; }
    virtual void setRequestHandlerQueue(RequestHandlerQueue value) { requestHandlerQueue_ = std::move(value); }
    virtual std::int64_t requestQueueIndex() const { return requestQueueIndex_; }
    virtual void setRequestQueueIndex(std::int64_t value) { requestQueueIndex_ = value; }
    virtual const Headers& headers() const { return headers_; }
    virtual void setHeaders(Headers value) { headers_ = std::move(value); }
    // The same map as headers(), for request logs.
    virtual const Headers& header() const { return headers(); }
    virtual const std::string& inviteFriendSuccessMessage() const { return inviteFriendSuccessMessage_; }
    virtual void setInviteFriendSuccessMessage(std::string value) { inviteFriendSuccessMessage_ = std::move(value); }

    // Null when the platform could not make a watcher; then nothing is posted
    // by this client and pending requests end by their own time-outs.
    const std::shared_ptr<NetworkReachabilityManager>& reachabilityManager() const { return reachabilityManager_; }

    // Called by the notification centre for kNotificationNotReachable.
    virtual void networkChangedNotReachable(const Notification& notification);

    // Token header: set to `token` (the empty text included), removed when
    // absent. App-version header: "ios/<app>;<bundle version>;<device
    // model>;<OS version>", left as it was when the bundle has no text
    // version. The time-zone header is not touched.
    virtual void setHeader(std::optional<std::string> token, const std::string& app);
    // Time-zone header: the whole hours after the first three characters of
    // the current zone's abbreviation ("GMT+9" → "9", "GMT-3" → "-3");
    // removed for anything else ("GMT", "GMT+5:30", "EST", none).
    virtual void setupHeader();

    // Fails every pending handler with notReachable, empties the handler
    // table (the request table keeps its entries until each request
    // completes), then cancels every task.
    virtual void networkChangedNotReachable();

    // Cancels every task of the session, pending or not. Returns at once; the
    // tasks are listed and cancelled on a later turn of the main queue.
    virtual void cancel();
    // Registers a plain request under the next key (1, 2, 3, ... never reused).
    virtual void addRequestQueue(const std::shared_ptr<DataRequest>& request, KOZCompletionHandler completionHandler);
    // Removes the first entry whose request has the same task (two requests
    // without a task count as the same); its handler is dropped uncalled.
    virtual void removeRequestQueue(const std::shared_ptr<DataRequest>& request);

    // Parameters go into the URL query.
    virtual void GET(const std::string& url, const std::optional<Variant::Map>& parameters,
                     KOZCompletionHandler completionHandler);
    virtual void DELETE(const std::string& url, const std::optional<Variant::Map>& parameters,
                        KOZCompletionHandler completionHandler);
    // Without images: parameters in a form body. With an image map (even an
    // empty one): a multipart upload, never pending. Parts: each image as
    // "<key>" / "<key>.png" / image/png, in key order; then each parameter in
    // ascending key order with its value as text (texts as they are, integers
    // in decimal, flags "true"/"false"; a list gives one "<key>[]" part per
    // element, flags in lists "1"/"0"; other values - reals, maps, nested
    // lists, null - as their compact JSON text).
    virtual void POST(const std::string& url, const std::optional<Variant::Map>& parameters,
                      const std::optional<ImageParameter>& imageParameter, KOZCompletionHandler completionHandler);
    virtual void PUT(const std::string& url, const std::optional<Variant::Map>& parameters,
                     const std::optional<ImageParameter>& imageParameter, KOZCompletionHandler completionHandler);

    // Turns one answer of the JSON response handling into an outcome and
    // calls `completionHandler` once, before returning. An envelope status in
    // 200...299 succeeds whatever the HTTP status.
    void process(const DataResponse& response, const KOZCompletionHandler& completionHandler);
    // Maps one failure and calls `completionHandler` once, before returning:
    // a KOZError passes unchanged; a session error with an HTTP status is
    // httpError; not connected / timed out / cancelled URL errors become
    // notReachable / timedOut / cancelled; everything else unknown.
    void process(const KOZAnyError& error, const KOZCompletionHandler& completionHandler);

private:
    void sendPlain(const std::string& url, HTTPMethod method, const std::optional<Variant::Map>& parameters,
                   KOZCompletionHandler completionHandler);
    void sendWithImages(const std::string& url, HTTPMethod method, const std::optional<Variant::Map>& parameters,
                        const std::optional<ImageParameter>& imageParameter, KOZCompletionHandler completionHandler);

    std::shared_ptr<HTTPSession> networkManager_;
    const std::string HEADER_KOZ_TOKEN = "KOZ-API-Auth-Token";
    const std::string HEADER_KOZ_APP_VERSION = "KOZ-App-Version";
    const std::string HEADER_KOZ_TIMEZONE_OFFSET = "KOZ-Timezone-Offset";
    const std::shared_ptr<NetworkReachabilityManager> reachabilityManager_;
    RequestQueue requestQueue_;
    RequestHandlerQueue requestHandlerQueue_;
    std::int64_t requestQueueIndex_ = 0;
    Headers headers_;
    std::string inviteFriendSuccessMessage_;
    NotificationToken notReachableToken_;
};
