#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <string>
#include <variant>

// A page of the flights web service: its home, or a given address.
class FlightWebViewPage {
public:
    struct main {};
    struct custom {
        std::string urlString;
    };

    FlightWebViewPage() = default;
    FlightWebViewPage(main value) : value_(value) {}
    FlightWebViewPage(custom value) : value_(std::move(value)) {}

    const std::variant<main, custom>& value() const { return value_; }

private:
    std::variant<main, custom> value_;
};

// The flights web view. Least form: the page it is to load (its home
// when none is set).
class KOZFlightWebViewController : public KOZViewController {
public:
    KOZFlightWebViewController() : KOZViewController(std::string("KOZFlightWebViewController")) {}
    FlightWebViewPage page;
};
