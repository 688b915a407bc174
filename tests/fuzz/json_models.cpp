// Models built through the generic builder from any JSON an answer may
// carry: building and reading back never fails badly, whatever the shape.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/json/JSON.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/catalogue/KOZHotdeals.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountries.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/catalogue/KOZMainV2.h"

namespace {

// Sends one value down three paths: a single model, a list and an optional list. The value goes to
// all three whatever its shape, so an object also reaches the list builders and an array the
// single one. Most results are dropped, since running the code is the test.
template <class Model>
void build(const JSON& value) {
    if (auto model = makeModel<Model>(value)) {
        // Fails only when both sides are empty: an empty value may give no model, but not one
        // whose own JSON is empty too. The message shows the JSON but not which Model it was, as
        // the condition and line are the same for every instantiation.
        FUZZ_CHECK(!model->json().isEmpty() || !value.isEmpty(), value.rawString());
        (void)model->json().rawString();
    }
    for (const auto& model : makeModelList<Model>(value)) (void)model->json().rawString();
    (void)makeOptionalModelList<Model>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view is not NUL-terminated, so its size alone bounds the read.
    auto value = JSON::parse(fuzz::text(data, size));
    if (!value) return 0;
    // One value serves every model, taken by const reference. A failed check aborts, so the models
    // after it do not run on that input.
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
    build<KOZAccommodations>(*value);
    build<KOZCityNew>(*value);
    build<KOZCountries>(*value);
    build<KOZSearch>(*value);
    build<KOZHotelsSearch>(*value);
    build<KOZWishList>(*value);
    build<KOZRoomDetail>(*value);
    build<KOZRooms>(*value);
    build<KOZReservations>(*value);
    build<KOZReviews>(*value);
    build<KOZMainV2>(*value);
    // Failures end the program and never come back as a result; 0 lets libFuzzer keep the input in
    // its corpus.
    return 0;
}
