/*
 * Builds one tutorial cell in code and turns it to a given page. make() lays out the phone
 * picture, the label and three markers, fills the outlets and ends with awakeFromNib(), which
 * collects the markers in order and shrinks the layout for small screens. updateCell() then uses
 * the row as an index into both the picture names and that marker list, so the two must stay in
 * the same order.
 */
#include "traveler/features/onboarding/KOZTutorialContentCollectionViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"

const std::string& kKOZTutorialContentCollectionViewCell() {
    static const std::string identifier = "KOZTutorialContentCollectionViewCell";
    return identifier;
}

std::shared_ptr<KOZTutorialContentCollectionViewCell> KOZTutorialContentCollectionViewCell::make(const CGRect& frame) {
    auto cell = std::make_shared<KOZTutorialContentCollectionViewCell>(frame);
    auto content = cell->contentView();
    auto phone = std::make_shared<UIImageView>(CGRect{0, 0, 120, 240});
    auto description = std::make_shared<UILabel>(CGRect{0, 260, frame.size.width, 40});
    description->setText(std::string("코주나와 함께 여행을 준비해보세요."));
    content->addSubview(phone);
    content->addSubview(description);
    cell->phoneImageView = phone;
    cell->descriptionLabel = description;
    cell->phoneImageViewWidthConstraint = phone->widthAnchor().constraintEqualToConstant(120);
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{cell->phoneImageViewWidthConstraint};

    // Each entry points at the cell's own members, so one loop can fill three sets of outlets. The
    // x and y serve both as the frame's origin and as the offsets from the phone, which itself
    // sits at 0, 0.
    struct Marker {
        std::weak_ptr<UIImageView>* outlet;
        std::shared_ptr<NSLayoutConstraint>* leading;
        std::shared_ptr<NSLayoutConstraint>* top;
        CGFloat x, y;
    };
    const Marker markers[] = {
        {&cell->pointImageView1, &cell->pointImageView1LeadingConstraint, &cell->pointImageView1TopConstraint, 30, 60},
        {&cell->pointImageView2, &cell->pointImageView2LeadingConstraint, &cell->pointImageView2TopConstraint, 45, 120},
        {&cell->pointImageView3, &cell->pointImageView3LeadingConstraint, &cell->pointImageView3TopConstraint, 60, 180},
    };
    for (const Marker& marker : markers) {
        auto view = std::make_shared<UIImageView>(CGRect{marker.x, marker.y, 24, 24});
        content->addSubview(view);
        *marker.outlet = view;
        *marker.leading = view->leadingAnchor().constraintEqualTo(phone->leadingAnchor(), marker.x);
        *marker.top = view->topAnchor().constraintEqualTo(phone->topAnchor(), marker.y);
        constraints.push_back(*marker.leading);
        constraints.push_back(*marker.top);
    }
    NSLayoutConstraint::activate(constraints);
    // Has to come after the outlets and constraints are set: awakeFromNib() skips an empty outlet,
    // and the scaling skips a null constraint.
    cell->awakeFromNib();
    return cell;
}

// Must run once per cell, since a second run would append the markers again and scale constants
// that are already scaled.
void KOZTutorialContentCollectionViewCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    for (const auto& outlet : {pointImageView1, pointImageView2, pointImageView3}) {
        if (auto view = outlet.lock()) pointImageViews.push_back(view);
    }
    scaleLayout(deviceVersion());
}

void KOZTutorialContentCollectionViewCell::scaleLayout(double deviceClass) {
    if (deviceClass >= 6) return;
    const bool classFive = deviceClass == 5;
    const double ratio = classFive ? 5.0 / 6.0 : 2.0 / 3.0;
    // The third marker needs a further 10 points on the smallest screen.
    const double thirdCorrection = classFive ? 10 : 20;
    // The ratio applies before the correction is taken off: at class 5 the first marker's leading
    // goes from 30 to 30 * 5/6 - 10 = 15, and at class 4 the third marker's top goes from 180 to
    // 180 * 2/3 - 20 = 100.
    auto scale = [ratio](const std::shared_ptr<NSLayoutConstraint>& constraint, double less) {
        if (constraint) constraint->setConstant(constraint->constant() * ratio - less);
    };
    scale(phoneImageViewWidthConstraint, 0);
    scale(pointImageView1LeadingConstraint, 10);
    scale(pointImageView1TopConstraint, 0);
    scale(pointImageView2LeadingConstraint, 0);
    scale(pointImageView2TopConstraint, 0);
    scale(pointImageView3LeadingConstraint, thirdCorrection);
    scale(pointImageView3TopConstraint, thirdCorrection);
}

void KOZTutorialContentCollectionViewCell::updateCell(const IndexPath& indexPath) {
    const int row = indexPath.row;
    // A row the cell has no screenshot for leaves it as it was.
    if (row < 0 || row >= static_cast<int>(phoneImageNames.size()) ||
        row >= static_cast<int>(pointImageViews.size())) {
        return;
    }
    // Hiding every marker first clears the one an earlier row left visible when the cell is
    // reused.
    for (const auto& marker : pointImageViews) marker->setHidden(true);
    pointImageViews[row]->setHidden(false);
    if (auto phone = phoneImageView.lock()) phone->setImage(UIImage::named(phoneImageNames[row]));
}
