// A document file as any bytes: it reads cleanly or fails with an offset
// inside the file, and whatever reads writes out bytes that read back to the
// same bytes again. The program reads files as shared bytes whose pictures
// are slices of them; the file's holder goes before the document is used, as
// it does there.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TableChecks.h"
#include "document/DocumentCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<SharedBytes> file = SharedBytes(bytes);
  const DocumentDecodeResult read = DecodeSharedDocument(*file);
  file.reset();
  if (!read) {
    Check(read.Error.Offset <= size, "failure offset beyond the file");
    Check(!read.Error.Reason.empty(), "failure without a reason");
    Check(read.Error.Zoom.has_value() == (size >= 4), "zoom reported although not read, or lost");
    return 0;
  }
  const std::string written = EncodeDocument(*read.Doc);
  const DocumentDecodeResult again = DecodeDocument(written);
  Check(static_cast<bool>(again), "a written document does not read");
  Check(EncodeDocument(*again.Doc) == written, "writing what was read changed the bytes");
  return 0;
}
