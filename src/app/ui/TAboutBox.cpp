/*
 * Builds the whole About dialog in its constructor: an icon beside the name and version, then
 * three lines of text and the button. The widgets are children of the dialog, which deletes them
 * with itself. Clicking OK accepts the dialog, which closes it.
 */
#include "app/ui/TAboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Version.h"
#include "platform/Resources.h"

TAboutBox::TAboutBox(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setWindowTitle(QStringLiteral("About Sektorix"));
  setModal(true);

  ProgramIcon = new QLabel(this);
  // The leading :: picks the global function; inside the class the plain name means the label.
  ProgramIcon->setPixmap(::ProgramIcon().pixmap(64, 64));
  ProgramIcon->setFixedSize(64, 64);
  ProductName = new QLabel(QStringLiteral("Sektorix"), this);
  QFont big = ProductName->font();
  big.setBold(true);
  big.setPixelSize(20);
  ProductName->setFont(big);
  // Keeps what follows the first space, so "Name 1.2" would give "1.2"; text without a space gives
  // nothing.
  Version = new QLabel(QStringLiteral("Version ") + QString::fromStdString(VersionText()).section(' ', 1), this);

  Copyright = new QLabel(QStringLiteral("Copyright \u00A9 The Sektorix developers"), this);
  Comments = new QLabel(QStringLiteral("Clock-face charts of timed events, on a printable page."), this);
  Contact = new QLabel(QStringLiteral("Free to use, copy and share."), this);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QGridLayout;
  top->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
  top->addWidget(ProductName, 0, 1);
  top->addWidget(Version, 1, 1);
  top->setColumnStretch(1, 1);
  top->setHorizontalSpacing(16);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(12);
  layout->addWidget(Copyright);
  layout->addWidget(Comments);
  layout->addWidget(Contact);
  layout->addSpacing(12);
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);
  // Holds the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
