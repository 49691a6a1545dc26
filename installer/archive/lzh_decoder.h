#pragma once
// Decoding of one LZHUF stream (LZSS with an adaptive Huffman coder).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace installer::archive {

// The only exception the installer's own code raises: the decoder's table management.
class ElzhException : public std::runtime_error {
 public:
  explicit ElzhException(const std::string& text) : std::runtime_error(text) {}
};

// The decoder's byte source and sink; it asks for and delivers one byte per call.
class LzhStream {
 public:
  virtual ~LzhStream() = default;
  virtual int GetBlock(uint8_t* buffer, int count) = 0;        // bytes supplied
  virtual int PutBlock(const uint8_t* buffer, int count) = 0;  // bytes taken
  // True once the stream has given up (input ran out, output failed): decoding stops.
  virtual bool Abandoned() const { return false; }
};

// Expands one stream to at most `size` bytes. Missing input counts as zero bits.
void LzhDecode(int32_t size, LzhStream& stream);

}  // namespace installer::archive
