/*
 * Converts file names between raw bytes and QString without loss, and builds path and stat helpers
 * on that. Decoding walks the bytes, takes well-formed UTF-8 sequences as text and turns each
 * other byte into a lone low surrogate; encoding reverses this. The helpers that reach the
 * filesystem encode the name first, and names that come back from it are decoded the same way.
 */
#include "editor/FileName.h"

#include <dirent.h>
#include <unistd.h>

#include <QStringList>
#include <memory>

namespace {
constexpr char16_t kEscapeBase = 0xDC00;  // + the byte, for bytes 0x80 to 0xFF

// Length of the well-formed UTF-8 sequence at p (at most n bytes), or 0.
int Utf8Length(const unsigned char* p, qsizetype n) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  int len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    // U+DCE9 written as UTF-8 would be ED B3 A9. Refused here, those bytes become three escapes,
    // so they can't be confused with the single escaped byte E9.
    if (c == 0xED) hi = 0x9F;  // no encoded surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else
    return 0;
  // The length test has to come first: it keeps p[1] and the loop below within the n bytes left.
  if (n < len || p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i < len; ++i)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return len;
}
}  // namespace

QString DecodeFileName(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const int len = Utf8Length(p + i, n - i);
    if (len == 0) {
      out.append(QChar(char16_t(kEscapeBase + p[i])));
      // Only the one bad byte is consumed, so a valid sequence right after it is still found.
      ++i;
    } else {
      out.append(QString::fromUtf8(reinterpret_cast<const char*>(p + i), len));
      i += len;
    }
  }
  return out;
}

QByteArray EncodeFileName(const QString& name) {
  QByteArray out;
  out.reserve(name.size());
  qsizetype runStart = 0;  // the text since the last escaped byte
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name.at(i).unicode();
    // U+1F4E9 is the pair D83D DCE9, whose second half lies in the escape range; the check for a
    // preceding high surrogate keeps it as text.
    const bool escaped = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
    // A low surrogate that follows a high one is half of a pair, no escape.
    const bool paired = i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode());
    if (escaped && !paired) {
      out.append(QStringView(name).mid(runStart, i - runStart).toUtf8());
      out.append(char(c - kEscapeBase));
      runStart = i + 1;
    }
  }
  out.append(QStringView(name).mid(runStart).toUtf8());
  return out;
}

QString AbsoluteFileName(const QString& name) {
  if (name.isEmpty()) return {};
  QString full = name;
  if (!name.startsWith(QLatin1Char('/'))) {
    std::unique_ptr<char, decltype(&free)> cwd(::getcwd(nullptr, 0), &free);
    full = (cwd ? DecodeFileName(QByteArray(cwd.get())) : QString()) + QLatin1Char('/') + name;
  }
  QStringList parts;
  for (const QString& part : full.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      // Resolved on the text alone, without looking at symbolic links: "/a/b/../c" gives "/a/c".
      // At the root there is nothing to remove, so "/../x" gives "/x".
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts.append(part);
  }
  return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

bool StatFile(const QString& name, struct stat& st) {
  return !name.isEmpty() && ::stat(EncodeFileName(name).constData(), &st) == 0;
}

bool FileExists(const QString& name) {
  struct stat st {};
  return StatFile(name, st);
}

bool IsRegularFile(const QString& name) {
  struct stat st {};
  return StatFile(name, st) && S_ISREG(st.st_mode);
}

QString ResolveDecodedFileName(const QString& name) {
  if (!name.contains(QChar::ReplacementCharacter)) return name;
  const QStringList parts = name.split(QLatin1Char('/'));
  QString resolved;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString part = parts[i];
    if (part.contains(QChar::ReplacementCharacter)) {
      // An empty result after the first part means the name began with a slash, so the search
      // starts at the root. Earlier parts are already resolved, so the folder is opened by its
      // real bytes.
      const QString folder = i == 0 ? QStringLiteral(".") : resolved.isEmpty() ? QStringLiteral("/") : resolved;
      QString match;
      int matches = 0;
      if (DIR* d = ::opendir(EncodeFileName(folder).constData())) {
        while (const dirent* e = ::readdir(d)) {
          const QByteArray entry(e->d_name);
          // Entries "a\xE8" and "a\xE9" both decode to "a" plus U+FFFD; that makes two matches,
          // and the part stays as given.
          if (QString::fromUtf8(entry) == part) {
            match = DecodeFileName(entry);
            ++matches;
          }
        }
        ::closedir(d);
      }
      if (matches == 1) part = match;
    }
    resolved += (i == 0 ? QString() : QStringLiteral("/")) + part;
  }
  return resolved;
}
