#include "platform/foundation/runtime/TerminationSignals.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

std::atomic<int> gEndRequested{0};
std::atomic<pid_t> gEndParent{0};
// Made before the thread that writes it, never closed: it outlives every wait on it.
int gEndWake = -1;
// Main thread only: the work for the request, and whether it ran.
std::function<void()> gEndWork;
bool gEndHandedOver = false;

// On the main thread, from the queued turn or a later onRequest.
void handOverEnd() {
    if (gEndHandedOver || !gEndWork || gEndRequested.load() == 0) return;
    gEndHandedOver = true;
    gEndWork();
}

void watchEndSignals(sigset_t set) {
    while (true) {
        siginfo_t info{};
        const int signal = ::sigwaitinfo(&set, &info);
        if (signal < 0) continue;
        const pid_t parent = gEndParent.load();
        const bool fromParent = parent > 0 && info.si_pid == parent;
        int none = 0;
        if (gEndRequested.compare_exchange_strong(none, signal)) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(gEndWake, &one, sizeof one);
            RunLoop::main().enqueue(handOverEnd);
        } else if (!fromParent) {
            TerminationSignals::endBy(signal);
        }
    }
}

}  // namespace

namespace TerminationSignals {

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void hold() {
    if (gEndWake >= 0) return;
    const sigset_t set = TerminationSignals::endSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    gEndWake = ::eventfd(0, EFD_CLOEXEC);
    // Made after the mask, so it holds the signals too and takes them by its wait.
    std::thread(watchEndSignals, set).detach();
}

void setParent(pid_t parent) { gEndParent.store(parent); }

void onRequest(std::function<void()> work) {
    gEndWork = std::move(work);
    if (gEndRequested.load() != 0) RunLoop::main().enqueue(handOverEnd);
}

int requested() { return gEndRequested.load(); }

int wakeDescriptor() { return gEndWake; }

void endBySignal() {
    const int signal = gEndRequested.load();
    if (signal == 0) return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    TerminationSignals::endBy(signal);
}

Input::int_type Input::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (true) {
        if (gEndRequested.load() != 0) return traits_type::eof();
        pollfd waits[2] = {{fd_, POLLIN, 0}, {gEndWake, POLLIN, 0}};
        if (::poll(waits, gEndWake >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return traits_type::eof();
        }
        if (gEndRequested.load() != 0) return traits_type::eof();
        if (waits[0].revents == 0) continue;
        const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace TerminationSignals
