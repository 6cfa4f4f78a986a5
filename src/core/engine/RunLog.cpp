#include "engine/RunLog.h"

#include "engine/DateText.h"
#include "text/Cp1252.h"

namespace pravone {

namespace {

// Beyond this many bytes the gathered entries are written at once.
constexpr std::size_t kMaxPending = 64 * 1024;

bool sameSecond(const DateTime& a, const DateTime& b) {
    return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.day == b.day &&
           a.month == b.month && a.year == b.year;
}

}  // namespace

RunLog::RunLog(Platform& platform, Clock& clock, std::function<void(const Text&)> report)
    : platform_(platform), clock_(clock), report_(std::move(report)) {}

void RunLog::beginRun(const Text& path, const Text& jobName) {
    close();
    path_ = path;
    jobName_ = jobName;
    runState_ = 0;
    running_ = true;
    failure_.clear();
}

void RunLog::switchOn() {
    if (runState_ == 1) return;
    const bool first = runState_ == 0;
    runState_ = 1;
    if (!open()) return;
    if (first) append(dateTimeText(clock_.now()) + u" <-<-< " + jobName_ + u" Début >->->");
}

void RunLog::switchOff() {
    if (runState_ != 1) return;
    close();
    runState_ = 2;
}

void RunLog::endRun() {
    if (runState_ == 2) open();
    if (runState_ != 0)
        append(dateTimeText(clock_.now()) + u" <-<-< " + jobName_ + u"  Fin  >->->");
    close();
    running_ = false;
}

void RunLog::writeLogLine(TextView text, TextView more) {
    if (running_ && runState_ == 1 && file_) append(text, timeOfEntry(), more);
}

void RunLog::flush() {
    if (pending_.empty()) return;
    if (file_) {
        const OsResult written = file_->write(pending_);
        if (!written.ok()) fail(written.description);
    }
    pending_.clear();
}

void RunLog::flushIfOld() {
    if (std::chrono::steady_clock::now() - oldestPending_ >= kFlushDelay) flush();
}

std::string_view RunLog::timeOfEntry() {
    const DateTime now = clock_.now();
    if (entryTime_.empty() || !sameSecond(now, entryMoment_)) {
        const Text time = timeText(now);
        entryTime_.assign(time.begin(), time.end());
        entryMoment_ = now;
    }
    return entryTime_;
}

bool RunLog::open() {
    OsResult result;
    file_ = platform_.openForAppend(path_, result);
    if (!file_) fail(result.description);
    return file_ != nullptr;
}

void RunLog::close() {
    flush();
    file_.reset();
}

void RunLog::append(TextView text, std::string_view time, TextView more) {
    if (!file_) return;
    if (pending_.empty()) oldestPending_ = std::chrono::steady_clock::now();
    if (!time.empty()) {
        pending_ += "\t   ";
        pending_ += time;
        pending_ += ' ';
    }
    const bool whole = appendCp1252(text, pending_);
    if (!appendCp1252(more, pending_) || !whole)
        fail(u"caractère non enregistrable remplacé par ?");
    pending_ += "\r\n";
    if (pending_.size() >= kMaxPending) flush();
}

void RunLog::fail(const Text& description) {
    if (!failure_.empty()) return;
    failure_ = description;
    report_(u" log de '" + jobName_ + u"' : " + description + u" ");
}

}  // namespace pravone
