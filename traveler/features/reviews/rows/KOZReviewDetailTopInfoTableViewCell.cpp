/*
 * Reduces a reservation to four strings when the model is built and shows them in a row that only
 * displays. The model dequeues the cell and passes itself in; configureWithModel then copies the
 * strings into the labels and starts loading the picture. Views are made in buildInterface, which
 * has to precede awakeFromNib, where the picture gets its round shape.
 */
#include "traveler/features/reviews/rows/KOZReviewDetailTopInfoTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"

const std::string kKOZReviewDetailTopInfoTableViewCell = "KOZReviewDetailTopInfoTableViewCell";

KOZReviewDetailTopInfoModel::KOZReviewDetailTopInfoModel(std::shared_ptr<KOZReservationProtocol> reservation)
    : TableViewCellModel(kKOZReviewDetailTopInfoTableViewCell), reservation(std::move(reservation)) {
    // Each step tolerates a null before it, so a gap empties only what hangs on it: without an
    // offer the title, guide name and picture address are empty, but the day is still set.
    const auto offer = this->reservation ? this->reservation->offer() : nullptr;
    const auto guide = offer ? offer->guide() : nullptr;
    const auto profile = guide ? guide->profileImage() : nullptr;
    const auto urls = profile ? profile->urls() : nullptr;
    // Though the fields are optional, the constructor gives all four a value, using an empty
    // string where data is missing.
    date = this->reservation ? this->reservation->beginAt().value_or("") : std::string();
    offerTitle = offer ? offer->title() : std::string();
    guideProfileImageURLString = urls ? urls->thumb().value_or("") : std::string();
    guideName = guide ? guide->name() : std::string();
}

std::shared_ptr<UITableViewCell> KOZReviewDetailTopInfoModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewDetailTopInfoTableViewCell>(tableView, indexPath);
    // The cell shares ownership of the model from here until its next configuration.
    cell->configureWithModel(sharedSelf<KOZReviewDetailTopInfoModel>());
    return cell;
}

KOZReviewDetailTopInfoTableViewCell::KOZReviewDetailTopInfoTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 120}) {}

void KOZReviewDetailTopInfoTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width - 40;
    auto content = contentView();
    // Adds the label to the content view before returning it. That view then owns it; otherwise
    // the weak members assigned below would expire at once.
    auto label = [&](CGFloat x, CGFloat y, CGFloat labelWidth, CGFloat height, const UIFont& font,
                     const ColorName& color, int lines) {
        auto made = std::make_shared<UILabel>(CGRect{x, y, labelWidth, height});
        made->setFont(font);
        made->setTextColor(color.color());
        made->setNumberOfLines(lines);
        content->addSubview(made);
        return made;
    };
    dateLabel = label(20, 20, width, 16, ext::font::regular(12), ColorName::gray500, 1);
    offerTitleLabel = label(20, 40, width, 40, ext::font::semiBold(16), ColorName::gray800, 2);
    auto picture = std::make_shared<UIImageView>(CGRect{20, 84, 30, 30});
    content->addSubview(picture);
    guideProfileImageView = picture;
    // 58 is the picture's right edge at 50 plus a gap of 8. The name is centred on the picture, 91
    // + 8 and 84 + 15 both being 99, and its width ends at the 20 point right margin.
    guideNameLabel = label(58, 91, width - 38, 16, ext::font::regular(13), ColorName::gray700, 1);
}

void KOZReviewDetailTopInfoTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto picture = guideProfileImageView.lock()) {
        // Half of the picture's 30 points, which makes the square a circle; the mask is needed to
        // clip the image to it.
        picture->layer().cornerRadius = 15;
        picture->layer().masksToBounds = true;
        picture->layer().borderColor = ColorName::white.color();
        picture->layer().borderWidth = 1;
    }
    bottomSeparatorFrame = CGRect{0, 0, SCREEN_WIDTH(), 1};
    bottomBorder->setBackgroundColor(ColorName::gray100.color());
}

void KOZReviewDetailTopInfoTableViewCell::configureWithModel(std::shared_ptr<KOZReviewDetailTopInfoModel> newModel) {
    model = std::move(newModel);
    // A null model is stored, but the views keep their earlier content.
    if (!model) return;
    if (auto label = dateLabel.lock()) label->setText(model->date);
    if (auto label = offerTitleLabel.lock()) ext::setAttributedString(*label, model->offerTitle, 3, 0);
    if (auto label = guideNameLabel.lock()) label->setText(model->guideName);
    // Called whether or not there is an address, since a reused row would otherwise go on showing
    // the previous guide's picture.
    if (auto picture = guideProfileImageView.lock())
        ext::load(*picture, model->guideProfileImageURLString, PLACEHOLDER_PROFILE_SMALL(), true);
}
