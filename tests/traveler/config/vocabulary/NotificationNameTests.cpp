#include "traveler/config/vocabulary/NotificationName.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

struct NameCase {
    const char* member;
    std::string_view name;
    std::string_view expected;
};

const NameCase kNameCases[] = {
    {"updateBadge", ext::NotificationName::updateBadge, "UpdateBadge"},
    {"scrollToTopFromTabBar", ext::NotificationName::scrollToTopFromTabBar, "scrollToTopFromTabBar"},
    {"homeRefresh", ext::NotificationName::homeRefresh, "HomeRefresh"},
    {"homeRefreshForVisited", ext::NotificationName::homeRefreshForVisited, "HomeRefreshForVisited"},
    {"mainHomeDataUpdated", ext::NotificationName::mainHomeDataUpdated, "mainHomeDataUpdated"},
    {"didReceivePopulars", ext::NotificationName::didReceivePopulars, "DidReceivePopulars"},
    {"showKeyboardInSearchTab", ext::NotificationName::showKeyboardInSearchTab, "ShowKeyboardInSearchTab"},
    {"searchChangeQuery", ext::NotificationName::searchChangeQuery, "SearchChangeQuery"},
    {"popViewController", ext::NotificationName::popViewController, "PopViewController"},
    {"networkAnswersAgain", ext::NotificationName::networkAnswersAgain, "NetworkAnswersAgain"},
    {"sessionChanged", ext::NotificationName::sessionChanged, "SessionChanged"},
    {"messageUpdateRoomList", ext::NotificationName::messageUpdateRoomList, "MessageUpdateRoomList"},
    {"reservationsPresentForm", ext::NotificationName::reservationsPresentForm, "UpdateRoomList"},
    {"reservationsFinishedCancel", ext::NotificationName::reservationsFinishedCancel, "ReservationsFinishedCancel"},
    {"reservationsFinishedCancelRequest", ext::NotificationName::reservationsFinishedCancelRequest, "ReservationsFinishedCancelRequest"},
    {"reservationsFinishedPurchase", ext::NotificationName::reservationsFinishedPurchase, "ReservationsFinishedPurchase"},
    {"reservationsUpdateList", ext::NotificationName::reservationsUpdateList, "ReservationsUpdateList"},
    {"reservationsUpdateDetail", ext::NotificationName::reservationsUpdateDetail, "ReservationsUpdateDetail"},
    {"reservationsWriteReview", ext::NotificationName::reservationsWriteReview, "ReservationsWriteReview"},
    {"reservationsFinishedWriteReview", ext::NotificationName::reservationsFinishedWriteReview, "ReservationsFinishedWriteReview"},
    {"reservationsDismissDetail", ext::NotificationName::reservationsDismissDetail, "ReservationsDismissDetail"},
    {"profileUpdateCouponList", ext::NotificationName::profileUpdateCouponList, "ProfileUpdateCouponList"},
    {"profileUpdatePointList", ext::NotificationName::profileUpdatePointList, "ProfileUpdatePointList"},
    {"profileCouponSetScrollView", ext::NotificationName::profileCouponSetScrollView, "ProfileCouponSetScrollView"},
    {"getAuth", ext::NotificationName::getAuth, "GetAuth"},
    {"wishResult", ext::NotificationName::wishResult, "WishResult"},
    {"successGetAuth", ext::NotificationName::successGetAuth, "SuccessGetAuth"},
    {"failureGetAuth", ext::NotificationName::failureGetAuth, "FailureGetAuth"},
    {"successPostAuth", ext::NotificationName::successPostAuth, "SuccessPostAuth"},
    {"failurePostAuth", ext::NotificationName::failurePostAuth, "FailurePostAuth"},
    {"successPutAuth", ext::NotificationName::successPutAuth, "SuccessPutAuth"},
    {"failurePutAuth", ext::NotificationName::failurePutAuth, "FailurePutAuth"},
    {"successPutUsers", ext::NotificationName::successPutUsers, "SuccessPutUsers"},
    {"failurePutUsers", ext::NotificationName::failurePutUsers, "FailurePutUsers"},
    {"failureSignUp", ext::NotificationName::failureSignUp, "FailureSignUp"},
    {"successQuit", ext::NotificationName::successQuit, "SuccessQuit"},
    {"failureQuit", ext::NotificationName::failureQuit, "FailureQuit"},
    {"successLogin", ext::NotificationName::successLogin, "SuccessLogin"},
    {"failureLogin", ext::NotificationName::failureLogin, "FailureLogin"},
    {"successLogout", ext::NotificationName::successLogout, "SuccessLogout"},
    {"failureLogout", ext::NotificationName::failureLogout, "FailureLogout"},
    {"failureSyncFacebook", ext::NotificationName::failureSyncFacebook, "FailureSyncFacebook"},
    {"naverErrorOccured", ext::NotificationName::naverErrorOccured, "NaverErrorOccured"},
};

class NotificationNameTextTest : public CaseTest<NameCase> {};

CASE_TEST(NotificationNameTextTest, IsPostedUnderItsText) {
    EXPECT_EQ(GetParam().name, GetParam().expected);
}

INSTANTIATE_CASES(AllNames, NotificationNameTextTest, kNameCases,
                  [](const auto& info) { return std::string(info.param.member); });

TEST(NotificationNameTest, NoTwoNamesShareATextIncludingTheFrameworkOnes) {
    std::set<std::string_view> texts{"kNotificationReachable", "kNotificationNotReachable"};
    for (const NameCase& c : kNameCases) {
        EXPECT_TRUE(texts.insert(c.name).second) << c.member << " repeats " << c.name;
    }
}

TEST(NotificationNameTest, OnlyTwoTextsStartLowerCase) {
    std::set<std::string_view> lower;
    for (const NameCase& c : kNameCases) {
        if (std::islower(static_cast<unsigned char>(c.name.front()))) lower.insert(c.member);
    }
    EXPECT_EQ(lower, (std::set<std::string_view>{"mainHomeDataUpdated", "scrollToTopFromTabBar"}));
}

}  // namespace
