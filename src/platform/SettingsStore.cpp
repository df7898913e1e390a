#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <functional>

#include "editor/SafeFile.h"
#include "platform/IniDocument.h"

namespace {
std::string_view AsView(const QByteArray& b) { return {b.constData(), static_cast<size_t>(b.size())}; }
}  // namespace

SettingsStore::SettingsStore()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Sektorix/Sektorix.ini")) {}

SettingsStore::SettingsStore(const QString& iniPath) : path_(iniPath) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FilePath() const { return path_; }

bool SettingsStore::Flush() { return lastWriteOk_; }

std::string SettingsStore::UnsavedReason() const { return unsaved_.toStdString(); }

// The file as it stands; an empty document when there is none; nothing when
// it exists but cannot be read whole.
std::optional<IniDocument> SettingsStore::Load() const {
  const QFileInfo info(path_);
  if (!info.exists()) return IniDocument{};
  if (!info.isFile()) return std::nullopt;
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read at most one byte past the limit: the size a file reports is not
  // to be trusted (it may grow while being read).
  const QByteArray bytes = f.read(kMaxFileSize + 1);
  if (bytes.size() > kMaxFileSize || f.error() != QFileDevice::NoError) return std::nullopt;
  return IniDocument::Parse(AsView(bytes));
}

bool SettingsStore::Change(const std::function<bool(IniDocument&)>& edit) {
  const QString failure = TryChange(edit);
  lastWriteOk_ = failure.isEmpty();
  if (lastWriteOk_) {
    reported_ = false;
  } else if (!reported_) {
    if (unsaved_.isEmpty())
      unsaved_ = failure + QStringLiteral(" (") + QDir::toNativeSeparators(path_) + QLatin1Char(')');
    // One line for a run of failures: at exit every value fails alike.
    reported_ = true;
    std::fprintf(stderr, "sektorix: preferences could not be saved to %s: %s\n",
                 QDir::toNativeSeparators(path_).toLocal8Bit().constData(), failure.toLocal8Bit().constData());
  }
  return lastWriteOk_;
}

QString SettingsStore::TryChange(const std::function<bool(IniDocument&)>& edit) {
  std::optional<IniDocument> doc = Load();
  if (!doc) return QStringLiteral("the file cannot be read whole");
  const QFileInfo info(path_);
  // Replacing the file through a temporary one would ignore its read-only
  // mark, so honour the mark here.
  if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) return QStringLiteral("the file is read-only");
  if (!edit(*doc)) return QStringLiteral("the value cannot be stored");
  const std::string text = doc->Serialize();
  // A file the reader would refuse loses every value at the next start, so
  // the old file is kept instead.
  if (text.size() > static_cast<std::size_t>(kMaxFileSize))
    return QStringLiteral("the file would grow past %1 bytes").arg(kMaxFileSize);
  if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("cannot create the folder ") + info.absolutePath();
  const FileWriteResult written = WriteFileSafely(path_, text, InPlaceFallback::Refused);
  return written ? QString() : written.Error;
}

std::optional<std::string> SettingsStore::Raw(std::string_view key, std::string_view name) {
  std::optional<IniDocument> doc = Load();
  if (!doc) return std::nullopt;
  return doc->Value(key, name);
}

bool SettingsStore::Put(std::string_view key, std::string_view name, const std::string& encoded) {
  return Change([&](IniDocument& doc) { return doc.SetValue(key, name, encoded); });
}

std::optional<PreferenceBytes> SettingsStore::ReadBinary(std::string_view key, std::string_view name) {
  auto raw = Raw(key, name);
  return raw ? DecodeBinaryValue(*raw) : std::nullopt;
}

std::optional<std::int32_t> SettingsStore::ReadInteger(std::string_view key, std::string_view name) {
  auto raw = Raw(key, name);
  return raw ? DecodeDwordValue(*raw) : std::nullopt;
}

std::optional<std::string> SettingsStore::ReadText(std::string_view key, std::string_view name) {
  auto raw = Raw(key, name);
  return raw ? DecodeTextValue(*raw) : std::nullopt;
}

bool SettingsStore::WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) {
  return Put(key, name, EncodeBinaryValue(bytes));
}

bool SettingsStore::WriteInteger(std::string_view key, std::string_view name, std::int32_t value) {
  return Put(key, name, EncodeDwordValue(value));
}

bool SettingsStore::WriteText(std::string_view key, std::string_view name, std::string_view value) {
  return Put(key, name, EncodeTextValue(value));
}

bool SettingsStore::DeleteValue(std::string_view key, std::string_view name) {
  std::optional<IniDocument> doc = Load();
  if (!doc) return false;
  if (!doc->Value(key, name)) return true;  // nothing to remove, nothing to write
  return Change([&](IniDocument& d) { return d.RemoveValue(key, name); });
}

std::vector<std::string> SettingsStore::ValueNames(std::string_view key) {
  std::optional<IniDocument> doc = Load();
  return doc ? doc->Names(key) : std::vector<std::string>{};
}

bool SettingsStore::DeleteKey(std::string_view key) {
  std::optional<IniDocument> doc = Load();
  if (!doc) return false;
  IniDocument probe = *doc;
  if (!probe.RemoveSection(key)) return true;
  return Change([&](IniDocument& d) { return d.RemoveSection(key); });
}
