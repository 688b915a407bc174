// Models built through the generic builder from any JSON an answer may
// carry: building and reading back never fails badly, whatever the shape.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/json/JSON.h"
#include "traveler/models/KOZAccommodationHome.h"
#include "traveler/models/KOZCountry.h"
#include "traveler/models/KOZExperience.h"
#include "traveler/models/KOZGuide.h"
#include "traveler/models/KOZHotdeals.h"
#include "traveler/models/KOZMessage.h"
#include "traveler/models/KOZOfferDetail.h"
#include "traveler/models/KOZOffers.h"
#include "traveler/models/KOZReservation.h"
#include "traveler/models/KOZResponse.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"

namespace {

template <class Model>
void build(const JSON& value) {
    if (auto model = makeModel<Model>(value)) {
        FUZZ_CHECK(!model->json().isEmpty() || !value.isEmpty(), value.rawString());
        (void)model->json().rawString();
    }
    for (const auto& model : makeModelList<Model>(value)) (void)model->json().rawString();
    (void)makeOptionalModelList<Model>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto value = JSON::parse(fuzz::text(data, size));
    if (!value) return 0;
    build<KOZAccommodationHome>(*value);
    build<KOZCountry>(*value);
    build<KOZExperience>(*value);
    build<KOZGuide>(*value);
    build<KOZHotdeals>(*value);
    build<KOZMessage>(*value);
    build<KOZOfferDetail>(*value);
    build<KOZOffers>(*value);
    build<KOZReservation>(*value);
    build<KOZReview>(*value);
    build<KOZTheme>(*value);
    return 0;
}
