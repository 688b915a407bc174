#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"

#include <string>

// A link the home screen opens whose route object belongs to the
// application: the router resolves the text as it would the route's own.
class KOZHomeLink : public KOZDeeplinkable {
public:
    explicit KOZHomeLink(std::string link) : link_(std::move(link)) {}
    std::string deeplink() const override { return link_; }

private:
    std::string link_;
};
