/*
 * Packs host files into one archive, or writes a single file in its SZDD form. Both paths read
 * their input whole into memory, have the bytes built by an encoder and hand them to WriteAll as
 * one block. The first failure ends the work with a message that names the path.
 */
#include "tools/orvpack/orv_pack.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "installer/archive/orv_archive.h"
#include "installer/archive/archive_encoder.h"
#include "platform/file_io.h"
#include "tools/orvpack/szdd_writer.h"

namespace tools::orvpack {

namespace fs = std::filesystem;
namespace enc = installer::archive::encoder;

namespace {

bool ReadAll(const std::string& path, std::vector<uint8_t>& data) {
    const std::optional<std::string> bytes = platform::ReadFileBytes(path, SIZE_MAX);
    if (!bytes) return false;
    data.assign(bytes->begin(), bytes->end());
    return true;
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& data) {
    return platform::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// On any failure both values stay untouched, so the stamp the member was created with remains.
void StampOf(const std::string& path, uint16_t& dosTime, uint16_t& dosDate) {
    struct stat info {};
    std::tm local{};
    if (::stat(path.c_str(), &info) != 0 || !::localtime_r(&info.st_mtime, &local)) return;
    int year = local.tm_year + 1900;
    // The date word has seven bits for the years since 1980, 0 to 127, so 2107 is the last year
    // that fits.
    if (year < 1980 || year > 2107) return;  // keep the encoder's default stamp
    // tm_mon counts from 0 but the stored month counts from 1, hence the + 1.
    dosDate = static_cast<uint16_t>((year - 1980) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    // Seconds are stored halved to fit five bits: 13:45:31 gives 13 * 2048 + 45 * 32 + 15 = 28079,
    // which reads back as 13:45:30.
    dosTime = static_cast<uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
}

}  // namespace

bool PackOrvArchive(const std::string& outPath, const std::vector<std::string>& files, std::string& error) {
    // All members are gathered before anything is written, so a bad name or an unreadable file
    // leaves outPath untouched.
    std::vector<enc::EncodedMember> members;
    for (const std::string& file : files) {
        enc::EncodedMember member;
        member.name = fs::path(file).filename().string();
        if (member.name.size() > 255 || !installer::archive::IsSafeMemberName(member.name)) {
            error = "cannot name a member after " + file;
            return false;
        }
        if (!ReadAll(file, member.data)) {
            error = "cannot read " + file;
            return false;
        }
        StampOf(file, member.dosTime, member.dosDate);
        members.push_back(std::move(member));
    }
    if (!WriteAll(outPath, enc::MakeOrvArchive(members))) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}

bool PackSzddFile(const std::string& inPath, const std::string& outPath, std::string& error) {
    std::vector<uint8_t> data;
    if (!ReadAll(inPath, data)) {
        error = "cannot read " + inPath;
        return false;
    }
    const std::string name = fs::path(inPath).filename().string();
    char last = name.empty() ? '\0' : name.back();
    // The header gets the letter in upper case, so "eco.dat" gives 'T'; other characters pass
    // unchanged, and an empty name gives a zero byte.
    if (last >= 'a' && last <= 'z') last = static_cast<char>(last - 'a' + 'A');
    if (!WriteAll(outPath, MakeSzdd(data, last))) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}

}  // namespace tools::orvpack
