/*
 * Packs a modification time into one integer with the year in the highest bits and halved seconds
 * in the lowest, so comparing two stamps compares the times. Anything that is not a regular file
 * gives kNoStamp, which lies below every real stamp.
 */
#include "installer/install/dos_stamp.h"

#include <sys/stat.h>

namespace installer::install {

int64_t DosStampOfTime(std::time_t when) {
    std::tm local{};
    if (!::localtime_r(&when, &local)) return 0;
    int year = local.tm_year + 1900;
    if (year < 1980) return int64_t{(0 << 9) | (1 << 5) | 1} << 16;  // 1980-01-01 00:00:00
    if (year > 2107) {
        const int64_t date = (127 << 9) | (12 << 5) | 31;
        const int64_t time = (23 << 11) | (59 << 5) | 29;
        return date << 16 | time;
    }
    // 5 March 2024 packs as (44 << 9) | (3 << 5) | 5 = 22629.
    const int64_t date = ((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday;
    const int64_t time = (local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2);
    return date << 16 | time;
}

int64_t DosStampOfFile(const std::string& hostPath) {
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return kNoStamp;
    return DosStampOfTime(info.st_mtime);
}

}  // namespace installer::install
