#pragma once

#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class StarRatingView;
class UIButton;
class UILabel;

inline constexpr std::string_view kKOZRegistReviewRatingCell = "KOZRegistReviewRatingCell";

// The star score of the review form. The row writes every score the stars
// report into `rating` and then hands `rating` to the handler, so the form
// hears the score chosen last, also when a touch ends below one star (the
// earlier score again; nothing while none was ever chosen). Shared by its
// section and its cell.
class KOZRegistReviewRatingModel : public TableViewCellModel {
public:
    KOZRegistReviewRatingModel(std::optional<KOZRating> rating, std::function<void(KOZRating)> ratingChangedHandler);

    std::optional<KOZRating> rating;
    int index = 0;
    std::function<void(KOZRating)> ratingChangedHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Five stars and the word naming the score under them. A configuration
// shows the model's score (none shows no star and no word) and
// gives the stars a new report block, which holds the row weakly and the
// model strongly: a score reported after the row went still reaches the
// model and the handler. Showing a score never reports it. Five plain
// buttons lie over the stars (`review.star.1` ... `review.star.5`): a tap
// on one is a touch lifted on that star. Main thread only.
class KOZRegistReviewRatingCell : public KOZSeparatorTableViewCell {
public:
    KOZRegistReviewRatingCell();

    std::shared_ptr<KOZRegistReviewRatingModel> model;
    std::weak_ptr<StarRatingView> starRatingView;
    std::weak_ptr<UILabel> ratingSubLabel;
    std::array<std::weak_ptr<UIButton>, 5> starButtons;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZRegistReviewRatingModel>& model);
};
