/*
 * Shows an offer's guide with photo, name, badge and message button, and carries out what a tap on
 * them leads to. The model turns the guide into display values, with a fallback for each when the
 * guide is missing, and the cell copies them into its views at binding. The button's tap goes from
 * the cell through the model to the handler given at construction, while didSelect reports the
 * click and opens the guide by itself. Model and cell are linked by a shared pointer, so both work
 * on the same object.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailAboutGuideTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/support/CellActions.h"

KOZNewOfferDetailAboutGuideModel::KOZNewOfferDetailAboutGuideModel(std::shared_ptr<KOZGuideProtocol> guide,
                                                                   MessageActionHandler messageActionHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailAboutGuideTableViewCell>()),
      messageActionHandler(std::move(messageActionHandler)), guide(std::move(guide)) {
    // The parameter of the same name has already been moved from, so `this->` is needed to reach
    // the member; the bare name would read as null and hide both views for good. The two flags are
    // fixed here, whereas name and photo address are read from the guide on each call.
    isHiddenMessageButton = !(this->guide && this->guide->allowMessage());
    isHiddenKozunaGuideBadge = !(this->guide && this->guide->kozunaGuide());
}

// Each link may be missing: no guide, no photo or no address set all end in no value, and the cell
// passes that on along with the placeholder image.
std::optional<std::string> KOZNewOfferDetailAboutGuideModel::url() const {
    const auto photo = guide ? guide->profileImage() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->small() : std::nullopt;
}

std::string KOZNewOfferDetailAboutGuideModel::name() const { return guide ? guide->name() : std::string(); }

void KOZNewOfferDetailAboutGuideModel::messageAction(const std::shared_ptr<UITableViewCell>& cell) {
    if (messageActionHandler) messageActionHandler(cell);
}

void KOZNewOfferDetailAboutGuideModel::didSelect() const {
    // Without a guide nothing is reported and nothing opens. Otherwise both statistics events are
    // posted before the guide's screen is presented.
    if (!guide) return;
    KOZStatistics2::EventBuilder::click_guide(KOZStatistics2::Screen::offer_detail.identifier()).post();
    using Click = KOZStatistics::click;
    Click(Click::offerDetail{Click::OfferDetailType::guideProfileClick{guide->ID()}}).post();
    ::present(*guide);
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailAboutGuideModel::cellForTableView(UITableView& tableView,
                                                                                    const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailAboutGuideTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailAboutGuideModel>());
    return cell;
}

void KOZNewOfferDetailAboutGuideTableViewCell::buildInterface() {
    auto photo = std::make_shared<UIImageView>();
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->setClipsToBounds(true);
    // Half of the 48 point side, which makes the square photo a circle; the clipping above is what
    // cuts the image to it.
    photo->layer().cornerRadius = 24;
    auto name = std::make_shared<UILabel>();
    name->setFont(ext::font::semiBold(16));
    auto badge = std::make_shared<UIImageView>();
    badge->setImage(UIImage::named("icKozunaGuideBadge"));
    auto message = std::make_shared<UIButton>();
    message->setImage(UIImage::named("icMessageGuide"), UIControlState::normal);
    message->setAccessibilityIdentifier("offerDetail.guide.message");
    // The views join the content view before the constraints below, which tie them to it and to
    // one another and so need a shared parent. The list type is spelled out because the pointers
    // have different types.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{photo, name, badge, message})
        contentView()->addSubview(view);
    // The photo alone is tied to both top and bottom, so it sets the row's height: 16 + 48 + 16 =
    // 80.
    makeConstraints(photo, [](ConstraintMaker& make) {
        make.width.height().equalTo(48);
        make.top.equalToSuperview().offset(16);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-16);
    });
    makeConstraints(badge, [&](ConstraintMaker& make) {
        make.width.height().equalTo(16);
        make.top.equalTo(photo->topAnchor()).offset(4);
        make.left.equalTo(photo->rightAnchor()).offset(12);
    });
    // The badge spans 20 to 36 from the top, so the name starts at 38. Hiding a view does not drop
    // its constraints, so the name stays there without a badge and still ends 8 before the
    // button's place when the button is hidden.
    makeConstraints(name, [&](ConstraintMaker& make) {
        make.top.equalTo(badge->bottomAnchor()).offset(2);
        make.left.equalTo(photo->rightAnchor()).offset(12);
        make.right.equalTo(message->leftAnchor()).offset(-8);
    });
    // From 20 to 60 in a row of 80, the button sits in the vertical middle.
    makeConstraints(message, [](ConstraintMaker& make) {
        make.width.height().equalTo(40);
        make.top.equalToSuperview().offset(20);
        make.right.equalToSuperview().offset(-16);
    });
    connectAction(*this, *message, &KOZNewOfferDetailAboutGuideTableViewCell::messageButtonAction);
    guideProfileImageView = photo;
    guideNameLabel = name;
    messageButton = message;
    kozunaGuideBadgeImageView = badge;
}

void KOZNewOfferDetailAboutGuideTableViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailAboutGuideModel> model) {
    // A null model is stored too: the views keep what they showed, but the message button does
    // nothing from then on.
    model_ = std::move(model);
    if (!model_) return;
    if (auto photo = guideProfileImageView.lock()) ext::load(*photo, model_->url(), PLACEHOLDER_PROFILE_SMALL());
    if (auto label = guideNameLabel.lock()) label->setText(model_->name());
    // Visibility is set both ways at each binding, so a reused cell does not carry over the state
    // of its former guide.
    if (auto button = messageButton.lock()) button->setHidden(model_->isHiddenMessageButton);
    if (auto badge = kozunaGuideBadgeImageView.lock()) badge->setHidden(model_->isHiddenKozunaGuideBadge);
}

void KOZNewOfferDetailAboutGuideTableViewCell::messageButtonAction(UIControl&) {
    if (!model_) return;
    // The model is held for the call: the handler may rebuild the screen's sections.
    auto model = model_;
    model->messageAction(std::static_pointer_cast<UITableViewCell>(sharedView()));
}
