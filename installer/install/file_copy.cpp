// TMainWindow1's plain and MS COMPRESS file copies.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "installer/archive/szdd.h"
#include "installer/core/main_window.h"
#include "installer/install/replace_rules.h"
#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyBlock = 16384;

class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when the last writes could not be flushed.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Writes all bytes unless the file refuses; the count written.
std::size_t WriteAll(int fd, const char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    return done;
}

// A free name for a temporary file in the directory of hostTarget. The uninstall knows
// the names of this form, and removes one that a copy stopped halfway left behind.
std::string UniqueTempBeside(const std::string& hostTarget) {
    std::string pattern = fs::path(hostTarget).parent_path() / kInstallTempName;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    return name.data();
}

// Copies are written only inside the drives folder, wherever the script points them.
std::optional<std::string> OnDrives(const std::string& target) {
    const auto host = installer::system::HostPathOnDrives(target);
    return host ? std::optional<std::string>(host->string()) : std::nullopt;
}

}  // namespace

bool TMainWindow1::CopyNormalFile(const std::string& source, const std::string& target, int32_t mode) {
    const auto sourceHost = platform::ToHostPath(source);
    const auto targetHost = OnDrives(target);
    if (!sourceHost || !targetHost) return false;
    FileHandle in(::open(sourceHost->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!in.valid() || ::fstat(in.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) return false;

    std::error_code ec;
    const bool append = mode == installer::install::kAppendMode && fs::is_regular_file(*targetHost, ec);
    // A new copy is written beside the target and renamed over it, so a failed copy
    // leaves an existing target as it was and no partial file.
    const std::string temp = append ? std::string() : UniqueTempBeside(*targetHost);
    if (!append && temp.empty()) return false;
    // Appending never goes through a link, which may name a file outside the drives.
    FileHandle out(append ? ::open(targetHost->c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC)
                          : ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!out.valid()) {
        if (!append) fs::remove(temp, ec);
        return false;
    }

    std::vector<char> buffer(kCopyBlock);
    bool complete = false;
    for (;;) {
        const ssize_t got = ReadSome(in.get(), buffer.data(), buffer.size());
        if (got < 0) break;
        if (got == 0) {
            complete = true;
            break;
        }
        const std::size_t written = WriteAll(out.get(), buffer.data(), std::size_t(got));
        if (mode >= 0) Status.AddStatusBarTemp(int32_t(written));
        if (written < std::size_t(got)) break;
    }

    // The source's time stamp also on an appended target, as DOS copies kept it.
    const struct timespec times[2] = {{0, UTIME_NOW}, sourceInfo.st_mtim};
    ::futimens(out.get(), times);
    if (complete) {
        // The source's permissions, but always writable by its owner (a read-only
        // source must not give a target the next install cannot replace).
        ::fchmod(out.get(), (sourceInfo.st_mode & 0777) | S_IWUSR);
    }
    if (!out.close()) complete = false;
    if (append) return complete;
    if (complete) {
        fs::rename(temp, *targetHost, ec);
        if (!ec) return true;
    }
    fs::remove(temp, ec);
    return false;
}

bool TMainWindow1::CopyCompressedFile(const std::string& source, const std::string& target,
                                      int32_t mode) {
    const auto sourceHost = platform::ToHostPath(source);
    const auto targetHost = OnDrives(target);
    if (!sourceHost || !targetHost) return false;
    std::error_code ec;
    const bool append = mode == installer::install::kAppendMode && fs::is_regular_file(*targetHost, ec);
    // Appending expands into a temporary file of its own beside the target first.
    const std::string output = append ? UniqueTempBeside(*targetHost) : *targetHost;
    if (output.empty()) return false;

    using installer::archive::ExpandResult;
    // The expansion writes through a temporary file and a rename, so a failure leaves
    // no partial output behind and an existing target as it was.
    if (installer::archive::ExpandCompressedFile(*sourceHost, output) == ExpandResult::kFailed) {
        if (append) fs::remove(output, ec);
        return false;
    }
    const auto size = fs::file_size(output, ec);
    if (mode >= 0 && !ec) Status.AddStatusBarTemp(size > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(size));
    if (!append) return true;

    const bool appended = CopyNormalFile(output, target, mode);
    fs::remove(output, ec);
    return appended;
}
