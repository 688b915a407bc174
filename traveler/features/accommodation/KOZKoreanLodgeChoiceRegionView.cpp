/*
 * Builds the region bar and fits it to the names it is given. make() creates the view, xibSetup()
 * has buildChoiceRegionContent create the parts and store weak references to them in the bar, and
 * updateView() then writes texts, visibility and constraint constants through those references.
 * That order matters: before the content exists the references are empty and updateView's writes
 * to the parts are skipped.
 */
#include "traveler/features/accommodation/KOZKoreanLodgeChoiceRegionView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

// What the interface file held: the label group (country, arrow, city) at
// the left and the choice button after it, each width and the button's
// offset as named constraints.
std::shared_ptr<UIView> buildChoiceRegionContent(const AnyObject& owner) {
    // White, so the rows the chooser stands over while pinned do not show
    // through it.
    auto content = std::make_shared<UIView>(CGRect{0, 0, 375, 48});
    content->setBackgroundColor(ColorName::white.color());
    // The starting frames agree with the starting constraints: the group spans 16 to 32 and the
    // button begins at 32, which is the group's trailing edge plus an offset of 0.
    auto group = std::make_shared<UIView>(CGRect{16, 8, 16, 32});
    auto country = std::make_shared<UILabel>(CGRect{0, 6, 0, 20});
    auto arrow = std::make_shared<UIImageView>(UIImage::named("ic_arrow_right_gray"));
    arrow->setFrame({0, 4, 24, 24});
    auto city = std::make_shared<UILabel>(CGRect{24, 6, 0, 20});
    auto button = std::make_shared<UIButton>(CGRect{32, 8, 80, 32});
    button->setTitle("지역 변경", UIControlState::normal);
    button->setAccessibilityIdentifier("lodge.region");
    for (const auto& part : {std::static_pointer_cast<UIView>(country), std::static_pointer_cast<UIView>(arrow),
                             std::static_pointer_cast<UIView>(city)}) {
        // Left on, each view's frame would be turned into constraints of its own that compete with
        // the ones below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        group->addSubview(part);
    }
    group->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(group);
    content->addSubview(button);

    // These four are kept in variables because updateView changes their constants later; the
    // constraints written directly in the list stay fixed.
    auto groupWidth = group->widthAnchor().constraintEqualToConstant(16);
    auto countryWidth = country->widthAnchor().constraintEqualToConstant(0);
    auto cityWidth = city->widthAnchor().constraintEqualToConstant(0);
    auto buttonLeft = button->leadingAnchor().constraintEqualTo(group->trailingAnchor(), 0);
    NSLayoutConstraint::activate({
        group->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        group->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        // The group is as tall as the button beside it, its names and
        // arrow centred in it.
        group->heightAnchor().constraintEqualToConstant(32),
        country->centerYAnchor().constraintEqualTo(group->centerYAnchor()),
        arrow->centerYAnchor().constraintEqualTo(group->centerYAnchor()),
        city->centerYAnchor().constraintEqualTo(group->centerYAnchor()),
        country->leadingAnchor().constraintEqualTo(group->leadingAnchor()),
        arrow->leadingAnchor().constraintEqualTo(country->trailingAnchor()),
        arrow->widthAnchor().constraintEqualToConstant(24),
        city->leadingAnchor().constraintEqualTo(arrow->trailingAnchor()),
        button->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        groupWidth, countryWidth, cityWidth, buttonLeft,
    });
    // An owner of another class still gets the content, but no references and no button action.
    if (auto bar = std::dynamic_pointer_cast<KOZKoreanLodgeChoiceRegionView>(owner)) {
        bar->countryLabel = country;
        bar->cityLabel = city;
        bar->regionInfoLabelsView = group;
        bar->regionInfoLabelsViewConstantWidth = groupWidth;
        bar->choiceButtonConstraintLeft = buttonLeft;
        bar->countryLabelConstraintWidth = countryWidth;
        bar->cityLabelConstraintWidth = cityWidth;
        bar->arrowImageView = arrow;
        bar->choiceButton = button;
        kit::connectAction(*button, bar, &KOZKoreanLodgeChoiceRegionView::choiceButtonAction);
    }
    return content;
}

// Does nothing once the constraint is gone, so callers need no check of their own.
void setChoiceConstant(const std::weak_ptr<NSLayoutConstraint>& constraint, CGFloat value) {
    if (auto shown = constraint.lock()) shown->setConstant(value);
}

// Measures the text the label holds now, so it has to be called after setText. A missing label
// counts as 0 wide.
CGFloat choiceLabelWidth(const std::shared_ptr<UILabel>& label) { return label ? label->intrinsicContentSize().width : 0; }

}  // namespace

std::shared_ptr<KOZKoreanLodgeChoiceRegionView> KOZKoreanLodgeChoiceRegionView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZKoreanLodgeChoiceRegionView>(frame);
    view->xibSetup();
    // Puts the new bar into its no-country state: group hidden, button at the group's trailing
    // edge.
    view->updateView(std::nullopt, std::nullopt);
    return view;
}

std::shared_ptr<UIView> KOZKoreanLodgeChoiceRegionView::loadViewFromNib() {
    return kit::loadNib(*this, std::string(kKOZKoreanLodgeChoiceRegionView), buildChoiceRegionContent);
}

void KOZKoreanLodgeChoiceRegionView::xibSetup() {
    contentView = loadViewFromNib();
    kit::installContent(*this, contentView);
}

void KOZKoreanLodgeChoiceRegionView::updateView(const std::optional<std::string>& countryText,
                                                const std::optional<std::string>& cityText) {
    // A missing name and an empty one are treated alike from here on.
    const std::string country = countryText.value_or("");
    const std::string city = cityText.value_or("");
    auto countryShown = countryLabel.lock();
    auto cityShown = cityLabel.lock();
    if (countryShown) countryShown->setText(country);
    if (cityShown) cityShown->setText(city);
    const CGFloat countryWidth = choiceLabelWidth(countryShown);
    const CGFloat cityWidth = choiceLabelWidth(cityShown);
    CGFloat countryConstant = countryWidth + 1;
    CGFloat cityConstant = cityWidth + 1;
    setChoiceConstant(countryLabelConstraintWidth, countryConstant);
    setChoiceConstant(cityLabelConstraintWidth, cityConstant);
    if (auto arrow = arrowImageView.lock()) arrow->setHidden(city.empty());
    auto group = regionInfoLabelsView.lock();
    // The country decides alone: a city given without one has its text set, but the group around
    // it is hidden. The button then starts at 16 + 16 + 0 = 32.
    if (country.empty()) {
        if (group) group->setHidden(true);
        setChoiceConstant(choiceButtonConstraintLeft, 0);
        setChoiceConstant(regionInfoLabelsViewConstantWidth, 16);
        setNeedsLayout();
        layoutIfNeeded();
        return;
    }
    // On a 375-point screen with names 120 and 140 wide, needed is 316 and room is 375 - 92 - 316
    // = -33. The constants are 121 and 141, so the city drops to 108 and the group becomes 121 +
    // 108 + 40 = 269 wide.
    const CGFloat needed = countryWidth + cityWidth + 16 + 24 + 16;
    const CGFloat room = SCREEN_WIDTH() - 92 - needed;
    // `room` is negative in this branch, so adding it shortens the label.
    if (room < 0) {
        // The wider name gives up the overflow; on a tie, the city.
        if (countryConstant > cityConstant) countryConstant += room;
        else cityConstant += room;
        setChoiceConstant(countryLabelConstraintWidth, countryConstant);
        setChoiceConstant(cityLabelConstraintWidth, cityConstant);
    }
    if (group) group->setHidden(false);
    // The hidden arrow keeps its 24 points, and -15 pulls the button back over the group's spare
    // end. For a country 60 wide and no city the group is 61 + 1 + 40 = 102 wide and the button
    // starts 87 points into it, just past the arrow's 61 to 85.
    setChoiceConstant(choiceButtonConstraintLeft, city.empty() ? -15 : 15);
    setChoiceConstant(regionInfoLabelsViewConstantWidth, countryConstant + cityConstant + 16 + 24);
    // The new constants are laid out before the call returns, so a caller can read the final
    // frames at once.
    setNeedsLayout();
    layoutIfNeeded();
}

void KOZKoreanLodgeChoiceRegionView::layoutSubviews() {
    UIView::layoutSubviews();
    // Content goes before group: the group's own frame comes from the content's constraints, and
    // its labels are placed inside that.
    if (contentView) layoutSubviewsFromConstraints(*contentView);
    if (auto group = regionInfoLabelsView.lock()) layoutSubviewsFromConstraints(*group);
}

void KOZKoreanLodgeChoiceRegionView::choiceButtonAction(const AnyObject&) {
    // Calling an empty std::function throws, so a bar without a handler ignores the tap.
    if (choiceButtonHandler) choiceButtonHandler();
}
