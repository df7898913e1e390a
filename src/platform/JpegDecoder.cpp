#include "platform/JpegDecoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, whose configuration decides which messages exist.
#include <jerror.h>

static_assert(std::endian::native == std::endian::little, "JCS_EXT_BGRA rows are read as 0xAARRGGBB words");

namespace {

// libjpeg's own working memory (progressive coefficient buffers, for the
// most part), beyond which it reports an error: enough for the largest
// picture the cap lets through.
constexpr long kMaxJpegWorkingMemory = 512L * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr Base;  // first, so that libjpeg's pointer is ours
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->Message);
  std::longjmp(err->Jump, 1);
}

// Warnings that mean the picture is damaged; the others (extraneous bytes
// before a marker, an unknown JFIF revision...) are common in sound files.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level != -1) return;
  switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC: JumpOut(cinfo);
    default: break;
  }
}

void Silent(j_common_ptr) {}

// Each scan of a progressive picture costs a pass over all its pixels, so a
// large picture may have fewer scans than a small one: a few kilobytes of
// repeated scans must not keep the program busy for minutes.
void OnProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  const std::int64_t pixels = static_cast<std::int64_t>(d->image_width) * d->image_height;
  char* message = reinterpret_cast<ErrorManager*>(cinfo->err)->Message;
  if (d->input_scan_number > kMaxJpegScans)
    std::snprintf(message, JMSG_LENGTH_MAX, "more than %d scans", kMaxJpegScans);
  else if (d->input_scan_number * pixels > kMaxJpegScanPixels)
    std::snprintf(message, JMSG_LENGTH_MAX, "%d scans of %u x %u pixels are too much work", d->input_scan_number,
                  d->image_width, d->image_height);
  else
    return;
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->Jump, 1);
}

// Everything the decode touches lives here, outside the frame that calls
// setjmp, so a jump back skips no destructor.
struct Job {
  jpeg_decompress_struct Info;
  ErrorManager Err;
  jpeg_progress_mgr Progress;
  ByteSpan File;
  std::int64_t MaxPixels = 0;
  PixelImage Image;
  std::vector<JSAMPLE> CmykRow;
  bool TooLarge = false;
};

void StoreCmykRow(Job& job, int y, bool inverted) {
  std::uint32_t* out = job.Image.Pixels.data() + static_cast<std::size_t>(y) * job.Image.Width;
  for (int x = 0; x < job.Image.Width; ++x) {
    unsigned c = job.CmykRow[4 * x], m = job.CmykRow[4 * x + 1], yy = job.CmykRow[4 * x + 2],
             k = job.CmykRow[4 * x + 3];
    // Adobe's writers store the inks inverted.
    if (!inverted) c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
    out[x] = 0xFF000000u | (c * k / 255) << 16 | (m * k / 255) << 8 | (yy * k / 255);
  }
}

bool Run(Job& job) {
  j_decompress_ptr cinfo = &job.Info;
  if (setjmp(job.Err.Jump)) return false;
  jpeg_create_decompress(cinfo);
  cinfo->mem->max_memory_to_use = kMaxJpegWorkingMemory;
  job.Progress.progress_monitor = OnProgress;
  cinfo->progress = &job.Progress;
  jpeg_mem_src(cinfo, job.File.data(), static_cast<unsigned long>(job.File.size()));
  jpeg_read_header(cinfo, TRUE);
  if (static_cast<std::int64_t>(cinfo->image_width) * cinfo->image_height > job.MaxPixels) {
    job.TooLarge = true;
    return false;
  }
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(cinfo);
  job.Image.Width = static_cast<int>(cinfo->output_width);
  job.Image.Height = static_cast<int>(cinfo->output_height);
  job.Image.Pixels.resize(static_cast<std::size_t>(job.Image.Width) * job.Image.Height);
  if (cmyk) job.CmykRow.resize(static_cast<std::size_t>(job.Image.Width) * 4);
  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    JSAMPROW row =
        cmyk ? job.CmykRow.data()
             : reinterpret_cast<JSAMPROW>(job.Image.Pixels.data() + static_cast<std::size_t>(y) * job.Image.Width);
    if (jpeg_read_scanlines(cinfo, &row, 1) != 1) return false;
    if (cmyk) StoreCmykRow(job, y, cinfo->saw_Adobe_marker);
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

}  // namespace

PixelImageResult DecodeJpegFile(ByteSpan file, std::int64_t maxPixels) {
  if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xD8) return {std::nullopt, "not a JPEG file (no SOI marker)"};
  auto job = std::make_unique<Job>();
  job->File = file;
  job->MaxPixels = maxPixels;
  job->Info.err = jpeg_std_error(&job->Err.Base);
  job->Err.Base.error_exit = JumpOut;
  job->Err.Base.emit_message = OnMessage;
  job->Err.Base.output_message = Silent;
  job->Err.Message[0] = '\0';
  bool ok = false;
  bool outOfMemory = false;
  try {
    ok = Run(*job);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  jpeg_destroy_decompress(&job->Info);
  if (outOfMemory) return {std::nullopt, "out of memory"};
  if (job->TooLarge)
    return {std::nullopt, "image of " + std::to_string(job->Info.image_width) + " x " +
                              std::to_string(job->Info.image_height) + " pixels is too large"};
  if (!ok) return {std::nullopt, std::string("JPEG error: ") + job->Err.Message};
  return {std::move(job->Image), {}};
}
