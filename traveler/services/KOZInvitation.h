#pragma once

#include <string>

// Claims the friend-invitation reward for `inviteFriendCode`. Success: the
// stored code is emptied, the server's welcome text (or a built-in one) is
// shown as a toast, and the coupon list and login record are refreshed.
// Failure: a toast with the failure's message unless `isPending`; the stored
// code is given up only when the failure says it can never succeed (401,
// 406, a bad address, an answer without envelope, an unknown failure) and
// kept for a later try otherwise. A claim whose answers were all lost says
// "요청 결과를 확인하고 있습니다." unless `isPending`, keeps the code, and is
// settled by the outbox: done, claimed as above; refused, its words said
// (unless `isPending`) and the code given up; not done, said failed (unless
// `isPending`) and the code kept. Main thread only.
void putInviteFriendInfo(const std::string& inviteFriendCode, bool isPending);
