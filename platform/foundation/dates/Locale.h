#pragma once

#include <optional>
#include <string>
#include <string_view>

// A locale, named by its identifier ("ko_KR", "en_US", "en_US_POSIX"). The
// formatters read their symbols, separators and week rules through it (ICU).
// The process's current locale is the host's unless one is installed with
// setCurrent (tests pin "ko_KR"); it is read again at each current() call, so
// formatters made after setCurrent see the new locale. An identifier ICU does
// not know is kept as given and falls back to ICU's root data when used.
// Safe to use from any thread.
class Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    // The installed locale, else the host's (its environment, as ICU reads it).
    static Locale current();
    // Installs the process's current locale; nullopt returns to the host's.
    static void setCurrent(std::optional<Locale> locale);
    // The fixed locale for wire formats: English digits and names, never
    // changed by user settings.
    static Locale enUSPOSIX() { return Locale("en_US_POSIX"); }

    const std::string& identifier() const { return identifier_; }

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string identifier_;
};
