// Prints one typed value of a Sektorix settings file, as the program reads it:
//   read_preference INI KEY NAME double|integer
// Exits 1 when the value is missing or of another type.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "platform/SettingsStore.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: read_preference INI KEY NAME double|integer\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  SettingsStore store(QString::fromLocal8Bit(argv[1]));
  if (std::strcmp(argv[4], "double") == 0) {
    const auto v = ReadDouble(store, argv[2], argv[3]);
    if (!v) return 1;
    std::printf("%.17g\n", *v);
  } else {
    const auto v = store.ReadInteger(argv[2], argv[3]);
    if (!v) return 1;
    std::printf("%d\n", *v);
  }
  return 0;
}
