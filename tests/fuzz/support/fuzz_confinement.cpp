/*
 * Confines the writes of a process in two layers: Landlock rules in the kernel, and a check
 * reached through fuzz_check_write that aborts on a path outside the allowed folders.
 * ConfineWrites sets up both once: it fills the list of resolved folders, applies Landlock and
 * turns the check on last. If Landlock cannot be applied, the reason is printed and the check
 * works alone. EndWriteCheck ends only the check; the kernel's rules hold until the process exits.
 */
#include "tests/fuzz/support/fuzz_confinement.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/path_links.h"

#if __has_include(<linux/landlock.h>)
#include <linux/landlock.h>
#endif

// The few Landlock names an older header may lack; the values are the kernel's.
#ifndef LANDLOCK_CREATE_RULESET_VERSION
#define LANDLOCK_CREATE_RULESET_VERSION (1U << 0)
#define LANDLOCK_RULE_PATH_BENEATH 1
struct landlock_ruleset_attr {
  __u64 handled_access_fs;
};
// Packed as in the kernel's interface: 8 bytes of access bits and 4 of descriptor make 12, where
// plain alignment would pad to 16.
struct landlock_path_beneath_attr {
  __u64 allowed_access;
  __s32 parent_fd;
} __attribute__((packed));
#endif
#ifndef LANDLOCK_ACCESS_FS_WRITE_FILE
#define LANDLOCK_ACCESS_FS_WRITE_FILE (1ULL << 1)
#define LANDLOCK_ACCESS_FS_REMOVE_DIR (1ULL << 4)
#define LANDLOCK_ACCESS_FS_REMOVE_FILE (1ULL << 5)
#define LANDLOCK_ACCESS_FS_MAKE_CHAR (1ULL << 6)
#define LANDLOCK_ACCESS_FS_MAKE_DIR (1ULL << 7)
#define LANDLOCK_ACCESS_FS_MAKE_REG (1ULL << 8)
#define LANDLOCK_ACCESS_FS_MAKE_SOCK (1ULL << 9)
#define LANDLOCK_ACCESS_FS_MAKE_FIFO (1ULL << 10)
#define LANDLOCK_ACCESS_FS_MAKE_BLOCK (1ULL << 11)
#define LANDLOCK_ACCESS_FS_MAKE_SYM (1ULL << 12)
#endif
#ifndef LANDLOCK_ACCESS_FS_REFER
#define LANDLOCK_ACCESS_FS_REFER (1ULL << 13)
#endif
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef __NR_landlock_create_ruleset
#define __NR_landlock_create_ruleset 444
#define __NR_landlock_add_rule 445
#define __NR_landlock_restrict_self 446
#endif

namespace fuzz {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> checking{false};
// Never deleted, so a write call checked late in the process's exit still finds the list.
std::vector<std::string>* allowed = nullptr;  // resolved, set once before checking starts

// --- Landlock --------------------------------------------------------------------------

constexpr __u64 kWriteAccessV1 = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                 LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                                 LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                                 LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                                 LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
// What a rule on a file (not a folder) may grant.
constexpr __u64 kFileAccess = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_TRUNCATE;

// Grants access on place and on what lies below it. The kernel rejects folder rights such as
// MAKE_DIR on a plain file, so those are masked out: /dev/null keeps WRITE_FILE and, from ABI 3,
// TRUNCATE. A place that cannot be opened gives false, and ApplyLandlock then does not restrict
// the process.
bool AddRule(int ruleset, const fs::path& place, __u64 access) {
  const int fd = ::open(place.c_str(), O_PATH | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode)) access &= kFileAccess;
  landlock_path_beneath_attr beneath{};
  beneath.allowed_access = access;
  beneath.parent_fd = fd;
  const long done = ::syscall(__NR_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
  ::close(fd);
  return done == 0;
}

// Empty when the process is confined, else why not.
std::string ApplyLandlock(const ConfinedFolders& folders) {
  // With no attributes and this flag the call returns the ABI version, not a descriptor.
  const long abi = ::syscall(__NR_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (abi < 0) {
    return errno == ENOSYS       ? "the kernel has no Landlock (Linux 5.13 or later)"
           : errno == EOPNOTSUPP ? "Landlock is turned off in this kernel"
                                 : std::string("Landlock is not available: ") + std::strerror(errno);
  }
  // Handled rights are denied wherever no rule grants them. The kernel refuses a set with bits it
  // does not know, so newer rights go by version: ABI 2 gets REFER but not TRUNCATE, ABI 3 both.
  __u64 handled = kWriteAccessV1;
  if (abi >= 2) handled |= LANDLOCK_ACCESS_FS_REFER;
  if (abi >= 3) handled |= LANDLOCK_ACCESS_FS_TRUNCATE;
  landlock_ruleset_attr attr{};
  attr.handled_access_fs = handled;
  const int ruleset = static_cast<int>(::syscall(__NR_landlock_create_ruleset, &attr, sizeof attr, 0));
  if (ruleset < 0) return std::string("no Landlock rule set: ") + std::strerror(errno);
  bool ok = true;
  // AddRule stands before && ok, so each rule is tried even after one has failed.
  for (const fs::path& p : folders.writable) ok = AddRule(ruleset, p, handled) && ok;
  for (const fs::path& p : folders.removable) {
    ok = AddRule(ruleset, p, LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR) && ok;
    // Removing a folder is a right on the one that holds it, so p itself needs this grant on its
    // parent.
    ok = AddRule(ruleset, p.parent_path(), LANDLOCK_ACCESS_FS_REMOVE_DIR) && ok;
  }
  ok = AddRule(ruleset, "/dev/null", handled) && ok;
  std::string why;
  // The restriction is applied only once the rules are all accepted; no_new_privs comes first
  // because the kernel demands it of an unprivileged process.
  if (!ok) why = std::string("a Landlock rule was refused: ") + std::strerror(errno);
  else if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::syscall(__NR_landlock_restrict_self, ruleset, 0) != 0)
    why = std::string("Landlock refused to confine the process: ") + std::strerror(errno);
  ::close(ruleset);
  return why;
}

// --- the check of the write calls ------------------------------------------------------

// The absolute form of a path given relative to a directory descriptor.
std::string Absolute(int dirfd, const char* path) {
  if (path[0] == '/') return path;
  std::string base;
  if (dirfd == AT_FDCWD) {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) base = cwd;
  } else {
    char link[64], target[4096];
    // The link in /proc names the open directory; readlink writes no terminating zero, hence the
    // length in assign.
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n > 0) base.assign(target, static_cast<std::size_t>(n));
  }
  return base + "/" + path;
}

// Returns at the first allowed folder the path leads into, else prints the path as given and as
// resolved and aborts, which a fuzzer records as a crash. A null or empty path is left to the call
// itself.
void Check(int dirfd, const char* path, bool followLast, const char* call) {
  if (!checking.load(std::memory_order_acquire) || !path || !*path) return;
  const std::string full = Absolute(dirfd, path);
  for (const std::string& folder : *allowed)
    if (platform::LeadsInside(full, folder, followLast)) return;
  const std::string place = platform::ResolveLinks(full, followLast).value_or("a loop of links");
  std::fprintf(stderr, "fuzz confinement: %s of %s (%s), outside the folders this target may change\n", call,
               full.c_str(), place.c_str());
  std::abort();
}

} // namespace

void ConfineWrites(const ConfinedFolders& folders) {
  static bool done = false;
  if (done) return;
  done = true;
  allowed = new std::vector<std::string>;
  for (const fs::path& p : folders.writable)
    if (auto resolved = platform::ResolveLinks(fs::absolute(p).string())) allowed->push_back(*resolved);
  allowed->push_back("/dev/null");
  const std::string why = ApplyLandlock(folders);
  if (!why.empty())
    std::fprintf(stderr, "fuzz confinement: %s; writes elsewhere are caught by the check of the write calls only\n",
                 why.c_str());
  // Comes last: the release pairs with the acquire in Check, so a thread that sees true also sees
  // the finished list.
  checking.store(true, std::memory_order_release);
}

void EndWriteCheck() { checking.store(false, std::memory_order_release); }

} // namespace fuzz

// Called by the write calls of the C library (fuzz_write_calls.c) before they run.
extern "C" void fuzz_check_write(int dirfd, const char* path, int followLast, const char* call) {
  fuzz::Check(dirfd, path, followLast != 0, call);
}
