/*
 * Moves a decoded document out of its result, or builds an empty one on the earlier settings, and
 * checks the zoom either way.
 */
#include "document/OpenedDocument.h"

bool IsZoomStep(float zoom) {
  // All five steps are exact in binary, so == is reliable; NaN matches none.
  for (float step : {0.5f, 0.75f, 1.0f, 1.5f, 2.0f})
    if (zoom == step) return true;
  return false;
}

Document OpenedDocument(DocumentDecodeResult&& decoded, const Document& before) {
  if (decoded) {
    Document doc = std::move(*decoded.Doc);
    if (!IsZoomStep(doc.ZoomFactor)) doc.ZoomFactor = before.ZoomFactor;
    return doc;
  }
  Document empty;
  empty.Page = before.Page;
  empty.Clock = before.Clock;
  const std::optional<float> zoom = decoded.Error.Zoom;
  // A stored 1.25, for example, gives way to the earlier zoom.
  empty.ZoomFactor = zoom && IsZoomStep(*zoom) ? *zoom : before.ZoomFactor;
  return empty;
}
