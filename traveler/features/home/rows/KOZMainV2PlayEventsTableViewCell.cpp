/*
 * Shows one banner as a wide picture with a play button over it, and sends a tap on that button to
 * the handler that came with the banner. The row model is the way in: it dequeues a cell and
 * passes itself to configureWithModel, which loads the picture and wires the button. The subviews
 * have to be built before that, because the cell reaches them through weak pointers and skips the
 * work for one that is gone.
 */
#include "traveler/features/home/rows/KOZMainV2PlayEventsTableViewCell.h"

#include "platform/rx/DisposeBag.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"

KOZMainV2PlayEventsTableViewCellModel::KOZMainV2PlayEventsTableViewCellModel(std::shared_ptr<KOZBannerProtocol> banner,
                                                                             SelectHandler selectEventHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2PlayEventsTableViewCell>()),
      selectEventHandler(std::move(selectEventHandler)), banner(std::move(banner)) {}

std::optional<std::string> KOZMainV2PlayEventsTableViewCellModel::imageUrl() const {
    return firstPhotoMediumUrl(banner.get());
}

std::shared_ptr<UITableViewCell> KOZMainV2PlayEventsTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2PlayEventsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// The height is the picture's 168 points plus 16 above and 16 below, the same sum the constraints
// give. The play button's top comes from it too: (200 - 48) / 2 = 76. Change these numbers
// together.
KOZMainV2PlayEventsTableViewCell::KOZMainV2PlayEventsTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 200}) {}

void KOZMainV2PlayEventsTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto image = std::make_shared<UIImageView>(CGRect{16, 16, width - 32, 168});
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(UIEdgeInsets{16, 16, 16, 16});
        make.height.equalTo(168);
    });
    // The play mark in the banner's middle, as the offer page's video
    // button shows it: the banner is a video to play.
    auto play = std::make_shared<UIButton>(CGRect{(width - 48) / 2, 76, 48, 48});
    play->setImage(UIImage::named("btn_video"), UIControlState::normal);
    contentView()->addSubview(play);
    // The content view keeps the subviews alive; these weak pointers only find them again for
    // configuring.
    bannerImageView = image;
    playButton = play;
}

void KOZMainV2PlayEventsTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZMainV2PlayEventsTableViewCell::configureWithModel(const KOZMainV2PlayEventsTableViewCellModel& value) {
    model = value;
    if (auto image = bannerImageView.lock()) ext::load(*image, model->imageUrl());
    auto button = playButton.lock();
    if (!button) return;
    // The handler and banner of this configuration, not of whatever model
    // the cell holds when the tap comes.
    const int token = button->addTarget(
        [handler = value.selectEventHandler, banner = value.banner](UIControl&) {
            if (handler) handler(banner);
        },
        UIControlEvents::touchUpInside);
    // The disposable holds the token and a weak button, so it does not prolong the button's life.
    // Disposing it takes this target off; if it stayed, the next configuration would add a second
    // one and a single tap would call both handlers.
    std::weak_ptr<UIButton> weak = button;
    Disposable::create([weak, token] {
        if (auto target = weak.lock()) target->removeTarget(token);
    })->disposed(*ext::disposeBag(*this));
}
