// Standard output is written with write(2) and no buffer of the C library, so
// that a failure is known at the call that meets it. Terminals on POSIX
// systems take UTF-8 bytes as they are.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/console_output.hpp"

namespace gasfill {
namespace {

// false with errno set when the descriptor took not all of `bytes`.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Holds back Ctrl+C, a hang-up and kill's default signal while a text goes
// out, so that they stop the program between texts and a result is not cut.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t before_{};
};

[[noreturn]] void failOutput(int error) {
    throw OutputFailure{std::strerror(error), error == EPIPE};
}

}  // namespace

void writeStandardOutput(std::string_view utf8Text) {
    bool written = false;
    int error = 0;
    {
        const SignalsHeld held;
        written = writeAll(STDOUT_FILENO, utf8Text);
        error = errno;
    }
    if (!written) failOutput(error);
}

void closeStandardOutput() {
    // A file system that writes back late (NFS, a full disk under some file
    // systems) says so only here.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) failOutput(errno);
}

void writeStandardError(std::string_view utf8Text) {
    writeAll(STDERR_FILENO, utf8Text);
}

}  // namespace gasfill
