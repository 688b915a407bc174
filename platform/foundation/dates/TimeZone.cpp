/*
 * Resolves zone identifiers and offsets through ICU, and keeps a process-wide zone override behind
 * a mutex. Named zones store only their identifier and look up the ICU zone again at each query,
 * while fixed zones answer from their stored fields without asking ICU.
 */
#include "platform/foundation/dates/TimeZone.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace {
std::mutex gZoneMutex;
std::optional<TimeZone> gInstalledTimeZone;

std::unique_ptr<icu::TimeZone> icuZone(const std::string& identifier) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(identifier)));
    // For a name it does not know, ICU returns its "unknown" zone instead of null, so that result
    // is turned into null here.
    if (!zone || *zone == icu::TimeZone::getUnknown()) return nullptr;
    return zone;
}
}  // namespace

TimeZone TimeZone::current() {
    {
        std::lock_guard lock(gZoneMutex);
        if (gInstalledTimeZone) return *gInstalledTimeZone;
    }
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    std::string id = "UTC";
    if (host && *host != icu::TimeZone::getUnknown()) {
        icu::UnicodeString uid;
        host->getID(uid);
        id.clear();
        uid.toUTF8String(id);
    }
    return TimeZone(id);
}

void TimeZone::setCurrent(std::optional<TimeZone> zone) {
    std::lock_guard lock(gZoneMutex);
    gInstalledTimeZone = std::move(zone);
}

std::optional<TimeZone> TimeZone::named(std::string_view identifier) {
    std::string id(identifier);
    if (id.empty() || !icuZone(id)) return std::nullopt;
    return TimeZone(id);
}

// The identifier is not checked against ICU, so it may be one that named() refuses.
TimeZone TimeZone::fixed(std::string identifier, int secondsFromGMT, std::optional<std::string> abbreviation) {
    TimeZone zone(std::move(identifier));
    zone.fixed_ = true;
    zone.fixedOffset_ = secondsFromGMT;
    zone.fixedAbbreviation_ = std::move(abbreviation);
    return zone;
}

std::optional<std::string> TimeZone::abbreviation(Date at) const {
    if (fixed_) return fixedAbbreviation_;
    auto zone = icuZone(identifier_);
    if (!zone) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString("z"), icu::Locale("en_US"), status);
    if (U_FAILURE(status)) return std::nullopt;
    // The format takes ownership of the zone, hence release().
    format.adoptTimeZone(zone.release());
    icu::UnicodeString text;
    format.format(at.timeIntervalSince1970() * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    if (out.empty()) return std::nullopt;
    return out;
}

int TimeZone::secondsFromGMT(Date at) const {
    if (fixed_) return fixedOffset_;
    auto zone = icuZone(identifier_);
    if (!zone) return 0;
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts in milliseconds; false says the time is UTC, not local wall time.
    zone->getOffset(at.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) return 0;
    // New York in summer: raw -18,000,000 plus dst 3,600,000 gives -14,400 seconds.
    return (raw + dst) / 1000;
}
