/*
 * Turns one entry of the course timeline into a row. The model picks the title, text and icon from
 * whichever alternative its variant holds, and cellForTableView() passes the model to a dequeued
 * cell. The cell creates its views once in buildInterface() and only refills them in configure(),
 * so each configuration has to set or clear whatever an earlier model may have left.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseContentTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZCourse.h"

namespace {

// The text with every occurrence of `part` taken out.
std::string courseContentRemovingAll(std::string text, std::string_view part) {
    // The search resumes at the cut, where the following text has moved up. `part` must not be
    // empty: an empty one is found at once and erases nothing, so the loop would not end.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// Tests only for emptiness, so the caller has to trim first for a text of mere spaces to count as
// blank.
std::optional<std::string> courseContentNonBlank(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

KOZNewOfferDetailCourseContentTableViewModel::KOZNewOfferDetailCourseContentTableViewModel(CourseType type,
                                                                                           Position position)
    : TableViewCellModel(ext::typeName<KOZNewOfferDetailCourseContentTableViewCell>()), courseType(std::move(type)),
      position(position) {}

std::optional<std::string> KOZNewOfferDetailCourseContentTableViewModel::title() const {
    if (std::holds_alternative<MeetingTime>(courseType)) return "만나는 시간";
    if (std::holds_alternative<MeetingLocation>(courseType)) return "만나는 장소";
    // std::get throws on any other alternative; the two tests above leave only Course. The course
    // pointer itself may still be null.
    const auto& course = std::get<Course>(courseType).course;
    return course ? courseContentNonBlank(ext::trimWhiteSpaceAndNewLine(course->title())) : std::nullopt;
}

std::optional<std::string> KOZNewOfferDetailCourseContentTableViewModel::content() const {
    if (const auto* time = std::get_if<MeetingTime>(&courseType)) {
        // An extra text that is present but empty falls through to the time.
        if (time->extra && !time->extra->empty()) return time->extra;
        // "14시 00분" becomes "14시 ", the space before the minutes staying, while "14시 30분" is left
        // as it is.
        if (time->text) return courseContentRemovingAll(*time->text, "00분");
        return std::nullopt;
    }
    if (const auto* place = std::get_if<MeetingLocation>(&courseType))
        return place->location ? place->location->meetingPoint() : std::nullopt;
    const auto& course = std::get<Course>(courseType).course;
    if (!course) return std::nullopt;
    auto description = course->desc();
    if (!description) return std::nullopt;
    // A description of white space alone comes back as an empty string, not as none; configure()
    // treats both as no text.
    return ext::trimWhiteSpaceAndNewLine(*description);
}

std::string KOZNewOfferDetailCourseContentTableViewModel::image() const {
    return std::holds_alternative<MeetingTime>(courseType) ? "CourseType_time" : "CourseType_place";
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailCourseContentTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailCourseContentTableViewCell>(tableView, indexPath);
    cell->configure(sharedSelf<KOZNewOfferDetailCourseContentTableViewModel>());
    return cell;
}

KOZNewOfferDetailCourseContentTableViewCell::KOZNewOfferDetailCourseContentTableViewCell()
    : UITableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 80}) {}

TextStyle KOZNewOfferDetailCourseContentTableViewCell::contentStyle() {
    auto style = ext::textStyle::font(ext::font::regular(14));
    ext::textStyle::lineSpacing(ext::textStyle::colorName(style, ColorName::gray600), 4);
    return style;
}

// The contentView keeps the views alive and the cell's members only observe them, so each view is
// added before its local pointer goes. The line covers x 27 to 28 and ends at y 20, where the icon
// begins. The labels start at 52 and leave 16 points on the right, hence width - 68: 307 points in
// a row 375 wide.
void KOZNewOfferDetailCourseContentTableViewCell::buildInterface() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    const CGFloat width = bounds().size.width;
    auto line = std::make_shared<UIView>(CGRect{27, 0, 1, 20});
    line->setBackgroundColor(ColorName::gray300.color());
    contentView()->addSubview(line);
    auto icon = std::make_shared<UIImageView>(CGRect{16, 20, 24, 24});
    contentView()->addSubview(icon);
    auto title = std::make_shared<UILabel>(CGRect{52, 22, width - 68, 20});
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(0);
    contentView()->addSubview(title);
    auto content = std::make_shared<UILabel>(CGRect{52, 48, width - 68, 20});
    content->setNumberOfLines(0);
    contentView()->addSubview(content);
    topLineView = line;
    iconImageView = icon;
    titleLabel = title;
    contentLabel = content;
}

void KOZNewOfferDetailCourseContentTableViewCell::configure(
    const std::shared_ptr<KOZNewOfferDetailCourseContentTableViewModel>& newModel) {
    model = newModel;
    // A null model is stored, but the views keep what they showed.
    if (!model) return;
    if (auto icon = iconImageView.lock()) icon->setImage(UIImage::named(model->image()));
    if (auto title = titleLabel.lock()) title->setText(model->title());
    if (auto label = contentLabel.lock()) {
        // The style lives with the cell, not in the label's last text, so a
        // row without a text can clear it and the next row still gets the look.
        const auto content = model->content();
        if (content && !content->empty()) {
            label->setAttributedText(contentStyle().apply(*content));
        } else {
            label->setText(std::nullopt);
        }
    }
    // Set both ways on each configuration, so a cell first used for the opening row gets its line
    // back when reused further down.
    if (auto line = topLineView.lock())
        line->setHidden(model->position == KOZNewOfferDetailCourseContentPosition::first);
}
