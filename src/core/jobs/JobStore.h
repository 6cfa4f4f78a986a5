#pragma once

#include <cstdint>
#include <vector>

#include "ports/Platform.h"
#include "text/Text.h"

namespace pravone {

// How a job store operation ended.
enum class StoreStatus {
    Done,
    AlreadyExists,  // a job of that name exists, in any letter case
    InvalidName,    // not a plain file name
    NotStorable,    // a character that Windows-1252 cannot hold
    Failed,         // the operating system refused; see the error
};

struct StoreResult {
    StoreStatus status = StoreStatus::Done;
    OsResult error;
    Text jobName;  // the job whose file could not be read, when a listing names it

    bool ok() const { return status == StoreStatus::Done; }
};

// True when a typed job name can be a file name of its own: not empty, not "." or "..", no
// folder separator, no control character and none of : * ? " < > |
bool isPlainJobName(TextView name);

// The jobs of the program folder (List1) and the selected job's lines (List2). Job files are
// read and written whole; none stays open. Operations that fail leave both lists as they were.
class JobStore {
  public:
    explicit JobStore(Platform& platform);

    // The folder holding the jobs, ending in "/".
    void setFolder(const Text& programFolder);
    const Text& folder() const { return folder_; }

    // List1: job names in upper case without ".TRV", sorted without regard to case.
    const std::vector<Text>& jobNames() const { return names_; }
    int selectedJob() const { return selectedJob_; }
    bool hasSelectedJob() const { return selectedJob_ >= 0; }
    // The selected job's name; empty when none is selected.
    Text selectedJobName() const;
    // The first position of List1 whose name equals `name` without regard to case; -1 if none.
    int findJob(TextView name) const;
    // programFolder + the selected job's name + extension (".LOG" for the run log).
    Text selectedJobPath(TextView extension) const;

    // List2: the selected job's lines as stored.
    const std::vector<Text>& lines() const { return lines_; }
    int selectedLine() const { return selectedLine_; }
    // Selects a line of List2, or none with -1.
    void selectLine(int position);
    // Replaces List2's lines (the editor saves them afterwards); no line is selected.
    void setLines(std::vector<Text> lines);
    // Changes whenever List2's entries change, so indexes built on them know when to rebuild.
    std::uint64_t linesVersion() const { return linesVersion_; }

    // True while the job list is being refilled.
    bool listLoading() const { return listLoading_; }

    // Refills List1 from the folder, selects the job at position (none when out of range) and
    // loads its lines with the first one selected.
    StoreResult loadJobList(int position);
    // The same, selecting the job whose file has this name (none when it is not listed).
    StoreResult loadJobListSelecting(TextView fileName);
    // Rewrites the selected job's file from List2, atomically. A file that another program
    // removed meanwhile is not made again: the save fails with "Fichier introuvable".
    StoreResult saveJob();
    // The lines the selected job's file holds now; List2 does not change.
    StoreResult readSelectedJob(std::vector<Text>& lines);
    // Creates the file name + ".TRV" from the three-line template; the lists do not change.
    StoreResult createJob(const Text& name);
    // Moves the selected job's file to the desktop trash, or deletes it where no trash can take
    // it (its log stays); the lists do not change.
    StoreResult deleteSelectedJob();

  private:
    struct JobFileName {
        Text name;      // shown: upper case, without extension
        Text fileName;  // as on disk
    };

    OsResult listJobFiles(std::vector<JobFileName>& files);
    // The lines of a job's file as it holds them now.
    StoreResult readLines(const JobFileName& job, std::vector<Text>& lines);
    StoreResult refill(int position, std::vector<JobFileName> files);
    Text pathOf(const JobFileName& job) const { return folder_ + job.fileName; }

    Platform& platform_;
    Text folder_;
    std::vector<JobFileName> files_;
    std::vector<Text> names_;
    int selectedJob_ = -1;
    std::vector<Text> lines_;
    int selectedLine_ = -1;
    std::uint64_t linesVersion_ = 0;
    bool listLoading_ = false;
};

}  // namespace pravone
