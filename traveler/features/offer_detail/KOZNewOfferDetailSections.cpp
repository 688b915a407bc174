// The offer detail table: which rows an offer gets, in which order, and the
// handlers they carry. Ten sections every build (many may be empty); the
// hotel and external-hotel sections share the last sort order and keep the
// order they were added in.
#include "traveler/features/offer_detail/KOZNewOfferDetailViewModel.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailSeparators.h"
#include "traveler/features/offer_detail/KOZOfferDetailAnalytics.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailSimpleReview.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailExternalHotelTableViewCell.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/catalogue/KOZOfferHotDeal.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableOneButtonTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZReviewInformationTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZInsetableTextTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferCharacteristicMarkingTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailAboutGuideTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBannersTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBasicTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailHotDealImageTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailIntroduceOfferTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailLowPriceGuaranteeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailNoticeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3ReviewEventTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3SimpleReviewTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZReviewScoreTexts.h"

namespace {

using Rows = std::vector<std::shared_ptr<TableViewCellModel>>;
using WeakOfferDetailModel = std::weak_ptr<KOZNewOfferDetailViewModel>;

// Turns plain text into the attributed text the row models take. Without a lineSpacing argument
// the style's spacing is left untouched, so single-line labels can omit it.
NSAttributedString offerDetailStyled(const std::string& text, const UIFont& font, const ColorName& color,
                                     std::optional<float> lineSpacing = std::nullopt) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::colorName(style, color);
    if (lineSpacing) ext::textStyle::lineSpacing(style, *lineSpacing);
    return style.apply(text);
}

// Tours and tickets with descriptive images, and every hot deal and
// lodging, describe themselves in pictures: no summary chips, no
// introduction.
bool offerDetailUsesPictures(const KOZOfferProtocol& offer) {
    const OfferType type = offer.offerType();
    switch (type.kind()) {
        // Tours are asked through the fixed guideTour value, whatever the offer's own tour type,
        // while a ticket is asked through the type it carries.
        case OfferType::Kind::tour: return TourType::guideTour.isUseDescriptiveImages(offer);
        case OfferType::Kind::ticket: return type.ticketType().isUseDescriptiveImages(offer);
        case OfferType::Kind::hotDeal:
        case OfferType::Kind::lodging: return true;
    }
    // Reached only when the kind matches no case above. Such an offer counts as described in
    // pictures, so it gets neither chips nor introduction.
    return true;
}

std::shared_ptr<KOZCityProtocol> offerDetailFirstCity(const KOZOfferLeastProtocol& offer) {
    const auto cities = offer.cities();
    return cities.empty() ? nullptr : cities.front();
}

// Gives nullopt when the offer has no city or its first city has no country. Callers pass that on
// or replace it with an empty string.
std::optional<std::string> offerDetailCountryKeyName(const KOZOfferLeastProtocol& offer) {
    const auto city = offerDetailFirstCity(offer);
    const auto country = city ? city->country() : nullptr;
    if (!country) return std::nullopt;
    return country->keyName();
}

// Appends the review rows in display order: separator, score row for the kozuna kind, reviewer,
// title for the istanbul kind, message, button. A disabled digest returns before the separator is
// pushed, so no stray line is left in the table.
void offerDetailAppendReviewBlock(Rows& rows, const SimpleReview& digest, const WeakOfferDetailModel& weak,
                                  const std::shared_ptr<TableViewCellModel>& line) {
    if (std::holds_alternative<SimpleReview::disable>(digest.review)) return;
    namespace Font = ext::font;
    rows.push_back(line);
    // This pointer looks into the digest and is null for any other kind of review. It is used only
    // within this call and no handler captures it.
    const auto* own = std::get_if<SimpleReview::kozuna>(&digest.review);
    if (own) {
        // The count arrives already grouped, so the row's text is made here.
        rows.push_back(std::make_shared<KOZOfferDetailV3SimpleReviewTableViewCellModel>(
            own->averageScore, koz_review_text::averageScoreString(own->averageScore),
            offerDetailStyled("후기 " + own->totalCount + "개", Font::regular(12), ColorName::gray800)));
    }
    using ReviewType = KOZReviewInformationTableViewCellModel::ReviewType;
    // The top inset depends on what stands above. Under the score row 4 is enough; without that
    // row the reviewer comes straight after the separator and gets 24.
    rows.push_back(std::make_shared<KOZReviewInformationTableViewCellModel>(
        own ? ReviewType::kozuna : ReviewType::istanbul,
        offerDetailStyled(digest.reviewer, Font::medium(14), ColorName::gray800), digest.score,
        offerDetailStyled(digest.description, Font::regular(12), ColorName::gray500),
        UIEdgeInsets{own ? CGFloat(4) : CGFloat(24), 16, 4, 16}));
    if (const auto* outside = std::get_if<SimpleReview::istanbul>(&digest.review)) {
        rows.push_back(std::make_shared<KOZInsetableLabelTableViewCellModel>(
            offerDetailStyled(outside->title, Font::bold(15), ColorName::gray800, 5), 0, std::nullopt, std::nullopt,
            UIEdgeInsets{4, 16, 0, 16}));
    }
    rows.push_back(std::make_shared<KOZInsetableTextTableViewCellModel>(
        offerDetailStyled(digest.message, Font::regular(15), ColorName::gray800, 5), UIEdgeInsets{4, 16, 4, 16}));
    ButtonAttributes button(offerDetailStyled(digest.moreReviewString(), Font::bold(14), ColorName::gray700),
                            UIImage::named("icArrowRightSmGray700"), 40, ButtonAttributes::ButtonImagePosition::right,
                            0, CGFloat(2), CGFloat(1), ColorName::gray300);
    // The handler holds the model weakly because the model owns the data source, which holds these
    // rows; a strong capture would close a cycle and keep them all alive. It looks up
    // pushMoreReviewsHandler when tapped, so a handler set after the build still works, and an
    // unset one is skipped.
    auto allReviews = std::make_shared<KOZInsetableOneButtonTableViewCellModel>(
        std::move(button), UIEdgeInsets{4, 16, 24, 16}, [weak] {
            auto self = weak.lock();
            if (self && self->handlers().pushMoreReviewsHandler) self->handlers().pushMoreReviewsHandler();
        });
    allReviews->accessibilityIdentifier = "offerDetail.allReviews";
    rows.push_back(std::move(allReviews));
}

void offerDetailAppendIntroduction(Rows& rows, const std::shared_ptr<KOZOfferProtocol>& offer,
                                   const WeakOfferDetailModel& weak, const std::shared_ptr<TableViewCellModel>& line) {
    // Both texts are needed. If either is missing the function adds nothing, not even the
    // separator.
    if (!offer->subtitle() || !offer->introduction()) return;
    rows.push_back(line);
    rows.push_back(std::make_shared<KOZNewOfferDetailIntroduceOfferModel>(
        *offer, [weak](KOZNewOfferDetailIntroduceOfferTableViewCell&) {
            // The click is posted before the model is looked up, so it is counted even when the
            // model or its table is gone.
            KOZStatistics2::EventBuilder::click_moredetail(KOZStatistics2::Screen::offer_detail.identifier()).post();
            auto self = weak.lock();
            if (!self || !self->tableView()) return;
            // The row changed its height: measure the rows again, at once.
            UIView::setAnimationsEnabled(false);
            // An update pair with no changes in between makes the table ask for row heights again
            // without reloading the cells, so the row keeps its expanded state. The animation
            // switch is global to UIView, so it has to be turned back on straight afterwards.
            self->tableView()->beginUpdates();
            self->tableView()->endUpdates();
            UIView::setAnimationsEnabled(true);
        }));
}

void offerDetailAppendDescriptiveImages(Rows& rows, const KOZOfferProtocol& offer,
                                        const std::shared_ptr<TableViewCellModel>& line) {
    rows.push_back(line);
    const auto images = offer.descriptiveImages();
    // Each image row is told its place from its index and the total. Three images give the calls
    // (0, 3), (1, 3) and (2, 3), so a row can tell whether it is first or last.
    for (std::size_t index = 0; index < images.size(); ++index)
        rows.push_back(std::make_shared<KOZNewOfferDetailHotDealImageTableViewModel>(
            images[index], KOZNewOfferDetailHotDealImageTableViewModel::position(index, images.size())));
}

// Builds the section with the title, chips, notice, reviews, guide and description. The order of
// the pushes is the order on screen, and each optional part brings its own separator, so leaving a
// part out never leaves two lines together. The title row comes first and has no separator.
Rows offerDetailMainRows(const std::shared_ptr<KOZOfferProtocol>& offer, const std::optional<SimpleReview>& digest,
                         const WeakOfferDetailModel& weak, const std::shared_ptr<TableViewCellModel>& line) {
    Rows rows;
    rows.push_back(std::make_shared<KOZNewOfferDetailTitleWithLocationAndPriceModel>(
        *offer, [weak](const std::shared_ptr<KOZCountryProtocol>& country, const std::shared_ptr<KOZCityProtocol>& city) {
            auto self = weak.lock();
            if (self && self->handlers().touchedLocationHandler) self->handlers().touchedLocationHandler(country, city);
        }));
    const bool pictures = offerDetailUsesPictures(*offer);
    const auto kind = offer->offerType().kind();
    // The pictures test is false only for some tours and tickets, so the kind test adds no limit
    // today. It keeps the chips to these two kinds should another kind ever stop using pictures.
    if (!pictures && (kind == OfferType::Kind::tour || kind == OfferType::Kind::ticket)) {
        rows.push_back(line);
        rows.push_back(std::make_shared<KOZNewOfferDetailCategoriesModel>(offer));
    }
    // One non-empty text is enough, and missing content counts as empty. A notice with an empty
    // title and no content gives no rows.
    if (const auto notice = offer->notice(); notice && (!notice->title().empty() || !notice->content().value_or("").empty())) {
        rows.push_back(line);
        rows.push_back(std::make_shared<KOZNewOfferDetailNoticeModel>(*notice));
    }
    if (digest) offerDetailAppendReviewBlock(rows, *digest, weak, line);
    if (const auto guide = offer->guide()) {
        rows.push_back(line);
        // The handler keeps the guide itself alive, so a tap can pass on the same guide the row
        // shows, but it reaches the model only weakly.
        rows.push_back(std::make_shared<KOZNewOfferDetailAboutGuideModel>(
            guide, [weak, guide](const std::shared_ptr<UITableViewCell>&) {
                auto self = weak.lock();
                if (self && self->handlers().messageToGuideHandler) self->handlers().messageToGuideHandler(guide);
            }));
    }
    if (pictures)
        offerDetailAppendDescriptiveImages(rows, *offer, line);
    else
        offerDetailAppendIntroduction(rows, offer, weak, line);
    return rows;
}

Rows offerDetailItemRows(const std::shared_ptr<KOZOfferProtocol>& offer, const WeakOfferDetailModel& weak,
                         const std::shared_ptr<TableViewCellModel>& line) {
    Rows rows;
    // The row model decides which item types the offer has. Each type gets a separator and a row,
    // so three types give six rows and none gives an empty section.
    for (const auto& itemType : KOZNewOfferDetailDetailItemModel::itemTypes(*offer)) {
        rows.push_back(line);
        rows.push_back(std::make_shared<KOZNewOfferDetailDetailItemModel>(
            itemType, offer, [weak](const KOZNewOfferDetailDetailItemDestination& destination) {
                auto self = weak.lock();
                if (self && self->handlers().openDetailItemHandler) self->handlers().openDetailItemHandler(destination);
            }));
    }
    return rows;
}

// Makes the single row of recommended offers. Its two callbacks run long after this function has
// returned, so they capture the screen identifier by value and the model, where needed, weakly.
std::shared_ptr<TableViewCellModel> offerDetailRecommendRow(std::vector<std::shared_ptr<KOZOfferProtocol>> offers,
                                                            const WeakOfferDetailModel& weak) {
    using Recommend = KOZNewOfferDetailRecommendModel;
    // A vector of derived pointers does not convert to a vector of base pointers, so the list is
    // rebuilt element by element.
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> least(offers.begin(), offers.end());
    const auto screen = KOZStatistics2::Screen::offer_detail.identifier();
    return std::make_shared<Recommend>(
        Recommend::CellType{Recommend::CellType::offer{std::move(least), 40, Recommend::CellPosition::offerRecommend}},
        [weak, screen](std::shared_ptr<KOZOfferLeastProtocol> offer) {
            if (!offer) return;
            // The selection is posted first and does not depend on the model. Only opening the
            // offer needs the model to be alive and its handler set.
            KOZStatistics2::EventBuilder::select_offer(screen, StatPropertyValue::with_offer, offer->ID(),
                                                       offerDetailCategoryCode(*offer), offer->type())
                .post();
            auto self = weak.lock();
            if (self && self->handlers().pushOfferDetailHandler) self->handlers().pushOfferDetailHandler(offer);
        },
        [screen](std::shared_ptr<KOZOfferLeastProtocol> offer, bool wished) {
            // Only adding to the wish list is reported; taking an offer off it ends here.
            if (!offer || !wished) return;
            KOZStatistics2::EventBuilder::add_to_wishlist(screen, std::string(StatPropertyValue::with_offer),
                                                          std::nullopt, offer->ID(), offerDetailCategoryCode(*offer),
                                                          offer->type())
                .post();
        });
}

}  // namespace

// Rebuilds the whole table. The detail's own offer wins over the one passed in, and with neither
// the method returns before anything is cleared, so the rows already shown stay. The
// instant-booking handler is read from handlers_ during this build, unlike the handlers looked up
// on tap, so it must be set beforehand.
void KOZNewOfferDetailViewModel::updateData(const std::shared_ptr<KOZOfferProtocol>& offer,
                                            const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
    const auto detailOffer = detail ? detail->offer() : nullptr;
    const auto resolved = detailOffer ? detailOffer : offer;
    if (!resolved) return;

    // This must come before the first add, which numbers sections by how many the data source
    // already holds.
    dataSource_->removeAllSections();
    // One line object and one block object stand at many places in the table, so neither can carry
    // anything that differs from place to place.
    const std::shared_ptr<TableViewCellModel> line = std::make_shared<KOZNewOfferDetailSeparatorForSingleLineModel>();
    const std::shared_ptr<TableViewCellModel> block = std::make_shared<KOZNewOfferDetailSeparatorForBlockModel>();
    std::optional<SimpleReview> digest;
    if (detail) digest.emplace(*detail);
    // A model no shared_ptr owns gives rows whose handlers reach nothing.
    const WeakOfferDetailModel weak = std::static_pointer_cast<KOZNewOfferDetailViewModel>(weak_from_this().lock());
    // The sort order is the count of sections so far: the marks get 0, the main rows 1, the item
    // rows 2. Empty sections are added too, so a section keeps its number whatever the offer
    // lacks; the cancel policy is 4 even when no review event is shown.
    auto add = [this](Rows rows) {
        const int order = static_cast<int>(dataSource_->sections().size());
        dataSource_->addSection(std::make_shared<TableViewSection>(order, std::move(rows)));
    };
    auto blockOf = [&block](std::shared_ptr<TableViewCellModel> row) { return Rows{block, std::move(row)}; };

    // Characteristic marks.
    if (resolved->priceGuarantee() || resolved->ignoreWaitConfirm())
        add({std::make_shared<KOZNewOfferCharacteristicMarkingTableViewCellModel>(
            resolved, handlers_.presentAboutInstantBookingLayerHandler)});
    else
        add({});
    add(offerDetailMainRows(resolved, digest, weak, line));
    add(offerDetailItemRows(resolved, weak, line));
    add(digest && digest->invitesReviews() ? blockOf(std::make_shared<KOZOfferDetailV3ReviewEventTableViewCellModel>())
                                           : Rows{});
    add(blockOf(std::make_shared<KOZNewOfferDetailBasicModel>(
        KOZNewOfferDetailBasicModel::CellType{KOZNewOfferDetailBasicModel::CellType::cancelPolicy{resolved}})));
    add(resolved->priceGuarantee() ? blockOf(std::make_shared<KOZNewOfferDetailLowPriceGuaranteeModel>()) : Rows{});
    // Missing detail, missing banners and an empty list all end in an empty section, so the block
    // separator appears only with a banner row under it.
    const auto banners = detail ? detail->banners() : std::nullopt;
    add(banners && !banners->empty() ? blockOf(std::make_shared<KOZNewOfferDetailBannersModel>(*banners)) : Rows{});
    const auto recommended = detail ? detail->recommendOffers() : std::nullopt;
    add(recommended ? blockOf(offerDetailRecommendRow(*recommended, weak)) : Rows{});

    Rows hotelRows, externalRows;
    const auto hotels = detail ? detail->hotels() : std::nullopt;
    // Both hotel sections depend on this list. Without hotels the external link is left out too,
    // even if the offer has a URL for it.
    if (hotels && !hotels->empty()) {
        const auto city = offerDetailFirstCity(*resolved);
        const auto cityName = city ? city->name() : std::nullopt;
        using Recommend = KOZNewOfferDetailRecommendModel;
        hotelRows = blockOf(std::make_shared<Recommend>(Recommend::CellType{Recommend::CellType::hotel{
            offerDetailCountryKeyName(*resolved), city ? std::optional(city->keyName()) : std::nullopt, cityName,
            *hotels, 24}}));
        // The link row also needs the city's name, which it shows and reports. The hotel row above
        // it accepts a missing city or country.
        if (const auto url = resolved->externalHotelUrl(); url && cityName) {
            externalRows.push_back(std::make_shared<KOZNewOfferDetailExternalHotelModel>(
                *cityName, *url, 0, [resolved, cityName = *cityName] {
                    KOZStatistics2::EventBuilder::enter_hotel(
                        KOZStatistics2::Screen::offer_detail.identifier(), StatPropertyValue::popular_hotel,
                        StatPropertyValue::more_hotel, offerDetailCountryKeyName(*resolved).value_or(""), cityName)
                        .post();
                }));
        }
    }
    // Read once before either section is added, so both get order 8. Going through add would
    // number them 8 and 9.
    const int hotelOrder = static_cast<int>(dataSource_->sections().size());
    dataSource_->addSection(std::make_shared<TableViewSection>(hotelOrder, std::move(hotelRows)));
    dataSource_->addSection(std::make_shared<TableViewSection>(hotelOrder, std::move(externalRows)));

    offer_ = resolved;
    // The reload comes last, so the table reads finished sections and offer_ already matches them.
    // Without a table the data source is still filled.
    if (tableView_) tableView_->reloadData();
}
