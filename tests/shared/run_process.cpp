/*
 * Starts a child with posix_spawn, feeds it optional input through a pipe, waits for it and
 * returns its exit status and output. Standard output and error go to temporary files, so a child
 * that prints a lot does not block on a full pipe while the test waits. The order matters: spawn,
 * write and close the input, wait, then read the files back and remove them.
 */
#include "run_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A program that ends before it reads all its input must not end the test with SIGPIPE.
void writeAll(int fd, const std::string& text) {
    std::signal(SIGPIPE, SIG_IGN);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(fd, text.data() + written, text.size() - written);
        // A short write goes round the loop again with the rest; an error, such as EPIPE from a
        // child that has ended, drops what is left.
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& extraEnvironment,
                         const std::optional<std::string>& standardInput) {
    char outTemplate[] = "/tmp/gasfill-test-out-XXXXXX";
    char errTemplate[] = "/tmp/gasfill-test-err-XXXXXX";
    const int outFd = mkstemp(outTemplate);
    const int errFd = mkstemp(errTemplate);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    int inputPipe[2] = {-1, -1};
    // The duplicate on descriptor 0 survives exec, while O_CLOEXEC closes both original ends in
    // the child. A writing end left open there would keep the child from ever seeing the end of
    // its input.
    if (standardInput && pipe2(inputPipe, O_CLOEXEC) == 0)
        posix_spawn_file_actions_adddup2(&actions, inputPipe[0], STDIN_FILENO);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> envp;
    // Extra entries first: the first of two equal names is the one a program sees.
    for (const std::string& e : extraEnvironment) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
    envp.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        if (inputPipe[1] != -1) {
            close(inputPipe[0]);
            inputPipe[0] = -1;
            writeAll(inputPipe[1], *standardInput);
            close(inputPipe[1]);
            inputPipe[1] = -1;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child that calls exit(3) gives 3; one killed by a signal leaves exitStatus at -1, as
        // does a failed spawn.
        if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    for (const int end : inputPipe)
        if (end != -1) close(end);
    close(outFd);
    close(errFd);
    result.out = readFile(outTemplate);
    result.err = readFile(errTemplate);
    unlink(outTemplate);
    unlink(errTemplate);
    return result;
}
