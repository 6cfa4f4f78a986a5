#include "engine/RunLog.h"

#include "engine/DateText.h"
#include "text/Cp1252.h"

namespace pravone {

RunLog::RunLog(Platform& platform, Clock& clock, std::function<void(const Text&)> report)
    : platform_(platform), clock_(clock), report_(std::move(report)) {}

void RunLog::beginRun(const Text& path, const Text& jobName) {
    file_.reset();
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
    if (first) write(dateTimeText(clock_.now()) + u" <-<-< " + jobName_ + u" Début >->->");
}

void RunLog::switchOff() {
    if (runState_ != 1) return;
    file_.reset();
    runState_ = 2;
}

void RunLog::endRun() {
    if (runState_ == 2) open();
    if (runState_ != 0) write(dateTimeText(clock_.now()) + u" <-<-< " + jobName_ + u"  Fin  >->->");
    file_.reset();
    running_ = false;
}

void RunLog::writeLogLine(const Text& text) {
    if (!running_ || runState_ != 1) return;
    write(u"\t   " + timeText(clock_.now()) + u" " + text);
}

bool RunLog::open() {
    OsResult result;
    file_ = platform_.openForAppend(path_, result);
    if (!file_) fail(result.description);
    return file_ != nullptr;
}

void RunLog::write(const Text& line) {
    if (!file_) return;
    auto bytes = encodeCp1252(line);
    if (!bytes) {
        // A character the log's code page cannot hold (a folder name, say): written as "?".
        Text stored = line;
        for (char16_t& c : stored) {
            if (!isCp1252(c)) c = u'?';
        }
        bytes = encodeCp1252(stored);
        fail(u"caractère non enregistrable remplacé par ?");
    }
    if (!file_->write(*bytes + "\r\n")) fail(u"écriture impossible");
}

void RunLog::fail(const Text& description) {
    if (!failure_.empty()) return;
    failure_ = description;
    report_(u" log de '" + jobName_ + u"' : " + description + u" ");
}

}  // namespace pravone
