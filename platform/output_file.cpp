// SPDX-License-Identifier: MIT
// output_file.cpp - an output written beside its name and put in place only on success.
#include "platform/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

#include "platform/exceptions.h"

namespace vx {

namespace {

// The temporary files not yet committed, for the signal handler. It may only
// read plain memory and call async-signal-safe functions, so the names live
// in fixed slots that are filled before they are marked in use.
constexpr int kSlots = 16;
char tempPaths[kSlots][PATH_MAX];
std::atomic<bool> slotInUse[kSlots];
std::mutex slotMutex;

int TakeSlot(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  const std::lock_guard<std::mutex> lock(slotMutex);
  for (int i = 0; i < kSlots; ++i) {
    if (slotInUse[i].load()) continue;
    std::memcpy(tempPaths[i], path.c_str(), path.size() + 1);
    slotInUse[i].store(true);
    return i;
  }
  return -1;  // more outputs at once than slots: that one is not cleaned on a signal
}

void FreeSlot(int slot) {
  if (slot >= 0) slotInUse[slot].store(false);
}

extern "C" void RemoveTemporaryFilesAndDie(int signal) {
  for (int i = 0; i < kSlots; ++i)
    if (slotInUse[i].load()) unlink(tempPaths[i]);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing to name would change: symbolic links followed, also
// to a target that does not exist yet.
std::string FollowLinks(const std::string& name) {
  std::string path = name;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st = {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> target(PATH_MAX);
    const ssize_t n = readlink(path.c_str(), target.data(), target.size() - 1);
    if (n < 0) throw EFCreateError::CannotCreate(name, errno);
    const std::string link(target.data(), static_cast<size_t>(n));
    path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  throw EFCreateError::CannotCreate(name, ELOOP);
}

// A name beside the final file, short whatever the final name's length:
// FOLDER/.vorlandix-XXXXXX with six random letters or digits.
std::string ShortTemporaryName(const std::string& folder) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  const std::lock_guard<std::mutex> lock(mutex);
  std::string name = folder + "/.vorlandix-";
  for (int i = 0; i < 6; ++i) name += kChars[random() % (sizeof kChars - 1)];
  return name;
}

// Whether an unnamed file can later be given a name: through /proc, which
// needs no privilege.
bool CanLinkUnnamedFiles() { return access("/proc/self/fd", X_OK) == 0; }

unsigned DefaultNewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void TOutputFile::RemoveTemporaryFilesOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action = {};
    action.sa_handler = RemoveTemporaryFilesAndDie;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

TOutputFile::TOutputFile(const std::string& fileName, const TOutputFileOptions& options)
    : fileName_(fileName), target_(FollowLinks(fileName)) {
  struct stat st = {};
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) throw EFCreateError::CannotCreate(fileName, errno);
  if (exists && S_ISDIR(st.st_mode)) throw EFCreateError::CannotCreate(fileName, EISDIR);

  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a FIFO is written where it is; it cannot seek, so the
    // output is gathered first.
    device_ = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (device_ < 0) throw EFCreateError::CannotCreate(fileName, errno);
    stream_ = TFileStream::Temporary(fileName);
    return;
  }
  if (exists && !options.InputFile.empty()) {
    struct stat input = {};
    if (stat(options.InputFile.c_str(), &input) == 0 && input.st_dev == st.st_dev &&
        input.st_ino == st.st_ino)
      throw EFCreateError::CannotCreate(fileName, "it is the input file");
  }
  if (exists && !options.ReplaceExisting) {
    throw EFCreateError::CannotCreate(fileName, SystemErrorText(EEXIST) + options.ExistsHint);
  }
  replace_ = options.ReplaceExisting;
  existsHint_ = options.ExistsHint;

  // An unnamed file in the final folder: it needs no name of its own, and
  // it is gone with the process whatever ends it.
  int fd = -1;
  if (CanLinkUnnamedFiles()) {
    fd = open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // EISDIR or EOPNOTSUPP: a kernel or file system without unnamed files.
    if (fd < 0 && errno != EISDIR && errno != EOPNOTSUPP && errno != EINVAL)
      throw EFCreateError::CannotCreate(fileName, errno);
  }
  if (fd < 0) {
    for (int attempt = 0; fd < 0; ++attempt) {
      std::string name = ShortTemporaryName(FolderOf(target_));
      fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        tempName_ = name;
      } else if (errno != EEXIST || attempt == 100) {
        throw EFCreateError::CannotCreate(fileName, errno);
      }
    }
    slot_ = TakeSlot(tempName_);
  }
  stream_ = std::make_unique<TFileStream>(fd, fileName);
  if (exists) {
    // Owner and group first: changing them may clear set-id bits that the
    // mode then puts back.
    if (fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Not ours to give away; the file stays the writer's, as any new file.
    }
    fchmod(fd, st.st_mode & 07777);
  } else {
    fchmod(fd, options.NewFileMode ? (*options.NewFileMode & 0777) : DefaultNewFileMode());
  }
}

TOutputFile::~TOutputFile() {
  stream_.reset();
  if (!tempName_.empty()) unlink(tempName_.c_str());
  FreeSlot(slot_);
  if (device_ >= 0) close(device_);
}

void TOutputFile::Commit() {
  if (device_ >= 0) {
    TFileStream device(device_, fileName_);
    device_ = -1;
    stream_->SetPosition(0);
    std::vector<unsigned char> chunk(1 << 16);
    for (;;) {
      const int64_t n = stream_->Read(chunk.data(), static_cast<int64_t>(chunk.size()));
      if (n == 0) break;
      device.WriteBuffer(chunk.data(), n);
    }
    device.Flush();
    device.Close();
    return;
  }
  stream_->Flush();
  if (tempName_.empty()) {
    PutUnnamedInPlace();
  } else {
    stream_->Close();
    PutNamedInPlace();
  }
  // The new name itself reaches the disk with its folder.
  const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

EFCreateError TOutputFile::CreateError(int error) const {
  if (error == EEXIST) return EFCreateError::CannotCreate(fileName_, SystemErrorText(EEXIST) + existsHint_);
  return EFCreateError::CannotCreate(fileName_, error);
}

void TOutputFile::PutUnnamedInPlace() {
  const std::string self = "/proc/self/fd/" + std::to_string(stream_->Descriptor());
  if (!replace_) {
    // A link never replaces: a file that took the name meanwhile stays.
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) != 0)
      throw CreateError(errno);
    stream_->Close();
    return;
  }
  // A rename replaces in one step, but from a name: a short one beside it.
  for (int attempt = 0; tempName_.empty(); ++attempt) {
    std::string name = ShortTemporaryName(FolderOf(target_));
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      tempName_ = name;
      slot_ = TakeSlot(tempName_);
    } else if (errno != EEXIST || attempt == 100) {
      throw EFCreateError::CannotCreate(fileName_, errno);
    }
  }
  stream_->Close();
  PutNamedInPlace();
}

void TOutputFile::PutNamedInPlace() {
  if (replace_) {
    if (rename(tempName_.c_str(), target_.c_str()) != 0) throw CreateError(errno);
  } else if (renameat2(AT_FDCWD, tempName_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) throw CreateError(errno);
    // A file system that takes no such rename: a second name, which is never
    // given over an existing file, then the temporary one goes.
    if (link(tempName_.c_str(), target_.c_str()) != 0) throw CreateError(errno);
    unlink(tempName_.c_str());
  }
  tempName_.clear();
  FreeSlot(slot_);
  slot_ = -1;
}

}  // namespace vx
