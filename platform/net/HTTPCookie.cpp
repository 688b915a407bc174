#include "platform/net/HTTPCookie.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string cookieLowercased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string cookieTrimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

const Variant* cookieProperty(const Variant::Map& properties, std::string_view key) {
    auto it = properties.find(key);
    return it == properties.end() ? nullptr : &it->second;
}

std::optional<std::string> cookieText(const Variant::Map& properties, std::string_view key) {
    const auto* value = cookieProperty(properties, key);
    if (!value || !value->text()) return std::nullopt;
    return *value->text();
}

std::optional<double> cookieSeconds(std::string_view text) {
    long long seconds = 0;
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || at != end) return std::nullopt;
    return static_cast<double>(seconds);
}

// "Wed, 21 Oct 2026 07:28:00 GMT"
std::optional<Date> cookieHTTPDate(std::string_view text) {
    DateFormatter formatter;
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setTimeZone(TimeZone::fixed("GMT", 0, std::string("GMT")));
    formatter.setDateFormat("EEE, dd MMM yyyy HH:mm:ss zzz");
    if (auto date = formatter.date(text)) return date;
    formatter.setDateFormat("EEE, dd-MMM-yyyy HH:mm:ss zzz");
    return formatter.date(text);
}

// The directory of an address's path: up to its last "/", "/" at least.
std::string cookieDefaultPath(const URL& url) {
    const std::string path = url.percentEncodedPath();
    if (path.empty() || path.front() != '/') return "/";
    const auto last = path.rfind('/');
    return last == 0 ? std::string("/") : path.substr(0, last);
}

bool cookieNameIsValid(const std::string& name) {
    return !name.empty() && name.find_first_of(";= \t\r\n") == std::string::npos;
}

}  // namespace

std::optional<HTTPCookie> HTTPCookie::make(const Variant::Map& properties) {
    HTTPCookie cookie;
    auto name = cookieText(properties, "Name");
    auto value = cookieText(properties, "Value");
    if (!name || !value || !cookieNameIsValid(*name) || value->find(';') != std::string::npos) return std::nullopt;
    cookie.name_ = *name;
    cookie.value_ = *value;
    if (auto domain = cookieText(properties, "Domain"); domain && !domain->empty()) {
        cookie.domain_ = cookieLowercased(*domain);
        if (cookie.domain_.front() == '.') cookie.domain_.erase(0, 1);
    } else if (auto origin = cookieText(properties, "OriginURL")) {
        auto url = URL::fromString(*origin);
        if (!url || !url->host()) return std::nullopt;
        cookie.domain_ = *url->host();
        cookie.hostOnly_ = true;
    }
    if (cookie.domain_.empty()) return std::nullopt;
    if (auto path = cookieText(properties, "Path"); path && !path->empty() && path->front() == '/') cookie.path_ = *path;
    if (const auto* secure = cookieProperty(properties, "Secure")) {
        cookie.secure_ = secure->optBool().value_or(false) ||
                         (secure->text() && cookieLowercased(*secure->text()) == "true");
    }
    if (const auto* maxAge = cookieProperty(properties, "Max-Age")) {
        std::optional<double> seconds = maxAge->optDouble();
        if (!seconds && maxAge->text()) seconds = cookieSeconds(*maxAge->text());
        if (seconds) cookie.expires_ = Date::now().addingTimeInterval(*seconds);
    } else if (const auto* expires = cookieProperty(properties, "Expires")) {
        if (auto date = expires->date()) cookie.expires_ = *date;
    }
    return cookie;
}

std::vector<HTTPCookie> HTTPCookie::cookies(const HTTPHeaders& headerFields, const URL& url) {
    std::vector<HTTPCookie> made;
    if (!url.host()) return made;
    const std::string host = *url.host();
    for (const auto& [field, line] : headerFields.fields()) {
        if (cookieLowercased(field) != "set-cookie") continue;
        std::string_view rest = line;
        const auto firstEnd = rest.find(';');
        const std::string pair = cookieTrimmed(rest.substr(0, firstEnd));
        const auto equals = pair.find('=');
        if (equals == std::string::npos) continue;
        Variant::Map properties{{"Name", Variant(cookieTrimmed(std::string_view(pair).substr(0, equals)))},
                                {"Value", Variant(cookieTrimmed(std::string_view(pair).substr(equals + 1)))},
                                {"OriginURL", Variant(url.absoluteString())},
                                {"Path", Variant(cookieDefaultPath(url))}};
        bool httpOnly = false;
        rest = firstEnd == std::string_view::npos ? std::string_view() : rest.substr(firstEnd + 1);
        while (!rest.empty()) {
            const auto end = rest.find(';');
            const std::string attribute = cookieTrimmed(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            const auto mark = attribute.find('=');
            const std::string key = cookieLowercased(cookieTrimmed(std::string_view(attribute).substr(0, mark)));
            const std::string value =
                mark == std::string::npos ? std::string() : cookieTrimmed(std::string_view(attribute).substr(mark + 1));
            if (key == "domain" && !value.empty()) {
                properties["Domain"] = Variant(value);
            } else if (key == "path" && !value.empty() && value.front() == '/') {
                properties["Path"] = Variant(value);
            } else if (key == "secure") {
                properties["Secure"] = Variant(true);
            } else if (key == "httponly") {
                httpOnly = true;
            } else if (key == "max-age") {
                if (auto seconds = cookieSeconds(value)) properties["Max-Age"] = Variant(*seconds);
            } else if (key == "expires") {
                if (auto date = cookieHTTPDate(value)) properties["Expires"] = Variant(*date);
            }
        }
        auto cookie = make(properties);
        if (!cookie || !cookie->domainMatches(host)) continue;
        cookie->httpOnly_ = httpOnly;
        made.push_back(*cookie);
    }
    return made;
}

bool HTTPCookie::domainMatches(const std::string& host) const {
    const std::string lowered = cookieLowercased(host);
    if (lowered == domain_) return true;
    if (hostOnly_ || lowered.size() <= domain_.size()) return false;
    return lowered.ends_with(domain_) && lowered[lowered.size() - domain_.size() - 1] == '.';
}

bool HTTPCookie::matches(const URL& url, Date now) const {
    if (!url.host() || !domainMatches(*url.host())) return false;
    if (secure_ && url.scheme() != std::optional<std::string>("https")) return false;
    if (expires_ && *expires_ <= now) return false;
    std::string path = url.percentEncodedPath();
    if (path.empty()) path = "/";
    if (path == path_) return true;
    if (!path.starts_with(path_)) return false;
    return path_.back() == '/' || path[path_.size()] == '/';
}

HTTPCookieStorage& HTTPCookieStorage::shared() {
    static HTTPCookieStorage* const storage = new HTTPCookieStorage();
    return *storage;
}

void HTTPCookieStorage::setCookie(const HTTPCookie& cookie) {
    deleteCookie(cookie);
    if (cookie.expiresDate() && *cookie.expiresDate() <= Date::now()) return;
    cookies_.push_back(cookie);
}

void HTTPCookieStorage::setCookies(const std::vector<HTTPCookie>& cookies, const URL& url,
                                   const std::optional<URL>&) {
    if (!url.host()) return;
    for (const auto& cookie : cookies)
        if (cookie.domainMatches(*url.host())) setCookie(cookie);
}

void HTTPCookieStorage::deleteCookie(const HTTPCookie& cookie) {
    std::erase_if(cookies_, [&](const HTTPCookie& kept) {
        return kept.name() == cookie.name() && kept.domain() == cookie.domain() && kept.path() == cookie.path();
    });
}

void HTTPCookieStorage::removeAllCookies() { cookies_.clear(); }

std::vector<HTTPCookie> HTTPCookieStorage::cookies() const {
    std::vector<HTTPCookie> live;
    const Date now = Date::now();
    for (const auto& cookie : cookies_)
        if (!cookie.expiresDate() || *cookie.expiresDate() > now) live.push_back(cookie);
    return live;
}

std::vector<HTTPCookie> HTTPCookieStorage::cookies(const URL& url) const {
    std::vector<HTTPCookie> sent;
    const Date now = Date::now();
    for (const auto& cookie : cookies_)
        if (cookie.matches(url, now)) sent.push_back(cookie);
    std::stable_sort(sent.begin(), sent.end(),
                     [](const HTTPCookie& a, const HTTPCookie& b) { return a.path().size() > b.path().size(); });
    return sent;
}
