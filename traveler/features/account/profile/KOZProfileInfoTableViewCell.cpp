/*
 * Shows the signed-in user's photo, name and e-mail at the top of the profile, with a settings
 * button and a phone verification badge. The model refreshes its user fields from the login state
 * each time the table asks for the cell, then hands itself to the cell, which copies the values
 * into its views. Taps travel the other way: the cell's actions call the handlers stored in the
 * model. The badge action also consults the login state at the moment of the tap.
 */
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/cells/support/CellActions.h"

#include <utility>

namespace {

// The small size of the signed-in user's photo, when there is one.
std::optional<std::string> signedInPhotoAddress() {
    // Each step may come back null (no user, no photo, no addresses), and any of them ends in no
    // address, which leaves the image load with its placeholder.
    const auto& user = loginUser();
    const auto photo = user ? user->profileImage() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->small() : std::nullopt;
}

}  // namespace

KOZProfileInfoModel::KOZProfileInfoModel(Action settingActionHandler, Action verifiyActionHandler)
    : TableViewCellModel(std::string(kKOZProfileInfoTableViewCell)),
      settingActionHandler(std::move(settingActionHandler)),
      verifiyActionHandler(std::move(verifiyActionHandler)) {}

std::shared_ptr<UITableViewCell> KOZProfileInfoModel::cellForTableView(UITableView& tableView,
                                                                       const IndexPath& indexPath) {
    const auto& user = loginUser();
    // The fields are overwritten on every request for the cell, so reloading the row is enough to
    // show a changed profile. When nobody is signed in they become none, and the labels lose the
    // previous user's name and e-mail.
    username = user ? std::optional<std::string>(user->username()) : std::nullopt;
    profileUrlString = signedInPhotoAddress();
    email = user ? user->email() : std::nullopt;
    auto cell = dequeue<KOZProfileInfoTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZProfileInfoModel>());
    return cell;
}

void KOZProfileInfoTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 110});
    auto content = contentView();
    content->setFrame(bounds());
    auto photo = std::make_shared<UIImageView>(CGRect{20, 25, 60, 60});
    // Half of the 60-point side makes the photo a circle, and the clipping below is what cuts the
    // image to it.
    photo->layer().cornerRadius = 30;
    photo->setClipsToBounds(true);
    auto name = std::make_shared<UILabel>(CGRect{96, 30, width - 170, 22});
    name->setFont(ext::font::semiBold(18));
    name->setTextColor(ColorName::gray800.color());
    auto mail = std::make_shared<UILabel>(CGRect{96, 56, width - 170, 18});
    mail->setFont(ext::font::regular(13));
    mail->setTextColor(ColorName::gray500.color());
    auto settings = std::make_shared<UIButton>(CGRect{width - 64, 33, 44, 44});
    settings->setImage(UIImage::named("ic_setting_md_gray_600"), UIControlState::normal);
    settings->setAccessibilityIdentifier("profile.settings");
    auto border = std::make_shared<UIView>(CGRect{96, 78, 84, 22});
    border->layer().borderWidth = 1;
    // Half of the 22-point height gives the border fully round ends.
    border->layer().cornerRadius = 11;
    auto badgeImage = std::make_shared<UIImageView>(CGRect{6, 4, 14, 14});
    badgeImage->setImage(UIImage::named("ic_verified_phone"));
    auto badgeLabel = std::make_shared<UILabel>(CGRect{22, 2, 58, 18});
    badgeLabel->setFont(ext::font::regular(11));
    // The button covers the whole border and is added after the image and the label, so it lies on
    // top and a tap anywhere on the badge reaches it.
    auto badge = std::make_shared<UIButton>(border->bounds());
    badge->setAccessibilityIdentifier("profile.verify");
    border->addSubview(badgeImage);
    border->addSubview(badgeLabel);
    border->addSubview(badge);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{photo, name, mail, settings, border})
        content->addSubview(view);
    // These outlets are weak and are read through lock(). The views live on because they were
    // added to the content view above; assigned without that, they would be released when this
    // method returns.
    profileImageView = photo;
    userNameLabel = name;
    emailLabel = mail;
    settingButton = settings;
    phoneVerifiedImageView = badgeImage;
    phoneVerifiedLabel = badgeLabel;
    verifyBorderView = border;
    // The buttons are connected once to the cell's own methods, which look up the model at each
    // tap. Giving a reused cell another model therefore needs no reconnecting.
    connectAction(*this, *settings, &KOZProfileInfoTableViewCell::settingAction);
    connectAction(*this, *badge, &KOZProfileInfoTableViewCell::phoneVerifieAction);
}

void KOZProfileInfoTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The line starts 15 points in and runs to the right edge. Dividing by the screen scale makes
    // it one pixel thick, for example a third of a point at scale 3.
    bottomSeparatorFrame = CGRect{15, 0, SCREEN_WIDTH() - 15, 1 / UIWindow::screenScale()};
    bottomBorder->setBackgroundColor(ColorName::gray80.color());
}

// Passing null drops the old model, and its handlers with it, but leaves the views showing what
// they last showed. Each outlet is checked separately, so a missing view does not keep the others
// from being filled.
void KOZProfileInfoTableViewCell::configureWithModel(std::shared_ptr<KOZProfileInfoModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto photo = profileImageView.lock())
        ext::load(*photo, model->profileUrlString, PLACEHOLDER_PROFILE_BIG(), true);
    if (auto name = userNameLabel.lock()) name->setText(model->username);
    if (auto mail = emailLabel.lock()) mail->setText(model->email);
    if (auto badgeImage = phoneVerifiedImageView.lock())
        badgeImage->setHidden(model->isHiddenPhoneVeriedView.value_or(false));
    if (auto badgeLabel = phoneVerifiedLabel.lock()) {
        badgeLabel->setText(model->phoneVeriedText);
        // The text and the border fall back to the same red when the model sets no colour, so the
        // badge stays uniform.
        badgeLabel->setTextColor(model->phoneVeriedTextColor.value_or(ColorName::red300.color()));
    }
    if (auto border = verifyBorderView.lock())
        border->layer().borderColor = model->phoneVeriedBorderColor.value_or(ColorName::red300.color());
}

void KOZProfileInfoTableViewCell::settingAction(UIControl&) {
    // Both checks are needed: the cell may have no model yet, and calling an empty handler would
    // throw.
    if (model && model->settingActionHandler) model->settingActionHandler();
}

void KOZProfileInfoTableViewCell::phoneVerifieAction(UIControl&) {
    const auto& user = loginUser();
    // The user is read again here rather than taken from the model, which may have been filled
    // before the phone was verified. A tap does nothing for a verified user or when nobody is
    // signed in, even if the badge still shows its earlier state.
    if (!user || user->phoneVerified()) return;
    if (model && model->verifiyActionHandler) model->verifiyActionHandler();
}
