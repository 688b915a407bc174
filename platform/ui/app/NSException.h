#pragma once

#include "platform/foundation/values/Variant.h"

#include <exception>
#include <string>
#include <utility>

// The platform's raised exception (a table update out of step with its data
// source, a call into an outside library gone wrong). Application code never
// catches it except through its one bridge; raising one is `throw
// NSException(...)`.
class NSException : public std::exception {
public:
    NSException(std::string name, std::string reason, Variant::Map userInfo = {})
        : name_(std::move(name)), reason_(std::move(reason)), userInfo_(std::move(userInfo)) {}

    const std::string& name() const { return name_; }
    const std::string& reason() const { return reason_; }
    const Variant::Map& userInfo() const { return userInfo_; }
    const char* what() const noexcept override { return reason_.c_str(); }

private:
    std::string name_;
    std::string reason_;
    Variant::Map userInfo_;
};

inline constexpr const char* NSRangeException = "NSRangeException";
inline constexpr const char* NSInternalInconsistencyException = "NSInternalInconsistencyException";
inline constexpr const char* NSInvalidArgumentException = "NSInvalidArgumentException";

// The platform's error value: a domain, a code and user information.
struct NSError {
    std::string domain;
    long code = 0;
    Variant::Map userInfo;
    friend bool operator==(const NSError&, const NSError&) = default;
};
