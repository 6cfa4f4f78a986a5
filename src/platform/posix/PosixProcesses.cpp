#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PosixPlatform.h"
#include "SystemCalls.h"

// A started program is detached by a double fork: we fork a short-lived middle process, which
// forks the program and exits at once. We reap the middle process right away, and the program,
// orphaned, is adopted and reaped by init (or the nearest subreaper). Nothing we start can thus
// stay a zombie of ours, and no SIGCHLD handler or reap of "any child" is needed, which would
// steal the exit status of children that other parts of the program wait for. Init may reap late,
// so the recording of sessions leaves zombies out itself.
//
// Whether the program could be executed is reported through a pipe closed on exec: the program
// writes its exec error there; a pipe that closes without a word means the exec succeeded.

namespace pravone {

namespace {

// Where a started program's output goes.
enum class Output { Inherited, Discarded };

// The files to try, in order, for a program: the name itself when it holds a "/", otherwise the
// name in each folder of PATH (an empty entry is the current folder).
std::vector<std::string> programCandidates(const std::string& name) {
    if (name.find('/') != std::string::npos) return {name};
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/bin:/usr/bin";
    std::vector<std::string> candidates;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = folders.find(':', start);
        const std::string folder = folders.substr(start, colon - start);
        candidates.push_back(folder.empty() ? name : folder + "/" + name);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return candidates;
}

// Writes an error number to the report pipe; async-signal-safe.
void reportError(int report, int error) {
    [[maybe_unused]] const ssize_t written = ::write(report, &error, sizeof error);
}

// Makes `target` a copy of `source` that survives exec.
void redirect(int source, int target) {
    if (source == target) {
        ::fcntl(target, F_SETFD, 0);
    } else {
        ::dup2(source, target);
    }
}

// Runs in the forked program, where only async-signal-safe calls are allowed: takes a session of
// its own, sets up the standard streams, and executes the first candidate that can be executed.
[[noreturn]] void execProgram(const std::vector<std::string>& candidates, char* const arguments[],
                              Output output, int nullDevice, int report) {
    ::setsid();
    redirect(nullDevice, STDIN_FILENO);
    if (output == Output::Discarded) {
        redirect(nullDevice, STDOUT_FILENO);
        redirect(nullDevice, STDERR_FILENO);
    }
    // Ignored signals and the blocked mask would survive exec: the program starts with defaults.
    for (int number = 1; number < NSIG; ++number)
        ::signal(number, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Unlike execvp, a file that is not a program (no "#!" line) is not handed to the shell: a
    // document marked executable must not run as a script.
    int error = ENOENT;
    for (const std::string& candidate : candidates) {
        ::execv(candidate.c_str(), arguments);
        error = errno;
    }
    reportError(report, error);
    ::_exit(127);
}

// Starts the first executable candidate with the arguments (the first one is the program's name
// for itself), detached in a session of its own; false when none could be executed.
bool startDetached(const std::vector<std::string>& candidates,
                   const std::vector<std::string>& arguments, Output output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const int nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nullDevice < 0) return false;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(nullDevice);
        return false;
    }
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        // _Fork, unlike fork, may be called in the child of a program that has threads.
        const pid_t program = ::_Fork();
        if (program == 0) execProgram(candidates, argv.data(), output, nullDevice, report[1]);
        if (program < 0) reportError(report[1], errno);
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(nullDevice);
    bool started = false;
    if (middle > 0) {
        int error = 0;
        ssize_t got;
        do {
            got = ::read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        started = got == 0;
        while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(report[0]);
    return started;
}

bool isDecimal(const char* name) {
    if (*name == '\0') return false;
    for (; *name; ++name) {
        if (*name < '0' || *name > '9') return false;
    }
    return true;
}

// The real user id in the text of /proc/<pid>/status.
std::optional<long> realUserId(const std::string& status) {
    const std::size_t line = status.find("\nUid:");
    if (line == std::string::npos) return std::nullopt;
    long uid = 0;
    if (std::sscanf(status.c_str() + line, "\nUid: %ld", &uid) != 1) return std::nullopt;
    return uid;
}

// The session id in the text of /proc/<pid>/stat, unless the process has ended. The command name
// in parentheses may hold anything, so the fields are read after its last ")".
std::optional<long> liveSession(const std::string& stat) {
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    char state = 0;
    long session = 0, threads = 0;
    if (std::sscanf(stat.c_str() + close + 1,
                    " %c %*d %*d %ld %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %ld",
                    &state, &session, &threads) != 3)
        return std::nullopt;
    // A main thread that has ended shows as a zombie while the other threads still run.
    const bool ended = state == 'Z' || state == 'X' || state == 'x';
    if (ended && threads <= 1) return std::nullopt;
    return session;
}

}  // namespace

bool PosixPlatform::startProgram(const Text& program) {
    const std::string name = osPath(program);
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    return startDetached(programCandidates(name), {name}, Output::Inherited);
}

bool PosixPlatform::isProgramOnPath(const Text& name) {
    const std::string native = osPath(name);
    if (native.empty() || native.find('/') != std::string::npos ||
        native.find('\0') != std::string::npos)
        return false;
    // The same folders, in the same order, as the launcher tries.
    for (const std::string& candidate : programCandidates(native)) {
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

void PosixPlatform::openDocument(const Text& name) {
    std::string document = osPath(name);
    if (document.empty() || document.find('\0') != std::string::npos) return;
    // A name that looks like an option is still a name.
    if (document.front() == '-') document = "./" + document;
    startDetached(programCandidates("xdg-open"), {"xdg-open", document}, Output::Discarded);
}

// One pass over /proc: the sessions of the user's live processes.
std::set<long> PosixPlatform::scanSessions() {
    std::set<long> sessions;
    const long user = static_cast<long>(::getuid());
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            if (!isDecimal(entry->d_name)) continue;
            const std::string folder = std::string("/proc/") + entry->d_name;
            std::string status, stat;
            // A process that ends meanwhile is simply left out.
            if (!readFile(fromUtf8(folder + "/status"), status).ok()) continue;
            if (realUserId(status) != user) continue;
            if (!readFile(fromUtf8(folder + "/stat"), stat).ok()) continue;
            if (const std::optional<long> session = liveSession(stat)) sessions.insert(*session);
        }
        ::closedir(proc);
    }
    return sessions;
}

std::vector<Text> PosixPlatform::recordWindows() {
    // The folder listing is read ahead of the processes' states: a session leader that forks
    // and ends during a pass is seen ended while its child is not yet listed, and its session
    // is missed. Passes are repeated until two of them agree.
    std::set<long> sessions = scanSessions();
    for (int pass = 0; pass < 4; ++pass) {
        std::set<long> again = scanSessions();
        if (again == sessions) break;
        sessions = std::move(again);
    }
    std::vector<Text> windows;
    for (const long session : sessions)
        windows.push_back(decimalText(session));
    return windows;
}

}  // namespace pravone
