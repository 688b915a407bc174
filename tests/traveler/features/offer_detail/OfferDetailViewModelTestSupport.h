/*
 * Turns an offer detail table into short words and builds a table able to make its cells, so that
 * tests can compare a whole layout with a plain list of strings. One helper names a single row by
 * its model's type, a second applies it to the sections of a data source in order, and a third
 * registers nibs and row cells on a new table. The naming needs only the models and no cell; the
 * table is for tests that go on to build cells from the same data source.
 */
#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailSeparators.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewModel.h"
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
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailExternalHotelTableViewCell.h"

#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <memory>
#include <string>
#include <vector>

// A short name for each row the offer detail table can hold, so a test
// reads a whole table as one list of words per section.
inline std::string offerDetailRowName(const std::shared_ptr<TableViewCellModel>& row) {
    using Image = KOZNewOfferDetailHotDealImageTableViewModel;
    // The first matching cast wins. If one row model is ever derived from another, the derived
    // type has to be tested before its base, or it gets the base's name.
    if (std::dynamic_pointer_cast<KOZNewOfferDetailSeparatorForSingleLineModel>(row)) return "sl";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailSeparatorForBlockModel>(row)) return "block";
    if (std::dynamic_pointer_cast<KOZNewOfferCharacteristicMarkingTableViewCellModel>(row)) return "marks";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailTitleWithLocationAndPriceModel>(row)) return "title";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailCategoriesModel>(row)) return "chips";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailNoticeModel>(row)) return "notice";
    if (std::dynamic_pointer_cast<KOZOfferDetailV3SimpleReviewTableViewCellModel>(row)) return "score";
    // One model type serves two kinds of review row, so the name is taken from its type field;
    // anything but kozuna reads "outsideReview".
    if (auto snippet = std::dynamic_pointer_cast<KOZReviewInformationTableViewCellModel>(row))
        return snippet->type == KOZReviewInformationTableViewCellModel::ReviewType::kozuna ? "ownReview"
                                                                                            : "outsideReview";
    if (std::dynamic_pointer_cast<KOZInsetableLabelTableViewCellModel>(row)) return "reviewTitle";
    if (std::dynamic_pointer_cast<KOZInsetableTextTableViewCellModel>(row)) return "reviewText";
    if (std::dynamic_pointer_cast<KOZInsetableOneButtonTableViewCellModel>(row)) return "allReviews";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailAboutGuideModel>(row)) return "guide";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailIntroduceOfferModel>(row)) return "intro";
    if (auto image = std::dynamic_pointer_cast<Image>(row)) {
        // The position shows as the margins: above the first, below the last.
        if (image->topMargin() > 0) return "image:first";
        return image->bottomMargin() > 0 ? "image:last" : "image:middle";
    }
    if (auto item = std::dynamic_pointer_cast<KOZNewOfferDetailDetailItemModel>(row)) {
        using Case = KOZNewOfferDetailDetailItemType::Case;
        // There is no default, so a compiler with switch warnings on can point out a new case. A
        // value outside the five leaves the switch and goes on to the checks below.
        switch (item->itemType.caseValue()) {
            case Case::courseWithMeetingInformation: return "course";
            case Case::pricesWithAdditional: return "prices";
            case Case::notice: return "attention";
            case Case::howToUse: return "howToUse";
            case Case::extraInfo: return "extraInfo";
        }
    }
    if (std::dynamic_pointer_cast<KOZOfferDetailV3ReviewEventTableViewCellModel>(row)) return "reviewEvent";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailBasicModel>(row)) return "cancelPolicy";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailLowPriceGuaranteeModel>(row)) return "guarantee";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailBannersModel>(row)) return "banners";
    // Everything except the hotel alternative reads "recommend".
    if (auto recommend = std::dynamic_pointer_cast<KOZNewOfferDetailRecommendModel>(row))
        return std::holds_alternative<KOZNewOfferDetailRecommendModel::CellType::hotel>(recommend->type.value)
                   ? "hotels"
                   : "recommend";
    if (std::dynamic_pointer_cast<KOZNewOfferDetailExternalHotelModel>(row)) return "externalHotel";
    // Reached by a row type not listed above and also by a null row, since casting null gives
    // null. A "?" in a failed comparison therefore usually means a new row model needs a name
    // here.
    return "?";
}

// Each section as its rows' names joined by blanks, in table order.
inline std::vector<std::string> offerDetailTableNames(const TableViewDataSource& dataSource) {
    std::vector<std::string> sections;
    for (const auto& section : dataSource.sections()) {
        std::string names;
        // The blank goes in front of all names but the first, so title, separator and block rows
        // read "title sl block". The names contain no blanks themselves, which keeps the joined
        // text unambiguous.
        for (const auto& row : section->items) names += (names.empty() ? "" : " ") + offerDetailRowName(row);
        // A section without rows is kept as an empty string, so positions in the result match the
        // section numbers of the table.
        sections.push_back(names);
    }
    return sections;
}

// A table that makes every row the offer detail builds, registered as the
// screen registers them.
inline std::shared_ptr<UITableView> offerDetailTable() {
    // The same three nib sets as the screen's own tests register; they come before the row cells,
    // which are registered on the table further down.
    registerCellNibs();
    registerOfferDetailRowNibs();
    registerCarouselCellNibs();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
    // Uses the screen's own registration instead of a list kept here, so a row cell added to the
    // screen is known to this table too.
    KOZNewOfferDetailViewController::registerRowCells(*table);
    // No data source is attached; the test passes or sets the one it wants to try.
    return table;
}
