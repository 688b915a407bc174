#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>

class KOZBannerProtocol;
class UIButton;
class NSLayoutConstraint;
class UIGestureRecognizer;
class UIImageView;

// One banner picture placed with margins around it, as the accommodation
// screens show an event banner among their rows. A tap on the banner hands
// it to `touchHandler`. A value copied into its cell; owners capture
// themselves weakly in the handler.
class KOZAccommodationHomeBannerTableViewCellModel : public TableViewCellModel {
public:
    using TouchHandler = std::function<void(const std::shared_ptr<KOZBannerProtocol>&)>;
    KOZAccommodationHomeBannerTableViewCellModel(std::shared_ptr<KOZBannerProtocol> banner,
                                                 UIEdgeInsets margins = UIEdgeInsets{},
                                                 TouchHandler touchHandler = nullptr);

    std::shared_ptr<KOZBannerProtocol> banner;
    UIEdgeInsets margins;
    TouchHandler touchHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The banner row's cell: the banner's first photo (its iOS medium image) on
// a gray ground, the model's top and bottom margins above and below it, and
// the base cell's bottom line. A tap on the picture (one recogniser however
// often the cell is configured) or on the button over it, titled with the
// banner's title so the console taps it by that title, hands the banner to
// the model's handler. Every configuration sets margins, picture and title
// anew.
class KOZAccommodationHomeBannerTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIImageView> bannerImageView;
    std::weak_ptr<NSLayoutConstraint> viewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> viewConstraintBottom;
    std::weak_ptr<UIButton> bannerButton;

    const std::optional<KOZAccommodationHomeBannerTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZAccommodationHomeBannerTableViewCellModel& model);
    void bannerTapAction(UIGestureRecognizer& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    void handTheBannerOn();

    std::optional<KOZAccommodationHomeBannerTableViewCellModel> model_;
};
