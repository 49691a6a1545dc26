#pragma once
// MS COMPRESS ("SZDD") files, whose names end in "_".

#include <cstdint>
#include <string>
#include <vector>

namespace installer::archive {

// The upper-cased missing last character of the file name stored in the header of the
// compressed file at `hostPath`, or 0 when it is not such a file.
char SzddLastChar(const std::string& hostPath);

// The same from the file's first bytes.
char SzddLastCharOf(const uint8_t* header, size_t length);

// True when the bytes begin with the full SZDD signature.
bool IsSzdd(const std::vector<uint8_t>& data);

// Expands SZDD data: a 4096-byte window of blanks starting at 4080, flag bytes read
// from the least significant bit, 1 a literal, 0 a pair of position and length.
// False when the data end inside a pair or before the size the header states.
bool ExpandSzdd(const std::vector<uint8_t>& data, std::vector<uint8_t>& out);

enum class ExpandResult { kExpanded, kCopied, kFailed };

// Expands the compressed file `sourceHost` into `targetHost`; a file that is not SZDD
// is copied as it is. The target is written through a temporary file and a rename.
ExpandResult ExpandCompressedFile(const std::string& sourceHost, const std::string& targetHost);

}  // namespace installer::archive
