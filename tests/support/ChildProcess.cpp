/*
 * Checks run in a forked child that sends its findings back as text through a pipe, while the
 * parent reads to the end and then adds how the child died, if it did. The full-disk and
 * plain-user runs build on this by changing the child's mounts, limits or user id before the check
 * starts. Stderr capture uses a pipe as well, but stays in the calling process.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

namespace {
// A write may take only part of the text, so the loop goes on from where it stopped. On an error
// the rest is dropped.
void WriteAll(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Takes every free byte of the filesystem dir lies on.
void FillDisk(const QString& dir) {
  QFile filler(dir + QStringLiteral("/zz-filler"));
  // Unbuffered, so each write meets the filesystem at once and a short count shows that it is
  // full.
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  const QByteArray chunk(4096, 'f');
  while (filler.write(chunk) == chunk.size()) {
  }
  // Single bytes use up what was too small for a whole chunk. The file stays after closing, which
  // keeps the space taken.
  while (filler.write("f", 1) == 1) {
  }
}

bool MountSmallTmpfs(const QString& dir) {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Keep the mount inside this child's namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  // The mount hides whatever dir held before, so files for the check have to be written after
  // this.
  return ::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k") == 0;
}
}  // namespace

std::string RunInChild(const std::function<void(Findings&)>& check) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    ::close(fds[0]);
    Findings f;
    check(f);
    std::string text;
    for (const auto& item : f.Items) text += item + "\n";
    // Findings are sent only once check has returned, so a child that crashes in it sends none.
    // Leaving by _exit keeps output buffers copied from the parent from being written twice.
    WriteAll(fds[1], text);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buf[4096];
  // Read before waiting: a child with more text than the pipe holds would block in write while the
  // parent waited for it. The read ends because the parent has closed its own write end.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status))
    text += "child ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    text += "child failed\n";
  return text;
}

FullDiskRun RunOnFullDisk(const QString& dir, const std::function<void()>& prepare,
                          const std::function<void(Findings&)>& check) {
  // The child says which way it went on the first line of its findings.
  const std::string text = RunInChild([&](Findings& f) {
    const bool tmpfs = MountSmallTmpfs(dir);
    // Both texts begin with "a f", which the parent uses to tell this line from a report of how
    // the child died.
    f.Items.push_back(tmpfs ? "a full 64 KiB tmpfs" : "a file-size limit of 0 bytes");
    prepare();
    if (tmpfs) {
      FillDisk(dir);
    } else {
      // Set after prepare, whose own writes would fail under the limit.
      f.Check(LimitFileSizes(0), "setrlimit failed");
    }
    check(f);
  });
  // A child that died before it wrote anything has only how it died to say.
  if (!text.starts_with("a f")) return {"unknown", text.empty() ? "child said nothing\n" : text};
  // "a full 64 KiB tmpfs\nthe file changed\n" splits into the first line as How and "the file
  // changed\n" as Findings.
  const std::size_t eol = text.find('\n');
  return {text.substr(0, eol), text.substr(eol + 1)};
}

bool LimitFileSizes(long long bytes) {
  // By default this signal ends the process; ignored, it lets the write return an error instead.
  // The limit covers files but not pipes, so findings still get out.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

PlainUser FindPlainUser() {
  if (::geteuid() != 0) return {true, ::getuid(), ::getgid()};
  if (const passwd* pw = ::getpwnam("nobody"); pw && pw->pw_uid != 0) return {true, pw->pw_uid, pw->pw_gid};
  return {};
}

bool DropRootRights(const PlainUser& user) {
  if (::geteuid() == user.Uid) return true;
  // Groups go first, since after setuid the process no longer has the right to change them.
  return ::setgroups(0, nullptr) == 0 && ::setgid(user.Gid) == 0 && ::setuid(user.Uid) == 0 && ::geteuid() != 0;
}

std::string RunAsUser(const PlainUser& user, const std::function<void(Findings&)>& check) {
  return RunInChild([&](Findings& f) {
    // A failed drop is reported as a finding and check does not run, so it cannot pass with root's
    // rights.
    if (!DropRootRights(user)) {
      f.Check(false, "could not drop root rights");
      return;
    }
    check(f);
  });
}

std::string CaptureStderr(const std::function<void()>& run) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  // Text buffered earlier goes to the real stderr, not into the capture.
  std::fflush(stderr);
  const int saved = ::dup(2);
  ::dup2(fds[1], 2);
  ::close(fds[1]);
  run();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  return text;
}

unsigned long long AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  unsigned long long pages = 0;
  // The first field is the total size in pages; if it cannot be read, the result is 0.
  statm >> pages;
  return pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
}

std::vector<std::string> FolderEntries(const QString& dir) {
  std::vector<std::string> names;
  // Hidden entries count too, since a leftover temporary file may start with a dot.
  for (const QString& n : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
    names.push_back(n.toStdString());
  return names;
}
