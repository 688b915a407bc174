#pragma once

#include "KOZNetworkManager/KOZExport.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPTypes.h"

#include <concepts>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Marks a type as a model of the marketplace API. It asks nothing; the
// application's JSON model base adopts it so models can be told apart from
// other values.
class KOZ_EXPORT KOZModelProtocol {
public:
    virtual ~KOZModelProtocol() = default;
};

// A type made from a JSON value. Constructors cannot be virtual, so the
// requirement is the constructor `T(const JSON&)`, which the concept
// KOZResponseWrapperType checks at compile time.
class KOZ_EXPORT KOZResponseWrapperProtocol {
public:
    virtual ~KOZResponseWrapperProtocol() = default;
};

template <class T>
concept KOZResponseWrapperType =
    std::derived_from<T, KOZResponseWrapperProtocol> && std::constructible_from<T, const JSON&>;

// The envelope's "result" object: status, message and code of one answer.
// Made from whatever JSON sits under "result", including null or a value of
// the wrong kind, so making one never fails: a missing or non-numeric status
// reads 0, a message that is not a string reads none, a code that is not a
// number reads -1.
class KOZ_EXPORT KOZResponseWrapperResult {
public:
    explicit KOZResponseWrapperResult(const JSON& json);
    virtual ~KOZResponseWrapperResult() = default;

    virtual std::int64_t status() const { return status_; }
    virtual void setStatus(std::int64_t value) { status_ = value; }
    virtual const std::optional<std::string>& message() const { return message_; }
    virtual void setMessage(std::optional<std::string> value) { message_ = std::move(value); }
    virtual std::int64_t code() const { return code_; }
    virtual void setCode(std::int64_t value) { code_ = value; }

private:
    std::int64_t status_ = 0;
    std::optional<std::string> message_;
    std::int64_t code_ = -1;
};

// The envelope every API answer comes in: {"result": {...}, "data": ...}.
// After creation `result` is always present (made from null when the body has
// none) and `data` is always present (JSON null when the body has no "data").
// An object `data` gets the envelope's "result" copied in as its member
// "result", so models built from `data` can read the status and message too.
class KOZ_EXPORT KOZResponseWrapper : public KOZModelProtocol, public KOZResponseWrapperProtocol {
public:
    explicit KOZResponseWrapper(const JSON& json);

    virtual const std::shared_ptr<KOZResponseWrapperResult>& result() const { return result_; }
    virtual void setResult(std::shared_ptr<KOZResponseWrapperResult> value) { result_ = std::move(value); }
    virtual const std::optional<JSON>& data() const { return data_; }
    virtual void setData(std::optional<JSON> value) { data_ = std::move(value); }

private:
    std::shared_ptr<KOZResponseWrapperResult> result_;
    std::optional<JSON> data_;
};

// Every failure the framework reports. A plain value; `kind()` says which
// case it is and only that case's fields are filled (the others stay at their
// defaults). Kinds are numbered in declaration order; `bridged()` gives the
// platform error form: domain "KOZNetworkManager.KOZError", code = that number.
class KOZ_EXPORT KOZError {
public:
    enum class Kind : int {
        resultIsNil = 0,  // statusCode
        resultError,      // errorCode (envelope status), code, reason, failureURL, json (whole body)
        httpError,        // errorCode (HTTP status), reason, failureURL
        notReachable,
        urlIsNil,
        cancelled,
        timedOut,
        unknown,
    };

    static KOZError resultIsNil(std::optional<std::int64_t> statusCode);
    static KOZError resultError(std::int64_t errorCode, std::int64_t code, std::optional<std::string> reason,
                                std::optional<std::string> failureURL, std::optional<JSON> json);
    static KOZError httpError(std::int64_t errorCode, std::optional<std::string> reason,
                              std::optional<std::string> failureURL);
    static KOZError notReachable() { return KOZError(Kind::notReachable); }
    static KOZError urlIsNil() { return KOZError(Kind::urlIsNil); }
    static KOZError cancelled() { return KOZError(Kind::cancelled); }
    static KOZError timedOut() { return KOZError(Kind::timedOut); }
    static KOZError unknown() { return KOZError(Kind::unknown); }
    // An unknown failure of the transport, with the platform's URL error
    // code (a connection lost, a host not reached), told apart from one of
    // an answer that came and could not be read, which has none.
    static KOZError unknown(int transportCode) {
        KOZError error(Kind::unknown);
        error.transportCode_ = transportCode;
        return error;
    }

    Kind kind() const { return kind_; }
    // The case's name as declared ("resultError").
    std::string_view kindName() const;

    const std::optional<std::int64_t>& statusCode() const { return statusCode_; }
    std::int64_t errorCode() const { return errorCode_; }
    std::int64_t code() const { return code_; }
    const std::optional<std::string>& reason() const { return reason_; }
    const std::optional<std::string>& failureURL() const { return failureURL_; }
    const std::optional<JSON>& json() const { return json_; }
    // For unknown: the transport's URL error code, when the transport failed.
    const std::optional<int>& transportCode() const { return transportCode_; }

    struct Bridged {
        std::string domain;
        int code = 0;
    };
    Bridged bridged() const;

private:
    explicit KOZError(Kind kind) : kind_(kind) {}
    Kind kind_;
    std::optional<std::int64_t> statusCode_;
    std::int64_t errorCode_ = 0;
    std::int64_t code_ = 0;
    std::optional<std::string> reason_;
    std::optional<std::string> failureURL_;
    std::optional<JSON> json_;
    std::optional<int> transportCode_;
};

// What process(error:) accepts: a failure the framework made itself, or one
// of the HTTP session (transport, validation, parsing, multipart encoding).
using KOZAnyError = std::variant<KOZError, HTTPError>;

// The outcome every completion handler receives: the envelope's `data` (a
// present JSON null when the answer had none), or the failure.
using KOZResult = std::expected<std::optional<JSON>, KOZError>;
using KOZCompletionHandler = std::function<void(const KOZResult&)>;
