#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/url/URL.h"
#include "platform/foundation/values/Variant.h"
#include "platform/net/HTTPTypes.h"

#include <optional>
#include <string>
#include <vector>

// One cookie: name and value, the domain and path it is sent to, and its
// limits. A cookie made from a response without a Domain attribute is
// host-only (sent to that host alone); one with a domain goes to the domain
// and its subdomains. A plain value.
class HTTPCookie {
public:
    // From properties, as the phone's HTTPCookie(properties:) takes them:
    // "Name", "Value" (texts, required), "Domain" (or "OriginURL" for a
    // host-only cookie), "Path" (default "/"), "Secure" (flag or "TRUE"),
    // "Expires" (a date), "Max-Age" (seconds, text or number). None when a
    // required one is missing, the name is empty or holds ";", "=" or a
    // space, or the value holds ";".
    static std::optional<HTTPCookie> make(const Variant::Map& properties);
    // The cookies of a response's Set-Cookie fields for `url`, as a browser
    // accepts them: one for a domain the host does not belong to is dropped,
    // a missing path is the address's directory.
    static std::vector<HTTPCookie> cookies(const HTTPHeaders& headerFields, const URL& url);

    const std::string& name() const { return name_; }
    const std::string& value() const { return value_; }
    // Lower case, without a leading ".".
    const std::string& domain() const { return domain_; }
    const std::string& path() const { return path_; }
    bool isSecure() const { return secure_; }
    bool isHTTPOnly() const { return httpOnly_; }
    bool isHostOnly() const { return hostOnly_; }
    const std::optional<Date>& expiresDate() const { return expires_; }
    bool isSessionOnly() const { return !expires_; }

    // Whether a request to `url` carries it (domain, path, https when secure,
    // not expired at `now`).
    bool matches(const URL& url, Date now) const;
    // Whether a host may set it: the host is its domain, or a subdomain of it
    // when it is not host-only.
    bool domainMatches(const std::string& host) const;

    friend bool operator==(const HTTPCookie&, const HTTPCookie&) = default;

private:
    std::string name_, value_, domain_, path_ = "/";
    bool secure_ = false, httpOnly_ = false, hostOnly_ = false;
    std::optional<Date> expires_;
};

// The shared cookie jar the web views and the phone's URL loading read. A
// cookie replaces one of the same name, domain and path; one already expired
// removes it. Main thread only.
class HTTPCookieStorage {
public:
    static HTTPCookieStorage& shared();

    void setCookie(const HTTPCookie& cookie);
    // The cookies a response to `url` set; those whose domain the address's
    // host may not set are dropped. `mainDocumentURL` is accepted for the
    // phone's signature; every cookie is accepted whatever the main document.
    void setCookies(const std::vector<HTTPCookie>& cookies, const URL& url,
                    const std::optional<URL>& mainDocumentURL = std::nullopt);
    void deleteCookie(const HTTPCookie& cookie);
    void removeAllCookies();

    // Every stored cookie that has not expired, in the order set.
    std::vector<HTTPCookie> cookies() const;
    // Those a request to `url` carries, longer paths first.
    std::vector<HTTPCookie> cookies(const URL& url) const;

private:
    std::vector<HTTPCookie> cookies_;
};
