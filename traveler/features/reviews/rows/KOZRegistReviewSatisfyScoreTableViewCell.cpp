#include "traveler/features/reviews/rows/KOZRegistReviewSatisfyScoreTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <string>

KOZRegistReviewSatisfyScoreTableViewCell::KOZRegistReviewSatisfyScoreTableViewCell()
    : UITableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 64}) {}

void KOZRegistReviewSatisfyScoreTableViewCell::buildInterface() {
    const CGFloat side = 40;
    const CGFloat left = (bounds().size.width - side * 5) / 2;
    std::weak_ptr<KOZRegistReviewSatisfyScoreTableViewCell> weak =
        std::static_pointer_cast<KOZRegistReviewSatisfyScoreTableViewCell>(sharedView());
    for (int tag = 1; tag <= 5; ++tag) {
        auto button = std::make_shared<UIButton>(CGRect{left + side * (tag - 1), 12, side, side});
        button->setTag(tag);
        button->setTitle(std::string("☆"), UIControlState::normal);
        button->setTitle(std::string("★"), UIControlState::selected);
        button->setAccessibilityIdentifier("satisfy.star." + std::to_string(tag));
        button->addTarget(
            [weak](UIControl& sender) {
                if (auto row = weak.lock()) row->starButtonAction(sender);
            },
            UIControlEvents::touchUpInside);
        contentView()->addSubview(button);
    }
}

void KOZRegistReviewSatisfyScoreTableViewCell::setScore(int score) {
    if (score > 0) {
        for (const auto& view : contentView()->subviews()) {
            auto button = std::dynamic_pointer_cast<UIButton>(view);
            if (!button || button->tag() < 1 || button->tag() > 5) continue;
            button->setSelected(button->tag() <= score);
        }
    }
    score_ = score;
}

void KOZRegistReviewSatisfyScoreTableViewCell::starButtonAction(UIControl& sender) {
    if (auto listener = delegate.lock()) listener->didSelectScore(static_cast<int>(sender.tag()));
}
