#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>
#include <string_view>

class KOZRegistReviewSatisfyScoreTableViewCell;
class UIControl;

inline constexpr std::string_view kKOZRegistReviewSatisfyScoreTableViewCell =
    "KOZRegistReviewSatisfyScoreTableViewCell";

// Hears the star a traveller tapped (1 to 5).
class KOZRegistReviewSatisfyScoreTableViewCellDelegate {
public:
    virtual ~KOZRegistReviewSatisfyScoreTableViewCellDelegate() = default;
    virtual void didSelectScore(int score) = 0;
};

// A score of 1 to 5 drawn as five star buttons (tags 1 to 5, named
// `satisfy.star.<n>`). Setting `score` selects the buttons up to it and
// deselects the rest; 0 or less changes nothing. A tap tells the delegate
// the button's tag and leaves `score` alone: the delegate sets it. No
// screen shows this row yet. Main thread only.
class KOZRegistReviewSatisfyScoreTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    KOZRegistReviewSatisfyScoreTableViewCell();

    // Weak: the listener is whoever owns the table the row sits in.
    std::weak_ptr<KOZRegistReviewSatisfyScoreTableViewCellDelegate> delegate;
    int score() const { return score_; }
    void setScore(int score);

    void buildInterface();
    void starButtonAction(UIControl& sender);

private:
    int score_ = 0;
};
