/*
 * Draws a section title and, for a location, a tappable line that leads to its lodging page. The
 * model keeps the kind of title in a variant and reads it through small accessors, so the cell
 * never inspects the variant itself: an absent outlink title is what tells it to hide the line.
 * Configuring stores a copy of the model, and a later tap works from that copy alone. The views
 * must be built before a configuration can show, since the cell reaches them through weak pointers
 * and skips those that are gone.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/internal/KOZSearchRowTaps.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

namespace {

using SectionTitleType = KOZNewSearchUnifiedSectionTitleTableViewCellModel::TitleType;

// Gives null for a plain title, which the accessors below turn into an absent or empty value. The
// pointer leads into the variant held by `type`, so it must not outlive the model or a
// reassignment of `type`.
const SectionTitleType::location* sectionTitleLocation(const SectionTitleType& type) {
    return std::get_if<SectionTitleType::location>(&type.value());
}

constexpr CGFloat kSectionTitleOutlinkTop = 52;
constexpr CGFloat kSectionTitleOutlinkHeight = 20;

}  // namespace

KOZNewSearchUnifiedSectionTitleTableViewCellModel::KOZNewSearchUnifiedSectionTitleTableViewCellModel(TitleType type)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSectionTitleTableViewCell>()), type(std::move(type)) {}

const std::string& KOZNewSearchUnifiedSectionTitleTableViewCellModel::title() const {
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // title() would hand out a reference to a dead temporary. The reference is valid only while
    // the model keeps its `type`.
    return std::visit([](const auto& kind) -> const std::string& { return kind.title; }, type.value());
}

std::optional<std::string> KOZNewSearchUnifiedSectionTitleTableViewCellModel::outlinkTitle() const {
    const auto* location = sectionTitleLocation(type);
    if (!location) return std::nullopt;
    // Depends on the kind alone, not on the address: a location without a url still gets a line.
    // With the name "제주" the text is "제주 숙소 검색하기".
    return location->name.value_or("") + " 숙소 검색하기";
}

std::optional<std::string> KOZNewSearchUnifiedSectionTitleTableViewCellModel::locationName() const {
    const auto* location = sectionTitleLocation(type);
    return location ? location->name : std::nullopt;
}

std::optional<std::string> KOZNewSearchUnifiedSectionTitleTableViewCellModel::url() const {
    const auto* location = sectionTitleLocation(type);
    return location ? location->url : std::nullopt;
}

std::string KOZNewSearchUnifiedSectionTitleTableViewCellModel::countryKeyName() const {
    const auto* location = sectionTitleLocation(type);
    return location ? location->countryKeyName : std::string();
}

std::optional<std::string> KOZNewSearchUnifiedSectionTitleTableViewCellModel::cityKeyName() const {
    const auto* location = sectionTitleLocation(type);
    return location ? location->cityKeyName : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedSectionTitleTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedSectionTitleTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedSectionTitleTableViewCell::KOZNewSearchUnifiedSectionTitleTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedSectionTitleTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto label = std::make_shared<UILabel>(CGRect{16, 24, width - 32, 24});
    // Must run once the cell is owned by a shared_ptr, because shared_from_this() needs an owner;
    // that rules out calling buildInterface from the constructor.
    label->setFont(ext::font::bold(18));
    label->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(label);
    titleLabel = label;

    auto outlinkLabel = std::make_shared<UILabel>(CGRect{});
    outlinkLabel->setText(std::string("숙소 검색하기"));
    auto stack = std::make_shared<UIStackView>(
        CGRect{16, kSectionTitleOutlinkTop, width - 32, kSectionTitleOutlinkHeight});
    stack->setAxis(UILayoutConstraintAxis::horizontal);
    stack->setAlignment(UIStackView::Alignment::center);
    stack->setSpacing(4);
    stack->addArrangedSubview(outlinkLabel);
    contentView()->addSubview(stack);
    searchStackView = stack;
    outlinkTitleLabel = outlinkLabel;

    // The whole line is the button: it lies over the stack.
    auto button = std::make_shared<UIButton>(stack->frame());
    button->setAccessibilityIdentifier("search.lodging");
    connectButtonAction(*button,
                        std::static_pointer_cast<KOZNewSearchUnifiedSectionTitleTableViewCell>(shared_from_this()),
                        &KOZNewSearchUnifiedSectionTitleTableViewCell::searchHotelButtonAction);
    // Added after the stack, with the same frame, so that it is in front and receives the touches.
    // The two are siblings, which is why hiding one does not hide the other.
    contentView()->addSubview(button);
    outlinkButton = button;
}

void KOZNewSearchUnifiedSectionTitleTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // Clears the phrase set while building, so the label is blank until a location is configured.
    if (auto label = outlinkTitleLabel.lock()) label->setText(std::nullopt);
}

void KOZNewSearchUnifiedSectionTitleTableViewCell::configureWithModel(
    const KOZNewSearchUnifiedSectionTitleTableViewCellModel& value) {
    model = value;
    if (auto label = titleLabel.lock()) label->setText(value.title());

    const TextStyle outlinkStyle{.font = ext::font::regular(14), .color = ColorName::blue500.color(), .kern = -0.3};
    const auto outlink = value.outlinkTitle();
    auto stack = searchStackView.lock();
    auto button = outlinkButton.lock();
    // Both views are set on every pass, in both directions: a row that showed a plain title must
    // bring the line back for a location, and the button must vanish with the stack or it would
    // still take taps over an empty space.
    if (stack) stack->setHidden(!outlink);
    if (button) button->setHidden(!outlink);
    // A plain title stops here; the label may keep an earlier location's text, but it sits in the
    // hidden stack.
    if (!outlink) return;
    if (auto label = outlinkTitleLabel.lock()) {
        label->setAttributedText(outlinkStyle.apply(*outlink));
        // The label is created with an empty frame, so it has to take its size from the new text,
        // after that text is set.
        label->sizeToFit();
    }
}

// Every check comes before the first effect, so a tap that fails one neither opens a page nor
// posts a click. An absent name stops the tap even when the address is good, since the page's
// title is built from it: "제주" gives "제주 숙소 예약".
void KOZNewSearchUnifiedSectionTitleTableViewCell::searchHotelButtonAction(UIButton&) {
    if (!model) return;
    const auto url = model->url();
    if (!url) return;
    const auto name = model->locationName();
    if (!name) return;
    // The address comes from the server: only a web page opens.
    if (!ext::isWebAddress(*url)) return;
    present(KOZWebLink(WebViewType::customUrl{*url, *name + " 숙소 예약"}));
    using Click = KOZStatistics::click;
    // Posted after the page is presented, with the keys of the location. The city key may be
    // absent and is passed on as such, while the country key is always a string, possibly empty.
    Click(Click::searchQx{Click::SearchTypeQx::hotels{model->cityKeyName(), model->countryKeyName(),
                                                      std::string(QxChannel::SEARCH_ALL)}})
        .post();
}
