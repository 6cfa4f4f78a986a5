/*
 * Runs a program in a child process and collects what it writes. runProcess makes close-on-exec
 * pipes for stdin, stdout and stderr, optionally turning stdout into a raw pseudo-terminal, forks,
 * and the child redirects them and execs. The parent writes the input, then polls both output
 * streams every 50 ms through drain, reaps the child without blocking, calls whileRunning and
 * kills the child once the time limit passes.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace pravone::testing {

namespace {

// Reads what is available; at end of stream or an error other than EINTR or EAGAIN, closes the
// descriptor and sets it to -1, which tells the poll loop that stream is done.
void drain(int& fd, std::string& into) {
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
        into.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        ::close(fd);
        fd = -1;
    }
}

// Replaces the output pipe by a raw pseudo-terminal: out[0] its reading side, out[1] the
// terminal the program writes to.
void openTerminal(int out[2]) {
    ::close(out[0]);
    ::close(out[1]);
    out[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (out[0] < 0 || ::grantpt(out[0]) || ::unlockpt(out[0])) {
        throw std::runtime_error("no pseudo-terminal");
    }
    // O_NOCTTY keeps the test process from taking this terminal as its controlling terminal.
    out[1] = ::open(::ptsname(out[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (out[1] < 0 || ::tcgetattr(out[1], &mode)) throw std::runtime_error("no pseudo-terminal");
    ::cfmakeraw(&mode);
    ::tcsetattr(out[1], TCSANOW, &mode);
}

}  // namespace

ProcessResult runProcess(const ProcessLaunch& launch) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the unused pipe ends out of the program; the copies dup2 makes on 0, 1
    // and 2 do not carry the flag and survive exec.
    if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC)) {
        throw std::runtime_error("pipe failed");
    }
    if (launch.outputOnTerminal) openTerminal(out);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // A folder that cannot be entered ends the child with 126, and a failed execv with 127,
        // which the caller then sees as exitCode.
        if (!launch.folder.empty() && ::chdir(launch.folder.c_str()) != 0) ::_exit(126);
        // A test started in the background of a shell would pass on an ignored Ctrl+C.
        ::signal(SIGINT, SIG_DFL);
        // putenv runs only in the child, so the test's own environment is untouched; the strings
        // stay in the child's copy of launch until exec.
        for (const std::string& variable : launch.environment)
            ::putenv(const_cast<char*>(variable.c_str()));
        // argv[0] is the program path itself.
        std::vector<char*> argv{const_cast<char*>(launch.program.c_str())};
        for (const std::string& argument : launch.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(launch.program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ::signal(SIGPIPE, SIG_IGN);
    // The parent closes its copies of the child's ends first and ignores SIGPIPE, so writing to a
    // program that has closed its stdin fails instead of killing the test.
    if (!launch.input.empty()) {
        [[maybe_unused]] const ssize_t written =
            ::write(in[1], launch.input.data(), launch.input.size());
    }
    // Closing stdin here gives the program end of input once it has read everything.
    if (!launch.keepInputOpen) ::close(in[1]);

    ProcessResult result;
    int outFd = out[0], errFd = err[0];
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    bool exited = false;
    // Runs until the child is reaped and both streams have reached their end, so output written
    // just before exit is still collected.
    while (!exited || outFd >= 0 || errFd >= 0) {
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        ::poll(fds, 2, 50);
        // POLLHUP is included so a closed stream with no data still gets a read that returns 0 and
        // closes it.
        if (outFd >= 0 && (fds[0].revents & (POLLIN | POLLHUP))) drain(outFd, result.out);
        if (errFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) drain(errFd, result.err);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        if (!exited) {
            exited = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!exited && launch.whileRunning) launch.whileRunning(pid, elapsed);
            // After SIGKILL the loop goes on until waitpid reaps the child; a killed child leaves
            // exitCode at -1.
            if (!exited && elapsed > launch.timeLimit) {
                result.timedOut = true;
                ::kill(pid, SIGKILL);
            }
        }
    }
    if (launch.keepInputOpen) ::close(in[1]);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// Copies source under its own file name into folder, replacing any file there, and adds owner
// read, write and execute permissions.
std::string copyExecutable(const std::string& source, const std::string& folder) {
    const std::filesystem::path target =
        std::filesystem::path(folder) / std::filesystem::path(source).filename();
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    return target.string();
}

}  // namespace pravone::testing
