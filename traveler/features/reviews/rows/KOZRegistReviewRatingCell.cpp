#include "traveler/features/reviews/rows/KOZRegistReviewRatingCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <string>

KOZRegistReviewRatingModel::KOZRegistReviewRatingModel(std::optional<KOZRating> rating,
                                                       std::function<void(KOZRating)> ratingChangedHandler)
    : TableViewCellModel(std::string(kKOZRegistReviewRatingCell)), rating(rating),
      ratingChangedHandler(std::move(ratingChangedHandler)) {}

std::shared_ptr<UITableViewCell> KOZRegistReviewRatingModel::cellForTableView(UITableView& tableView,
                                                                              const IndexPath& indexPath) {
    auto cell = dequeue<KOZRegistReviewRatingCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRegistReviewRatingModel>());
    return cell;
}

KOZRegistReviewRatingCell::KOZRegistReviewRatingCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 110}) {}

void KOZRegistReviewRatingCell::buildInterface() {
    auto content = contentView();
    const CGFloat starSide = 40;
    const CGFloat starsWidth = starSide * 5;
    const CGFloat left = (bounds().size.width - starsWidth) / 2;
    auto stars = StarRatingView::make(CGRect{left, 24, starsWidth, starSide});
    stars->setMaximumValue(5);
    stars->setMinimumValue(0);
    stars->setAllowsHalfStars(false);
    stars->setTintColor(ColorName::blue400.color());
    // The buttons laid over the stars take every touch (below).
    stars->setUserInteractionEnabled(false);
    content->addSubview(stars);
    starRatingView = stars;
    auto word = std::make_shared<UILabel>(CGRect{20, 72, bounds().size.width - 40, 20});
    word->setFont(ext::font::regular(14));
    word->setTextColor(ColorName::gray800.color());
    word->setTextAlignment(NSTextAlignment::center);
    content->addSubview(word);
    ratingSubLabel = word;
    // A named button over each star, so a star is tapped by name: the tap is
    // a touch lifted on that star, reported as the star view reports one.
    for (int count = 1; count <= 5; ++count) {
        auto button = std::make_shared<UIButton>(CGRect{left + starSide * (count - 1), 24, starSide, starSide});
        button->setAccessibilityIdentifier("review.star." + std::to_string(count));
        std::weak_ptr<StarRatingView> weakStars = stars;
        button->addTarget(
            [weakStars, count](UIControl&) {
                auto view = weakStars.lock();
                if (!view) return;
                view->setValue(count);
                if (view->ssrvChangedValiedBlock) view->ssrvChangedValiedBlock(*view);
            },
            UIControlEvents::touchUpInside);
        content->addSubview(button);
        starButtons[static_cast<std::size_t>(count - 1)] = button;
    }
}

void KOZRegistReviewRatingCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZRegistReviewRatingCell::configureWithModel(const std::shared_ptr<KOZRegistReviewRatingModel>& value) {
    model = value;
    auto stars = starRatingView.lock();
    if (!value || !stars) return;
    // No rating yet shows no stars and no word: a reused cell keeps nothing
    // of the row it showed before.
    const auto& shown = value->rating;
    stars->setValue(shown ? static_cast<CGFloat>(shown->rawValue() + 1) : CGFloat(0));
    if (auto word = ratingSubLabel.lock())
        word->setText(shown ? std::optional<std::string>(shown->koreanTranslator()) : std::nullopt);
    std::weak_ptr<KOZRegistReviewRatingCell> weakRow =
        std::static_pointer_cast<KOZRegistReviewRatingCell>(sharedView());
    stars->ssrvChangedValiedBlock = [weakRow, value](StarRatingView& view) {
        KOZLog(std::to_string(view.value()));
        if (const auto chosen = KOZRating::fromStarValue(view.value())) {
            if (auto row = weakRow.lock()) {
                if (auto word = row->ratingSubLabel.lock()) word->setText(std::string(chosen->koreanTranslator()));
            }
            value->rating = *chosen;
        }
        if (value->rating && value->ratingChangedHandler) value->ratingChangedHandler(*value->rating);
    };
}
