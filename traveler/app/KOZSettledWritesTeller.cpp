#include "traveler/app/KOZSettledWritesTeller.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <memory>
#include <string_view>
#include <utility>

namespace {

struct Lines {
    std::string_view kind;
    std::string_view done;
    std::string_view notDone;
};

// One pair of lines for each kind of thing a write changes.
constexpr Lines kLines[] = {
    {"account", "요청하신 변경이 완료되었습니다.", "요청하신 변경이 처리되지 않았습니다."},
    {"room", "메시지가 전송되었습니다.", "메시지가 전송되지 않았습니다."},
    {"wishes", "위시리스트가 변경되었습니다.", "위시리스트가 변경되지 않았습니다."},
    {"reservation", "예약 요청이 처리되었습니다.", "예약 요청이 처리되지 않았습니다."},
    {"review", "후기 요청이 처리되었습니다.", "후기 요청이 처리되지 않았습니다."},
    {"coupon", "쿠폰이 등록되었습니다.", "쿠폰이 등록되지 않았습니다."},
    {"dates", "여행 날짜가 저장되었습니다.", "여행 날짜가 저장되지 않았습니다."},
};
constexpr Lines kOtherLines = {"", "요청하신 작업이 완료되었습니다.", "요청하신 작업이 처리되지 않았습니다."};

const Lines& linesOf(std::string_view subject) {
    const auto kind = subject.substr(0, subject.find(':'));
    for (const auto& lines : kLines)
        if (lines.kind == kind) return lines;
    return kOtherLines;
}

std::optional<std::string> textIn(const Variant::Map& userInfo, const char* name) {
    const auto found = userInfo.find(name);
    if (found == userInfo.end()) return std::nullopt;
    if (const auto* text = found->second.text()) return *text;
    return std::nullopt;
}

// After the turn of the post, and after everything that turn queued: a
// screen that tells the outcome has marked it told by then.
void tellAfterTheNextTurn(std::string key, std::string line) {
    DispatchQueue::main().async([key = std::move(key), line = std::move(line)]() mutable {
        DispatchQueue::main().async([key = std::move(key), line = std::move(line)]() mutable {
            if (KOZWriteSettlement::wasTold(key)) return;
            KOZWriteSettlement::markTold(key);
            // The "checking" alert said for the write goes first, wherever
            // it stands: it no longer holds once the outcome is told.
            closeAlertSaying(nullptr, kUnconfirmedWriteMessage,
                             [line = std::move(line)]() mutable { std::make_shared<KOZToast>(std::move(line))->show(); });
        });
    });
}

}  // namespace

std::optional<std::string> settledWriteLine(const std::string& method, const std::string& path,
                                            const std::string& subject, const std::string& outcome,
                                            const std::optional<std::string>& message, bool runEnded) {
    // A room's own deletion is no message sent.
    static constexpr Lines kRoomDeleted = {"room", "대화방이 삭제되었습니다.", "대화방이 삭제되지 않았습니다."};
    const bool roomDeleted = method == "DELETE" && subject.starts_with("room:") && !path.ends_with("/messages");
    // A code or a mail sent again changes nothing of the account: its own words.
    static constexpr Lines kCodeSent = {"account", "인증번호가 발송되었습니다.", "인증번호가 발송되지 않았습니다."};
    static constexpr Lines kMailSent = {"account", "인증 이메일이 발송되었습니다.", "인증 이메일이 발송되지 않았습니다."};
    const bool codeSent = method == "POST" && path == "/verifications/send_code";
    const bool mailSent = method == "POST" && path == "/verifications/send_email";
    const auto& lines = roomDeleted ? kRoomDeleted
                        : codeSent  ? kCodeSent
                        : mailSent  ? kMailSent
                                    : linesOf(subject);
    if (outcome == "done") {
        if (method == "DELETE" && path == "/users/session") return std::string("로그아웃 되었습니다.");
        if (method == "POST" && path == "/users") return std::string(Constants::StringValue::signupSuccess);
        return std::string(lines.done);
    }
    if (outcome == "refused") return message && !message->empty() ? *message : std::string(lines.notDone);
    if (outcome == "notDone") return std::string(lines.notDone);
    if (outcome == "unknown")
        return std::string(runEnded ? "앱이 종료되어 요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요."
                                    : KOZWriteTeller::kNotKnown);
    return std::nullopt;
}

void tellSettledWritesNobodyTold() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    // Lives as long as the process.
    (void)NotificationCenter::defaultCenter().addObserver(ext::NotificationName::writeSettled, [](const Notification& note) {
        const auto& info = note.userInfo;
        // Its caller had the answer, or the shared handling's alert said it.
        for (const char* said : {"answeredItsCaller", "saidAlready"})
            if (const auto found = info.find(said); found != info.end() && found->second.optBool() == true) return;
        const auto key = textIn(info, "key").value_or("");
        if (key.empty()) return;
        const auto runEnded = info.find("runEnded");
        auto line = settledWriteLine(textIn(info, "method").value_or(""), textIn(info, "path").value_or(""),
                                     textIn(info, "subject").value_or(""), textIn(info, "outcome").value_or(""),
                                     textIn(info, "message"),
                                     runEnded != info.end() && runEnded->second.optBool() == true);
        if (line) tellAfterTheNextTurn(key, std::move(*line));
    });
}
