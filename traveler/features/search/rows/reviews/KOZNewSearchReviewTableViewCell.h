#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZSearchReviewProtocol;
class NSLayoutConstraint;
class StarRatingView;
class UIButton;
class UILabel;

// One review hit of the reviews tab. What the row shows is derived from the
// hit each time it is read; the two callbacks open the reviewed offer and
// the reviewed offer's city, the list deciding how. A value the row copies.
class KOZNewSearchReviewTableViewCellModel : public TableViewCellModel {
public:
    using OfferTitleTouchHandler = std::function<void(std::int64_t offerID)>;
    using LocationTouchHandler = std::function<void(const std::string& countryKeyName, const std::string& cityKeyName)>;

    KOZNewSearchReviewTableViewCellModel(std::shared_ptr<KOZSearchReviewProtocol> review,
                                         OfferTitleTouchHandler offerTitleTouchHandler = nullptr,
                                         LocationTouchHandler locationTouchHandler = nullptr);

    std::shared_ptr<KOZSearchReviewProtocol> review;
    OfferTitleTouchHandler offerTitleTouchHandler;
    LocationTouchHandler locationTouchHandler;

    // The star score, 0 without one.
    double score() const;
    // The reviewer's name, all but its first character masked.
    std::string name() const;
    // The review's tags joined by " · ".
    std::string descriptionString() const;
    // The review text trimmed, in the row's text style; none without one.
    std::optional<NSAttributedString> message() const;
    // The reviewed offer's first city's name followed by " | ".
    std::string locationString() const;
    // The hit's title with its match marks taken out.
    std::string offerString() const;
    bool isHavePhoto() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The review row: stars, masked name, tags, text and a line of two buttons,
// the city (a tap hands its country and city key names to the model's
// location callback) and the offer title (a tap hands the offer id to the
// offer callback); a hit without an offer, or a city without a country,
// makes its button do nothing. A review with a photo hides the bottom line
// and tightens the bottom space: its photo follows as a row of its own.
// Every configuration sets every view, so a reused row keeps nothing of its
// earlier review. It never highlights; the list decides what a tap on the
// whole row does. Main thread only.
class KOZNewSearchReviewTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 196;

    KOZNewSearchReviewTableViewCell();

    std::weak_ptr<StarRatingView> starRatingView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> descriptionLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<UIButton> locationButton;
    std::weak_ptr<UIButton> offerTitleButton;
    std::weak_ptr<UIView> lineView;
    std::weak_ptr<NSLayoutConstraint> lineViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> bottomSpaceConstraint;
    std::optional<KOZNewSearchReviewTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;
    // The city and the offer's title side by side on their line: each as
    // wide as its title, the title shrunk (12 points down to 9) to fit
    // what the city leaves of the line.
    void layoutSubviews() override;

    virtual void configureWithModel(const KOZNewSearchReviewTableViewCellModel& model);
    virtual void updateSubviews(const KOZNewSearchReviewTableViewCellModel& model);
    virtual void locationButtonAction();
    virtual void offerButtonAction();
};
