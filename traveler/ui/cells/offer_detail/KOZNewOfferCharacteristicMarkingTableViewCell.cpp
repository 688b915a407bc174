/*
 * Builds a row of up to two marks for an offer and shows or hides each by the offer's own flags.
 * The views are created once in buildInterface; binding copies the model into the cell and only
 * switches visibility. The same copy serves the about button later, since its action looks up the
 * handler there at the moment of the tap. The cell holds its views weakly, so the view tree is
 * what keeps them alive.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferCharacteristicMarkingTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/support/CellActions.h"

namespace {

// Gives both marks the same font, so they differ only in text and the colour passed in.
std::shared_ptr<UILabel> markLabel(const char* text, const ColorName& color) {
    auto label = std::make_shared<UILabel>();
    label->setFont(ext::font::semiBold(12));
    label->setTextColor(color.color());
    label->setText(std::string(text));
    return label;
}

}  // namespace

KOZNewOfferCharacteristicMarkingTableViewCellModel::KOZNewOfferCharacteristicMarkingTableViewCellModel(
    std::shared_ptr<KOZOfferProtocol> offer, PresentAboutLayerHandler presentAboutLayerHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferCharacteristicMarkingTableViewCell>()),
      presentAboutLayerHandler(std::move(presentAboutLayerHandler)), offer(std::move(offer)) {}

// A row without an offer counts as having no guarantee, so the mark is hidden and the null pointer
// is never read.
bool KOZNewOfferCharacteristicMarkingTableViewCellModel::isHiddenPriceGuaranteeView() const {
    return !offer || !offer->priceGuarantee();
}

bool KOZNewOfferCharacteristicMarkingTableViewCellModel::isHiddenInstantBookingView() const {
    return !offer || !offer->ignoreWaitConfirm();
}

std::shared_ptr<UITableViewCell> KOZNewOfferCharacteristicMarkingTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferCharacteristicMarkingTableViewCell>(tableView, indexPath);
    // The cell stores a copy, so later changes to this model's handler or offer pointer do not
    // reach a cell already bound. The offer itself is shared by both.
    cell->configureWithModel(*this);
    return cell;
}

void KOZNewOfferCharacteristicMarkingTableViewCell::buildInterface() {
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::horizontal);
    stack->setSpacing(12);

    auto guarantee = std::make_shared<UIView>();
    auto guaranteeLabel = markLabel("최저가 보장", ColorName::blue400);
    guarantee->addSubview(guaranteeLabel);
    // Pinning all four edges makes the plain container take the label's size, which the stack view
    // then uses to arrange it.
    makeConstraints(guaranteeLabel, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });

    auto instant = std::make_shared<UIView>();
    auto icon = std::make_shared<UIImageView>(UIImage::named("ic_instant_booking"));
    auto instantLabel = markLabel("즉시 확정", ColorName::blue400);
    auto about = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    about->setImage(UIImage::named("ic_info_gray400"), UIControlState::normal);
    about->setAccessibilityIdentifier(aboutButtonIdentifier);
    instant->addSubview(icon);
    instant->addSubview(instantLabel);
    instant->addSubview(about);
    makeConstraints(icon, [](ConstraintMaker& make) {
        make.width.equalTo(16);
        make.height.equalTo(16);
        make.left.equalToSuperview();
        make.top.equalToSuperview();
    });
    // Only the label is tied to both top and bottom, so its text height sets the height of the
    // whole mark; the icon and the button just hang from the top.
    makeConstraints(instantLabel, [&](ConstraintMaker& make) {
        make.left.equalTo(icon->rightAnchor()).offset(2);
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    // The button is 24 tall and starts 4 above the top, so it spans -4 to 20 and its middle lies
    // at 8, level with the middle of the 16 tall icon. Its right edge closes the chain that gives
    // the mark its width: 16 + 2 + label + 24.
    makeConstraints(about, [&](ConstraintMaker& make) {
        make.width.equalTo(24);
        make.height.equalTo(24);
        make.left.equalTo(instantLabel->rightAnchor());
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(-4);
    });

    stack->addArrangedSubview(guarantee);
    stack->addArrangedSubview(instant);
    contentView()->addSubview(stack);
    // No right edge is set, so the stack is as wide as the marks it shows and does not stretch
    // them across the row.
    makeConstraints(stack, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(24);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview();
    });

    stackView = stack;
    priceGuaranteeView = guarantee;
    instantBookingView = instant;
    instantBookingImageView = icon;
    aboutInstantBookingButton = about;

    connectAction(*this, *about, &KOZNewOfferCharacteristicMarkingTableViewCell::instantBookingButtonAction);
}

void KOZNewOfferCharacteristicMarkingTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZNewOfferCharacteristicMarkingTableViewCell::setModel(
    std::optional<KOZNewOfferCharacteristicMarkingTableViewCellModel> model) {
    if (!model) return;
    model_ = std::move(model);
    // Both flags are read before the views are touched, so the three instant-booking views follow
    // one and the same answer.
    const bool hideGuarantee = model_->isHiddenPriceGuaranteeView();
    const bool hideInstant = model_->isHiddenInstantBookingView();
    if (auto view = priceGuaranteeView.lock()) view->setHidden(hideGuarantee);
    if (auto view = instantBookingView.lock()) view->setHidden(hideInstant);
    if (auto view = instantBookingImageView.lock()) view->setHidden(hideInstant);
    if (auto view = aboutInstantBookingButton.lock()) view->setHidden(hideInstant);
}

void KOZNewOfferCharacteristicMarkingTableViewCell::instantBookingButtonAction(UIControl& sender) {
    // The handler is tested as well as the model because calling an empty std::function throws.
    if (!model_ || !model_->presentAboutLayerHandler) return;
    model_->presentAboutLayerHandler(sender.sharedView());
}
