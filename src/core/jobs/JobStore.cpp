/*
 * Keeps the program folder's job list and the selected job's lines in memory, backed by .TRV files
 * that Platform reads and writes whole. loadJobList and loadJobListSelecting list and sort the
 * folder's job files, then refill swaps them in along with the chosen job's lines. saveJob,
 * createJob and deleteSelectedJob act on files only, so the caller reloads the list to see the
 * change. Outcomes come back as a StoreResult holding a status, the OS error and, for a failed
 * read, the job name.
 */
#include "jobs/JobStore.h"

#include <algorithm>

#include "jobs/JobFile.h"
#include "ports/RunError.h"
#include "text/Cp1252.h"
#include "text/UpperCase.h"

namespace pravone {

namespace {

constexpr TextView kExtension = u".TRV";

StoreResult failed(const OsResult& error, const Text& jobName = Text()) {
    return {StoreStatus::Failed, error, jobName};
}

StoreResult refused(StoreStatus status) {
    return {status, OsResult{}, Text()};
}

// The name must be strictly longer than the extension, so ".TRV" alone is no job; case is ignored,
// so "a.trv" counts.
bool isJobFileName(TextView fileName) {
    return fileName.size() > kExtension.size() &&
           equalsIgnoreCase(fileName.substr(fileName.size() - kExtension.size()), kExtension);
}

}  // namespace

bool isPlainJobName(TextView name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    for (char16_t c : name) {
        // Rejects C0 controls, DEL and 0x80 to 0x9F; characters from 0xA0 up pass.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
        if (TextView(u"/\\:*?\"<>|").find(c) != TextView::npos) return false;
    }
    return true;
}

JobStore::JobStore(Platform& platform) : platform_(platform) {}

void JobStore::setFolder(const Text& programFolder) {
    folder_ = programFolder;
}

Text JobStore::selectedJobName() const {
    return hasSelectedJob() ? names_[selectedJob_] : Text();
}

int JobStore::findJob(TextView name) const {
    // names_ is upper case, so the argument is upper-cased before the exact comparison.
    const auto found = std::find(names_.begin(), names_.end(), toUpper(name));
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

Text JobStore::selectedJobPath(TextView extension) const {
    return folder_ + selectedJobName() + Text(extension);
}

void JobStore::selectLine(int position) {
    selectedLine_ = (position >= 0 && position < static_cast<int>(lines_.size())) ? position : -1;
}

void JobStore::setLines(std::vector<Text> lines) {
    lines_ = std::move(lines);
    selectedLine_ = -1;
    ++linesVersion_;
}

OsResult JobStore::listJobFiles(std::vector<JobFileName>& files) {
    std::vector<FolderEntry> entries;
    OsResult result = platform_.listFolder(folder_, entries);
    if (!result.ok()) return result;
    // The vector is cleared only once the listing has succeeded, so a failure leaves the caller's
    // vector intact.
    files.clear();
    for (const FolderEntry& entry : entries) {
        // A device, FIFO or socket named like a job is no job: it is never opened.
        if (entry.isFolder || entry.isSpecial || !isJobFileName(entry.name)) continue;
        files.push_back(
            {toUpper(TextView(entry.name).substr(0, entry.name.size() - kExtension.size())),
             entry.name});
    }
    std::sort(files.begin(), files.end(), [](const JobFileName& a, const JobFileName& b) {
        // Names that differ only in case, such as "job.trv" and "JOB.TRV", tie on name and are
        // then ordered by file name.
        return a.name != b.name ? a.name < b.name : a.fileName < b.fileName;
    });
    return {};
}

StoreResult JobStore::refill(int position, std::vector<JobFileName> files) {
    std::vector<Text> lines;
    const bool select = position >= 0 && position < static_cast<int>(files.size());
    if (select) {
        // The file is read before any member changes, so a failed read leaves List1, List2 and
        // both selections as they were.
        const StoreResult read = readLines(files[position], lines);
        if (!read.ok()) return read;
    }
    listLoading_ = true;
    files_ = std::move(files);
    names_.clear();
    for (const JobFileName& job : files_)
        names_.push_back(job.name);
    selectedJob_ = select ? position : -1;
    lines_ = std::move(lines);
    // An empty file leaves no line selected.
    selectedLine_ = lines_.empty() ? -1 : 0;
    ++linesVersion_;
    listLoading_ = false;
    return {};
}

StoreResult JobStore::loadJobList(int position) {
    std::vector<JobFileName> files;
    OsResult listed = listJobFiles(files);
    if (!listed.ok()) return failed(listed);
    return refill(position, std::move(files));
}

StoreResult JobStore::loadJobListSelecting(TextView fileName) {
    std::vector<JobFileName> files;
    OsResult listed = listJobFiles(files);
    if (!listed.ok()) return failed(listed);
    int position = 0;
    // With no match, position ends at files.size(), which refill treats as out of range, so
    // nothing gets selected.
    while (position < static_cast<int>(files.size()) && files[position].fileName != fileName) {
        ++position;
    }
    return refill(position, std::move(files));
}

StoreResult JobStore::saveJob() {
    if (!hasSelectedJob()) return {};
    const auto bytes = jobFileBytes(lines_);
    if (!bytes) return refused(StoreStatus::NotStorable);
    const Text path = pathOf(files_[selectedJob_]);
    // replaceFile would create a missing file, so a file removed meanwhile fails with 53 instead.
    if (platform_.entryKind(path) == EntryKind::None) return failed(runError(kFileNotFound));
    OsResult written = platform_.replaceFile(path, *bytes);
    if (!written.ok()) return failed(written);
    return {};
}

StoreResult JobStore::readSelectedJob(std::vector<Text>& lines) {
    if (!hasSelectedJob()) return {};
    return readLines(files_[selectedJob_], lines);
}

StoreResult JobStore::readLines(const JobFileName& job, std::vector<Text>& lines) {
    std::string bytes;
    OsResult read = platform_.readFile(pathOf(job), bytes);
    if (!read.ok()) return failed(read, job.name);
    lines = readJobLines(bytes);
    return {};
}

StoreResult JobStore::createJob(const Text& name) {
    if (!isPlainJobName(name)) return refused(StoreStatus::InvalidName);
    const auto bytes = jobFileBytes(newJobLines(name));
    // The name appears in both the template lines and the file name, so both must encode.
    if (!bytes || !encodeCp1252(name)) return refused(StoreStatus::NotStorable);

    std::vector<JobFileName> files;
    OsResult listed = listJobFiles(files);
    if (!listed.ok()) return failed(listed);
    const Text fileName = name + Text(kExtension);
    const Text upperFileName = toUpper(fileName);
    for (const JobFileName& job : files) {
        if (toUpper(job.fileName) == upperFileName) return refused(StoreStatus::AlreadyExists);
    }

    OsResult created = platform_.createFile(folder_ + fileName, *bytes);
    // 58 is kFileExists: a file that appears between the listing and the creation still counts as
    // AlreadyExists.
    if (created.number == 58) return refused(StoreStatus::AlreadyExists);
    if (!created.ok()) return failed(created);
    return {};
}

StoreResult JobStore::deleteSelectedJob() {
    if (!hasSelectedJob()) return {};
    const Text path = pathOf(files_[selectedJob_]);
    // deleteFile runs only when the trash refused, and in that case the file is still in place.
    if (platform_.moveToTrash(path)) return {};
    OsResult deleted = platform_.deleteFile(path);
    if (!deleted.ok()) return failed(deleted);
    return {};
}

}  // namespace pravone
