#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZReservationProtocol;
class UIImageView;
class UILabel;

// The reuse identifier (and nib name) of the reservation summary row.
extern const std::string kKOZReviewDetailTopInfoTableViewCell;

// Which trip a review belongs to: the travel day exactly as the server
// wrote it ("begin_at"), the offer's title, the guide's name and the
// address of the guide's small profile picture, each worked out once from
// the reservation and empty where the reservation lacks it. Shared by its
// section and the cell it was last given to; main thread only.
class KOZReviewDetailTopInfoModel : public TableViewCellModel {
public:
    explicit KOZReviewDetailTopInfoModel(std::shared_ptr<KOZReservationProtocol> reservation);

    std::int64_t index = 0;
    const std::shared_ptr<KOZReservationProtocol> reservation;
    std::optional<std::string> date;
    std::optional<std::string> offerTitle;
    std::optional<std::string> guideProfileImageURLString;
    std::optional<std::string> guideName;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The summary row: day, title (3 points of line spacing), guide name and a
// round profile picture with a white rim ("default_profile_m" until, or
// instead of, the guide's own). Read-only: no highlight, no action. A full
// width gray100 line of one point closes it. Every configuration sets every
// view, so a reused row keeps nothing of its earlier trip.
class KOZReviewDetailTopInfoTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZReviewDetailTopInfoTableViewCell();

    std::shared_ptr<KOZReviewDetailTopInfoModel> model;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIImageView> guideProfileImageView;
    std::weak_ptr<UILabel> guideNameLabel;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(std::shared_ptr<KOZReviewDetailTopInfoModel> newModel);
};
