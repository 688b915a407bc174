#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZOfferProtocol;
class StarRatingView;
class UIButton;
class UIControl;
class UILabel;

inline constexpr std::string_view kKOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell =
    "KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell";
inline constexpr std::string_view kKOZNewOfferDetailScoreWithReviewForNothingTableViewCell =
    "KOZNewOfferDetailScoreWithReviewForNothingTableViewCell";

// The review score rows of an offer: its own score and review count, a
// partner's score, or an invitation to write the first review. Selecting
// one of these rows opens nothing; only the partner row's button reports,
// through its model's handler. Values copied into their cells.

// The offer's own score, rounded to one decimal, and its review count.
class KOZNewOfferDetailScoreWithReviewModel : public TableViewCellModel {
public:
    explicit KOZNewOfferDetailScoreWithReviewModel(std::shared_ptr<KOZOfferProtocol> offer);

    double score = 0;
    std::int64_t reviewCount = 0;
    std::shared_ptr<KOZOfferProtocol> offer;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A partner's score for the offer (0 when none is given; rounded only when
// shown), under the offer's guide name followed by " 후기".
class KOZNewOfferDetailScoreWithReviewFor3rdPartyModel : public TableViewCellModel {
public:
    KOZNewOfferDetailScoreWithReviewFor3rdPartyModel(std::shared_ptr<KOZOfferProtocol> offer,
                                                     std::optional<double> istanbulScore,
                                                     std::function<void()> buttonActionHandler = nullptr);

    std::function<void()> buttonActionHandler;
    double score = 0;
    std::string guideNameText;
    std::int64_t reviewCount = 0;  // kept, not shown
    std::shared_ptr<KOZOfferProtocol> offer;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// An offer without reviews: the row shows only its fixed content.
class KOZNewOfferDetailScoreWithReviewForNothingModel : public TableViewCellModel {
public:
    KOZNewOfferDetailScoreWithReviewForNothingModel();
    KOZNewOfferDetailScoreWithReviewForNothingModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Score text, display-only stars and "후기 1,234 개".
class KOZNewOfferDetailScoreWithReviewTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<StarRatingView> starRatingView() const { return starRatingView_; }
    // The stars only display: they are disabled as they are connected.
    void setStarRatingView(const std::shared_ptr<StarRatingView>& view);
    std::weak_ptr<UILabel> scoreLabel;
    std::weak_ptr<UILabel> reviewCountLabel;

    const std::optional<KOZNewOfferDetailScoreWithReviewModel>& model() const { return model_; }
    void configureWithModel(const KOZNewOfferDetailScoreWithReviewModel& model);

    void buildInterface();

private:
    std::weak_ptr<StarRatingView> starRatingView_;
    std::optional<KOZNewOfferDetailScoreWithReviewModel> model_;
};

// The partner's score under the guide name, with a review event button
// ("offerDetail.partnerReview.event") that runs the model's handler.
class KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UILabel> scoreLabel;
    std::weak_ptr<UILabel> guideNameLabel;

    const std::optional<KOZNewOfferDetailScoreWithReviewFor3rdPartyModel>& model() const { return model_; }
    void configureWithModel(const KOZNewOfferDetailScoreWithReviewFor3rdPartyModel& model);
    void reviewEventButtonAction(UIControl& sender);

    void buildInterface();

private:
    std::optional<KOZNewOfferDetailScoreWithReviewFor3rdPartyModel> model_;
};

// The first-review invitation; its button ("offerDetail.firstReview.event")
// does nothing.
class KOZNewOfferDetailScoreWithReviewForNothingTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    const std::optional<KOZNewOfferDetailScoreWithReviewForNothingModel>& model() const { return model_; }
    void configureWithModel(const KOZNewOfferDetailScoreWithReviewForNothingModel& model) { model_ = model; }
    void reviewEventButtonAction(UIControl& sender);

    void buildInterface();

private:
    std::optional<KOZNewOfferDetailScoreWithReviewForNothingModel> model_;
};
