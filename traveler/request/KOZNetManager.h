#pragma once

#include "KOZNetworkManager/KOZNetworkModel.h"
#include "platform/foundation/Data.h"
#include "platform/foundation/Variant.h"
#include "platform/json/JSON.h"
#include "traveler/models/KOZResponse.h"
#include "traveler/request/KOZErrorData.h"

#include <concepts>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZError;
class KOZNetworkManager;
enum class HTTPMethod;

// The application's door to the marketplace API. A request names a path
// below the versioned API base (MAIN_DOMAIN); the manager percent-encodes the
// path, sends it through the framework's shared client, logs the exchange
// with the token and secret parameters masked, builds the caller's model
// from the envelope's `data` and turns every failure into a KOZErrorData.
//
// Owned process-wide (shared(), and the global netManager()); holds no
// per-request state. Main thread only. Every completion runs exactly once:
// on the main queue, or inside the call when the address cannot be formed
// (a path that does not encode fails with KOZNetworkError::Internal::urlNil
// and nothing is sent). An answer whose data builds no model is a success
// with nullptr.
class KOZNetManager {
public:
    using Parameters = Variant::Map;
    using ImageParameter = std::map<std::string, Data>;
    using JSONResult = std::expected<std::optional<JSON>, KOZErrorData>;
    using JSONCompletion = std::function<void(const JSONResult&)>;
    template <class T>
    using Result = std::expected<std::shared_ptr<T>, KOZErrorData>;
    template <class T>
    using Completion = std::function<void(const Result<T>&)>;

    static KOZNetManager& shared();

    KOZNetManager();
    virtual ~KOZNetManager() = default;
    KOZNetManager(const KOZNetManager&) = delete;
    KOZNetManager& operator=(const KOZNetManager&) = delete;

    // The framework's shared client, taken at creation.
    const std::shared_ptr<KOZNetworkManager>& netManager() const { return netManager_; }

    // Hands the token (none removes the header) and the app name "traveler"
    // to the framework's headers; the log line shows the token masked.
    virtual void set(const std::optional<std::string>& token);

    // Sends `method` to MAIN_DOMAIN + the encoded path and completes with the
    // envelope's data. Parameters go into the query for GET and DELETE and
    // into the form body for POST and PUT (multipart when images are given).
    virtual void send(HTTPMethod method, const std::string& path, const std::optional<Parameters>& parameters,
                      const std::optional<ImageParameter>& imageParameter, JSONCompletion completionHandler);
    virtual void sendWithDomain(const std::string& pathWithDomain, const std::optional<Parameters>& parameters,
                                JSONCompletion completionHandler);

    template <std::derived_from<KOZResponse> T>
    void get(const std::string& path, const std::optional<Parameters>& parameters, Completion<T> completionHandler) {
        sendFor<T>(methodGET(), path, parameters, std::nullopt, std::move(completionHandler));
    }
    // GET to a complete address the server supplied (search templates): the
    // address is used as it is, and failures are handled with the empty path.
    template <std::derived_from<KOZResponse> T>
    void getWithDomain(const std::string& pathWithDomain, const std::optional<Parameters>& parameters,
                       Completion<T> completionHandler) {
        sendWithDomain(pathWithDomain, parameters, [completionHandler](const JSONResult& result) {
            deliver<T>(completionHandler, result);
        });
    }
    template <std::derived_from<KOZResponse> T>
    void delete_(const std::string& path, const std::optional<Parameters>& parameters, Completion<T> completionHandler) {
        sendFor<T>(methodDELETE(), path, parameters, std::nullopt, std::move(completionHandler));
    }
    template <std::derived_from<KOZResponse> T>
    void post(const std::string& path, const std::optional<Parameters>& parameters,
              const std::optional<ImageParameter>& imageParameter, Completion<T> completionHandler) {
        sendFor<T>(methodPOST(), path, parameters, imageParameter, std::move(completionHandler));
    }
    template <std::derived_from<KOZResponse> T>
    void put(const std::string& path, const std::optional<Parameters>& parameters,
             const std::optional<ImageParameter>& imageParameter, Completion<T> completionHandler) {
        sendFor<T>(methodPUT(), path, parameters, imageParameter, std::move(completionHandler));
    }

    // The framework's failure as a KOZErrorData, marked common when the
    // request is exempt from the shared failure handling.
    KOZErrorData process(const KOZError& error, const std::string& path, std::string_view method);
    KOZErrorData process(KOZErrorData error, const std::string& path, std::string_view method);
    // True exactly for POST "/invite_friends": its caller reads the failure
    // itself.
    bool exceptionAPI(const std::string& path, std::string_view method) const;

    // The request lines of one answer: marker, method and address, headers
    // (token masked), parameters (secret values masked).
    // `address` is the complete address asked for.
    virtual void printInfomation(std::string_view method, const std::string& address,
                                 const std::optional<Parameters>& parameters);
    virtual void printError(const KOZError& error);

private:
    std::function<void(const KOZResult&)> answerHandler(HTTPMethod method, std::string path, std::string url,
                                                        std::optional<Parameters> parameters,
                                                        JSONCompletion complete);
    static HTTPMethod methodGET();
    static HTTPMethod methodDELETE();
    static HTTPMethod methodPOST();
    static HTTPMethod methodPUT();

    template <class T>
    void sendFor(HTTPMethod method, const std::string& path, const std::optional<Parameters>& parameters,
                 const std::optional<ImageParameter>& imageParameter, Completion<T> completionHandler) {
        send(method, path, parameters, imageParameter, [completionHandler](const JSONResult& result) {
            deliver<T>(completionHandler, result);
        });
    }

    template <class T>
    static void deliver(const Completion<T>& completionHandler, const JSONResult& result) {
        if (!completionHandler) return;
        if (!result) {
            completionHandler(std::unexpected(result.error()));
            return;
        }
        completionHandler(Result<T>(*result ? makeModel<T>(**result) : nullptr));
    }

    std::shared_ptr<KOZNetworkManager> netManager_;
};

// The shared KOZNetManager, through which every endpoint and token setter
// reaches the API.
KOZNetManager& netManager();
