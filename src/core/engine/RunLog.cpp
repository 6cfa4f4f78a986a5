/*
 * Writes a run's log file. Entries are gathered in cp1252 bytes in a buffer, each starting with a
 * time stamp that is rebuilt only when the second changes and ending with CRLF. The buffer is
 * written out when it passes kMaxPending, when the file is closed, or through flushIfOld once its
 * oldest bytes are old enough. runState_ is 0 before the log is first switched on, 1 while it is
 * on and 2 after switchOff; endRun reopens the file from 2 to write the closing line. Only the
 * first failure of a run is reported.
 */
#include "engine/RunLog.h"

#include <algorithm>
#include <cstring>

#include "engine/DateText.h"
#include "text/Cp1252.h"

namespace pravone {

namespace {

// Beyond this many bytes the gathered entries are written at once.
constexpr std::size_t kMaxPending = 256 * 1024;

bool sameSecond(const DateTime& a, const DateTime& b) {
    return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.day == b.day &&
           a.month == b.month && a.year == b.year;
}

}  // namespace

RunLog::RunLog(Platform& platform, Clock& clock, std::function<void(const Text&)> report)
    : platform_(platform), clock_(clock), report_(std::move(report)) {}

void RunLog::beginRun(const Text& path, const Text& jobName) {
    // Closing first writes out any bytes left from a previous run before the path changes.
    close();
    path_ = path;
    jobName_ = jobName;
    runState_ = 0;
    running_ = true;
    failure_.clear();
}

void RunLog::switchOn() {
    if (runState_ == 1) return;
    // The opening line is written only the first time a run switches on; switching on again after
    // switchOff reopens the file without it.
    const bool first = runState_ == 0;
    runState_ = 1;
    // When the file cannot be opened, the state stays 1, fail reports the error, and later entries
    // are dropped by append.
    if (!open()) return;
    if (first) append(dateTimeText(clock_.now()) + u" <-<-< " + jobName_ + u" Début >->->");
}

void RunLog::switchOff() {
    if (runState_ != 1) return;
    close();
    runState_ = 2;
}

void RunLog::endRun() {
    // A log that was switched off is reopened so the closing line gets written. A run that never
    // switched the log on writes nothing.
    if (runState_ == 2) open();
    if (runState_ != 0)
        append(dateTimeText(clock_.now()) + u" <-<-< " + jobName_ + u"  Fin  >->->");
    close();
    running_ = false;
}

void RunLog::writeLogLine(TextView text, std::string_view more) {
    if (takesEntries()) append(text, entryStart(), more);
}

void RunLog::writeEncodedLine(std::string_view bytes, std::string_view more) {
    if (!takesEntries()) return;
    const std::string_view start = entryStart();
    // The two extra bytes hold the CRLF.
    char* out = reserve(kEntryStartSize + bytes.size() + more.size() + 2);
    std::memcpy(out, start.data(), kEntryStartSize);
    out += kEntryStartSize;
    std::memcpy(out, bytes.data(), bytes.size());
    out += bytes.size();
    if (!more.empty()) {
        std::memcpy(out, more.data(), more.size());
        out += more.size();
    }
    out[0] = '\r';
    out[1] = '\n';
    // The check comes after the entry is written, so the buffer can pass kMaxPending by one entry
    // before it is written out.
    if (pendingSize_ >= kMaxPending) flush();
}

void RunLog::flush() {
    if (pendingSize_ == 0) return;
    if (file_) {
        const OsResult written = file_->write(std::string_view(pending_.data(), pendingSize_));
        // The pending bytes are emptied whether or not the write succeeded, or whether a file is
        // open at all.
        if (!written.ok()) fail(written.description);
    }
    pendingSize_ = 0;
}

void RunLog::flushIfOld() {
    callsSinceClock_ = 0;
    if (std::chrono::steady_clock::now() - oldestPending_ >= kFlushDelay) flush();
}

std::string_view RunLog::entryStart() {
    const DateTime now = clock_.now();
    // Entries within the same second reuse the time text instead of converting it again.
    if (!entryStartKnown_ || !sameSecond(now, entryMoment_)) {
        const Text time = timeText(now);
        // The time is placed at offset 4 of the prefix; the bytes before it are left as they are.
        std::copy(time.begin(), time.end(), entryStart_ + 4);
        entryMoment_ = now;
        entryStartKnown_ = true;
    }
    return std::string_view(entryStart_, kEntryStartSize);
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

void RunLog::append(TextView text, std::string_view start, std::string_view more) {
    if (!file_) return;
    char* out = reserve(start.size() + text.size() + more.size() + 2);
    out = std::copy(start.begin(), start.end(), out);
    // The bytes for the text are filled in place, with `?` standing for a character that has no
    // cp1252 byte, as the failure message states.
    if (!writeCp1252(text, out)) fail(u"caractère non enregistrable remplacé par ?");
    // writeCp1252 does not advance out, so the copy starts after text.size() bytes.
    out = std::copy(more.begin(), more.end(), out + text.size());
    out[0] = '\r';
    out[1] = '\n';
    if (pendingSize_ >= kMaxPending) flush();
}

char* RunLog::reserve(std::size_t size) {
    // The time of the oldest pending byte is taken only when the buffer is empty; flushIfOld
    // measures from it.
    if (pendingSize_ == 0) oldestPending_ = std::chrono::steady_clock::now();
    // The buffer grows with kMaxPending to spare, so resizing is rare. A pointer returned by an
    // earlier call is no longer valid after a resize, so each caller fills its space at once.
    if (pending_.size() < pendingSize_ + size) pending_.resize(pendingSize_ + size + kMaxPending);
    char* out = pending_.data() + pendingSize_;
    pendingSize_ += size;
    return out;
}

void RunLog::fail(const Text& description) {
    // A run reports one failure only; beginRun clears it.
    if (!failure_.empty()) return;
    failure_ = description;
    report_(u" log de '" + jobName_ + u"' : " + description + u" ");
}

}  // namespace pravone
