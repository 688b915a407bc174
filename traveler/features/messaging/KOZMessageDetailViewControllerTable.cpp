/*
 * Feeds the chat's table: each day in messageDictionary is a section, reached through its key in
 * sortedKeys, with a date row first and the day's messages after it. Building a cell picks the
 * notice, guide or user look from the message and ties the cell's taps back to the controller.
 * Building the very first row can also ask for older messages, so scrolling up pages through the
 * history. When a page has failed, the header of section 0 says so, and a new drag can ask again.
 */
#include "traveler/features/messaging/KOZMessageDetailViewController.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessageKind.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

#include <string>

namespace {

// The words a failed older page leaves where the older messages would come,
// as every list's end says its failed page: wrapped, centred, as tall as
// their lines at the table's width.
std::shared_ptr<UIView> makeOlderPageFailureView() {
    auto view = std::make_shared<UIView>();
    auto words = std::make_shared<UILabel>();
    words->setNumberOfLines(0);
    words->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    words->setTextAlignment(NSTextAlignment::center);
    words->setFont(ext::font::regular(13));
    words->setTextColor(ColorName::gray500.color());
    words->setText(std::string(kLoadMoreFailureText));
    view->addSubview(words);
    makeConstraints(words, [](ConstraintMaker& make) {
        // Pinning all four edges lets the words set the view's height: a text 16 points tall gives
        // 16 + 12 + 12 = 40. The bottom and right offsets are negative because they move inwards.
        make.top.equalToSuperview().offset(12);
        make.bottom.equalToSuperview().offset(-12);
        make.left.equalToSuperview().offset(24);
        make.right.equalToSuperview().offset(-24);
    });
    return view;
}

}  // namespace

// The count comes from messageDictionary, but a section's day is looked up in sortedKeys, so both
// must hold the same days whenever the table reloads.
int KOZMessageDetailViewController::numberOfSections(UITableView& table) {
    (void)table;
    return static_cast<int>(messageDictionary.size());
}

int KOZMessageDetailViewController::numberOfRowsInSection(UITableView& table, int section) {
    (void)table;
    // A section without a key gets no rows at all, not even the date row.
    if (section < 0 || static_cast<std::size_t>(section) >= sortedKeys.size()) return 0;
    const auto bucket = messageDictionary.find(sortedKeys[static_cast<std::size_t>(section)]);
    // The date row, then the day's messages.
    return 1 + (bucket == messageDictionary.end() ? 0 : static_cast<int>(bucket->second.size()));
}

std::shared_ptr<UITableViewCell> KOZMessageDetailViewController::cellForRowAt(UITableView& table,
                                                                              const IndexPath& indexPath) {
    // The top of the chat asks for the page before the oldest message.
    if (indexPath.section == 0 && indexPath.row == 0 && !isLoading && isMoreData() && moreCellEnabled)
        requestGetMessages(false);

    const bool known = indexPath.section >= 0 && static_cast<std::size_t>(indexPath.section) < sortedKeys.size();
    const std::string key = known ? sortedKeys[static_cast<std::size_t>(indexPath.section)] : std::string();
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<KOZMessageDetailDateTableViewCell>(
            table.dequeueReusableCell(kKOZMessageDetailDateTableViewCell, indexPath));
        if (cell) cell->setDateString(keyToKoreanDateString(key));
        return cell;
    }

    std::shared_ptr<KOZMessageProtocol> message;
    // Row 0 is the date, so messages are shifted by one: with three messages, row 1 reads index 0
    // and row 3 reads index 2. A row past the end leaves the message null.
    if (const auto bucket = messageDictionary.find(key);
        known && bucket != messageDictionary.end() && indexPath.row >= 1 &&
        static_cast<std::size_t>(indexPath.row) <= bucket->second.size())
        message = bucket->second[static_cast<std::size_t>(indexPath.row - 1)];

    // Tested before the writer, so a notice written by the guide still shows as a system row.
    if (message && messageKind(message->contentType()) == KOZMessageKind::notice) {
        auto cell = std::dynamic_pointer_cast<KOZMessageDetailSystemTableViewCell>(
            table.dequeueReusableCell(kKOZMessageDetailSystemTableViewCell, indexPath));
        if (cell) cell->setMessage(message->content());
        return cell;
    }

    // The cells keep their handlers, so a strong pointer here would let a cell keep the controller
    // alive.
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    // Member id "" is no member: it never makes a message the guide's.
    const std::string writer = message ? message->memberID().value_or("") : std::string();
    if (guideMember_ && !writer.empty() && writer == guideMember_->ID()) {
        auto cell = std::dynamic_pointer_cast<KOZMessageDetailGuideTableViewCell>(
            table.dequeueReusableCell(kKOZMessageDetailGuideTableViewCell, indexPath));
        if (!cell) return cell;
        cell->tappedGuideHandler = [weak] {
            if (auto self = weak.lock()) self->tappedGuide();
        };
        cell->setGuideMember(guideMember_);
        cell->setMessage(message);
        return cell;
    }

    // Whatever is neither a notice nor the guide's lands here, a null message included.
    auto cell = std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(
        table.dequeueReusableCell(kKOZMessageDetailUserTableViewCell, indexPath));
    if (!cell) return cell;
    cell->updateCell(checkedTimeStamp, message);
    // Set on every pass, since a reused cell may still carry the handlers of its earlier row.
    cell->retryHandler = [weak](KOZMessageDetailUserTableViewCell& row) {
        if (auto self = weak.lock()) self->retryMessage(row);
    };
    cell->deleteHandler = [weak](KOZMessageDetailUserTableViewCell& row) {
        if (auto self = weak.lock()) self->deleteMessage(row);
    };
    return cell;
}

void KOZMessageDetailViewController::tappedGuide() {
    const auto id = room_ ? room_->guideID() : std::nullopt;
    if (!id) return;
    (void)navigator().present(KOZDeeplinkText("koz://guides/" + std::to_string(*id)));
}

std::shared_ptr<UIView> KOZMessageDetailViewController::viewForHeaderInSection(UITableView&, int section) {
    if (section != 0) return nullptr;
    // Remembers what the header last said, and is updated even when no header is returned.
    saysOlderPageFailure_ = historyPaging_.hasFailedNext();
    if (!saysOlderPageFailure_) return nullptr;
    if (!olderPageFailureView_) olderPageFailureView_ = makeOlderPageFailureView();
    return olderPageFailureView_;
}

// Asks for the older page only when resume() returns true, so an ordinary drag sends nothing.
void KOZMessageDetailViewController::scrollViewWillBeginDragging(UIScrollView&) {
    if (historyPaging_.resume()) requestGetMessages(false);
}
