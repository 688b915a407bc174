#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"

#include <concepts>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The endpoint contracts. An endpoint is a type, never an instance: a struct
// with a static `path` (below the API base path, starting with "/") that
// derives from Requestable<Self> and from the verb bases it answers to, has a
// `DataType` (the model protocol of its answer: from its verb bases, else
// declared) and one static function per verb. The concepts below check an endpoint's shape at
// compile time; the request layer supplies the verb functions and the error
// type of their results.
class KOZErrorData;

using KOZRequestParameters = Variant::Map;
using KOZImageParameters = std::map<std::string, Data>;

// Success carries the answer's model as DataType, nullptr when no model
// could be built from the answer; failure carries the request's error.
template <class DataType>
using KOZRequestResult = std::expected<std::shared_ptr<DataType>, KOZErrorData>;
template <class DataType>
using KOZRequestCompletion = std::function<void(const KOZRequestResult<DataType>&)>;

template <class Endpoint>
struct Requestable {
    // The endpoint's path followed directly by `path` ("" when none): no
    // separator is added, nothing trimmed or encoded, so sub-paths carry their
    // own leading "/".
    static std::string getPath(const std::optional<std::string>& path = std::nullopt) {
        std::string full{std::string_view(Endpoint::path)};
        full += path.value_or("");
        return full;
    }
};

template <class Endpoint>
struct Gettable : virtual Requestable<Endpoint> {};
template <class Endpoint>
struct Postable : virtual Requestable<Endpoint> {};
template <class Endpoint>
struct Puttable : virtual Requestable<Endpoint> {};
template <class Endpoint>
struct Deletable : virtual Requestable<Endpoint> {};

// The protocol a verb hands its answer on as. Every verb base carries it, so
// an endpoint's DataType comes from its verbs; one whose verbs answer as
// different types names its own.
template <class Protocol>
struct AnswersAs {
    using DataType = Protocol;
};

// The standard verb functions, for endpoints whose verb does no more than
// send to Endpoint::getPath(path) and hand the answer, read as Model, on as
// Protocol (the endpoint's DataType; Model itself where the endpoint hands out
// the class). Only declared here, so Model may stay incomplete in endpoint
// headers: traveler/request/KOZEndpoint.h defines them, and the family's .cpp
// instantiates each one where the model is complete
// (`template struct GetVerb<offers, KOZOffers, KOZOffersProtocol>;`). An
// endpoint that adds overloads of a verb's name brings the verb back with a
// using-declaration (`using GetVerb::get;`).
template <class Endpoint, class Model, class Protocol>
struct GetVerb : Gettable<Endpoint>, virtual AnswersAs<Protocol> {
    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<Protocol> completionHandler);
};

template <class Endpoint, class Model, class Protocol>
struct PostVerb : Postable<Endpoint>, virtual AnswersAs<Protocol> {
    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<Protocol> completionHandler);
};

template <class Endpoint, class Model, class Protocol>
struct PutVerb : Puttable<Endpoint>, virtual AnswersAs<Protocol> {
    static void put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<Protocol> completionHandler);
};

template <class Endpoint, class Model, class Protocol>
struct DeleteVerb : Deletable<Endpoint>, virtual AnswersAs<Protocol> {
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<Protocol> completionHandler);
};

template <class E>
concept RequestableEndpoint = std::derived_from<E, Requestable<E>> && requires {
    { std::string_view(E::path) } -> std::same_as<std::string_view>;
};

template <class E>
concept EndpointWithData = RequestableEndpoint<E> && requires { typename E::DataType; };

template <class E>
concept GettableEndpoint =
    EndpointWithData<E> && std::derived_from<E, Gettable<E>> &&
    requires(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
             KOZRequestCompletion<typename E::DataType> completionHandler) {
        E::get(path, parameters, completionHandler);
    };

template <class E>
concept DeletableEndpoint =
    EndpointWithData<E> && std::derived_from<E, Deletable<E>> &&
    requires(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
             KOZRequestCompletion<typename E::DataType> completionHandler) {
        E::delete_(path, parameters, completionHandler);
    };

template <class E>
concept PostableEndpoint =
    EndpointWithData<E> && std::derived_from<E, Postable<E>> &&
    requires(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
             std::optional<KOZImageParameters> imageParameters,
             KOZRequestCompletion<typename E::DataType> completionHandler) {
        E::post(path, parameters, imageParameters, completionHandler);
    };

template <class E>
concept PuttableEndpoint =
    EndpointWithData<E> && std::derived_from<E, Puttable<E>> &&
    requires(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
             std::optional<KOZImageParameters> imageParameters,
             KOZRequestCompletion<typename E::DataType> completionHandler) {
        E::put(path, parameters, imageParameters, completionHandler);
    };
