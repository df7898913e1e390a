#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStringList>

namespace {
// "Software\Sektorix\User Preferences" + "PageWidth" -> a nested QSettings key.
QString KeyOf(std::string_view key, std::string_view name) {
  QString k = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  k.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return k + QLatin1Char('/') + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

constexpr QLatin1StringView kDword{"dword:"};
constexpr QLatin1StringView kHex{"hex:"};
constexpr QLatin1StringView kText{"sz:"};
}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sektorix"),
                                            QStringLiteral("Sektorix"))) {}

SettingsStore::SettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FilePath() const { return settings_->fileName(); }

bool SettingsStore::Flush() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

std::optional<QString> SettingsStore::Raw(std::string_view key, std::string_view name) {
  QVariant v = settings_->value(KeyOf(key, name));
  if (!v.isValid()) return std::nullopt;
  // A hand-edited value with commas and no quotes comes back as a list.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
  if (!v.canConvert<QString>()) return std::nullopt;
  return v.toString();
}

bool SettingsStore::Put(std::string_view key, std::string_view name, const QString& encoded) {
  settings_->setValue(KeyOf(key, name), encoded);
  return Flush();
}

std::optional<PreferenceBytes> SettingsStore::ReadBinary(std::string_view key, std::string_view name) {
  auto raw = Raw(key, name);
  if (!raw || !raw->startsWith(kHex)) return std::nullopt;
  PreferenceBytes bytes;
  const QString body = raw->mid(kHex.size()).trimmed();
  if (body.isEmpty()) return bytes;
  for (const QString& part : body.split(QLatin1Char(','))) {
    bool ok = false;
    const QString t = part.trimmed();
    const uint b = t.toUInt(&ok, 16);
    if (!ok || t.size() > 2 || b > 0xFF) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(b));
  }
  return bytes;
}

std::optional<std::int32_t> SettingsStore::ReadInteger(std::string_view key, std::string_view name) {
  auto raw = Raw(key, name);
  if (!raw || !raw->startsWith(kDword)) return std::nullopt;
  const QString t = raw->mid(kDword.size()).trimmed();
  bool ok = false;
  const uint v = t.toUInt(&ok, 16);
  if (!ok || t.size() > 8) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::string> SettingsStore::ReadText(std::string_view key, std::string_view name) {
  auto raw = Raw(key, name);
  if (!raw || !raw->startsWith(kText)) return std::nullopt;
  return raw->mid(kText.size()).toStdString();
}

bool SettingsStore::WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) {
  QStringList parts;
  for (auto b : bytes) parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
  return Put(key, name, kHex + parts.join(QLatin1Char(',')));
}

bool SettingsStore::WriteInteger(std::string_view key, std::string_view name, std::int32_t value) {
  return Put(key, name, kDword + QStringLiteral("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QLatin1Char('0')));
}

bool SettingsStore::WriteText(std::string_view key, std::string_view name, std::string_view value) {
  return Put(key, name, kText + QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

bool SettingsStore::DeleteValue(std::string_view key, std::string_view name) {
  settings_->remove(KeyOf(key, name));
  return Flush();
}
