#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

// The country, city or theme an offer list (or a landmark list, or a hotel
// block) belongs to, read only through its mix-ins; any of the three may be
// none. Built with the base rules.
class KOZOffersParentProtocol : public virtual UseCity, public virtual UseCountry, public virtual UseTheme {};

class KOZOffersParent final : public KOZResponse,
                              public virtual KOZOffersParentProtocol,
                              public virtual UseCity,
                              public virtual UseCountry,
                              public virtual UseTheme {};
