// The job store on any bytes as a job file, under a name of any bytes: the job is listed and
// loaded, saved back, and reads again as the same lines; a file already written as the store
// writes (every line ended by CR LF) comes back byte for byte.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Sandbox.h"
#include "jobs/JobStore.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// True when the bytes are what saving their lines writes.
bool writtenAsTheStoreWrites(std::string_view bytes) {
    if (bytes.empty()) return true;
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return false;
    for (std::size_t cr = bytes.find('\r'); cr != std::string_view::npos;
         cr = bytes.find('\r', cr + 1)) {
        if (cr + 1 == bytes.size() || bytes[cr + 1] != '\n') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const pravone::fuzz::Sandbox sandbox;
    sandbox.reset();
    // The first byte says how many of the next ones make the name (none: "J").
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nameLength =
        input.empty() ? 0 : std::min<std::size_t>(input[0] & 7, size - 1);
    std::string name(input.substr(input.empty() ? 0 : 1, nameLength));
    for (char& c : name) {
        if (c == '/' || c == '\0') c = '_';
    }
    if (name.empty() || name == "." || name == "..") name = "J";
    const std::string_view content = input.substr(input.empty() ? 0 : 1 + nameLength);
    const std::string path = sandbox.path() + name + ".TRV";
    {
        std::ofstream job(path, std::ios::binary);
        job.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    pravone::PosixPlatform platform;
    pravone::JobStore store(platform);
    store.setFolder(sandbox.text());
    if (!store.loadJobList(0).ok() || store.jobNames().size() != 1) std::abort();
    const std::vector<pravone::Text> lines = store.lines();
    if (!store.saveJob().ok()) std::abort();
    const std::string saved = fileBytes(path);
    if (writtenAsTheStoreWrites(content) && saved != content) std::abort();

    if (!store.loadJobList(0).ok() || store.lines() != lines) std::abort();
    if (!store.saveJob().ok() || fileBytes(path) != saved) std::abort();
    return 0;
}
