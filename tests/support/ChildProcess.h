#pragma once
// Tests that need a process of their own: a disk that is full, or a user
// without root rights. The check runs in a forked child and reports what it
// found through a pipe, so nothing it changes (mounts, limits, user id)
// reaches the test program.
#include <QString>
#include <functional>
#include <string>
#include <vector>

// What a check in a child found wrong; empty when all held.
struct Findings {
  std::vector<std::string> Items;
  void Check(bool ok, const std::string& what) {
    if (!ok) Items.push_back(what);
  }
};

// Runs check in a forked child. The text is empty when the child found
// nothing wrong, else one finding a line (or how the child died).
std::string RunInChild(const std::function<void(Findings&)>& check);

// Runs check in a child in which dir lies on a full disk. Where the child
// may mount one (as root, in a mount namespace of its own), dir becomes a
// 64 KiB tmpfs: prepare writes the old files into it, then a filler takes
// every free byte. Elsewhere prepare writes into dir as it is and the child
// gets a file-size limit of 0 with SIGXFSZ ignored, so that every write fails
// as it would on a full disk. Never skipped: one of the two always applies.
struct FullDiskRun {
  std::string How;       // which of the two, for the test's log
  std::string Findings;  // as RunInChild
};
FullDiskRun RunOnFullDisk(const QString& dir, const std::function<void()>& prepare,
                          const std::function<void(Findings&)>& check);

// In a child: every write past a file's first `bytes` bytes fails as on a
// full disk ("File too large"), for the rest of the child's life; false if
// the limit could not be set.
bool LimitFileSizes(long long bytes);

// A user without root rights for a child: the caller's own when it is not
// root, else "nobody". Empty when root and no such user exists.
struct PlainUser {
  bool Found = false;
  unsigned Uid = 0, Gid = 0;
};
PlainUser FindPlainUser();
// Drops this (child) process to user for good; false if that failed.
bool DropRootRights(const PlainUser& user);
// Runs check in a child that has dropped to user (no-op when it is the
// caller's own).
std::string RunAsUser(const PlainUser& user, const std::function<void(Findings&)>& check);

// What run wrote on stderr (through a pipe, so it works where no file may
// be written; keep it under the pipe's 64 KiB).
std::string CaptureStderr(const std::function<void()>& run);

// The address space this process takes now, in bytes: the base for an
// address-space limit that leaves a known room.
unsigned long long AddressSpaceInUse();

// The names in a folder, sorted, for checks that nothing was left behind.
std::vector<std::string> FolderEntries(const QString& dir);
