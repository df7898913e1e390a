/*
 * Runs the two print jobs, one for the page and one for listed table rows. Both ask for a printer
 * first, then open a painter on it, draw, and close through a shared ending that reports printer
 * errors. Resolution and paper are read only after the dialog, because the user's choice there can
 * change them.
 */
#include "output/ui/PrintCommands.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "core/Cp1252.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "output/TablePrintLayout.h"
#include "platform/Dialogs.h"
#include "platform/PageOutput.h"
#include "ui/WindowContext.h"

namespace {
const QString kJobTitle = QStringLiteral("Sektorix");
const QString kCannotStart = QStringLiteral("The print job could not be started.");
const QString kPrintFailed = QStringLiteral("The printer reported an error; the page may not have been printed.");

// Asks for the printer; false when the user cancels or there is nobody to ask.
bool ChoosePrinter(WindowContext& ctx, QWidget* parent, QPrinter& printer) {
  return ctx.services.dialogs && ctx.services.dialogs->PrintDialog(parent, printer);
}

void Report(WindowContext& ctx, QWidget* parent, const QString& text) {
  if (ctx.services.dialogs) ctx.services.dialogs->ShowError(parent, text);
}

// Ends the job (also when drawing threw) and tells of a failed one.
void EndJob(WindowContext& ctx, QWidget* parent, QPainter& painter, QPrinter& printer) {
  // The painter is ended before the state is read, so an error raised while closing the job is
  // seen too.
  if (painter.isActive()) painter.end();
  if (printer.printerState() == QPrinter::Error) Report(ctx, parent, kPrintFailed);
}
}  // namespace

void PrintPage(WindowContext& ctx, QWidget* parent) {
  const Document& doc = ctx.model.Doc();
  QPrinter printer(QPrinter::HighResolution);
  // Any other orientation value leaves the printer's own setting in place.
  if (doc.Page.Orientation == 0) printer.setPageOrientation(QPageLayout::Portrait);
  if (doc.Page.Orientation == 1) printer.setPageOrientation(QPageLayout::Landscape);
  // The dialog offers the page's own paper first; the user may pick another.
  if (doc.Page.Width > 0 && doc.Page.Height > 0 && doc.Page.Width < 200 && doc.Page.Height < 200) {
    // The size is given upright and the orientation turns it: an 11 x 8.5 inch landscape page goes
    // in as 8.5 x 11.
    const double shortSide = std::min(doc.Page.Width, doc.Page.Height);
    const double longSide = std::max(doc.Page.Width, doc.Page.Height);
    printer.setPageSize(QPageSize(QSizeF(shortSide, longSide), QPageSize::Inch));
  }
  if (!ChoosePrinter(ctx, parent, printer)) return;

  printer.setDocName(kJobTitle);
  // Declared after the printer so that it is destroyed first; a painter must not outlive its
  // device.
  QPainter painter;
  if (!painter.begin(&printer)) return Report(ctx, parent, kCannotStart);
  // The painter starts at the printable area; the page is measured from the
  // paper's corner.
  const QPoint offset =
      (printer.pageRect(QPrinter::DevicePixel).topLeft() - printer.paperRect(QPrinter::DevicePixel).topLeft())
          .toPoint();
  try {
    RenderPrintedPage(painter, doc, printer.logicalDpiX(), printer.logicalDpiY(), offset, ctx.state.PixelsPerInch());
  } catch (...) {
    // The job is closed and any printer error shown before the exception travels on to the caller.
    EndJob(ctx, parent, painter, printer);
    throw;
  }
  EndJob(ctx, parent, painter, printer);
}

void PrintTableRows(WindowContext& ctx, QWidget* parent, int top, int bottom) {
  QPrinter printer(QPrinter::HighResolution);
  if (!ChoosePrinter(ctx, parent, printer)) return;
  printer.setDocName(kJobTitle);
  QPainter painter;
  if (!painter.begin(&printer)) return Report(ctx, parent, kCannotStart);

  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Courier);
  font.setPointSizeF(12);
  QFont underlined = font;
  underlined.setUnderline(true);
  // Measured against the printer, not the screen, so that the column positions match the glyphs as
  // printed.
  const QFontMetrics m(font, &printer);
  TablePrintMetrics metrics;
  metrics.LineHeight = TablePrintLineHeight(printer.logicalDpiY());
  metrics.CharWidth = m.horizontalAdvance(QLatin1Char('X'));
  metrics.PageHeight = painter.device()->height();

  const std::vector<PrintedPage> pages = LayOutTablePrint(ctx.model.Doc().Table, top, bottom, metrics);
  painter.setPen(Qt::black);
  for (size_t i = 0; i < pages.size(); ++i) {
    // Beginning the painter already opened the first page, so only later ones ask for a new one.
    // If that fails, the remaining pages are dropped and the job is still ended below.
    if (i > 0 && !printer.newPage()) break;
    for (const PrintedText& t : pages[i].Texts) {
      painter.setFont(t.Underline ? underlined : font);
      // The layout gives the top of the text, while drawText wants the baseline: a top of 600 with
      // an ascent of 80 draws at 680.
      painter.drawText(QPoint(t.X, t.Y + m.ascent()), QString::fromStdString(Cp1252ToUtf8(t.Text)));
    }
  }
  EndJob(ctx, parent, painter, printer);
}
