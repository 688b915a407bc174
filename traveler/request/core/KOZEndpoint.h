#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZNetManager.h"

#include <concepts>
#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What the endpoint definitions (the .cpp files of the request layer) share:
// the verbs that send through netManager() and hand the answer model on as
// the endpoint's protocol, and the checked sub-paths built from identifiers.
// Not for screens: they call the endpoints' service and verb functions.
namespace koz_endpoint {

// The one road of the standard verbs, the same code whatever the model: the
// answer's data is made into the model by `make` (which gives it already seen
// as the endpoint's protocol), and `completion` hands it on typed again. A
// failure passes unchanged; an answer without data is a success with none.
enum class Method { get, post, put, delete_ };
using AnyModel = std::shared_ptr<void>;
using AnyResult = std::expected<AnyModel, KOZErrorData>;
using ModelMaker = AnyModel (*)(const JSON& data);
using AnyCompletion = std::function<void(const AnyResult&)>;

void send(Method method, const std::string& path, const std::string& subject,
          const std::optional<KOZRequestParameters>& parameters,
          const std::optional<KOZImageParameters>& imageParameters, ModelMaker make, AnyCompletion completion);

// The subject a write of Endpoint to `subPath` changes, as the endpoint
// declares it (KOZRequest.h): its `subjectOf(subPath)`, else its
// `writeSubject`, an empty one standing for the write's own path.
template <class Endpoint>
concept DeclaresWriteSubject = requires(const std::optional<std::string>& subPath) {
    { Endpoint::subjectOf(subPath) } -> std::convertible_to<std::string>;
} || requires { std::string_view(Endpoint::writeSubject); };

template <class Endpoint>
std::string subjectOf(const std::optional<std::string>& subPath) {
    static_assert(DeclaresWriteSubject<Endpoint>, "a write endpoint declares what its writes change");
    if constexpr (requires { Endpoint::subjectOf(subPath); }) {
        return Endpoint::subjectOf(subPath);
    } else {
        const std::string_view subject(Endpoint::writeSubject);
        return subject.empty() ? Endpoint::getPath(subPath) : std::string(subject);
    }
}
// GET to a complete address (the server's search templates); the request log
// shows `loggedAddress` in its place when one is given.
void sendWithDomain(const std::string& pathWithDomain, const std::optional<KOZRequestParameters>& parameters,
                    ModelMaker make, AnyCompletion completion,
                    const std::optional<std::string>& loggedAddress = std::nullopt);

template <class Model, class Protocol>
AnyModel makeAs(const JSON& data) {
    return std::shared_ptr<Protocol>(makeModel<Model>(data));
}

template <class Protocol>
AnyCompletion handOn(KOZRequestCompletion<Protocol> completionHandler) {
    return [completionHandler = std::move(completionHandler)](const AnyResult& result) {
        if (!completionHandler) return;
        if (!result) {
            completionHandler(std::unexpected(result.error()));
            return;
        }
        completionHandler(KOZRequestResult<Protocol>(std::static_pointer_cast<Protocol>(*result)));
    };
}

template <class Model, class Protocol>
void get(const std::string& path, const std::optional<KOZRequestParameters>& parameters,
         KOZRequestCompletion<Protocol> completionHandler) {
    send(Method::get, path, path, parameters, std::nullopt, &makeAs<Model, Protocol>,
         handOn<Protocol>(std::move(completionHandler)));
}

template <class Model, class Protocol>
void getWithDomain(const std::string& pathWithDomain, const std::optional<KOZRequestParameters>& parameters,
                   KOZRequestCompletion<Protocol> completionHandler,
                   const std::optional<std::string>& loggedAddress = std::nullopt) {
    sendWithDomain(pathWithDomain, parameters, &makeAs<Model, Protocol>, handOn<Protocol>(std::move(completionHandler)),
                   loggedAddress);
}

template <class Model, class Protocol>
void delete_(const std::string& path, const std::string& subject, const std::optional<KOZRequestParameters>& parameters,
             KOZRequestCompletion<Protocol> completionHandler) {
    send(Method::delete_, path, subject, parameters, std::nullopt, &makeAs<Model, Protocol>,
         handOn<Protocol>(std::move(completionHandler)));
}

template <class Model, class Protocol>
void post(const std::string& path, const std::string& subject, const std::optional<KOZRequestParameters>& parameters,
          const std::optional<KOZImageParameters>& imageParameters, KOZRequestCompletion<Protocol> completionHandler) {
    send(Method::post, path, subject, parameters, imageParameters, &makeAs<Model, Protocol>,
         handOn<Protocol>(std::move(completionHandler)));
}

template <class Model, class Protocol>
void put(const std::string& path, const std::string& subject, const std::optional<KOZRequestParameters>& parameters,
         const std::optional<KOZImageParameters>& imageParameters, KOZRequestCompletion<Protocol> completionHandler) {
    send(Method::put, path, subject, parameters, imageParameters, &makeAs<Model, Protocol>,
         handOn<Protocol>(std::move(completionHandler)));
}

// "/" + the id in decimal + suffix: digits are always one safe segment.
std::string idPath(std::int64_t id, std::string_view suffix = {});

// True when `id` can stand as one path segment: not empty, not "." or "..",
// and without "/", "?" or "#". Anything else could make the request reach
// another resource than the one asked for.
bool isSafePathID(std::string_view id);

// "/" + id + suffix (suffix begins with "/" or is empty), or none when the id
// is not a safe segment.
std::optional<std::string> subPath(std::string_view id, std::string_view suffix = {});

// The failure a refused identifier completes with, before anything is sent
// (inside the call, as an address that cannot be formed does).
KOZErrorData refusedPathError();

template <class Protocol>
void refuse(const KOZRequestCompletion<Protocol>& completionHandler) {
    if (completionHandler) completionHandler(std::unexpected(refusedPathError()));
}

}  // namespace koz_endpoint

// The standard verbs of traveler/models/Requestable.h. Instantiated in the
// endpoint family's .cpp, after the endpoint and with its model complete; the
// checks below then hold the endpoint to the verb's contract.
namespace koz_endpoint {

template <class Endpoint, class Model, class Protocol>
constexpr bool answersAs() {
    static_assert(std::same_as<Protocol, typename Endpoint::DataType>, "the verb must complete with the DataType");
    static_assert(std::derived_from<Model, Protocol>, "the model must be seen as the DataType");
    return true;
}

}  // namespace koz_endpoint

template <class Endpoint, class Model, class Protocol>
void GetVerb<Endpoint, Model, Protocol>::get(std::optional<std::string> path,
                                             std::optional<KOZRequestParameters> parameters,
                                             KOZRequestCompletion<Protocol> completionHandler) {
    static_assert(koz_endpoint::answersAs<Endpoint, Model, Protocol>() && GettableEndpoint<Endpoint>);
    koz_endpoint::get<Model>(Endpoint::getPath(path), parameters, std::move(completionHandler));
}

template <class Endpoint, class Model, class Protocol>
void PostVerb<Endpoint, Model, Protocol>::post(std::optional<std::string> path,
                                               std::optional<KOZRequestParameters> parameters,
                                               std::optional<KOZImageParameters> imageParameters,
                                               KOZRequestCompletion<Protocol> completionHandler) {
    static_assert(koz_endpoint::answersAs<Endpoint, Model, Protocol>() && PostableEndpoint<Endpoint>);
    koz_endpoint::post<Model>(Endpoint::getPath(path), koz_endpoint::subjectOf<Endpoint>(path), parameters, imageParameters, std::move(completionHandler));
}

template <class Endpoint, class Model, class Protocol>
void PutVerb<Endpoint, Model, Protocol>::put(std::optional<std::string> path,
                                             std::optional<KOZRequestParameters> parameters,
                                             std::optional<KOZImageParameters> imageParameters,
                                             KOZRequestCompletion<Protocol> completionHandler) {
    static_assert(koz_endpoint::answersAs<Endpoint, Model, Protocol>() && PuttableEndpoint<Endpoint>);
    koz_endpoint::put<Model>(Endpoint::getPath(path), koz_endpoint::subjectOf<Endpoint>(path), parameters, imageParameters, std::move(completionHandler));
}

template <class Endpoint, class Model, class Protocol>
void DeleteVerb<Endpoint, Model, Protocol>::delete_(std::optional<std::string> path,
                                                    std::optional<KOZRequestParameters> parameters,
                                                    KOZRequestCompletion<Protocol> completionHandler) {
    static_assert(koz_endpoint::answersAs<Endpoint, Model, Protocol>() && DeletableEndpoint<Endpoint>);
    koz_endpoint::delete_<Model>(Endpoint::getPath(path), koz_endpoint::subjectOf<Endpoint>(path), parameters, std::move(completionHandler));
}
