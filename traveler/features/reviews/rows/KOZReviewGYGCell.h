#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZIstanbulReviewProtocol;
class StarRatingView;
class UILabel;

// The reuse identifier (and nib name) of the partner review row.
extern const std::string kKOZReviewGYGCell;

// One review the outside partner collected: its title, its stars, its text
// and a line of the writer's name and the day it was written. The score and
// the day are worked out once, when the model is made; the three texts are
// styled each time they are read. The day is the creation time (seconds
// since 1970, sent as text) as the day every review shows ("yyyy-MM-dd",
// Gregorian, the device's zone), or empty when the text is missing or is no
// number a day can stand for. The writer's name is
// shown as the partner gives it. Shared by its section and the cell it was
// last given to; main thread only.
class KOZReviewGYGModel : public TableViewCellModel {
public:
    explicit KOZReviewGYGModel(std::shared_ptr<KOZIstanbulReviewProtocol> review);

    std::int64_t index = 0;
    const std::shared_ptr<KOZIstanbulReviewProtocol> review;
    std::optional<double> score;
    std::optional<std::string> createdAt;

    // The title trimmed, then without "<br/>", semibold 14 with 2 points of
    // line spacing; none when nothing is left.
    std::optional<NSAttributedString> title() const;
    // The text trimmed, then without "<br/>", regular 14 with 2 points of
    // line spacing; none without a text (an empty result stays, empty).
    std::optional<NSAttributedString> message() const;
    // The name in semibold 12 when there is one, then " ∙ " and the day in
    // regular 12.
    NSAttributedString info() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The partner review row: it only puts its model's texts and stars into its
// labels, every one on every configuration, so a reused row keeps nothing of
// its earlier review. It never highlights and draws a one-pixel gray400
// line under itself, inset 16 points on both sides.
class KOZReviewGYGCell : public KOZSeparatorTableViewCell {
public:
    KOZReviewGYGCell();

    std::shared_ptr<KOZReviewGYGModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<StarRatingView> ratingView;
    std::weak_ptr<UILabel> contentLabel;
    std::weak_ptr<UILabel> infoLabel;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(std::shared_ptr<KOZReviewGYGModel> newModel);
};
