/*
 * Keeps a process-wide locale override behind a mutex; current() returns a copy of it, or else
 * names ICU's default locale, with en_US_POSIX standing in for an empty name.
 */
#include "platform/foundation/dates/Locale.h"

#include <unicode/locid.h>

#include <mutex>

namespace {
std::mutex gLocaleMutex;
std::optional<Locale> gInstalledLocale;
}  // namespace

Locale Locale::current() {
    {
        std::lock_guard lock(gLocaleMutex);
        if (gInstalledLocale) return *gInstalledLocale;
    }
    const icu::Locale& host = icu::Locale::getDefault();
    const char* name = host.getName();
    return Locale(name && *name ? name : "en_US_POSIX");
}

void Locale::setCurrent(std::optional<Locale> locale) {
    std::lock_guard lock(gLocaleMutex);
    gInstalledLocale = std::move(locale);
}
