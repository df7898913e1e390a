// The top panel: tool buttons, document buttons and the zoom box.
#include <QButtonGroup>
#include <QComboBox>
#include <QToolButton>

#include "app/ui/TfrmMain.h"
#include "page/PageLayout.h"
#include "platform/ContextHelp.h"
#include "platform/Resources.h"

namespace {
constexpr int kButtonSize = 26;
constexpr int kButtonTop = 5;

// Places a button by hand at a fixed left edge; no layout manages the panel. The panel owns the
// button.
QToolButton* Button(QWidget* panel, const char* name, int left, const QString& hint, const QString& bitmap) {
  auto* b = new QToolButton(panel);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(left, kButtonTop, kButtonSize, kButtonSize);
  b->setToolTip(hint);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  const QPixmap picture = ToolbarBitmap(bitmap);
  b->setIcon(picture);
  // A missing picture has an empty size; the button then keeps its default icon size.
  if (!picture.isNull()) b->setIconSize(picture.size());
  return b;
}
}  // namespace

// Needs client_, and must come before CreateRulersAndScrollBars, which puts the horizontal ruler
// on pnlTop and raises pnlFill above it.
void TfrmMain::CreateToolbar() {
  pnlTop = new QWidget(client_);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  pnlTop->setAutoFillBackground(true);
  // The panel also receives the focus from the zoom box once a zoom has been chosen there.
  pnlTop->setFocusPolicy(Qt::ClickFocus);

  // Buttons stand 25 pixels apart but are 26 wide (16, 41, 66, 91), so neighbours share one pixel
  // column.
  btnNormal = Button(pnlTop, "btnNormal", 16, QStringLiteral("Select"), QStringLiteral("CURSOR"));
  btnLabel = Button(pnlTop, "btnLabel", 41, QStringLiteral("Create Label"), QStringLiteral("LABEL"));
  btnBitmap = Button(pnlTop, "btnBitmap", 66, QStringLiteral("Insert Picture"), QStringLiteral("BITMAP"));
  btnLine = Button(pnlTop, "btnLine", 91, QStringLiteral("Draw Line"), QStringLiteral("LINE"));
  btnNew = Button(pnlTop, "btnNew", 148, QStringLiteral("New"), QStringLiteral("NEW"));
  btnOpen = Button(pnlTop, "btnOpen", 173, QStringLiteral("Open"), QStringLiteral("OPEN"));
  btnSave = Button(pnlTop, "btnSave", 198, QStringLiteral("Save"), QStringLiteral("SAVE"));
  btnPrint = Button(pnlTop, "btnPrint", 223, QStringLiteral("Print"), QStringLiteral("PRINT"));

  // Group 1: exactly one tool is down.
  ToolButtons = new QButtonGroup(this);
  ToolButtons->setExclusive(true);
  // The picture button belongs to the group although it is no lasting tool: a click presses it,
  // and btnBitmapClick then presses Select again through ShowTool.
  for (QToolButton* b : {btnNormal, btnLabel, btnBitmap, btnLine}) {
    b->setCheckable(true);
    ToolButtons->addButton(b);
  }

  cbxZoom = new QComboBox(pnlTop);
  cbxZoom->setObjectName(QStringLiteral("cbxZoom"));
  cbxZoom->setGeometry(280, 5, 62, 24);
  QFont zoomFont(QStringLiteral("Arial"));
  // Pixels rather than points, so the text keeps its size in the fixed 24-pixel box at any screen
  // resolution.
  zoomFont.setPixelSize(13);
  cbxZoom->setFont(zoomFont);
  cbxZoom->setEditable(false);
  cbxZoom->setToolTip(QStringLiteral("Zoom"));
  SetHelpContext(cbxZoom, 102);
  cbxZoom->setFocusPolicy(Qt::ClickFocus);  // not in the Tab chain
  // The handlers work by index, so the order must match kZoomPercents.
  cbxZoom->addItems({QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"),
                     QStringLiteral("200%")});

  // The lower strip of the panel: the corner and the horizontal ruler.
  pnlFill = new QWidget(pnlTop);
  pnlFill->setObjectName(QStringLiteral("pnlFill"));
  pnlFill->setGeometry(0, kTopPanelHeight - kRulerThickness, kRulerThickness, kRulerThickness);
  pnlFill->setAutoFillBackground(true);
}
