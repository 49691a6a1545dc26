// DOS date-and-time stamps (date in the high word, time in the low word) of files, as
// the replace modes compare them. Computed in 64 bits: a stamp from 2044 on has the top
// bit of its 32 bits set and must still count as newer.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace installer::install {

inline constexpr int64_t kNoStamp = -1;  // the file cannot be found

// The stamp of a local time, clamped to the years DOS can hold (1980 to 2107).
int64_t DosStampOfTime(std::time_t when);

// The stamp of the file at hostPath, kNoStamp when there is none.
int64_t DosStampOfFile(const std::string& hostPath);

// The target counts as older when the source's stamp is greater.
inline bool StampIsOlder(int64_t targetStamp, int64_t sourceStamp) { return sourceStamp > targetStamp; }

}  // namespace installer::install
