#pragma once

// Connects the lower areas to what sits above them, once at start-up: the
// request layer's login-ending alerts to the account service, and the
// services' toasts to the application's bottom toast, the tab bar's home
// tab to the home screen (with the cell nibs its rows need) and the home
// screen to the screens it opens. Calling it again
// installs the same things again. Main thread only.
void wireApplication();
