#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

// The answer of GET /cities/popular and GET /countries/popular-cities: its
// cities are `cities` ("city_infos"), empty when the key is missing.
class KOZPopularsProtocol : public virtual UseCities {};

class KOZPopulars final : public KOZResponse, public virtual KOZPopularsProtocol, public virtual UseCities {};
