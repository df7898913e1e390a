#pragma once
// What the user works with that is not the document: the page tool, the
// objects selected together, the looks new objects copy, the page view (where it is scrolled to and how the
// page is laid out at the zoom), the screen's pixels per inch the page is
// laid out at. One owner beside the DocumentModel; every change is announced, so
// the windows that show a part of it follow its signals instead of being
// told by each other.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "objects/ObjectGeometry.h"
#include "objects/ObjectStyles.h"
#include "objects/ToolMode.h"

class EditorState : public QObject {
  Q_OBJECT
 public:
  explicit EditorState(QObject* parent = nullptr);

  // --- the page tool (ToolMode): Select at start-up ---
  TToolMode Tool() const { return tool_; }
  // toolChanged when the tool is another one.
  void SetTool(TToolMode tool);

  // --- the selection ---
  // The objects selected together on the page (SelectionList), by id, in
  // list order.
  const std::vector<ObjectId>& Selection() const { return selection_; }
  // selectionChanged when the list is another one.
  void SetSelection(std::vector<ObjectId> ids);

  // --- the page view ---
  // HorzScrollPos, VertScrollPos: the page point at the view's origin.
  QPoint Scroll() const { return scroll_; }
  // scrolled(now, before) when the position is another one. The scroll bars
  // keep their values within 0 and the maximum; so does ScrollStep.
  void ScrollTo(QPoint position);
  // One pixel of the edge scrolling of a drag: -1 towards the origin, +1
  // away, each way, within 0 and the maximum.
  void ScrollStep(int horz, int vert);
  // The page laid out at the zoom (FormHousekeep): the page window's place
  // in the main window's client area, PagePixelWidth and PagePixelHeight,
  // and the scroll bars' maxima. pageLaidOut, also when nothing changed:
  // the page window repaints.
  void SetPageLayout(const QRect& pageWindow, QSize pagePixels, QPoint scrollMaximum);
  QRect PageWindowRect() const { return pageWindow_; }
  QSize PagePixelSize() const { return pagePixels_; }
  QPoint ScrollMaximum() const { return scrollMaximum_; }

  // --- the screen ---
  // The logical pixels per inch of the screen the page is shown on (96 on a
  // standard display): label font sizes and the page size follow it.
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int ppi);

  // --- the looks new objects copy, kept for the run only ---
  // DefaultLinePen: width in pixels at 100 %, black and 1 at start-up.
  const LineStyle& DefaultLinePen() const { return linePen_; }
  void SetDefaultLinePen(const LineStyle& pen);
  // The label defaults (font size at 100 %): the start-up look at the
  // screen's pixels per inch until Format > Labels sets others.
  LabelStyle LabelDefaults() const;
  void SetLabelDefaults(const LabelStyle& style);

 signals:
  void toolChanged(TToolMode tool);
  void selectionChanged();
  void defaultsChanged();
  void scrolled(QPoint now, QPoint before);
  void pageLaidOut();

 private:
  TToolMode tool_ = TToolMode::Normal;
  std::vector<ObjectId> selection_;
  int pixelsPerInch_ = 96;
  LineStyle linePen_;
  std::optional<LabelStyle> labelDefaults_;
  QPoint scroll_;
  QRect pageWindow_;
  QSize pagePixels_;
  QPoint scrollMaximum_;
};

class DocumentModel;
// The objects of one kind among the selection, in list order: the labels
// or lines a Format command restyles.
std::vector<ObjectId> SelectedOfKind(const EditorState& state, const DocumentModel& model, ObjectKind kind);
