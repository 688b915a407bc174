#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string_view>

class KOZReviewNewProtocol;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZRegistReviewReservationInfoCell = "KOZRegistReviewReservationInfoCell";

// The row at the top of every step of the review form naming what is
// reviewed: the guide's photo and name and the offer's title, read from the
// form data. Shared by its section and its cell; reports nothing.
class KOZRegistReviewReservationInfoModel : public TableViewCellModel {
public:
    explicit KOZRegistReviewReservationInfoModel(std::shared_ptr<KOZReviewNewProtocol> reviewNew);

    int index = 0;
    std::shared_ptr<KOZReviewNewProtocol> reviewNew;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: unselectable, ending with a hairline across the whole screen.
// Every configuration sets the photo and both labels, so a reused cell
// keeps nothing of its previous row: a missing guide, photo address or
// offer shows the profile placeholder and empty texts. Main thread only.
class KOZRegistReviewReservationInfoCell : public KOZSeparatorTableViewCell {
public:
    KOZRegistReviewReservationInfoCell();

    std::shared_ptr<KOZRegistReviewReservationInfoModel> model;
    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UILabel> offerInfoLabel;
    std::weak_ptr<UILabel> reservationTitleLabel;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZRegistReviewReservationInfoModel>& model);
};
