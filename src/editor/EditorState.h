#pragma once
// What the user works with that is not the document: the page tool, the
// looks new objects copy, the screen's pixels per inch the page is laid out
// at. One owner beside the DocumentModel; every change is announced, so
// the windows that show a part of it follow its signals instead of being
// told by each other.
#include <QObject>
#include <optional>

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
  void defaultsChanged();

 private:
  TToolMode tool_ = TToolMode::Normal;
  int pixelsPerInch_ = 96;
  LineStyle linePen_;
  std::optional<LabelStyle> labelDefaults_;
};
