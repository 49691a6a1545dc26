/*
 * Unpacks an archive in one forward pass: for each member DecompressLzhArchive reads a header,
 * asks the host whether and where the file may be written, and runs LzhDecode over a MemberStream
 * that joins the archive to a memory buffer. The header holds no compressed length, so the next
 * member is found only by decoding the present one to its end, even when its output is dropped.
 * Headers and streams share one ArchiveReader, whose counts tell when the archive is used up,
 * whether input ran out and whether a byte can be given back.
 */
#include "installer/archive/orv_archive.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>

#include "installer/archive/lzh_decoder.h"
#include "installer/strings/install_strings.h"
#include "platform/file_io.h"

namespace installer::archive {

namespace {

constexpr int32_t kGaugeStep = 16384;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct OrvMemberHeader {
  std::string name;
  uint16_t attributes = 0;
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  int32_t size = 0;
};

// The archive side: counts the bytes read and how many the decoder asked for in vain.
class ArchiveReader {
 public:
  ArchiveReader(std::FILE* f) : file_(f) {}

  // A short read is no error here: at the end of the file a request for one byte returns 0 and
  // raises missing_ by one, which MemberStream::Abandoned later judges.
  int Read(uint8_t* buffer, int count) {
    const int got = static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
    bytesRead_ += got;
    missing_ += count - got;
    return got;
  }

  bool ReadHeader(OrvMemberHeader& h) {
    uint8_t len = 0;
    if (Read(&len, 1) != 1) return false;
    // Blanks hold the place of name bytes that may not arrive; after a failed header the caller
    // takes an all-blank name as unread.
    h.name.assign(len, ' ');
    if (len && Read(reinterpret_cast<uint8_t*>(h.name.data()), len) != len) return false;
    uint8_t fields[10];
    if (Read(fields, 10) != 10) return false;
    h.attributes = static_cast<uint16_t>(fields[0] | fields[1] << 8);
    h.dosTime = static_cast<uint16_t>(fields[2] | fields[3] << 8);
    h.dosDate = static_cast<uint16_t>(fields[4] | fields[5] << 8);
    // The bytes are joined unsigned, low byte first, so 00 40 00 00 gives 16384. A top byte of
    // 0x80 or more ends up as a negative size, which the caller rejects.
    h.size = static_cast<int32_t>(static_cast<uint32_t>(fields[6]) | uint32_t{fields[7]} << 8 |
                                  uint32_t{fields[8]} << 16 | uint32_t{fields[9]} << 24);
    return true;
  }

  // The count drops only when the seek worked, so bytesRead_ keeps matching the file position that
  // the member loop relies on.
  void StepBack() {
    if (std::fseek(file_, -1, SEEK_CUR) == 0) bytesRead_--;
  }

  int64_t bytesRead() const { return bytesRead_; }
  int64_t missing() const { return missing_; }
  void ClearMissing() { missing_ = 0; }

 private:
  std::FILE* file_;
  int64_t bytesRead_ = 0;
  int64_t missing_ = 0;
};

// One member's stream: input from the archive, output to a buffer or to nowhere.
class MemberStream : public LzhStream {
 public:
  MemberStream(ArchiveReader& in, std::string* out, OrvHost& host)
      : in_(in), out_(out), host_(host) {}

  int GetBlock(uint8_t* buffer, int count) override {
    const int got = in_.Read(buffer, count);
    // Set only when a byte really came, so that a member which took nothing from the archive
    // causes no step back afterwards.
    if (got > 0) fetched_ = true;
    return got;
  }

  int PutBlock(const uint8_t* buffer, int count) override {
    if (out_) out_->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(count));
    for (int i = 0; i < count; i++) {
      // Progress goes out in whole steps and the caller adds the rest: a member of 40000 bytes
      // reports 16384 twice here and 7232 at its end. Dropped output counts too.
      if (++written_ % kGaugeStep == 0) host_.AddToGauge(kGaugeStep);
    }
    return count;
  }

  // Beyond the one byte that the bit reader always reads past a stream's end, missing
  // input means a truncated archive.
  bool Abandoned() const override { return in_.missing() > 1; }

  int32_t written() const { return written_; }
  bool fetched() const { return fetched_; }

 private:
  ArchiveReader& in_;
  std::string* out_;
  OrvHost& host_;
  int32_t written_ = 0;
  bool fetched_ = false;
};

// Both words are packed bit fields, with the year counted from 1980 and the seconds halved: time
// 0x4B2F is 9, 25 and 15, thus 09:25:30. A stamp that can't be set is passed over, and the file
// stays as written.
void SetDosTimeStamp(const std::string& hostPath, uint16_t dosTime, uint16_t dosDate) {
  std::tm tm{};
  tm.tm_year = ((dosDate >> 9) & 0x7F) + 80;
  tm.tm_mon = ((dosDate >> 5) & 0x0F) - 1;
  tm.tm_mday = dosDate & 0x1F;
  tm.tm_hour = (dosTime >> 11) & 0x1F;
  tm.tm_min = (dosTime >> 5) & 0x3F;
  tm.tm_sec = (dosTime & 0x1F) * 2;
  // DOS stamps are local time without a daylight saving mark, so mktime has to work that out
  // itself.
  tm.tm_isdst = -1;
  if (tm.tm_mon < 0 || tm.tm_mday == 0) return;  // no stamp stored
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return;
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = t;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  utimensat(AT_FDCWD, hostPath.c_str(), times, 0);
}

// The member is collected whole and written through a temporary file and a rename only
// when complete, so a failed member never damages a file that was there before.
class MemberOutput {
 public:
  // In append mode the member follows the existing file's bytes.
  bool Open(const std::string& hostPath, bool append) {
    dest_ = hostPath;
    bytes_.clear();
    if (!append) return true;
    auto existing = platform::ReadFileBytes(hostPath, std::numeric_limits<size_t>::max());
    // An existing file that can't be read fails the member; going on would replace that file with
    // the new bytes alone.
    if (!existing) return false;
    bytes_ = std::move(*existing);
    return true;
  }

  std::string* buffer() { return &bytes_; }

  // The stamp comes last because it is set by name on the finished file, and writing afterwards
  // would change its time. The result tells only of the write, not of the stamp.
  bool Commit(uint16_t dosTime, uint16_t dosDate) {
    const bool written = platform::WriteFileAtomic(dest_, bytes_, kInstallTempName);
    Discard();
    if (written) SetDosTimeStamp(dest_, dosTime, dosDate);
    return written;
  }

  void Discard() { std::string().swap(bytes_); }

 private:
  std::string dest_;
  std::string bytes_;
};

bool HostFileExists(const std::string& hostPath) {
  std::error_code ec;
  return !hostPath.empty() && std::filesystem::is_regular_file(hostPath, ec);
}

}  // namespace

bool IsSafeMemberName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  // The unsigned type matters: as signed values, bytes from 0x80 up would count as below 0x20 and
  // accented names would be refused.
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':') return false;
  }
  return true;
}

// "C:\APP" gives "C:\APP\", "C:\APP\X.ORV" also gives "C:\APP\", and a bare "X.ORV" gives an empty
// string.
std::string OrvOutputDirectory(const std::string& target) {
  std::string dir = target;
  if (target.find('.') != std::string::npos) {
    const size_t cut = target.find_last_of("\\:");
    dir = cut == std::string::npos ? std::string() : target.substr(0, cut + 1);
  }
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  return dir;
}

bool DecompressLzhArchive(const std::string& archiveHostPath, const std::string& target,
                          int mode, OrvHost& host) {
  std::error_code ec;
  const auto archiveSize = std::filesystem::file_size(archiveHostPath, ec);
  if (ec) return false;
  FilePtr archive(std::fopen(archiveHostPath.c_str(), "rb"));
  if (!archive) return false;
  ArchiveReader reader(archive.get());
  uint8_t header[4];
  reader.Read(header, 4);

  const std::string outputDir = OrvOutputDirectory(target);
  bool anyMember = false;
  bool allWritten = true;
  while (reader.bytesRead() < static_cast<int64_t>(archiveSize)) {
    // The one missing byte that Abandoned tolerates is granted to each member anew.
    reader.ClearMissing();
    OrvMemberHeader member;
    if (!reader.ReadHeader(member)) {  // a member cut short in its header
      host.UnreadableMember(member.name.find_first_not_of(' ') == std::string::npos ? std::string()
                                                                                   : member.name);
      allWritten = false;
      break;
    }
    anyMember = true;
    if (member.size < 0) {
      host.UnreadableMember(member.name);
      allWritten = false;
      break;
    }
    host.Unpacking(member.name);

    MemberOutput output;
    bool opened = false;
    std::string hostFile;
    if (!IsSafeMemberName(member.name)) {
      host.RefusedName(member.name);
    } else {
      const std::string outputFile = outputDir + member.name;
      hostFile = host.HostPath(outputFile);
      if (!hostFile.empty()) {
        const bool exists = HostFileExists(hostFile);
        // The host is asked before anything on disk changes. If it declines, opened stays false
        // and the member is still decoded, to keep the reader in step.
        const bool ready = exists ? host.KeepExisting(outputFile) : host.LogNewFile(outputFile);
        if (ready) opened = output.Open(hostFile, mode == kOrvAppendMode && exists);
      }
    }

    MemberStream stream(reader, opened ? output.buffer() : nullptr, host);
    LzhDecode(member.size, stream);
    if (stream.Abandoned()) {
      // The archive ended inside this member's stream.
      output.Discard();
      host.UnreadableMember(member.name);
      allWritten = false;
      break;
    }
    // Compares the member's own bytes only, since in append mode the buffer also holds the old
    // file's content.
    const bool complete = opened && stream.written() == member.size;
    if (!complete || !output.Commit(member.dosTime, member.dosDate)) allWritten = false;
    output.Discard();
    if (stream.written() % kGaugeStep) host.AddToGauge(stream.written() % kGaugeStep);

    // The bit reader always reads one byte beyond the stream: the next name length.
    if (stream.fetched() && reader.bytesRead() < static_cast<int64_t>(archiveSize)) {
      // Not done once the archive is used up: the count would fall below the file size again and
      // the loop would take the last stream byte for a name length.
      reader.StepBack();
    }
  }
  return anyMember && allWritten;
}

}  // namespace installer::archive
