#pragma once

// The look the account forms give their plain text fields (the e-mail login,
// the password reset and the older one-row sign-up forms); not for other
// areas.

#include <string_view>

class UITextField;

namespace koz_account {

// A gray 1-point border with corner radius 2, clipped, and an empty 10 × 44
// left view shown always, so the text starts 10 points in.
void styleFormField(UITextField& field);
// The border of a judged field: green when valid, red otherwise.
void setFormFieldBorder(UITextField& field, bool valid);
// The idle gray border.
void resetFormFieldBorder(UITextField& field);

}  // namespace koz_account
