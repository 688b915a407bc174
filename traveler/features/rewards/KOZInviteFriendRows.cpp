/*
 * Builds four kinds of table row in code and joins each to its model. A model's cellForTableView
 * dequeues a cell and hands the model over through configureWithModel, so taps reach the handlers
 * of the last model given. Views are made in buildInterface, which has to come before
 * awakeFromNib, because the latter looks up the banner, the stack and the edge constraints to
 * finish them. Cells hold these views and constraints weakly and lock them before use; the view
 * tree is what keeps them alive.
 */
#include "traveler/features/rewards/KOZInviteFriendRows.h"

#include "platform/ui/views/UIWindow.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// Shared by the share row and the sentences row, so both switch their margins at the same width.
// The comparison includes the limit itself: 320 counts as narrow, 321 does not.
constexpr CGFloat kInviteNarrowScreen = 320;
// The event banner's height for its width.
constexpr CGFloat kInviteBannerAspect = 0.6;

// One device pixel expressed in points: 0.5 at a screen scale of 2, about 0.33 at 3. A fixed
// height of 1 would draw a line two or three pixels thick there.
CGFloat invitePixel() { return 1.0 / UIWindow::screenScale(); }

// The full-width one-pixel gray200 line along a row's bottom.
void inviteBottomLine(KOZSeparatorTableViewCell& cell) {
    cell.bottomSeparatorFrame = CGRect{0, 0, SCREEN_WIDTH(), invitePixel()};
    cell.bottomBorder->setBackgroundColor(ColorName::gray200.color());
    cell.setIsShowBottomLine(true);
}

// Resolves the colour name here, so callers pass names. Fields of TextStyle not set below keep
// their defaults.
TextStyle inviteStyle(const UIFont& font, ColorName color, CGFloat lineSpacing) {
    TextStyle style;
    style.font = font;
    style.color = color.color();
    style.lineSpacing = lineSpacing;
    return style;
}

// Ties first's attribute to second's with multiplier 1 and constant 0; awakeFromNib later sets the
// real margin. The order of the arguments decides the sign: with content's trailing edge first and
// the stack's second, a constant of 37 means content.trailing = stack.trailing + 37, so the stack
// ends 37 points inside.
std::shared_ptr<NSLayoutConstraint> inviteEdge(const std::shared_ptr<UIView>& first, NSLayoutAttribute firstAttribute,
                                               const std::shared_ptr<UIView>& second,
                                               NSLayoutAttribute secondAttribute) {
    auto constraint = std::make_shared<NSLayoutConstraint>(first, firstAttribute, NSLayoutRelation::equal, second,
                                                           secondAttribute, 1, 0);
    // Activated before it is returned, because the callers store it only in a weak pointer and the
    // layout has to hold it from then on.
    constraint->setActive(true);
    return constraint;
}

}  // namespace

// --- banner

KOZInviteFriendTopModel::KOZInviteFriendTopModel(std::optional<std::string> photoURL,
                                                 std::function<void()> bannerClickHandler)
    : TableViewCellModel(std::string(kKOZInviteFriendTopTableViewCell)), photoURL(std::move(photoURL)),
      bannerClickHandler(std::move(bannerClickHandler)) {}

// The dequeued cell may have served another model before, so it is configured on each request.
// sharedSelf passes an owning pointer to this model, so the model itself has to be held by a
// shared_ptr.
std::shared_ptr<UITableViewCell> KOZInviteFriendTopModel::cellForTableView(UITableView& tableView,
                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZInviteFriendTopTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInviteFriendTopModel>());
    return cell;
}

// The pins form one vertical chain from the content's top through banner and label to its bottom,
// which is what gives the row its height. The frames are starting values that match it: at a width
// of 375 the banner is 375 * 0.6 = 225 high and the label starts at 225 + 24 = 249.
void KOZInviteFriendTopTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto banner = std::make_shared<UIImageView>(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_WIDTH() * 0.6});
    // Image views ignore touches by default, so without this the tap recognizer added in
    // awakeFromNib would never fire.
    banner->setUserInteractionEnabled(true);
    banner->setAccessibilityIdentifier("invite.banner");
    content->addSubview(banner);
    bannerImageView = banner;
    pinConstraint(banner, A::top, content, A::top);
    pinConstraint(banner, A::left, content, A::left);
    pinConstraint(content, A::right, banner, A::right);
    // The banner keeps the event image's shape at any width.
    NSLayoutConstraint::activate({std::make_shared<NSLayoutConstraint>(banner, A::height, NSLayoutRelation::equal, banner,
                                                                       A::width, kInviteBannerAspect, 0)});
    // The headline wraps under the banner and the row grows with its lines.
    auto label = std::make_shared<UILabel>(CGRect{20, SCREEN_WIDTH() * 0.6 + 24, SCREEN_WIDTH() - 40, 70});
    label->setNumberOfLines(0);
    content->addSubview(label);
    rewardInfoLabel = label;
    pinConstraint(label, A::top, banner, A::bottom, 24);
    pinConstraint(label, A::left, content, A::left, 20);
    // Content is named first for the right edge so that the positive 20 is an inset, as on the
    // left.
    pinConstraint(content, A::right, label, A::right, 20);
    // Closes the chain. Without this pin the headline could grow without making the row taller.
    pinConstraint(content, A::bottom, label, A::bottom);
}

// The recognizer is added here and not in configureWithModel, so reusing the cell for another
// model does not pile up recognizers that would each report the same tap.
void KOZInviteFriendTopTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    if (auto banner = bannerImageView.lock()) {
        // The cell's views own the recognizer and the recognizer owns this closure, so a strong
        // pointer would keep the cell alive in a cycle. shared_from_this needs the cell to be
        // owned by a shared_ptr already, which rules out calling this from a constructor.
        std::weak_ptr<KOZInviteFriendTopTableViewCell> weak =
            std::dynamic_pointer_cast<KOZInviteFriendTopTableViewCell>(shared_from_this());
        banner->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->tapped();
        }));
    }
    setIsShowBottomLine(false);
    selectionStyle = UITableViewCellSelectionStyle::none;
}

// The model is stored before the null check, so a null one also drops the old handler: taps then
// run nothing, while the picture and headline stay as they were.
void KOZInviteFriendTopTableViewCell::configureWithModel(std::shared_ptr<KOZInviteFriendTopModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto banner = bannerImageView.lock(); banner && model->photoURL) ext::load(*banner, model->photoURL);
    // The two styles differ only in weight; the same size and line spacing keep the mixed runs
    // looking like one sentence.
    const auto light = inviteStyle(ext::font::light(24), ColorName::gray800, 5);
    const auto bold = inviteStyle(ext::font::semiBold(24), ColorName::gray800, 5);
    if (auto label = rewardInfoLabel.lock()) {
        // The amounts are literals, not values from the model, and they appear again in the third
        // sentence of the info row, so a change of reward has to be made in both places. The
        // spaces between words belong to the runs themselves.
        label->setAttributedText(TextStyle::join(
            {{"친구에게", light}, {" 3,000원 쿠폰", bold}, {" 선물하고", light}, {" 2,000포인트", bold}, {" 적립 받자!", light}}));
    }
}

// The tap is logged even when no handler follows. The handler is tested first because calling an
// empty std::function throws.
void KOZInviteFriendTopTableViewCell::tapped() {
    KOZLog("bannerTapGestureAction");
    if (model && model->bannerClickHandler) model->bannerClickHandler();
}

// --- share buttons

KOZInviteFriendShareModel::KOZInviteFriendShareModel(std::function<void()> kakaoHandler,
                                                     std::function<void()> facebookHandler,
                                                     std::function<void()> urlLinkHandler)
    : TableViewCellModel(std::string(kKOZInviteFriendShareTableViewCell)), kakaoHandler_(std::move(kakaoHandler)),
      facebookHandler_(std::move(facebookHandler)), urlLinkHandler_(std::move(urlLinkHandler)) {}

// Handing over the model swaps all three handlers of a reused cell at once.
std::shared_ptr<UITableViewCell> KOZInviteFriendShareModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZInviteFriendShareTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInviteFriendShareModel>());
    return cell;
}

// The edge constraints made here start with a constant of 0; the margins are right only after
// awakeFromNib has set them.
void KOZInviteFriendShareTableViewCell::buildInterface() {
    auto content = contentView();
    auto stack = std::make_shared<UIStackView>(CGRect{37, 20, SCREEN_WIDTH() - 74, 80});
    // Equal widths come from the space left after margins and gaps, so the 60 in each button's
    // frame below is just a starting value.
    stack->setDistribution(UIStackView::Distribution::fillEqually);
    content->addSubview(stack);
    stackView = stack;
    stackViewLeftConstraint = inviteEdge(stack, NSLayoutAttribute::leading, content, NSLayoutAttribute::leading);
    stackViewRightConstraint = inviteEdge(content, NSLayoutAttribute::trailing, stack, NSLayoutAttribute::trailing);
    // The stack stands by its pins, so its margins follow the screen's width.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    pinConstraint(stack, NSLayoutAttribute::top, content, NSLayoutAttribute::top, 20);
    sizeConstraint(stack, NSLayoutAttribute::height, 80);
    // Each button's closure is owned by a view inside this cell, so it holds the cell weakly to
    // avoid a cycle.
    std::weak_ptr<KOZInviteFriendShareTableViewCell> weak =
        std::dynamic_pointer_cast<KOZInviteFriendShareTableViewCell>(shared_from_this());
    // One entry per button, in the order they stand in the stack. The member pointer lets a single
    // loop wire them all; a further channel needs an entry here and an action method.
    const struct {
        const char* title;
        const char* identifier;
        void (KOZInviteFriendShareTableViewCell::*action)();
    } buttons[] = {
        {"카카오톡", "invite.share.kakao", &KOZInviteFriendShareTableViewCell::shareKakaoAction},
        {"페이스북", "invite.share.facebook", &KOZInviteFriendShareTableViewCell::shareFacebookAction},
        {"링크복사", "invite.share.link", &KOZInviteFriendShareTableViewCell::copyLinkAction},
    };
    for (const auto& entry : buttons) {
        auto button = std::make_shared<UIButton>(CGRect{0, 0, 60, 80});
        button->setTitle(std::string(entry.title), UIControlState::normal);
        button->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
        button->setAccessibilityIdentifier(entry.identifier);
        // Copied out so that the closure carries its own member pointer; the table it comes from
        // is gone when this method returns, long before a tap.
        auto action = entry.action;
        button->addTarget(
            [weak, action](UIControl&) {
                if (auto cell = weak.lock()) ((*cell).*action)();
            },
            UIControlEvents::touchUpInside);
        stack->addArrangedSubview(button);
    }
}

// The spacing and margins depend on the screen's width and not on the model, so they are set once
// here and survive reuse.
void KOZInviteFriendShareTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    inviteBottomLine(*this);
    const bool narrow = SCREEN_WIDTH() <= kInviteNarrowScreen;
    // Both sets of numbers lead to similar buttons. At 375 points: 375 - 2 * 37 = 301, less two
    // gaps of 35 leaves 231, or 77 for each button. At 320: 320 - 2 * 22 = 276, less two gaps of
    // 22.5 leaves 231, again 77.
    if (auto stack = stackView.lock()) stack->setSpacing(narrow ? 22.5 : 35);
    // One constant serves both edges because the right one was made with content first, which
    // turns a positive value into an inset on either side.
    for (const auto& edge : {stackViewLeftConstraint.lock(), stackViewRightConstraint.lock()})
        if (edge) edge->setConstant(narrow ? 22 : 37);
}

// Nothing visible changes, since the titles are fixed; only what the buttons run is replaced. A
// null model leaves them without effect.
void KOZInviteFriendShareTableViewCell::configureWithModel(std::shared_ptr<KOZInviteFriendShareModel> newModel) {
    model = std::move(newModel);
}

// The first pair of parentheses fetches the handler from the model, the second runs it. An empty
// handler is skipped; the two actions below work alike.
void KOZInviteFriendShareTableViewCell::shareKakaoAction() {
    if (model && model->kakaoHandler()) model->kakaoHandler()();
}

void KOZInviteFriendShareTableViewCell::shareFacebookAction() {
    if (model && model->facebookHandler()) model->facebookHandler()();
}

void KOZInviteFriendShareTableViewCell::copyLinkAction() {
    if (model && model->urlLinkHandler()) model->urlLinkHandler()();
}

// --- how it works

KOZInviteFriendInfoModel::KOZInviteFriendInfoModel()
    : TableViewCellModel(std::string(kKOZInviteFriendInfoTableViewCell)) {}

std::shared_ptr<UITableViewCell> KOZInviteFriendInfoModel::cellForTableView(UITableView& tableView,
                                                                           const IndexPath& indexPath) {
    auto cell = dequeue<KOZInviteFriendInfoTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInviteFriendInfoModel>());
    return cell;
}

// Outlets for the sentences are filled here, their text by configureWithModel. The title is
// complete from the start and so has no outlet.
void KOZInviteFriendInfoTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = std::make_shared<UILabel>(CGRect{20, 24, SCREEN_WIDTH() - 40, 20});
    title->setText(std::string("친구 초대 방법"));
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    content->addSubview(title);
    pinConstraint(title, A::top, content, A::top, 24);
    pinConstraint(title, A::left, content, A::left, 20);
    pinConstraint(content, A::right, title, A::right, 20);
    // The three sentences stack under the title, each as tall as its lines;
    // the first one's margins, which the screen's width sets, hold all three.
    std::weak_ptr<UILabel>* outlets[] = {&label1, &label2, &label3};
    // Starting positions that agree with the pins: 24 + 20 + 12 = 56 for the first sentence, then
    // steps of 48, a height of 40 and a gap of 8, giving 104 and 152.
    CGFloat top = 56;
    std::shared_ptr<UILabel> first;
    // The view that the next label hangs from: the title at first, then the label just placed.
    std::shared_ptr<UIView> above = title;
    for (auto* outlet : outlets) {
        auto label = std::make_shared<UILabel>(CGRect{60, top, SCREEN_WIDTH() - 92, 40});
        label->setNumberOfLines(0);
        content->addSubview(label);
        *outlet = label;
        // On the first pass `first` is still null, which selects the 12-point gap under the title;
        // later passes use 8.
        pinConstraint(label, A::top, above, A::bottom, first ? 8 : 12);
        if (first) {
            pinConstraint(label, A::leading, first, A::leading);
            pinConstraint(label, A::trailing, first, A::trailing);
        } else {
            first = label;
        }
        above = label;
        top += 48;
    }
    // Made without a constant and kept as outlets, because awakeFromNib chooses the margins.
    // Moving these two moves all the sentences.
    labelLeftConstraint = pinConstraint(first, A::leading, content, A::leading);
    labelRightConstraint = pinConstraint(content, A::trailing, first, A::trailing);
    // After the loop `above` is the last label, so this closes the chain and the row grows with
    // the text. With a title of 20 and labels of 40 it comes to 24 + 20 + 12 + 40 + 8 + 40 + 8 +
    // 40 + 24 = 216.
    pinConstraint(content, A::bottom, above, A::bottom, 24);
}

void KOZInviteFriendInfoTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    inviteBottomLine(*this);
    const bool narrow = SCREEN_WIDTH() <= kInviteNarrowScreen;
    // The smaller margins win back text width: at 320 points the lines get 320 - 40 - 16 = 264,
    // where the wide margins would leave 228.
    if (auto left = labelLeftConstraint.lock()) left->setConstant(narrow ? 40 : 60);
    if (auto right = labelRightConstraint.lock()) right->setConstant(narrow ? 16 : 32);
}

// The text does not depend on the model, so it is the same after each call, even with a null
// model.
void KOZInviteFriendInfoTableViewCell::configureWithModel(std::shared_ptr<KOZInviteFriendInfoModel> newModel) {
    model = std::move(newModel);
    const auto style = inviteStyle(ext::font::regular(14), ColorName::gray600, 3);
    // Holds the outlets' addresses, so the loop locks the cell's own weak pointers and passes over
    // a label that no longer exists.
    const std::pair<std::weak_ptr<UILabel>*, const char*> lines[] = {
        {&label1, "친구에게 링크를 공유합니다."},
        {&label2, "공유한 링크를 통해 친구가 코주나 회원가입을 하고 휴대폰 인증까지 완료합니다."},
        {&label3, "친구에게는 3,000원 쿠폰이 발급되고, 나에게는 2,000 포인트가 지급됩니다."},
    };
    for (const auto& [outlet, text] : lines)
        if (auto label = outlet->lock()) label->setAttributedText(style.apply(text));
}

// --- terms

KOZInviteFriendTermsModel::KOZInviteFriendTermsModel()
    : TableViewCellModel(std::string(kKOZInviteFriendTermsTableViewCell)) {}

std::shared_ptr<UITableViewCell> KOZInviteFriendTermsModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZInviteFriendTermsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInviteFriendTermsModel>());
    return cell;
}

// No outlet is kept for the label, as nothing changes it after this.
void KOZInviteFriendTermsTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{20, 16, SCREEN_WIDTH() - 40, 20});
    label->setText(std::string("친구 초대 이용약관"));
    label->setFont(ext::font::regular(14));
    label->setTextColor(ColorName::gray600.color());
    contentView()->addSubview(label);
}

// The selection style is left as the base class has it, while the other three rows turn it off;
// this is the row whose selection the screen acts on.
void KOZInviteFriendTermsTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    inviteBottomLine(*this);
}

// The model carries no content for the label. The screen recognises this row by the cell's type,
// not by its model.
void KOZInviteFriendTermsTableViewCell::configureWithModel(std::shared_ptr<KOZInviteFriendTermsModel> newModel) {
    model = std::move(newModel);
}

// The screen's table refers to these nibs by name, so this has to run before that screen loads. A
// new row type needs a line here and its name in the screen's setup.
void registerInviteFriendNibs() {
    registerCellNib<KOZInviteFriendTopTableViewCell>();
    registerCellNib<KOZInviteFriendShareTableViewCell>();
    registerCellNib<KOZInviteFriendInfoTableViewCell>();
    registerCellNib<KOZInviteFriendTermsTableViewCell>();
}
