// Writes a picture-heavy document for the memory benchmarks: COUNT pictures
// of 32 x 32 pixels (3,126-byte bitmaps, each of its own colour) in a grid
// on the page.
//   make_picture_document COUNT OUT.sek
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "document/DocumentCodec.h"
#include "output/BmpWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_picture_document COUNT OUT.sek\n");
    return 2;
  }
  const int count = std::atoi(argv[1]);
  Document doc;
  for (int i = 0; i < count; ++i) {
    std::string file(static_cast<size_t>(BmpFile::FileSize(32, 32)), '\0');
    const BmpFile bmp(32, 32, reinterpret_cast<std::uint8_t*>(file.data()));
    std::uint32_t row[32];
    for (std::uint32_t& p : row) p = 0xFF000000u | (static_cast<std::uint32_t>(i) * 2654435761u >> 8);
    for (int y = 0; y < 32; ++y) bmp.SetRowFromXrgb(y, row);
    PictureRecord r;
    r.Left = 10 + (i % 20) * 36, r.Top = 10 + (i / 20 % 25) * 36, r.Width = r.Height = 32;
    r.Picture = {ImageClass::Bitmap, std::move(file)};
    doc.Pictures.push_back(std::move(r));
  }
  std::ofstream out(argv[2], std::ios::binary);
  const std::string bytes = EncodeDocument(doc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
