/*
 * Creates a uniquely named temporary folder, fills it with NAME.TRV job files and program copies,
 * and removes it with all it holds on destruction. The free functions build the job texts that
 * writeJob stores. Copying is deleted, so only one object ever removes the folder.
 */
#include "BenchJobs.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace pravone::bench {

ProgramFolder::ProgramFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pravone-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern's own buffer holds the created
    // folder's name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    // The error_code overload swallows failures, so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
}

void ProgramFolder::writeJob(const std::string& name, const std::string& lines) const {
    // Binary mode keeps the CR LF endings and every byte exactly as given.
    std::ofstream(path_ / (name + ".TRV"), std::ios::binary) << lines;
}

std::string ProgramFolder::copyProgram(const std::string& program) const {
    const std::filesystem::path copy = path_ / std::filesystem::path(program).filename();
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

Text ProgramFolder::text() const {
    return fromUtf8(path_.string() + "/");
}

std::string countingLoop(long turns) {
    return "O:&N,=,0\r\nR:boucle\r\nO:&N,+,1\r\nS:=,&N," + std::to_string(turns) +
           ",fin\r\nG:boucle\r\nR:fin\r\n";
}

std::string loggedLoop(long turns, bool logged) {
    return std::string(logged ? "L:OUI\r\n" : "L:NON\r\n") +
           "O:&N,=,0\r\nR:boucle\r\nO:&N,+,1\r\n" + "S:#,&N," + std::to_string(turns) +
           ",boucle\r\nR:fin\r\n";
}

std::string jumpingJob() {
    constexpr int kLines = 30'000;
    constexpr int kLabels = 9;
    constexpr int kApart = 3'000;
    std::string job = "O:&N,=,0\r\nR:boucle\r\nO:&N,+,1\r\nS:=,&N,10001,fin\r\nG:saut1\r\n";
    // Five lines are already in the job. Labels land at line indices 3 000, 6 000, up to 27 000,
    // each followed by its GOTO, hence the two extra lines.
    int lines = 5;
    for (int label = 1; label <= kLabels; ++label) {
        for (; lines < label * kApart; ++lines)
            job += "N:ligne " + std::to_string(lines) + " jamais atteinte\r\n";
        job += "R:saut" + std::to_string(label) + "\r\n";
        job += label < kLabels ? "G:saut" + std::to_string(label + 1) + "\r\n" : "G:boucle\r\n";
        lines += 2;
    }
    // Filler runs up to index 29 998, so R:fin becomes the 30 000th line.
    for (; lines < kLines - 1; ++lines)
        job += "N:ligne " + std::to_string(lines) + " jamais atteinte\r\n";
    return job + "R:fin\r\n";
}

std::string largeJob(long lines) {
    std::string job;
    for (long i = 0; i < lines; ++i)
        job += "N:ligne de commentaire num\xE9ro " + std::to_string(i) + "\r\n";
    return job;
}

std::string oneLineJob() {
    return "N:rien\r\n";
}

}  // namespace pravone::bench
