// Writes a document of COUNT one-line labels spread over a Letter page at
// 100 %, each with the popup menu the program gives its labels.
//   make_labels_fixture OUT.sek COUNT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "document/DocumentCodec.h"

int main(int argc, char** argv) {
  const long count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : -1;
  if (count < 0 || count > 1000000) {
    std::fprintf(stderr, "usage: make_labels_fixture OUT.sek COUNT\n");
    return 2;
  }
  Document doc;
  doc.Labels.reserve(static_cast<size_t>(count));
  for (long i = 0; i < count; ++i) {
    LabelRecord label;
    label.Left = static_cast<int>((i * 37) % 740), label.Top = static_cast<int>((i * 53) % 1000);
    label.Width = 60 + static_cast<int>(i % 40), label.Height = 24;
    label.Cursor = crHandMove;
    label.Font.Name = "Arial";
    label.Font.Height = -13;
    label.Lines = {"Label " + std::to_string(i)};
    label.PopupMenu = "frmClock.pumLabel";
    doc.Labels.push_back(std::move(label));
  }
  std::ofstream out(argv[1], std::ios::binary);
  const std::string bytes = EncodeDocument(doc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
