// The application's log calls that pass free text: every KOZLog call of
// traveler/ and KOZNetworkManager/ whose arguments are not all built by the
// caller itself. Built is a literal, a constant (kName), a number made text,
// and what the redaction gives (koz_log::redactedLink, redactedForm,
// redactedParameters, redactedValue, redactedBody, masked, maskedSecret,
// Literal), and any sum or choice (?:) of those. Every other call is read and
// listed below with why its text holds no secret; a new one fails the test
// until it passes its outside value through the redaction or is read and
// listed.

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace koz_log_calls_tests {

// One call that was read and accepted. It is matched by its exact text, so a change to a message
// or a variable name makes the old row stale and the new call unlisted.
struct FreeTextCall {
    // Relative to the source root and written with forward slashes, as the scan builds it.
    const char* file;
    const char* call;  // the arguments, blanks folded to one space
};

// The groups record the reason for accepting a call; the test itself ignores their order. Even
// plain numbers need a row, because the scan sees just the text of an argument: a bare name such
// as index is not recognisable as a number, while std::to_string(index) is.
const FreeTextCall kFreeTextCalls[] = {
    // Numbers and flags, each an argument of its own (printed as a number).
    {"traveler/features/accommodation/KOZAccommodationHomeViewController.cpp", R"x("self.tableView.contentOffset.y : ", y)x"},
    {"traveler/features/accommodation/KOZKoreanLodgeViewController.cpp", R"x("scrollView.contentOffset.y : ", scrollView.contentOffset().y, " ||| regionChoiceViewPosY : ", filterBarPosY())x"},
    {"traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.cpp", R"x("hotel search text length: ", textDidChange.size())x"},
    {"traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.cpp", R"x("search ::: length ", query.size())x"},
    {"traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewControllerModel.cpp", R"x("search hotel query length: ", query.size())x"},
    {"traveler/features/booking/KOZWebViewController.cpp", R"x(progress)x"},
    {"traveler/features/guide/KOZPartnerDetailViewController.cpp", R"x("offset : [", y, "], decelerate: ", willDecelerate)x"},
    {"traveler/features/hotdeals/KOZTourTicketViewController.cpp", R"x("self.tableView.contentOffset.y : ", y)x"},
    {"traveler/features/messaging/KOZMessageDetailViewControllerSending.cpp", R"x("textview height: ", fitted)x"},
    {"traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.cpp", R"x(index)x"},
    {"traveler/features/reviews/KOZEpiloguePhotoLayerView.cpp", R"x("prev : ", index_)x"},
    {"traveler/features/reviews/KOZEpiloguePhotoLayerView.cpp", R"x("row = ", indexPath.row)x"},
    {"traveler/features/reviews/KOZPhotoDetailViewController.cpp", R"x("next : ", index)x"},
    {"traveler/features/reviews/KOZPhotoDetailViewController.cpp", R"x("prev : ", index)x"},
    {"traveler/features/reviews/KOZPhotoDetailViewController.cpp", R"x("row = ", indexPath.row)x"},
    {"traveler/features/reviews/KOZRegistScorePopupViewController.cpp", R"x(value)x"},
    {"traveler/features/reviews/KOZReviewListViewModel.cpp", R"x(value)x"},
    {"traveler/features/screens/KOZYoutubePlayViewController.cpp", R"x(value)x"},
    {"traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.cpp", R"x("UnifiedTotally:updateData - failure", result->error().statusCode, result->error().code)x"},
    {"traveler/features/trips/cancel/KOZReservationCancelViewController.cpp", R"x("request [", reservationID_, "]")x"},
    {"traveler/features/trips/documents/KOZTripConfirmationFormViewController.cpp", R"x("offset : [", y, "], decelerate: ", willDecelerate)x"},
    {"traveler/features/trips/documents/KOZTripConfirmationFormViewController.cpp", R"x(y)x"},
    {"traveler/ui/cells/reviews/KOZGuidePageRows.cpp", R"x("review photo position: ", position)x"},
    {"traveler/ui/gallery/ImageViewController.cpp", R"x("bad URL", static_cast<int>(HTTPError::badURL))x"},
    {"traveler/ui/gallery/ImageViewControllerGestures.cpp", R"x(blackOverlayView->alpha())x"},
    {"traveler/features/reviews/rows/KOZRegistReviewTagsCell.cpp", R"x("tag with indices " + indices + "] are selected")x"},
    // Words of the code itself: class, screen, operation and event names,
    // a literal handed on through a parameter, a key's name, a page's
    // title, a colour's components, the device's model.
    {"traveler/analytics/screens/KOZStatisticsData.cpp", R"x("[KOZStatisticsData - event] : " + name + ", " + logText(parameters))x"},
    {"traveler/analytics/screens/KOZStatisticsData.cpp", R"x("[KOZStatisticsData - event] : " + name + ", []")x"},
    {"traveler/analytics/screens/KOZStatisticsData.cpp", R"x("[KOZStatisticsData - screen] : " + std::string(kScreenView) + ": " + logText(parameters))x"},
    {"traveler/analytics/statistics/KOZAFStatisticsSender.cpp", R"x("[KOZAFStatisticsSender] " + key + ", parameter: " + koz_log::redactedValue(Variant(parameter)).describe())x"},
    {"traveler/analytics/statistics/KOZQXStatisticsSender.cpp", R"x("[KOZQXStatisticsSender] " + key + ", parameter: " + koz_log::redactedValue(Variant(cleaned)).describe())x"},
    {"traveler/auth/KOZSNSAuthorizeNaver.cpp", R"x(logLine)x"},
    {"traveler/config/settings/KOZGlobals.cpp", R"x("The host override under " + key.stringValue() + " is not a host name with an optional port; the built-in host is used.")x"},
    {"traveler/extensions/ui/KOZPresenter.cpp", R"x("KOZPresenter: refused to present " + named(*asked.controller) + " on " + on + ": " + why)x"},
    {"traveler/extensions/ui/UIViewExtensions.cpp", R"x("key: " + std::string(entry.name))x"},
    {"traveler/extensions/ui/UIViewExtensions.cpp", R"x(componentsLine("backgroundColor = ", *rgba))x"},
    {"traveler/extensions/ui/UIViewExtensions.cpp", R"x(componentsLine("color = ", *rgba))x"},
    {"traveler/extensions/ui/Util.cpp", R"x("Error!! Unable to parse " + filename + ".json")x"},
    {"traveler/features/accommodation/KOZAccommodationHomeViewModelRows.cpp", R"x(trace)x"},
    {"traveler/features/account/KOZLoginEmailViewController.cpp", R"x(UIDevice::current().modelName())x"},
    {"traveler/features/account/KOZSignUpViewModel.cpp", R"x("signUp social login failed:", std::string(channel.rawValue()))x"},
    {"traveler/features/account/KOZSignUpViewModel.cpp", R"x(logLine)x"},
    {"traveler/features/booking/KOZWebViewController.cpp", R"x("### KOZWebViewController: no web address to load for \"" + type.title() + "\"")x"},
    {"traveler/features/home/KOZMainV2ViewController.cpp", R"x("state: " + currentBehaviorState_.description())x"},
    {"traveler/features/hotdeals/KOZTourTicketViewModel.cpp", R"x(logLine)x"},
    {"traveler/features/trips/KOZTravelerReadyViewController.cpp", R"x("mytrip screen: " + logName())x"},
    {"traveler/features/trips/cancel/KOZReservationCancelRequestViewController.cpp", R"x(failureLog)x"},
    {"traveler/request/core/KOZNetManager.cpp", R"x("[" + std::string(method) + "] " + koz_log::redactedLink(address))x"},
    {"traveler/request/core/KOZNetManager.cpp", R"x("kozError. " + std::string(error.kindName()))x"},
    {"traveler/request/core/KOZNetManager.cpp", R"x("asked again with its key: " + std::string(name) + " " + koz_log::redactedLink(withoutQuery(write.url)))x"},
    {"traveler/request/core/KOZNetManagerSettle.cpp", R"x("sent again with its key: " + write.method + " " + koz_log::redactedLink(withoutQuery(again.url)))x"},
    {"traveler/ui/base/KOZModalViewController.cpp", R"x("### " + logName() + " deinit called")x"},
    {"traveler/ui/base/KOZViewController.cpp", R"x("### " + logName_ + " deinit called")x"},
    {"traveler/ui/base/KOZViewController.cpp", R"x("### " + logName_ + " viewDidLoad() called")x"},
    {"traveler/ui/cells/carousel/offer_list/KOZOfferListChipRow.cpp", R"x(layout ? "<" + ext::runtimeClassName(*layout) + ">" : std::string("<no layout>"))x"},
    // Ids, place and offer names and the server's action words: no person
    // is in them.
    {"traveler/config/settings/KOZGlobals.cpp", R"x("============ currentShowingRoomID : " + currentShowingRoomIDSlot().value_or("-"))x"},
    {"traveler/features/messaging/KOZMessageDetailViewControllerRealtime.cpp", R"x(channel.name())x"},
    {"traveler/features/places/KOZCountryTopViewController.cpp", R"x("city = " + (city && city->name() ? *city->name() : std::string("null")))x"},
    {"traveler/features/places/country/KOZCountryTopRows.cpp", R"x("select: " + (*cities_)[index]->keyName())x"},
    {"traveler/features/reviews/KOZEpiloguePhotoLayerView.cpp", R"x("offer ID = " + title)x"},
    {"traveler/features/search/KOZSearchViewControllerTaps.cpp", R"x("action: " + *actionValues->action)x"},
    // Redacted by a helper of the file: presence only (a token), the
    // redaction of a service's answer or a page's message, ids and the
    // server's message of an account request.
    {"traveler/app/AppDelegate.cpp", R"x("********* apiClient.pushToken" + presence(client ? client->pushToken() : std::nullopt))x"},
    {"traveler/app/AppDelegate.cpp", R"x("********* apiClient.token" + presence(client ? client->token() : std::nullopt))x"},
    {"traveler/app/AppDelegate.cpp", R"x("********* deviceToken" + presence(token))x"},
    {"traveler/app/AppDelegate.cpp", R"x("********* local Token" + presence(stored))x"},
    {"traveler/app/AppDelegate.cpp", R"x("********* local token" + presence(KOZUserDefault::string(KOZKeys::token)))x"},
    {"traveler/app/AppDelegate.cpp", R"x("APNS registration OK in didRegisterForRemoteNotificationsWithDeviceToken. deviceToken" + presence(token))x"},
    {"traveler/auth/KOZAuthManager.cpp", R"x("putAuth failure " + koz_auth::summary(result.error()))x"},
    {"traveler/auth/KOZAuthManager.cpp", R"x("putAuth success " + koz_auth::summary(record))x"},
    {"traveler/auth/KOZAuthManagerAccount.cpp", R"x("getPassword failure " + koz_auth::summary(result.error()))x"},
    {"traveler/auth/KOZAuthManagerAccount.cpp", R"x("getPassword success " + koz_auth::summary(*result))x"},
    {"traveler/auth/KOZAuthManagerAccount.cpp", R"x(operation + " failure " + koz_auth::summary(error))x"},
    {"traveler/auth/KOZAuthManagerAccount.cpp", R"x(operation + " success " + koz_auth::summary(*result))x"},
    {"traveler/auth/KOZAuthManagerLogin.cpp", R"x("login failure " + koz_auth::summary(result.error()))x"},
    {"traveler/auth/KOZAuthManagerLogin.cpp", R"x("login success " + koz_auth::summary(record))x"},
    {"traveler/auth/KOZAuthManagerLogout.cpp", R"x("logout failure " + koz_auth::summary(result.error()))x"},
    {"traveler/auth/KOZAuthManagerLogout.cpp", R"x("logout success " + koz_auth::summary(record))x"},
    {"traveler/auth/KOZAuthManagerSignUp.cpp", R"x("signUp failure " + koz_auth::summary(result.error()))x"},
    {"traveler/auth/KOZAuthManagerSignUp.cpp", R"x("signUp success " + koz_auth::summary(record))x"},
    {"traveler/auth/KOZAuthManagerSettled.cpp", R"x("settled account change stored " + koz_auth::summary(record))x"},
    {"traveler/auth/KOZAuthManagerSettled.cpp", R"x("settled sign-up stored " + koz_auth::summary(record))x"},
    {"traveler/auth/internal/KOZAuthSupport.cpp", R"x(operation + " failure " + summary(result.error()))x"},
    {"traveler/auth/internal/KOZAuthSupport.cpp", R"x(operation + " success " + summary(record))x"},
    {"traveler/features/booking/KOZWebViewControllerScriptMessages.cpp", R"x("JavaScript is sending a message " + scriptMessageLogForm(body))x"},
    {"traveler/features/booking/KOZWebViewControllerScriptMessages.cpp", R"x("Script message " + name + " ignored, not from the web host's page: " + scriptMessageOriginLogForm(message.frameInfo))x"},
    {"traveler/ui/kit/KOZShare.cpp", R"x("argument message: " + printed(argumentMsg))x"},
    {"traveler/ui/kit/KOZShare.cpp", R"x("warning message: " + printed(warningMsg))x"},
    // Failure texts of the server, the services and the transport: their
    // own words, which the free-text scan reads (keys, contacts, encoded
    // links).
    {"traveler/app/AppDelegate.cpp", R"x("APNS registration Failed in didFailToRegisterForRemoteNotificationsWithError. error = " + error)x"},
    {"traveler/app/AppDelegate.cpp", R"x("Received error while fetching deferred app link " + *error)x"},
    {"traveler/auth/KOZSNSAuthorizeNaver.cpp", R"x("fails naver login: " + error.description())x"},
    {"traveler/features/messaging/KOZMessageDetailViewControllerRealtime.cpp", R"x("disconnect!! error [" + error->localizedDescription + "]")x"},
    {"traveler/features/messaging/KOZMessageDetailViewControllerRealtime.cpp", R"x(error->description())x"},
    {"traveler/features/messaging/KOZMessageDetailViewControllerRealtime.cpp", R"x(error.description())x"},
    {"traveler/request/core/KOZNetManager.cpp", R"x("kozError.reason : " + (error.reason() ? "Optional(\"" + *error.reason() + "\")" : std::string("nil")))x"},
    {"traveler/request/core/KOZNetManager.cpp", R"x("kozError.reason : " + error.reason().value_or("-"))x"},
    {"traveler/ui/gallery/ImageViewController.cpp", R"x(response.result.error().description, response.result.error().code)x"},
    {"traveler/ui/kit/KOZShare.cpp", R"x("error " + error.description())x"},
};

// ---- Reading the sources -------------------------------------------------------------

// The end of the literal (quoted, character or raw) at `at`, or `at` when
// none starts there.
std::size_t literalEnd(std::string_view text, std::size_t at) {
    // Tells whether an R at this position is the tail of a longer name. Such an R opens no raw
    // literal, except after the prefix u8. The caller must pass a position inside the text, since
    // text[at] is read further down.
    const bool wordBefore = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
    if (text.substr(at).starts_with("R\"") && (!wordBefore || text.substr(0, at).ends_with("u8"))) {
        // The delimiter lies between the quote and the first parenthesis. For a literal opened
        // with the delimiter x, the closing mark is a parenthesis, x and a quote, so quotes and
        // parentheses in the content do not end it early.
        const auto open = text.find('(', at + 2);
        // A raw literal that never opens or never closes takes the rest of the text, so the
        // callers' loops still move forward and end.
        if (open == std::string_view::npos) return text.size();
        const std::string closing = ")" + std::string(text.substr(at + 2, open - at - 2)) + "\"";
        const auto close = text.find(closing, open);
        return close == std::string_view::npos ? text.size() : close + closing.size();
    }
    if (text[at] != '"' && text[at] != '\'') return at;
    // Looks for the same quote character that opened the literal. A backslash skips the character
    // after it too, so an escaped quote does not count as the end.
    std::size_t end = at + 1;
    while (end < text.size() && text[end] != text[at]) end += text[end] == '\\' ? 2 : 1;
    // Steps past the closing quote. An unterminated literal, or a backslash as the last character,
    // would lead beyond the text, so the result is capped at its size.
    return std::min(end + 1, text.size());
}

// Puts source text into the form used by the table: a run of blanks or line breaks becomes one
// space, and none is left at either end. Blanks inside literals are folded as well, so a row holds
// one space even where the source's message has several.
std::string foldedBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // While the output is empty, a blank adds nothing, which is how leading blanks
            // disappear.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The arguments of every KOZLog call in a source text, outside comments
// and literals.
std::vector<std::string> logCalls(std::string_view text) {
    // A single pass from left to right. At a given position comments are tried first, then
    // literals, then a call. Comments must precede literals, because an apostrophe in a comment
    // would otherwise open a character literal and swallow the code behind it.
    std::vector<std::string> calls;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i).starts_with("//")) {
            // Stops at the line break itself. A comment on the last line finds none, and the cap
            // turns that into the end of the text.
            i = std::min(text.find('\n', i), text.size());
        } else if (text.substr(i).starts_with("/*")) {
            const auto end = text.find("*/", i + 2);
            // A block comment that never closes takes the rest of the text.
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if (const auto end = literalEnd(text, i); end != i) {
            i = end;
        } else if (text.substr(i).starts_with("KOZLog(") &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_' || text[i - 1] == ':'))) {
            // Skips the 7 characters of "KOZLog(". The opening parenthesis is already counted,
            // hence the depth of 1 to begin with. The check before it turns down longer names that
            // merely end in KOZLog, and names qualified with a colon.
            std::size_t j = i + 7;
            for (int depth = 1; j < text.size() && depth > 0;) {
                // Literals are jumped over whole, so a bracket in a message, as in "offset : [",
                // does not disturb the depth.
                if (const auto skipped = literalEnd(text, j); skipped != j) {
                    j = skipped;
                    continue;
                }
                if (std::string_view("([{").find(text[j]) != std::string_view::npos) ++depth;
                if (std::string_view(")]}").find(text[j]) != std::string_view::npos) --depth;
                ++j;
            }
            // j is one past the closing parenthesis, so both parentheses are left out. For
            // KOZLog(kRule) at position 0, j ends at 13 and the 5 characters from position 7 are
            // taken.
            calls.push_back(foldedBlanks(text.substr(i + 7, j - 1 - (i + 7))));
            // Goes on after the whole call, so its arguments are not searched for further calls.
            i = j;
        } else {
            ++i;
        }
    }
    return calls;
}

// The parts of `text` between the separators `separators` at the top level:
// outside brackets and literals.
std::vector<std::string> topLevelParts(std::string_view text, std::string_view separators) {
    // Has one part more than there were separators, and so is never empty: an empty text gives one
    // empty part. With the separators ",+" the text "n", 2 + f(a, b) gives three parts, "n" and 2
    // and f(a, b), because the last comma lies inside brackets.
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Comes before the bracket and separator checks, so a comma, plus or colon in a message
        // does not split the text.
        if (const auto end = literalEnd(text, i); end != i) {
            i = end;
            continue;
        }
        const char c = text[i];
        if (std::string_view("([{").find(c) != std::string_view::npos) ++depth;
        if (std::string_view(")]}").find(c) != std::string_view::npos) --depth;
        // Either half of a double colon. Without this, splitting a choice at ":" would also cut
        // names such as std::string or koz_log::masked.
        const bool scope = c == ':' && ((i + 1 < text.size() && text[i + 1] == ':') || (i > 0 && text[i - 1] == ':'));
        if (depth == 0 && !scope && separators.find(c) != std::string_view::npos) {
            parts.push_back(foldedBlanks(text.substr(start, i - start)));
            start = i + 1;
        }
        ++i;
    }
    // What follows the last separator, or the whole text when there was none.
    parts.push_back(foldedBlanks(text.substr(start)));
    return parts;
}

// "(…)" whose first parenthesis closes at its end, not "(a) + (b)".
bool wrappedInParentheses(std::string_view text) {
    // A quick refusal before the scan. Texts such as "(a) + (b)" pass it and need the depth count
    // below.
    if (!text.starts_with('(') || !text.ends_with(')')) return false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const auto end = literalEnd(text, i); end != i) {
            i = end;
            continue;
        }
        if (text[i] == '(') ++depth;
        // The first return to depth 0 decides. In "(a) + (b)" that happens at the third character,
        // which is not the last, so the answer is false.
        if (text[i] == ')' && --depth == 0) return i + 1 == text.size();
        ++i;
    }
    return false;
}

// Declared ahead because it and allBuilt call each other: a wrapped or bracketed operand is split
// again and its parts judged one by one.
bool isBuiltByTheCaller(const std::string& operand);

// True when no part could bring in a foreign value. The caller picks the separators: ",+" for an
// argument list, "+" inside parentheses.
bool allBuilt(std::string_view text, std::string_view separators) {
    const auto parts = topLevelParts(text, separators);
    return std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return isBuiltByTheCaller(part); });
}

// One operand of a sum: see the file's comment.
bool isBuiltByTheCaller(const std::string& operand) {
    // Matches one or more adjacent literals, such as "a" "b". It expects at most one space between
    // them, which holds because the parts have had their blanks folded.
    static const std::regex literals(R"re(^((u8)?"([^"\\]|\\.)*" ?)+$)re");
    // Goes by spelling alone. A constant is a k followed by a capital, so kRule passes while key
    // or kind does not. Numbers may carry a sign, an exponent or a suffix.
    static const std::regex constant(R"(^(k[A-Z]\w*|-?[0-9][0-9.eEfFuUlL]*|true|false|nullptr)$)");
    // The pattern accepts anything between the first opening and the last closing parenthesis, so
    // it would also take masked(a) + f(b) as one call. That is why sums are split before an
    // operand is matched here.
    static const std::regex redaction(
        R"(^(koz_log::(redactedLink|redactedForm|redactedParameters|redactedValue|redactedBody|masked|maskedSecret|real|Literal)|std::to_string|text::doubleDescription|text::intDescription)\(.*\)(\.describe\(\))?$)");
    static const std::regex wrapped(R"(^std::string(_view)?\((.*)\)$)");
    // The empty operand counts as built, so a call without arguments is no finding.
    if (operand.empty() || std::regex_match(operand, literals) || std::regex_match(operand, constant)) return true;
    // The emptiness check above must stay first, since literalEnd reads the character at position
    // 0. The literal has to span the whole operand; one with something behind it is not accepted.
    if (literalEnd(operand, 0) == operand.size() && operand.starts_with("R\"")) return true;
    if (std::regex_match(operand, redaction)) return true;
    std::smatch inner;
    // Wrapping in std::string or std::string_view proves nothing, so the inner arguments are
    // judged. They are the second group, as the first is the optional "_view":
    // std::string(kScreenView) passes, std::string(name) does not.
    if (std::regex_match(operand, inner, wrapped)) return allBuilt(inner[2].str(), ",+");
    // The condition is not judged, because it is never printed. Both results must be built: isNull
    // ? "null" : koz_log::masked(text) passes, ok ? "ok" : error.description() does not. A nested
    // choice has more than one question mark, gives more than two parts and is therefore not
    // accepted.
    if (const auto choice = topLevelParts(operand, "?"); choice.size() == 2) {
        const auto branches = topLevelParts(choice[1], ":");
        return branches.size() == 2 && isBuiltByTheCaller(branches[0]) && isBuiltByTheCaller(branches[1]);
    }
    // Drops the outer pair and judges the sum inside. The choice in parentheses in
    // std::string("result ") + (...) arrives here as a single part and then goes through the
    // choice rule.
    if (wrappedInParentheses(operand)) return allBuilt(std::string_view(operand).substr(1, operand.size() - 2), "+");
    // Whatever no rule recognises counts as free text. An unknown form thus asks for a row in the
    // list and does not slip through.
    return false;
}

bool passesFreeText(const std::string& call) { return !allBuilt(call, ",+"); }

std::string sourceText(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty text and so adds no calls.
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// "file|call" of every free-text call in the application's sources.
std::set<std::string> freeTextCallsInTheSources() {
    namespace fs = std::filesystem;
    // KOZ_SOURCE_DIR has to come from the build and name the directory that holds both areas.
    // recursive_directory_iterator throws if one of them is missing.
    const fs::path root(KOZ_SOURCE_DIR);
    // A set, so the same call made twice in one file is one entry and needs one row.
    std::set<std::string> found;
    for (const char* area : {"traveler", "KOZNetworkManager"}) {
        for (const auto& file : fs::recursive_directory_iterator(root / area)) {
            const auto extension = file.path().extension();
            if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            // Forward slashes on every platform, so the paths compare equal to those in the list.
            const std::string relative = fs::relative(file.path(), root).generic_string();
            // The log's own header declares the call.
            if (relative == "traveler/extensions/foundation/KOZLog.h") continue;
            for (const std::string& call : logCalls(sourceText(file.path()))) {
                // The bar joins path and call into one key. The same arguments in another file
                // make another entry, so moving a call between files means changing its row.
                if (passesFreeText(call)) found.insert(relative + "|" + call);
            }
        }
    }
    return found;
}

// Builds the same "file|call" keys as the scan, so the two sets can be compared directly. A row
// that appears twice collapses into one.
std::set<std::string> listedFreeTextCalls() {
    std::set<std::string> listed;
    for (const FreeTextCall& call : kFreeTextCalls) listed.insert(std::string(call.file) + "|" + call.call);
    return listed;
}

// ---- The list against the sources -------------------------------------------------

TEST(KOZLogCallsTest, EveryLogCallThatPassesFreeTextIsListed) {
    const auto found = freeTextCallsInTheSources();
    // With an empty result the search for unlisted calls would succeed without having checked
    // anything, for example after a wrong source directory. The test stops here in that case.
    ASSERT_FALSE(found.empty()) << "no log call found under " << KOZ_SOURCE_DIR;
    const auto listed = listedFreeTextCalls();
    std::string unlisted;
    for (const std::string& entry : found) {
        if (listed.count(entry)) continue;
        // The first bar is the one added by the scan. Later ones can belong to the call, as in the
        // message with " ||| ", and stay in its text.
        const auto bar = entry.find('|');
        // Written as a finished table row, ready to be pasted into kFreeTextCalls once the call
        // has been read.
        unlisted += "    {\"" + entry.substr(0, bar) + "\", R\"x(" + entry.substr(bar + 1) + ")x\"},\n";
    }
    EXPECT_TRUE(unlisted.empty()) << "These log calls pass a value they did not build: pass it through "
                                     "traveler/extensions/foundation/KOZLogRedaction.h, or read it and list it:\n"
                                  << unlisted;
    // The other direction: a row without a matching call is an error too. Otherwise it would stay
    // as an approval that a later call with the same text could use unread. Rewording a listed
    // message therefore reports twice, once as unlisted and once as gone.
    std::string gone;
    for (const std::string& entry : listed) {
        if (!found.count(entry)) gone += "    " + entry + "\n";
    }
    EXPECT_TRUE(gone.empty()) << "Listed, but no longer in the sources (or no longer free text):\n" << gone;
}

// ---- The reading of a call -----------------------------------------------------------

struct CallCase {
    const char* name;
    // A piece of source text that may hold several calls, comments and literals. It is only read
    // as text and never compiled, so its names need not exist.
    const char* source;
    // In the order of the source and with blanks folded. Empty when the calls are built by the
    // caller or when there is no call at all.
    std::vector<std::string> freeText;  // the calls that pass free text
};

// The rows come in contrasting kinds. Redaction covers its own operand alone: koz_log::masked(a) +
// b is still reported because of b. In "login to account[" + email + "]!!" a single foreign
// operand is enough to report the whole call. The call over two lines shows that the line break
// and the indentation fold into one space.
const CallCase kCallCases[] = {
    {"LiteralsConstantsAndNumbers",
     R"(KOZLog("a" "b"); KOZLog(kRule); KOZLog("count", 42, true); KOZLog("n = " + std::to_string(n));)", {}},
    {"RedactedOutsideValues",
     R"(KOZLog("open : " + koz_log::redactedLink(url.absoluteString()));
        KOZLog(koz_log::redactedValue(Variant(map)).describe()); KOZLog(koz_log::Literal("api-token : null"));)",
     {}},
    {"ChoiceOfBuiltTexts", R"(KOZLog(std::string("result ") + (isNull ? "null" : koz_log::masked(text)));)", {}},
    {"OutsideValueInASum", R"(KOZLog("login to account[" + email + "]!!");)", {R"("login to account[" + email + "]!!")"}},
    {"OutsideValueInAChoice", R"(KOZLog(ok ? "ok" : error.description());)", {R"(ok ? "ok" : error.description())"}},
    {"OutsideValueAsAnArgument", R"(KOZLog("token", token);)", {R"("token", token)"}},
    {"OutsideValueInsideARedactionsNeighbour", R"(KOZLog(koz_log::masked(a) + b);)", {"koz_log::masked(a) + b"}},
    {"CallsInCommentsAndTextsAreNone",
     R"src(// KOZLog(secret);
        /* KOZLog(secret); */ const char* s = "KOZLog(secret)"; ScopedKOZLogCapture(); setKOZLogSink(sink);)src",
     {}},
    {"CallOverSeveralLines", "KOZLog(\"a\" +\n       name);", {R"("a" + name)"}},
};

class KOZLogCallReadingTest : public CaseTest<CallCase> {};

CASE_TEST(KOZLogCallReadingTest, FindsTheCallsThatPassFreeText) {
    std::vector<std::string> free;
    // Uses the same two steps as the scan of the source tree, so a change to the reading rules is
    // tested here on small texts before it shows in the large list.
    for (const std::string& call : logCalls(GetParam().source)) {
        if (passesFreeText(call)) free.push_back(call);
    }
    EXPECT_EQ(free, GetParam().freeText);
}

INSTANTIATE_CASES(Sources, KOZLogCallReadingTest, kCallCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_log_calls_tests
