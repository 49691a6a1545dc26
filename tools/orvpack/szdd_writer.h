// MS COMPRESS ("SZDD") files as the installer expands them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools::orvpack {

// The compressed form of data: the SZDD header (method "A", the missing last character
// of the file name, the expanded size), then the data as literal runs of eight bytes
// behind a flag byte, which every expander reads back exactly.
std::vector<uint8_t> MakeSzdd(const std::vector<uint8_t>& data, char lastChar);

// The compressed name of a file: its last character replaced by "_" ("ECO.DAT" gives
// "ECO.DA_"); a name without an extension gets "._" ("README" gives "README._").
std::string CompressedName(const std::string& name);

}  // namespace tools::orvpack
