#pragma once

#include <iosfwd>
#include <string>

// The command line of the headless application: one command per line,
// acting on the running application as a user would.
//   open <deep link>   hand a URL to the application, as another app would
//   tap <text or id>   tap the one button, row, item, tab, bar button or
//                      alert button whose text or accessibility identifier
//                      is that (exact match first, else the one containing it)
//   back               dismiss what is presented, else pop the visible stack
//   screen             print the top-most screen
//   wait <seconds>     let the run loop work (network answers, timers)
//   help, quit
// An unknown command, a tap that matches nothing or several (the candidates
// are named), a link that opens nothing: one line, and the console goes on.
// Output goes to `out`. Main thread only.
class AppConsole {
public:
    explicit AppConsole(std::ostream& out) : out_(out) {}

    // Runs one line; false once the line asks to quit.
    bool execute(const std::string& line);

    // How long each command lets the run loop settle afterwards.
    double settleSeconds = 0.05;

private:
    void open(const std::string& argument);
    void tap(const std::string& argument);
    void back();
    void settle();

    std::ostream& out_;
};
