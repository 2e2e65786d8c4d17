// Standard output is written with write(2) and no buffer of the C library, so
// that a failure is known at the call that meets it. Terminals on POSIX
// systems take UTF-8 bytes as they are.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/console_output.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill {
namespace {

// false with errno set when the descriptor took not all of `bytes`;
// `written` counts what it took.
bool writeAll(int descriptor, std::string_view bytes, std::size_t& written) {
    written = 0;
    while (!bytes.empty()) {
        const ssize_t took = ::write(descriptor, bytes.data(), bytes.size());
        if (took < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (took == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(took));
        written += static_cast<std::size_t>(took);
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

[[noreturn]] void failOutput(int error, std::size_t written = 0) {
    throw OutputFailure{std::strerror(error), error == EPIPE, written};
}

bool standardOutputIsTerminal() {
    static const bool terminal = ::isatty(STDOUT_FILENO) == 1;
    return terminal;
}

// A file grown past the file-size limit (ulimit -f) would otherwise end the
// program by SIGXFSZ mid-row and without a word; ignored, the write fails
// with EFBIG and is handled as any failed write.
void ignoreFileSizeSignal() {
    static const bool ignored = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

}  // namespace

void writeStandardOutput(std::string_view utf8Text) {
    ignoreFileSizeSignal();
    std::string escaped;
    if (standardOutputIsTerminal()) {
        escaped = cli::escapeOutputForTerminal(utf8Text);
        utf8Text = escaped;
    }
    bool whole = false;
    int error = 0;
    std::size_t written = 0;
    {
        const SignalsHeld held;
        whole = writeAll(STDOUT_FILENO, utf8Text, written);
        error = errno;
    }
    if (!whole) failOutput(error, written);
}

void closeStandardOutput() {
    // A file system that writes back late (NFS, a full disk under some file
    // systems) says so only here.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) failOutput(errno);
}

void writeStandardError(std::string_view utf8Text) {
    std::size_t written = 0;
    writeAll(STDERR_FILENO, utf8Text, written);
}

bool cutStandardOutputBack(std::size_t bytes) {
    struct stat status {};
    if (::fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const off_t position = ::lseek(STDOUT_FILENO, 0, SEEK_CUR);
    if (position < 0 || static_cast<std::size_t>(position) < bytes) return false;
    const off_t kept = position - static_cast<off_t>(bytes);
    return ::ftruncate(STDOUT_FILENO, kept) == 0 && ::lseek(STDOUT_FILENO, kept, SEEK_SET) == kept;
}

}  // namespace gasfill
