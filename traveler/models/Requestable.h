#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/Variant.h"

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
// derives from Requestable<Self> and from the verb bases it answers to, and
// declares `using DataType = <the model protocol of its answer>` with one
// static function per verb. The concepts below check an endpoint's shape at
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
        std::string full(std::string_view(Endpoint::path));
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
