// Prints the labels and lines of a Sektorix document, one a line, as the
// document reader reads them:
//   label LEFT TOP WIDTH HEIGHT TAG VISIBLE CURSOR TEXT
//   picture LEFT TOP WIDTH HEIGHT TAG VISIBLE
//   line LEFT TOP WIDTH HEIGHT TAG VISIBLE FROMX FROMY TOX TOY
// CURSOR is the label's mode: 7 move mode, -4 text editing.
// Exits 1 when the file does not decode.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Cp1252.h"
#include "document/DocumentCodec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dump_objects DOCUMENT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const DocumentDecodeResult decoded = DecodeDocument(bytes);
  if (!decoded) return 1;
  std::printf("zoom %g\n", decoded.Doc->ZoomFactor);
  for (const LabelRecord& l : decoded.Doc->Labels) {
    std::string text;
    for (const std::string& line : l.Lines) text += (text.empty() ? "" : "|") + Cp1252ToUtf8(line);
    std::printf("label %d %d %d %d %d %d %d %s\n", l.Left, l.Top, l.Width, l.Height, l.Tag, l.Visible ? 1 : 0, l.Cursor,
                text.c_str());
  }
  for (const PictureRecord& p : decoded.Doc->Pictures)
    std::printf("picture %d %d %d %d %d %d\n", p.Left, p.Top, p.Width, p.Height, p.Tag, p.Visible ? 1 : 0);
  for (const LineRecord& l : decoded.Doc->Lines)
    std::printf("line %d %d %d %d %d %d %d %d %d %d\n", l.Left, l.Top, l.Width, l.Height, l.Tag, l.Visible ? 1 : 0,
                l.FromX, l.FromY, l.ToX, l.ToY);
  return 0;
}
