#pragma once

#include <string>

// A value that can open its own screen: its `deeplink` is the link the router
// matches against its routes. Opening it is the navigator's: open(value),
// push(value) and present(value) in traveler/navigator/Navigator.h.
class KOZDeeplinkable {
public:
    virtual ~KOZDeeplinkable() = default;

    virtual std::string deeplink() const = 0;

protected:
    KOZDeeplinkable() = default;
    KOZDeeplinkable(const KOZDeeplinkable&) = default;
    KOZDeeplinkable& operator=(const KOZDeeplinkable&) = default;
};
