// The write calls of the C library, each checked by fuzz_check_write before it runs. The
// executable's definitions come before the library's, for our code and for libstdc++
// alike; each passes on to the next definition (the sanitizers' or the C library's).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// A relative path starts from dirfd, or from the working directory for AT_FDCWD. followLast is
// nonzero when the call would act through a symbolic link in the last place of the path, 0 when it
// acts on that entry itself. Nothing is returned, so a wrapper goes on to the real call whenever
// this comes back.
void fuzz_check_write(int dirfd, const char* path, int followLast, const char* call);

// RTLD_NEXT skips the executable's own definition; without it the wrapper would find and call
// itself without end. The lookup is kept in a static of each wrapper. The macro declares a
// variable, so it stands as a statement of its own at the head of the function.
#define REAL(name) static __typeof__(&name) real; \
  if (!real) real = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

// Plain reading sets none of the first group of bits. O_TMPFILE is compared whole because it
// contains the bit of O_DIRECTORY: a simple test would take opening a directory for a write.
static int opensForWriting(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}
// With O_CREAT, O_EXCL refuses a link in the last place instead of following it.
static int followsLast(int flags) { return !(flags & (O_NOFOLLOW | O_EXCL)); }
// "r+" counts through its plus sign, "rb" does not, and a null mode counts as reading.
static int modeWrites(const char* mode) { return mode && strpbrk(mode, "wa+"); }
static int needsMode(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

// Callers pass a mode only when a file may be created, and reading an argument that was not passed
// is undefined, so mode otherwise stays 0. This must expand inside the variadic function, with
// flags as its last named parameter.
#define OPEN_MODE(flags) \
  int mode = 0; \
  if (needsMode(flags)) { \
    va_list ap; \
    va_start(ap, flags); \
    mode = va_arg(ap, int); \
    va_end(ap); \
  }

int open(const char* path, int flags, ...) {
  REAL(open);
  OPEN_MODE(flags);
  if (opensForWriting(flags)) fuzz_check_write(AT_FDCWD, path, followsLast(flags), "open");
  // The mode is passed on in every case; open ignores it unless the flags can create a file.
  return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  REAL(open64);
  OPEN_MODE(flags);
  if (opensForWriting(flags)) fuzz_check_write(AT_FDCWD, path, followsLast(flags), "open");
  return real(path, flags, mode);
}

// The form glibc's headers call under _FORTIFY_SOURCE when no mode is given, hence no variable
// argument to read.
int __open_2(const char* path, int flags) {
  REAL(__open_2);
  if (opensForWriting(flags)) fuzz_check_write(AT_FDCWD, path, followsLast(flags), "open");
  return real(path, flags);
}

int __open64_2(const char* path, int flags) {
  REAL(__open64_2);
  if (opensForWriting(flags)) fuzz_check_write(AT_FDCWD, path, followsLast(flags), "open");
  return real(path, flags);
}

int openat(int dirfd, const char* path, int flags, ...) {
  REAL(openat);
  OPEN_MODE(flags);
  // The check needs dirfd as well, since the same relative path names another file from another
  // directory.
  if (opensForWriting(flags)) fuzz_check_write(dirfd, path, followsLast(flags), "openat");
  return real(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  REAL(openat64);
  OPEN_MODE(flags);
  if (opensForWriting(flags)) fuzz_check_write(dirfd, path, followsLast(flags), "openat");
  return real(dirfd, path, flags, mode);
}

int __openat_2(int dirfd, const char* path, int flags) {
  REAL(__openat_2);
  if (opensForWriting(flags)) fuzz_check_write(dirfd, path, followsLast(flags), "openat");
  return real(dirfd, path, flags);
}

// Creating truncates an existing file, also through a link, so there are no flags to weigh and the
// link counts as followed.
int creat(const char* path, mode_t mode) {
  REAL(creat);
  fuzz_check_write(AT_FDCWD, path, 1, "creat");
  return real(path, mode);
}

FILE* fopen(const char* path, const char* mode) {
  REAL(fopen);
  if (modeWrites(mode)) fuzz_check_write(AT_FDCWD, path, 1, "fopen");
  return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  REAL(fopen64);
  if (modeWrites(mode)) fuzz_check_write(AT_FDCWD, path, 1, "fopen");
  return real(path, mode);
}

FILE* freopen(const char* path, const char* mode, FILE* stream) {
  REAL(freopen);
  if (modeWrites(mode)) fuzz_check_write(AT_FDCWD, path, 1, "freopen");
  return real(path, mode, stream);
}

// Both names are checked, since one entry disappears and the other is made or replaced. A link in
// the last place is itself renamed, not its target.
int rename(const char* from, const char* to) {
  REAL(rename);
  fuzz_check_write(AT_FDCWD, from, 0, "rename");
  fuzz_check_write(AT_FDCWD, to, 0, "rename");
  return real(from, to);
}

int renameat(int fromfd, const char* from, int tofd, const char* to) {
  REAL(renameat);
  fuzz_check_write(fromfd, from, 0, "renameat");
  fuzz_check_write(tofd, to, 0, "renameat");
  return real(fromfd, from, tofd, to);
}

int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned int flags) {
  REAL(renameat2);
  fuzz_check_write(fromfd, from, 0, "renameat2");
  fuzz_check_write(tofd, to, 0, "renameat2");
  return real(fromfd, from, tofd, to, flags);
}

// Removal takes away the entry named, so a link goes and its target stays: followLast is 0.
int unlink(const char* path) {
  REAL(unlink);
  fuzz_check_write(AT_FDCWD, path, 0, "unlink");
  return real(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
  REAL(unlinkat);
  fuzz_check_write(dirfd, path, 0, "unlinkat");
  return real(dirfd, path, flags);
}

int remove(const char* path) {
  REAL(remove);
  fuzz_check_write(AT_FDCWD, path, 0, "remove");
  return real(path);
}

int rmdir(const char* path) {
  REAL(rmdir);
  fuzz_check_write(AT_FDCWD, path, 0, "rmdir");
  return real(path);
}

int mkdir(const char* path, mode_t mode) {
  REAL(mkdir);
  fuzz_check_write(AT_FDCWD, path, 0, "mkdir");
  return real(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
  REAL(mkdirat);
  fuzz_check_write(dirfd, path, 0, "mkdirat");
  return real(dirfd, path, mode);
}

// Unlike removal, this changes the file a link leads to, so the check follows the link.
int truncate(const char* path, off_t length) {
  REAL(truncate);
  fuzz_check_write(AT_FDCWD, path, 1, "truncate");
  return real(path, length);
}

int chmod(const char* path, mode_t mode) {
  REAL(chmod);
  fuzz_check_write(AT_FDCWD, path, 1, "chmod");
  return real(path, mode);
}

int fchmodat(int dirfd, const char* path, mode_t mode, int flags) {
  REAL(fchmodat);
  fuzz_check_write(dirfd, path, !(flags & AT_SYMLINK_NOFOLLOW), "fchmodat");
  return real(dirfd, path, mode, flags);
}

int utimensat(int dirfd, const char* path, const struct timespec times[2], int flags) {
  REAL(utimensat);
  fuzz_check_write(dirfd, path, !(flags & AT_SYMLINK_NOFOLLOW), "utimensat");
  return real(dirfd, path, times, flags);
}

int link(const char* from, const char* to) {
  REAL(link);
  fuzz_check_write(AT_FDCWD, to, 0, "link");
  return real(from, to);
}

// The target is only text stored in the link and need not exist, so the place alone is checked. A
// later write through the link is judged by its own call.
int symlink(const char* target, const char* place) {
  REAL(symlink);
  fuzz_check_write(AT_FDCWD, place, 0, "symlink");
  return real(target, place);
}

// The check sees the pattern with its X's still in place. Only the end of the last name is
// replaced, so the directory is already the final one.
int mkstemp(char* pattern) {
  REAL(mkstemp);
  fuzz_check_write(AT_FDCWD, pattern, 0, "mkstemp");
  return real(pattern);
}

int mkostemp(char* pattern, int flags) {
  REAL(mkostemp);
  fuzz_check_write(AT_FDCWD, pattern, 0, "mkostemp");
  return real(pattern, flags);
}

char* mkdtemp(char* pattern) {
  REAL(mkdtemp);
  fuzz_check_write(AT_FDCWD, pattern, 0, "mkdtemp");
  return real(pattern);
}
