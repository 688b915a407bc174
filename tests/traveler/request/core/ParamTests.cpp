/*
 * Checks the request parameter names against the exact texts sent on the wire. The table pairs
 * each listed constant with a literal, and one parameterized test compares the two, so a changed
 * spelling fails under that constant's own name. Nothing is sent and no fixture state is shared,
 * so the cases can run in any order.
 */
#include "traveler/request/core/Param.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// Every key the server reads is spelled as the constant is named, except the
// three whose texts differ from their C++ names. A typo here sends a key the
// server silently ignores, so each constant is checked against its text.
struct KeyCase {
    // The C++ identifier, used only to name the test case. It must be unique within the table and
    // fit a gtest name, so letters, digits and underscores.
    const char* name;
    std::string_view key;
    // Written out by hand or stringized from the identifier, not read from Param, so it stays put
    // when the constant's value changes.
    std::string_view text;
};

// The # operator turns the argument into a literal, so KOZ_SAME_NAME(offer_id) becomes
// {"offer_id", Param::offer_id, "offer_id"}. A constant whose text differs from its identifier
// needs a row written out in full.
#define KOZ_SAME_NAME(member) {#member, Param::member, #member}

const KeyCase kKeyCases[] = {
    {"param_id", Param::param_id, "id"},
    {"reservation_user_id", Param::reservation_user_id, "reservation[user_id]"},
    {"guideTourKey", Param::guideTourKey, "guide_tour"},
    KOZ_SAME_NAME(offer_id),
    KOZ_SAME_NAME(user_id),
    KOZ_SAME_NAME(guide_id),
    KOZ_SAME_NAME(rooms),
    KOZ_SAME_NAME(start_date),
    KOZ_SAME_NAME(end_date),
    KOZ_SAME_NAME(description),
    KOZ_SAME_NAME(order),
    KOZ_SAME_NAME(page),
    KOZ_SAME_NAME(per),
    KOZ_SAME_NAME(email),
    KOZ_SAME_NAME(username),
    KOZ_SAME_NAME(password),
    KOZ_SAME_NAME(newsletter),
    KOZ_SAME_NAME(provider),
    KOZ_SAME_NAME(access_token),
    KOZ_SAME_NAME(sms_subscription),
    KOZ_SAME_NAME(email_subscription),
    KOZ_SAME_NAME(push_subscription),
    KOZ_SAME_NAME(location_data_agree),
    KOZ_SAME_NAME(status),
    KOZ_SAME_NAME(attention),
    KOZ_SAME_NAME(meeting_point),
    KOZ_SAME_NAME(meeting_time),
    KOZ_SAME_NAME(course_description),
    KOZ_SAME_NAME(including_service),
    KOZ_SAME_NAME(excluding_service),
    KOZ_SAME_NAME(title),
    KOZ_SAME_NAME(price_currency_code),
    KOZ_SAME_NAME(price_amount),
    KOZ_SAME_NAME(quantity),
    KOZ_SAME_NAME(orders_attributes),
    KOZ_SAME_NAME(reservation),
    KOZ_SAME_NAME(check),
    KOZ_SAME_NAME(messages),
    KOZ_SAME_NAME(content),
    KOZ_SAME_NAME(current_chatted_at),
    KOZ_SAME_NAME(dates),
    KOZ_SAME_NAME(status_updated_at),
    KOZ_SAME_NAME(begin_at),
    KOZ_SAME_NAME(reservations),
    KOZ_SAME_NAME(receive_sms),
    KOZ_SAME_NAME(receive_email),
    KOZ_SAME_NAME(ignore_wait_confirm),
    KOZ_SAME_NAME(device_key),
    KOZ_SAME_NAME(push_token),
    KOZ_SAME_NAME(platform),
    KOZ_SAME_NAME(push),
    KOZ_SAME_NAME(experience),
    KOZ_SAME_NAME(hot_deal),
    KOZ_SAME_NAME(hotel),
    KOZ_SAME_NAME(group),
    KOZ_SAME_NAME(country),
    KOZ_SAME_NAME(city),
    KOZ_SAME_NAME(category),
};

#undef KOZ_SAME_NAME

class ParamKeyTest : public CaseTest<KeyCase> {};

// Both sides are string views, so the characters are compared and not the addresses.
CASE_TEST(ParamKeyTest, KeyTextIsWhatTheServerReads) { EXPECT_EQ(GetParam().key, GetParam().text); }

INSTANTIATE_CASES(Keys, ParamKeyTest, kKeyCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
