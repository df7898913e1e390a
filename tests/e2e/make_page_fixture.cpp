// Writes the document the page's drag test starts from: a label, a picture
// and a line side by side near the page's top-left corner, all plain, at
// 100 %.
//   make_page_fixture OUT.sek
#include <cstdio>
#include <fstream>
#include <string>

#include "document/DocumentCodec.h"
#include "objects/PageObjects.h"
#include "output/BmpWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_page_fixture OUT.sek\n");
    return 2;
  }
  Document doc;
  LabelRecord label;
  label.Left = 100, label.Top = 60, label.Width = 200, label.Height = 50;
  label.Cursor = crHandMove;
  label.Font.Name = "Arial";
  label.Font.Height = -16;
  label.Lines = {"Drag me"};
  label.PopupMenu = "frmClock.pumLabel";
  doc.Labels = {label};

  PictureRecord picture;
  picture.Left = 450, picture.Top = 60, picture.Width = 100, picture.Height = 80;
  picture.Cursor = crHandMove;
  picture.Stretch = true;
  picture.PopupMenu = "frmClock.pumBitmap";
  // The string is the whole BMP file, and BmpFile writes straight into its buffer. It must
  // therefore keep its size and outlive bmp's use.
  std::string file(static_cast<size_t>(BmpFile::FileSize(4, 4)), '\0');
  const BmpFile bmp(4, 4, reinterpret_cast<std::uint8_t*>(file.data()));
  for (int y = 0; y < 4; ++y) {
    // Read as XRGB these are blue, green, red and grey. Each row is the same, so the picture shows
    // four upright stripes.
    const std::uint32_t row[4] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFF808080u};
    bmp.SetRowFromXrgb(y, row);
  }
  picture.Picture.Class = ImageClass::Bitmap;
  // Taken only once the rows are written; earlier the pixels would still be zero.
  picture.Picture.Data = file;
  doc.Pictures = {picture};

  LineShape line;
  // The record is made from a shape fitted between two points, (150, 300) and (350, 400), at scale
  // 1, instead of being filled in field by field.
  FitLine(line, {150, 300}, {350, 400}, 1.0f);
  doc.Lines = {NewLineRecord(line)};

  std::ofstream out(argv[1], std::ios::binary);
  const std::string bytes = EncodeDocument(doc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed, which gives exit code 1.
  return out ? 0 : 1;
}
