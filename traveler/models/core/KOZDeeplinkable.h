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

// A link given as text, for code that opens a route whose object it may not
// name (a feature opening another's screen): the router resolves the text
// as it would the route's own link.
class KOZDeeplinkText : public KOZDeeplinkable {
public:
    explicit KOZDeeplinkText(std::string link) : link_(std::move(link)) {}
    std::string deeplink() const override { return link_; }

private:
    std::string link_;
};
