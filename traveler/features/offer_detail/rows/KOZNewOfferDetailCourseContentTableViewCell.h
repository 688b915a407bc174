#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZCourseProtocol;
class KOZLocationProtocol;
class UIImageView;
class UILabel;

// Where a content row stands in the course timeline: the first row of the
// page, or any later one (there is no last).
class KOZNewOfferDetailCourseContentPosition {
public:
    enum class Case : std::uint8_t { first, middle };

    constexpr KOZNewOfferDetailCourseContentPosition(Case value = Case::first) : case_(value) {}
    static const KOZNewOfferDetailCourseContentPosition first, middle;

    constexpr Case caseValue() const { return case_; }
    // first becomes middle; middle stays.
    void next() { case_ = Case::middle; }

    friend constexpr bool operator==(KOZNewOfferDetailCourseContentPosition a, KOZNewOfferDetailCourseContentPosition b) {
        return a.case_ == b.case_;
    }

private:
    Case case_;
};

inline constexpr KOZNewOfferDetailCourseContentPosition KOZNewOfferDetailCourseContentPosition::first{Case::first};
inline constexpr KOZNewOfferDetailCourseContentPosition KOZNewOfferDetailCourseContentPosition::middle{Case::middle};

template <>
struct std::hash<KOZNewOfferDetailCourseContentPosition> {
    std::size_t operator()(KOZNewOfferDetailCourseContentPosition value) const noexcept {
        return static_cast<std::size_t>(value.caseValue());
    }
};

// One entry of the course timeline: the meeting time, the meeting place or
// one stop of the course, turned into an icon, a title and a text (see
// title(), content(), image()). The texts are worked out on every read.
class KOZNewOfferDetailCourseContentTableViewModel : public TableViewCellModel {
public:
    struct MeetingTime {
        std::optional<std::string> text;
        std::optional<std::string> extra;
    };
    struct MeetingLocation {
        std::shared_ptr<KOZLocationProtocol> location;
    };
    struct Course {
        std::shared_ptr<KOZCourseProtocol> course;
    };
    using CourseType = std::variant<MeetingTime, MeetingLocation, Course>;
    using Position = KOZNewOfferDetailCourseContentPosition;

    KOZNewOfferDetailCourseContentTableViewModel(CourseType type, Position position);

    const CourseType courseType;
    const Position position;

    // "만나는 시간", "만나는 장소", or the course's title trimmed (none when blank).
    std::optional<std::string> title() const;
    // The meeting time's extra text when it has any character, else its
    // time with every "00분" removed; the meeting point as given; the
    // course's description trimmed. None when the source has none.
    std::optional<std::string> content() const;
    // The icon's asset name: "CourseType_time" for the meeting time,
    // "CourseType_place" otherwise.
    std::string image() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The timeline entry: a line up to the previous entry (hidden on the first),
// the icon, the title and the text. A configuration replaces everything the
// last model showed; an absent text clears its label, whose style stays
// for the next text. Main thread only.
class KOZNewOfferDetailCourseContentTableViewCell : public UITableViewCell {
public:
    KOZNewOfferDetailCourseContentTableViewCell();

    std::weak_ptr<UIView> topLineView;
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;
    std::shared_ptr<KOZNewOfferDetailCourseContentTableViewModel> model;

    // The look the interface gives the content text.
    static TextStyle contentStyle();

    void buildInterface();
    void configure(const std::shared_ptr<KOZNewOfferDetailCourseContentTableViewModel>& model);
};
