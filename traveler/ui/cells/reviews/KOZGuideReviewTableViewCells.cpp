/*
 * Turns one review into its table rows. Each model works out its texts and its last-row flag in
 * its constructor; cellForTableView then dequeues the matching cell and passes the model to
 * configureWithModel, which writes it into the views. buildInterface has to run first, as it
 * creates the views and the constraints that awakeFromNib and configureWithModel look for. The
 * helpers at the top give the rows a common text style, closing line and set of pins, so a change
 * there shows in more than one row. The reply row has a second way in, setReply, which takes the
 * review object itself instead of a model.
 */
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPreferredTravelConcept.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

namespace {

// Used twice over: as the constant the bottom pin is created with, and as the value the head and
// photo rows return to when they are the last row.
constexpr CGFloat kReviewRunLastRowSpacing = 24;
// Both sides together, so the photo starts 74 / 2 = 37 points in.
constexpr CGFloat kReviewPhotoSideMargins = 74;
constexpr const char* kReviewRunPartSeparator = " \u00B7 ";

// One line unless told otherwise; 0 lets the label wrap to as many lines as its text needs.
std::shared_ptr<UILabel> guideReviewLabel(UIView& parent, const CGRect& frame, const UIFont& font,
                                          const ColorName& color, int lines = 1) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(color.color());
    label->setNumberOfLines(lines);
    parent.addSubview(label);
    return label;
}

// The one-pixel gray400 line 16 points in from both sides that closes a
// review's run of rows.
void setUpReviewRunLine(KOZSeparatorTableViewCell& cell) {
    // One pixel is 1 / scale points: a third of a point on a screen of scale 3. bottomBorder has
    // to exist by now, so the callers run this after the base's awakeFromNib.
    cell.bottomSeparatorFrame = CGRect{16, 0, SCREEN_WIDTH() - 32, 1 / UIWindow::screenScale()};
    cell.bottomBorder->setBackgroundColor(ColorName::gray400.color());
    // Only a starting state for the head and photo rows, whose configureWithModel sets it again
    // from the model; the reply row leaves it on.
    cell.setIsShowBottomLine(true);
}

// The look of a review's and a reply's text.
TextStyle reviewRunTextStyle() {
    auto style = ext::textStyle::font(ext::font::regular(14));
    // Both calls change style in place, which is why their result is not kept.
    ext::textStyle::colorName(ext::textStyle::lineSpacing(style, 5), ColorName::gray600);
    return style;
}

// A text, or the label cleared of both its text and its attributed text.
void setReviewRunText(UILabel& label, const std::optional<std::string>& text, const TextStyle& style) {
    // An empty string counts as a text and is styled like one; only a missing value takes the
    // other branch.
    if (text) {
        label.setAttributedText(style.apply(*text));
    } else {
        label.setText(std::nullopt);
        label.setAttributedText(std::nullopt);
    }
}

// The space under a row's content, pinned as its interface file would.
std::shared_ptr<NSLayoutConstraint> bottomSpacing(UITableViewCell& cell, const std::shared_ptr<UIView>& last) {
    // The content view is named first, so a positive constant leaves room below the last view. The
    // cells store the result as a weak pointer and do not keep the constraint alive themselves.
    return pinConstraint(cell.contentView(), NSLayoutAttribute::bottom, last, NSLayoutAttribute::bottom,
                         kReviewRunLastRowSpacing);
}

// The operands stand the other way round from bottomSpacing, so that here too a positive constant
// moves the view inwards.
std::shared_ptr<NSLayoutConstraint> topSpacing(UITableViewCell& cell, const std::shared_ptr<UIView>& first,
                                               CGFloat constant) {
    return pinConstraint(first, NSLayoutAttribute::top, cell.contentView(), NSLayoutAttribute::top, constant);
}

// A message that wraps keeps the top its frame gives it, and the row's
// bottom pin gives it its lines, so the row holds all of them.
void messageAtItsTop(UITableViewCell& cell, const std::shared_ptr<UILabel>& message) {
    // Reads the label's frame, so the frame must be set before this call: 86 for the review text,
    // 34 for the reply's.
    pinConstraint(message, NSLayoutAttribute::top, cell.contentView(), NSLayoutAttribute::top, message->frame().origin.y);
}

// A view pinned `leading` points in from the row's left edge and, where
// given, `trailing` from its right, at whatever width the list has.
void pinAcross(UITableViewCell& cell, const std::shared_ptr<UIView>& view, CGFloat leading,
               std::optional<CGFloat> trailing = std::nullopt) {
    // With 20 on both sides of a 374-point row the view runs from 20 to 354. Without `trailing`
    // only the left edge is fixed and the width has to come from elsewhere, such as the 32 points
    // set for the reply's picture.
    pinConstraint(view, NSLayoutAttribute::leading, cell.contentView(), NSLayoutAttribute::leading, leading);
    if (trailing)
        pinConstraint(cell.contentView(), NSLayoutAttribute::trailing, view, NSLayoutAttribute::trailing, *trailing);
}

}  // namespace

// A static inside a function is built at its first call, so a model made while other globals are
// still being set up finds the identifier ready.
const std::string& kKOZGuideReviewTopTableViewCell() {
    static const std::string identifier = "KOZGuideReviewTopTableViewCell";
    return identifier;
}

const std::string& kKOZGuideReviewImageTableViewCell() {
    static const std::string identifier = "KOZGuideReviewImageTableViewCell";
    return identifier;
}

const std::string& kKOZGuideReviewReplyTableViewCell() {
    static const std::string identifier = "KOZGuideReviewReplyTableViewCell";
    return identifier;
}

std::string reviewDayText(const std::optional<std::int64_t>& createdAt) {
    // Only a missing time gives an empty text; 0 is a real time and is formatted. The day depends
    // on the zone: 1700000000 is 2023-11-14 in UTC but 2023-11-15 in Seoul.
    if (!createdAt) return {};
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    // A device set to another calendar must not change the year shown.
    formatter.setCalendar(Calendar(Calendar::Identifier::gregorian));
    return formatter.string(Date(static_cast<double>(*createdAt)));
}

// --- head -------------------------------------------------------------------

KOZGuideReviewTopModel::KOZGuideReviewTopModel(const std::shared_ptr<KOZReviewProtocol>& review)
    : TableViewCellModel(kKOZGuideReviewTopTableViewCell()), review(review) {
    // Without a review the defaults stand: isNeedSeparator stays true and dateAndPurpose stays
    // empty.
    if (!review) {
        username = "*";
        return;
    }
    const auto user = review->user();
    username = user ? ext::nameMasking(user->username()) : std::string("*");
    // A name of blanks only has nothing left to show: it masks to "*" as a
    // missing one does, so the row never shows an empty reviewer.
    if (username->empty()) username = "*";
    // Either a photo or a reply means another row follows, and that row or the one after it closes
    // the review instead.
    isNeedSeparator = !review->reply() && !review->photo();

    // Age group and purpose are those the offer is meant for, not the
    // review's own fields of the same names.
    std::vector<std::string> parts;
    // Each link may be missing. Without an offer or a travel concept the line holds the day alone;
    // with an age group of 30 and no purpose it reads "30대 · 2023-11-15".
    const auto offer = review->offer();
    if (const auto travelConcept = offer ? offer->preferredTravelConcept() : nullptr) {
        parts.push_back(std::to_string(travelConcept->ageGroup()) + "대");
        if (auto purpose = travelConcept->purpose()) parts.push_back(*purpose);
    }
    if (const auto createdAt = review->createdAt()) parts.push_back(reviewDayText(createdAt));
    for (const auto& part : parts) {
        // The separator goes in only once something is there, so the line neither starts nor ends
        // with one.
        if (!dateAndPurpose.empty()) dateAndPurpose += kReviewRunPartSeparator;
        dateAndPurpose += part;
    }
}

std::shared_ptr<UITableViewCell> KOZGuideReviewTopModel::cellForTableView(UITableView& tableView,
                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideReviewTopTableViewCell>(tableView, indexPath);
    // The cell copies the model, so it does not depend on how long this object lives.
    // KOZGuideReviewInnerTableViewCell relies on that when it passes a temporary.
    cell->configureWithModel(*this);
    return cell;
}

void KOZGuideReviewTopTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH() - 40;
    auto rating = StarRatingView::make(CGRect{20, 20, 80, 14});
    contentView()->addSubview(rating);
    // Held weakly: the content view owns the stars, so they must be added to it before the local
    // pointer goes out of scope.
    ratingView = rating;
    cellConstraintTop = topSpacing(*this, rating, 20);
    pinAcross(*this, rating, 20);
    reviewerNameLabel = guideReviewLabel(*contentView(), CGRect{20, 42, width, 18}, ext::font::medium(13),
                                         ColorName::gray800);
    reviewWriteDateAndPurposeLabel = guideReviewLabel(*contentView(), CGRect{20, 62, width, 18},
                                                      ext::font::regular(12), ColorName::gray400);
    // The height of 60 is only a start. The label has no line limit and is pinned at its top and
    // bottom, so its text decides how tall the row gets.
    reviewMessageLabel = guideReviewLabel(*contentView(), CGRect{20, 86, width, 60}, ext::font::regular(14),
                                          ColorName::gray600, 0);
    messageAtItsTop(*this, reviewMessageLabel);
    pinAcross(*this, reviewMessageLabel, 20, 20);
    cellConstraintBottom = bottomSpacing(*this, reviewMessageLabel);
}

void KOZGuideReviewTopTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setUpReviewRunLine(*this);
    // The stars show a score and must not take a new one from a touch. This finds them only if
    // buildInterface has already run.
    if (auto rating = ratingView.lock()) rating->setEnabled(false);
}

void KOZGuideReviewTopTableViewCell::configureWithModel(const KOZGuideReviewTopModel& value) {
    model = value;
    if (reviewerNameLabel) reviewerNameLabel->setText(value.username);
    if (reviewWriteDateAndPurposeLabel) reviewWriteDateAndPurposeLabel->setText(value.dateAndPurpose);
    if (auto rating = ratingView.lock()) rating->setValue(value.review ? value.review->score() : 0);
    // The line and the space under the text follow the same flag: line and 24 points on the last
    // row, neither when a photo or reply follows.
    setIsShowBottomLine(value.isNeedSeparator);
    setConstant(cellConstraintBottom, value.isNeedSeparator ? kReviewRunLastRowSpacing : 0);
    if (reviewMessageLabel)
        setReviewRunText(*reviewMessageLabel, value.review ? value.review->message() : std::nullopt,
                         reviewRunTextStyle());
}

// --- photo ------------------------------------------------------------------

KOZGuideReviewImageModel::KOZGuideReviewImageModel(const std::shared_ptr<KOZReviewProtocol>& review,
                                                   PresentPhotoGalleryHandler presentPhotoGalleryHandler)
    : TableViewCellModel(kKOZGuideReviewImageTableViewCell()), photo(review ? review->photo() : nullptr),
      presentPhotoGalleryHandler(std::move(presentPhotoGalleryHandler)), isNeedSeparator(!review || !review->reply()) {}

// A missing photo, a missing set of addresses and a missing medium size all come out as no
// address.
std::optional<std::string> KOZGuideReviewImageModel::photoURL() const {
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZGuideReviewImageModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideReviewImageTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZGuideReviewImageTableViewCell::buildInterface() {
    // On a 374-point screen the side is 300 and the height 300 * 0.75 = 225.
    const CGFloat side = SCREEN_WIDTH() - kReviewPhotoSideMargins;
    photoImageView = std::make_shared<UIImageView>(CGRect{kReviewPhotoSideMargins / 2, 0, side, side * 0.75});
    photoImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    // Aspect fill scales the image until it covers the frame, so one of another shape sticks out;
    // clipping cuts that off.
    photoImageView->setClipsToBounds(true);
    // The photo takes the taps the row's recogniser reads; the row carries
    // the name a console taps it by.
    photoImageView->setUserInteractionEnabled(true);
    setAccessibilityIdentifier("review.photo");
    contentView()->addSubview(photoImageView);
    photoImageViewWidthConstraint = sizeConstraint(photoImageView, NSLayoutAttribute::width, side);
    photoImageViewHeightConstraint = sizeConstraint(photoImageView, NSLayoutAttribute::height, side * 0.75);
    cellConstraintTop = topSpacing(*this, photoImageView, 0);
    // Centred with a fixed width, the photo keeps equal margins even if the list is not as wide as
    // the screen.
    pinConstraint(photoImageView, NSLayoutAttribute::centerX, contentView(), NSLayoutAttribute::centerX);
    cellConstraintBottom = bottomSpacing(*this, photoImageView);
}

void KOZGuideReviewImageTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setUpReviewRunLine(*this);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The row owns the recogniser, so a shared pointer in its handler would keep the row alive for
    // good. shared_from_this also needs the cell to be owned by a shared_ptr already when this
    // runs.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto cell = std::dynamic_pointer_cast<KOZGuideReviewImageTableViewCell>(weak.lock())) cell->tapped();
    });
    // On the row, standing for the photo it holds: the console taps rows.
    addGestureRecognizer(tap);
}

void KOZGuideReviewImageTableViewCell::configureWithModel(const KOZGuideReviewImageModel& value) {
    model = value;
    // Reset and counted before the load starts, so that a callback arriving at once is not
    // overwritten and already matches the current number.
    isSuccessLoaded_ = false;
    const auto configuration = ++configuration_;
    if (photoImageView) {
        std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
        ext::load(*photoImageView, value.photoURL(), nullptr, true,
                  [weak, configuration](std::shared_ptr<UIImage> loaded, auto, auto, auto) {
                      auto cell = std::dynamic_pointer_cast<KOZGuideReviewImageTableViewCell>(weak.lock());
                      // If configuration 4 asks for one photo and the row is reused as 5 before it
                      // arrives, the late callback carries 4, differs from 5 and is ignored. A
                      // load that ends without an image leaves the flag false.
                      if (cell && cell->configuration_ == configuration) cell->isSuccessLoaded_ = loaded != nullptr;
                  });
    }
    // Worked out again at each configuration, as the screen width may differ from the one at build
    // time.
    if (photoImageViewWidthConstraint) photoImageViewWidthConstraint->setConstant(SCREEN_WIDTH() - kReviewPhotoSideMargins);
    setIsShowBottomLine(value.isNeedSeparator);
    setConstant(cellConstraintBottom, value.isNeedSeparator ? kReviewRunLastRowSpacing : 0);
}

void KOZGuideReviewImageTableViewCell::tapped() {
    // An empty std::function throws when called, so the handler is checked first. The photo inside
    // KOZGuideReviewInnerTableViewCell is given no handler, which is why a tap does nothing there.
    if (!isSuccessLoaded_ || !model || !model->presentPhotoGalleryHandler || !photoImageView) return;
    model->presentPhotoGalleryHandler(photoImageView);
}

// --- reply ------------------------------------------------------------------

KOZGuideReviewReplyModel::KOZGuideReviewReplyModel(const std::shared_ptr<KOZReviewProtocol>& reply)
    : TableViewCellModel(kKOZGuideReviewReplyTableViewCell()) {
    if (!reply) return;
    // A missing message stays missing, while one of blanks only becomes "": " Thanks!\n" gives
    // "Thanks!" and " \n" gives an empty text.
    if (auto text = reply->message()) message = ext::trimWhiteSpaceAndNewLine(*text);
    if (auto user = reply->user()) guideName = user->username();
}

std::shared_ptr<UITableViewCell> KOZGuideReviewReplyModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideReviewReplyTableViewCell>(tableView, indexPath);
    // The cell shares this model instead of copying it as the other two rows do, so the model has
    // to be owned by a shared_ptr; otherwise shared_from_this throws.
    cell->configureWithModel(std::static_pointer_cast<KOZGuideReviewReplyModel>(shared_from_this()));
    return cell;
}

void KOZGuideReviewReplyTableViewCell::buildInterface() {
    // 96 is the 80 points left of the text plus the 16 right of it; the 80 are the picture's 40
    // and 32 and a gap of 8.
    const CGFloat width = SCREEN_WIDTH() - 96;
    profileImageView = std::make_shared<UIImageView>(CGRect{40, 12, 32, 32});
    profileImageView->setImage(PLACEHOLDER_PROFILE_SMALL());
    // Half of the 32-point side, which makes the picture a circle once it is clipped.
    profileImageView->layer().cornerRadius = 16;
    profileImageView->setClipsToBounds(true);
    contentView()->addSubview(profileImageView);
    cellConstraintTop = topSpacing(*this, profileImageView, 12);
    pinAcross(*this, profileImageView, 40);
    sizeConstraint(profileImageView, NSLayoutAttribute::width, 32);
    sizeConstraint(profileImageView, NSLayoutAttribute::height, 32);
    guideNameLabel = guideReviewLabel(*contentView(), CGRect{80, 12, width, 18}, ext::font::medium(13),
                                      ColorName::gray800);
    replyMessageLabel = guideReviewLabel(*contentView(), CGRect{80, 34, width, 60}, ext::font::regular(14),
                                         ColorName::gray600, 0);
    messageAtItsTop(*this, replyMessageLabel);
    pinAcross(*this, replyMessageLabel, 80, 16);
    cellConstraintBottom = bottomSpacing(*this, replyMessageLabel);
}

void KOZGuideReviewReplyTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Nothing turns this line off later, and the 24 points under the text stay too, because this
    // row closes its review.
    setUpReviewRunLine(*this);
    setBackgroundColor(ColorName::gray60.color());
}

void KOZGuideReviewReplyTableViewCell::configureWithModel(const std::shared_ptr<KOZGuideReviewReplyModel>& value) {
    model = value;
    if (guideNameLabel) guideNameLabel->setText(value ? value->guideName : std::nullopt);
    // The name is already set by now, so a missing message label costs only the message. The
    // picture is not touched on this path.
    if (!replyMessageLabel) return;
    auto style = reviewRunTextStyle();
    style.name = "replyStyle";
    setReviewRunText(*replyMessageLabel, value ? value->message : std::nullopt, style);
}

void KOZGuideReviewReplyTableViewCell::setReply(std::shared_ptr<KOZReviewProtocol> value) {
    // A null value only replaces reply_; the picture and the text stay as they are.
    if (value) {
        const auto user = value->user();
        const auto photo = user ? user->profileImage() : nullptr;
        const auto urls = photo ? photo->urls() : nullptr;
        // A missing user, picture or address leads to a load without an address, with the
        // placeholder to show.
        if (profileImageView) ext::load(*profileImageView, urls ? urls->thumb() : std::nullopt, PLACEHOLDER_PROFILE_SMALL());
        if (replyMessageLabel) {
            // A missing message and one of blanks only both end up as "" and are treated alike.
            const auto text = ext::trimWhiteSpaceAndNewLine(value->message().value_or(""));
            if (text.empty()) {
                // Nothing to show: an earlier reply's text must not stay.
                replyMessageLabel->setAttributedText(std::nullopt);
            } else if (replyMessageLabel->attributedText() && !replyMessageLabel->attributedText()->string().empty()) {
                // Swaps the characters and keeps the attributes the label already has, such as
                // those configureWithModel gave it.
                ext::changeAttributedText(*replyMessageLabel, text);
            } else {
                // A label with no text yet has no look to keep: it takes the reply's.
                auto style = reviewRunTextStyle();
                // The same style as in configureWithModel, so the text looks alike whichever of
                // the two fills the label first; change both together.
                style.name = "replyStyle";
                replyMessageLabel->setAttributedText(style.apply(text));
            }
        }
    }
    // Moved last, because value is read throughout the block above.
    reply_ = std::move(value);
}
