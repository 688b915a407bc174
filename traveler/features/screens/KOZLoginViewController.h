#pragma once

#include "platform/ui/controllers/UIViewController.h"

// The login prompt (Facebook, Naver and e-mail login, sign-up), as far as the
// wish service opens it.
class KOZLoginViewController : public UIViewController {};
