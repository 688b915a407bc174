#pragma once

#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

// A theme category with an id. No answer builds one today: offer lists read
// their theme categories as plain classifications.
class KOZThemeCategoriesProtocol : public virtual KOZClassificationProtocol, public virtual UseID {};

class KOZThemeCategories final : public KOZResponse,
                                 public virtual KOZThemeCategoriesProtocol,
                                 public virtual KOZClassificationProtocol,
                                 public virtual UseID,
                                 public virtual KOZNameCodeProtocol {};
