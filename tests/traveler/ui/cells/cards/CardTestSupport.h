/*
 * Builds offer and hotel models from JSON text and provides a fixture that shows one card at a
 * time in a 375 by 400 point collection view. SetUp prepares the nibs, the image loader and a data
 * source with one empty section, and showCard then fills that section, reloads and lays out before
 * it reads the cell back.
 */
#pragma once

#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <memory>
#include <optional>
#include <string>

// Text that does not parse falls back to a default JSON value, so a typo in a test's JSON surfaces
// as a model without the intended values and not as a parse failure.
inline std::shared_ptr<KOZOfferLeastProtocol> cardOffer(const std::string& json) {
    return makeModel<KOZOffer>(JSON::parse(json).value_or(JSON()));
}
inline std::shared_ptr<KOZHotelProtocol> cardHotel(const std::string& json) {
    return makeModel<KOZHotel>(JSON::parse(json).value_or(JSON()));
}
// The "<nil>" marker keeps a missing text distinct from an empty one in comparisons.
inline std::string cardText(const std::optional<NSAttributedString>& value) { return value ? value->string() : "<nil>"; }

// Cards shown in a collection through their nibs, with the wish service
// against the local API server and images never fetched.
class CardTest : public auth_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UINib::unregisterAll();
        registerCarouselCellNibs();
        // The completion is dropped without being called, so no picture ever arrives.
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        collection = std::make_shared<UICollectionView>(CGRect{0, 0, 375, 400},
                                                        std::make_shared<UICollectionViewFlowLayout>());
        data = CollectionViewDataSource::make(collection);
        // showCard writes into section 0, so the section has to exist before the first card is
        // shown.
        data->addSection(0);
    }
    void TearDown() override {
        UINib::unregisterAll();
        ImageLoader::shared().setFetch(nullptr);
        ScreensTest::TearDown();
    }
    // The cell `model` makes at the first item.
    template <class Cell>
    std::shared_ptr<Cell> showCard(std::shared_ptr<CollectionViewCellModel> model) {
        ext::register_<Cell>(*collection);
        // The items are replaced, not appended, so the newest model is always at item 0. The
        // layout pass comes before the cell is read back, and the result is null if the cell is
        // not of the requested type.
        data->section(0)->items = {std::move(model)};
        collection->reloadData();
        collection->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(collection->cellForItem(IndexPath(0, 0)));
    }
    std::optional<std::string> toastText() {
        auto toast = ToastCenter::default_().currentToast();
        // No result means either that no toast is showing or that the current one has no text.
        return toast ? toast->text() : std::nullopt;
    }

    std::shared_ptr<UICollectionView> collection;
    std::shared_ptr<CollectionViewDataSource> data;
};
