/*
 * Asks how good the search results were and handles one of five answers. A tap enters
 * buttonAction, which posts the analytics event, sends the score with the query, and starts a
 * bounce and a gradient behind the chosen answer. The end of the gradient arrives in
 * animationDidStop, which fades the row out, hides it and then calls the model's completeHandler.
 * One gradient layer and one template animation serve all the answers of a cell. Because cells are
 * reused during these delays, runningAnimation_ and reuseGeneration_ decide whether a late
 * callback still belongs to the current row.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSatisfactionTableViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/internal/KOZSearchRowTaps.h"
#include "traveler/features/search/rows/internal/KOZSearchRowTitleFit.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One answer: the score that is sent and the caption the user sees.
struct SatisfactionAnswer {
    std::int64_t score;
    const char* caption;
};

// Scores must run from 1 without gaps in this order: buttonAction checks the range against the
// array's size and uses score - 1 as the index into gradientColors, which must have as many pairs.
constexpr std::array<SatisfactionAnswer, 5> kSatisfactionAnswers{{
    {1, "매우 불만족"},
    {2, "불만족"},
    {3, "보통"},
    {4, "만족"},
    {5, "매우 만족"},
}};

constexpr CGFloat kSatisfactionAnswerHeight = 44;
constexpr CGFloat kSatisfactionWideSpacing = 12;
constexpr CGFloat kSatisfactionNarrowSpacing = 8;
// Screens narrower than this use the tighter spacing; one of exactly 375 keeps the wide one.
constexpr CGFloat kSatisfactionNarrowScreen = 375;
// The answers' captions, and the least they shrink to where an answer is narrow.
constexpr CGFloat kSatisfactionCaptionSize = 12;
constexpr CGFloat kSatisfactionSmallestCaptionSize = 9;

}  // namespace

KOZNewSearchUnifiedSatisfactionTableViewCellModel::KOZNewSearchUnifiedSatisfactionTableViewCellModel(
    std::string query, std::function<void()> completeHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSatisfactionTableViewCell>()),
      query(std::move(query)), completeHandler(std::move(completeHandler)) {}

// The colours by answer, indexed by score - 1: score 1 is plain red, score 3 runs from red to
// green, score 5 is plain green. Pairs with two equal colours give a flat fill through the same
// gradient code.
const std::vector<KOZNewSearchUnifiedSatisfactionTableViewCellModel::GradientColors>&
KOZNewSearchUnifiedSatisfactionTableViewCellModel::gradientColors() {
    static const std::vector<GradientColors> pairs = [] {
        const UIColor red = ColorName::red80.color();
        const UIColor green = ColorName::green80.color();
        return std::vector<GradientColors>{
            {red, red},
            {ext::alpha(red, 0.8), ext::alpha(red, 0.8)},
            {red, green},
            {ext::alpha(green, 0.8), ext::alpha(green, 0.8)},
            {green, green},
        };
    }();
    return pairs;
}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedSatisfactionTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedSatisfactionTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// The animation is made for the layer's "colors" property, which is why animateLayer gives it
// lists of colours as its end values. Both objects live as long as the cell and are set up again
// at each tap.
KOZNewSearchUnifiedSatisfactionTableViewCell::KOZNewSearchUnifiedSatisfactionTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}),
      animation(std::make_shared<CABasicAnimation>("colors")),
      gl(std::make_shared<CAGradientLayer>()) {}

void KOZNewSearchUnifiedSatisfactionTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto question = std::make_shared<UILabel>(CGRect{16, 24, width - 32, 22});
    question->setText(std::string("검색 결과에 만족하셨나요?"));
    question->setFont(ext::font::semiBold(16));
    question->setTextColor(ColorName::gray800.color());
    question->setTextAlignment(NSTextAlignment::center);
    contentView()->addSubview(question);

    auto stack = std::make_shared<UIStackView>(CGRect{16, 62, width - 32, kSatisfactionAnswerHeight});
    stack->setAxis(UILayoutConstraintAxis::horizontal);
    stack->setDistribution(UIStackView::Distribution::fillEqually);
    stack->setSpacing(kSatisfactionWideSpacing);
    // shared_from_this needs a cell already held by a shared_ptr, so buildInterface cannot be
    // called from the constructor.
    const auto self = std::static_pointer_cast<KOZNewSearchUnifiedSatisfactionTableViewCell>(shared_from_this());
    for (const auto& answer : kSatisfactionAnswers) {
        // The width is left at 0 because the stack shares out the space equally; the button inside
        // gets its frame later, in layoutSubviews.
        auto container = std::make_shared<UIView>(CGRect{0, 0, 0, kSatisfactionAnswerHeight});
        container->layer().cornerRadius = 8;
        // Clipping to the rounded corners matters once the gradient is inserted, as that layer is
        // a plain rectangle of the container's size.
        container->layer().masksToBounds = true;
        container->layer().borderWidth = 1;
        container->layer().borderColor = ColorName::gray100.color();
        auto button = std::make_shared<UIButton>(CGRect{});
        // The tag is how the score travels: buttonAction reads it back from the tapped button.
        button->setTag(answer.score);
        button->setTitle(std::string(answer.caption), UIControlState::normal);
        button->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
        if (auto label = button->titleLabel()) label->setFont(ext::font::regular(kSatisfactionCaptionSize));
        button->setAccessibilityIdentifier("satisfaction." + std::to_string(answer.score));
        connectButtonAction(*button, self, &KOZNewSearchUnifiedSatisfactionTableViewCell::buttonAction);
        container->addSubview(button);
        stack->addArrangedSubview(container);
    }
    contentView()->addSubview(stack);
    stackView = stack;
}

void KOZNewSearchUnifiedSatisfactionTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    fitAnswersToScreenWidth(SCREEN_WIDTH());
}

// Tightens the gaps on small screens. At 320 points the row has 288 for five answers and four
// gaps: gaps of 12 would leave 48 for an answer, gaps of 8 leave 51.2. It does not restore the
// wide spacing, which buildInterface has already set.
void KOZNewSearchUnifiedSatisfactionTableViewCell::fitAnswersToScreenWidth(CGFloat screenWidth) {
    if (screenWidth >= kSatisfactionNarrowScreen) return;
    if (auto stack = stackView.lock()) stack->setSpacing(kSatisfactionNarrowSpacing);
}

void KOZNewSearchUnifiedSatisfactionTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    auto stack = stackView.lock();
    if (!stack) return;
    // The stack must place its containers first, since the button frames and caption sizes below
    // are taken from their bounds.
    stack->layoutIfNeeded();
    // Each answer fills its container, whatever share the stack gave it,
    // and every caption takes the one size at which the widest fits its
    // answer ("매우 불만족" takes 66 points at 12 on a share of 51.2 at 320
    // points, of 59 at 375).
    std::vector<std::shared_ptr<UIButton>> answers;
    for (const auto& container : stack->arrangedSubviews())
        for (const auto& view : container->subviews()) {
            view->setFrame(container->bounds());
            if (auto button = std::dynamic_pointer_cast<UIButton>(view)) answers.push_back(button);
        }
    // Two passes: the first tries each caption from the full 12 points and keeps the smallest
    // result, the second sets that size on all of them by passing it as both the largest and the
    // smallest allowed. Starting from 12 at each layout lets captions grow again when the row gets
    // wider.
    CGFloat size = kSatisfactionCaptionSize;
    for (const auto& button : answers)
        size = std::min(size, fitTitleFont(*button, button->bounds().size.width, kSatisfactionCaptionSize,
                                           kSatisfactionSmallestCaptionSize));
    for (const auto& button : answers) (void)fitTitleFont(*button, button->bounds().size.width, size, size);
}

void KOZNewSearchUnifiedSatisfactionTableViewCell::prepareForReuse() {
    KOZTableViewCell::prepareForReuse();
    // A new generation makes fade blocks started before the reuse do nothing when they run.
    ++reuseGeneration_;
    // Forgotten before the layer's animations are removed, so that a stop reported for the removed
    // one matches nothing in animationDidStop and starts no fade.
    runningAnimation_.reset();
    // A row that was answered ended transparent and hidden; without these two lines its next use
    // would not be visible.
    setAlpha(1);
    setHidden(false);
    gl->removeAllAnimations();
    gl->removeFromSuperlayer();
    // A reuse in the middle of the bounce would otherwise leave an answer enlarged.
    if (auto stack = stackView.lock())
        for (const auto& container : stack->arrangedSubviews()) container->setTransform(CGAffineTransform::identity());
}

void KOZNewSearchUnifiedSatisfactionTableViewCell::configureWithModel(
    const KOZNewSearchUnifiedSatisfactionTableViewCellModel& value) {
    // Storing is enough, as the question and answers are the same for every model; the query and
    // handler are read at the tap and after the fade.
    model = value;
}

void KOZNewSearchUnifiedSatisfactionTableViewCell::buttonAction(UIButton& sender) {
    const std::int64_t score = sender.tag();
    // Only five pairs of colours exist: any other tag is no answer.
    if (score < 1 || score > static_cast<std::int64_t>(kSatisfactionAnswers.size())) return;

    using Event = KOZStatistics::event;
    // Posted before the model and query are checked, so the event goes out even where no request
    // can be sent.
    Event(Event::searchQx{Event::SearchTypeQx::evaluateSearchResult{score, std::string(QxChannel::SEARCH_ALL)}})
        .post();

    if (!model) return;
    // A query that fails validation ends the tap here: no request, no animation, and so no call of
    // completeHandler.
    const auto query = ext::validSearchQuery(model->query);
    if (!query) return;
    // The reply is ignored, and the animation below starts without waiting for it.
    KOZRequest::search::evaluate(*query, score, [] {});

    auto container = sender.superview();
    if (!container) return;
    // Scores start at 1 and colour pairs at 0, so an answer of 5 uses pair 4.
    update(*container, static_cast<int>(score - 1));
    std::weak_ptr<UIView> weakContainer = container;
    // The answer swells to 1.3 times its size in 0.15 seconds and shrinks back in 0.22. At 0.37 in
    // total the bounce is over before the 0.5 second gradient ends and the fade begins. The blocks
    // hold the container weakly, so they do not keep it alive.
    UIView::animate(
        0.15,
        [weakContainer] {
            if (auto view = weakContainer.lock()) view->setTransform(CGAffineTransform::makeScale(1.3, 1.3));
        },
        [weakContainer](bool) {
            UIView::animate(0.22, [weakContainer] {
                if (auto view = weakContainer.lock()) view->setTransform(CGAffineTransform::identity());
            });
        });
}

// Puts the gradient for the given pair behind the view's content and starts its animation. An
// index outside the pairs, or a cell without a model, changes nothing.
void KOZNewSearchUnifiedSatisfactionTableViewCell::update(UIView& view, int index) {
    if (!model) return;
    const auto& pairs = KOZNewSearchUnifiedSatisfactionTableViewCellModel::gradientColors();
    if (index < 0 || index >= static_cast<int>(pairs.size())) return;
    const auto& pair = pairs[static_cast<std::size_t>(index)];
    gl->setFrame(view.bounds());
    // The layer itself gets the final colours, so they stay in place once the animation is
    // finished and removed.
    gl->colors = {pair.firstColor, pair.secondColor};
    // Start and end lie at half height on the left and right edges, so the colours run
    // horizontally.
    gl->startPoint = CGPoint{0, 0.5};
    gl->endPoint = CGPoint{1, 0.5};
    // Behind the answer's own caption; inserting moves it from an answer
    // tapped before.
    view.layer().insertSublayer(gl, 0);
    animateLayer(pair);
}

// Blends from white to the pair's colours over half a second. The cell is the delegate, and the
// stop it receives is what leads to the row's removal.
void KOZNewSearchUnifiedSatisfactionTableViewCell::animateLayer(const GradientColors& colors) {
    animation->fromValue = std::vector<UIColor>{ColorName::white.color(), ColorName::white.color()};
    animation->toValue = std::vector<UIColor>{colors.firstColor, colors.secondColor};
    animation->duration = 0.5;
    animation->timingFunction = "linear";
    animation->isRemovedOnCompletion = true;
    animation->fillMode = kCAFillModeForwards;
    animation->repeatCount = 0;
    animation->delegate = std::dynamic_pointer_cast<CAAnimationDelegate>(shared_from_this());
    // A layer keeps what it is given: hand it a copy, as the phone copies an
    // added animation, so the row's own stays free to be set up again.
    auto running = std::make_shared<CABasicAnimation>(*animation);
    // Recorded before the add: a second tap replaces the animation under the same key, and a stop
    // reported for the replaced one then no longer matches, so it does not begin the fade early.
    runningAnimation_ = running;
    gl->add(running, gradientAnimationKey);
}

// Starts the closing fade once the current gradient is done. Stops of replaced animations, or of
// those cleared by prepareForReuse, are recognised by their address and ignored.
void KOZNewSearchUnifiedSatisfactionTableViewCell::animationDidStop(CAAnimation& stopped, bool) {
    if (&stopped != runningAnimation_.lock().get()) return;
    runningAnimation_.reset();
    std::weak_ptr<KOZNewSearchUnifiedSatisfactionTableViewCell> weak =
        std::static_pointer_cast<KOZNewSearchUnifiedSatisfactionTableViewCell>(shared_from_this());
    // Copied now so that the blocks can compare it later. If the cell is reused during the 0.15
    // seconds, prepareForReuse raises the counter, say from 3 to 4, and blocks holding 3 leave the
    // new row alone.
    const int generation = reuseGeneration_;
    UIView::animate(
        0.15,
        [weak, generation] {
            if (auto cell = weak.lock(); cell && cell->reuseGeneration_ == generation) cell->setAlpha(0);
        },
        [weak, generation](bool) {
            auto cell = weak.lock();
            if (!cell || cell->reuseGeneration_ != generation) return;
            // Hidden before the handler is called, so the row stays out of sight while its owner
            // takes it away. From the tap to this point takes about 0.65 seconds: 0.5 of gradient
            // and 0.15 of fade.
            cell->setHidden(true);
            if (!cell->model || !cell->model->completeHandler) return;
            // The owner takes the row away, which may hand this cell a new
            // model while the handler runs: call a copy.
            const auto handler = cell->model->completeHandler;
            handler();
        });
}
