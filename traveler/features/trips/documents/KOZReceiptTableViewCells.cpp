/*
 * Builds the receipt's three kinds of row in code and registers each under a nib name. A
 * registered factory creates the cell and calls its buildInterface, which makes the labels with
 * shared helpers and keeps weak pointers to them. The text setters rely on that step having run,
 * since they skip labels that are not there.
 */
#include "traveler/features/trips/documents/KOZReceiptTableViewCells.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"

namespace {
namespace receipt_rows {

using A = NSLayoutAttribute;

// The size the rows are drawn at in their files: a phone-wide row.
constexpr CGRect kRowFrame{0, 0, 375, 30};

// The content view owns the label, which is why callers may keep only a weak pointer. The frame is
// a starting size; once autoresizing is off, constraints decide the position.
std::shared_ptr<UILabel> label(const std::shared_ptr<UIView>& content, const CGRect& frame, const UIFont& font,
                               const UIColor& color) {
    auto made = std::make_shared<UILabel>(frame);
    made->setTranslatesAutoresizingMaskIntoConstraints(false);
    made->setFont(font);
    made->setTextColor(color);
    content->addSubview(made);
    return made;
}

// Title and value side by side, or the value under the title.
void pinRow(const std::shared_ptr<UIView>& content, const std::shared_ptr<UILabel>& title,
            const std::shared_ptr<UILabel>& detail, bool stacked) {
    // Both labels span the full width less 20 at each side, so in a side-by-side row they overlap
    // and only their text alignment keeps them apart. With labels 18 high such a row is 6 + 18 + 6
    // = 30 high; stacked, the value starts at 6 + 18 + 4 = 28 and the row is 52 high.
    koz_trips::pinSides(title, content, 20);
    koz_trips::pinSides(detail, content, 20);
    (void)koz_trips::pin(title, A::top, content, A::top, 6);
    (void)koz_trips::pin(detail, A::top, stacked ? title : content, stacked ? A::bottom : A::top, stacked ? 4 : 6);
    (void)koz_trips::pin(content, A::bottom, detail, A::bottom, 6);
}

template <class Cell>
void registerRow(std::string_view name) {
    UINib::registerNib(std::string(name), [](const AnyObject&) -> std::shared_ptr<UIView> {
        auto cell = std::make_shared<Cell>();
        // The constructors create no labels, so this has to happen before the cell is handed out;
        // the detail row's awakeFromNib also looks for its label.
        cell->buildInterface();
        return cell;
    });
}

}  // namespace receipt_rows
}  // namespace

void KOZReceiptHeaderTableViewCell::setTitle(std::optional<std::string> title) {
    // The label gets its text before the move; the other way round it would be given a moved-from
    // value. title_ is stored even when there is no label.
    if (auto label = titleLabel.lock()) label->setText(title);
    title_ = std::move(title);
}

void KOZReceiptHeaderTableViewCell::buildInterface() {
    setFrame(receipt_rows::kRowFrame);
    auto content = contentView();
    auto title = receipt_rows::label(content, CGRect{20, 16, 335, 20}, ext::font::bold(16), ColorName::gray800.color());
    koz_trips::pinSides(title, content, 20);
    titleLabel = title;
}

// The colours are looked up once here, so buildInterface and each later update use the same ones.
KOZReceiptBasicTableViewCell::KOZReceiptBasicTableViewCell()
    : titleColor_(ColorName::gray500.color()), detailColor_(ColorName::gray800.color()),
      redColor_(ColorName::red400.color()) {}

void KOZReceiptBasicTableViewCell::updateCell(const std::string& title, const std::string& detail) {
    auto titleView = titleLabel.lock();
    auto detailView = detailLabel.lock();
    // Needs both labels, so a row is never left half updated.
    if (!titleView || !detailView) return;
    titleView->setText(title);
    detailView->setText(detail);
    // The paid amount is recognised by its exact title; with any other spelling the row gets the
    // ordinary look.
    const bool paid = title == "결제금액";
    // Both looks are set in full each time because cells are reused: one that showed the paid
    // amount in red and bold must return to gray and regular for its next row.
    titleView->setTextColor(paid ? redColor_ : titleColor_);
    detailView->setFont(paid ? ext::font::bold(12) : ext::font::regular(12));
    detailView->setTextColor(paid ? redColor_ : detailColor_);
}

void KOZReceiptBasicTableViewCell::buildInterface() {
    setFrame(receipt_rows::kRowFrame);
    auto content = contentView();
    auto title = receipt_rows::label(content, CGRect{20, 6, 335, 18}, ext::font::regular(12), titleColor_);
    auto detail = receipt_rows::label(content, CGRect{20, 6, 335, 18}, ext::font::regular(12), detailColor_);
    // Pushes the value to the right end of the width it shares with the title.
    detail->setTextAlignment(NSTextAlignment::right);
    receipt_rows::pinRow(content, title, detail, false);
    titleLabel = title;
    detailLabel = detail;
}

// Unlike the basic row, each label is set independently, and colours and fonts stay as built.
void KOZReceiptDetailTableViewCell::updateCell(const std::string& title, const std::string& detail) {
    if (auto label = titleLabel.lock()) label->setText(title);
    if (auto label = detailLabel.lock()) label->setText(detail);
}

void KOZReceiptDetailTableViewCell::buildInterface() {
    setFrame(receipt_rows::kRowFrame);
    auto content = contentView();
    auto title = receipt_rows::label(content, CGRect{20, 6, 335, 18}, ext::font::regular(12), ColorName::gray500.color());
    auto detail = receipt_rows::label(content, CGRect{20, 28, 335, 18}, ext::font::regular(12), ColorName::gray800.color());
    detail->setNumberOfLines(0);
    receipt_rows::pinRow(content, title, detail, true);
    titleLabel = title;
    detailLabel = detail;
}

void KOZReceiptDetailTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // Gives the wrapping label the width to break lines at, less the 20-point margins: a 375-point
    // row gives 335. It uses the frame at wake-up, which buildInterface set to the row's drawn
    // size.
    if (auto label = detailLabel.lock()) label->setPreferredMaxLayoutWidth(frame().size.width - 40);
}

// Class and name must be paired by hand: names are plain strings, so a swapped pair would compile
// and build the wrong kind of row.
void registerReceiptRowNibs() {
    receipt_rows::registerRow<KOZReceiptHeaderTableViewCell>(kKOZReceiptHeaderTableViewCell);
    receipt_rows::registerRow<KOZReceiptBasicTableViewCell>(kKOZReceiptBasicTableViewCell);
    receipt_rows::registerRow<KOZReceiptDetailTableViewCell>(kKOZReceiptDetailTableViewCell);
}
