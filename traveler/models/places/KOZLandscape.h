#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <string>

class KOZImageUrls;

// The landscape photo of a place: countries, cities, landmarks and the places
// of the home feed nest it under their own keys. An empty member builds none;
// a landscape without "urls" reads urls() none.
class KOZLandscapeProtocol : public virtual UseDescription, public virtual UseID {
public:
    // "spot_name", text or none: the photographed spot.
    virtual std::optional<std::string> spotName() const;
    // "origin_from", text or none.
    virtual std::optional<std::string> originFrom() const;
    // "urls", a KOZImageUrls handed out as the class.
    virtual std::shared_ptr<KOZImageUrls> urls() const;
};

class KOZLandscape final : public KOZResponse,
                           public virtual KOZLandscapeProtocol,
                           public virtual UseID,
                           public virtual UseDescription {};
