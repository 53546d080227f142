// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround (paintEvent): the About background copied one rectangle at a time.
// Behaviour: the region around the icon is not a rectangle, and Qt's raster engine blends a
// picture into such a region line by line on threads of its own instead of copying it.
// Seen on: Qt 6.4 (Debian 12). Not measured on a newer Qt, so unguarded.
// Shown by: tst_endurance (theAboutDialogAtScaleOneStartsNoThread), tst_screen
// (aboutBackgroundReachesTheScreenWhole). Upstream: none found.

#include "frmAbout.h"

#include "Accessibility.h"
#include "Artwork.h"
#include "AuthorLinks.h"
#include "ClickLabel.h"
#include "ControlFace.h"
#include "DesktopHints.h"
#include "DeviceGrid.h"
#include "FrameExtents.h"
#include "OpenLink.h"
#include "PictureBox.h"
#include "Placement.h"
#include "SpokenActions.h"
#include "Texts.h"
#include "UiFont.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Before anything that Qt would describe to a screen reader, since it keeps its first answer.
    Accessibility::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(Texts::kAboutCaption);
    setFixedSize(Placement::About::kClient.pixels().size());
    createControls();

    // Placed before the first show, so Qt does not centre it over the main window instead. The
    // window manager frames the dialog as it framed its owner, so the owner's frame stands in
    // for the dialog's until that is known, and the dialog opens where it stays.
    const QWindow *ownerWindow = owner ? owner->window()->windowHandle() : nullptr;
    centreFrame(ownerWindow ? ownerWindow->frameMargins() : QMargins());
}

void frmAbout::centreFrame(const QMargins &frame)
{
    m_centredFrame = frame;
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : nullptr;
    if (!screen)
        return;
    // On a screen too small for it, the title bar stays reachable.
    const QRect available = screen->availableGeometry();
    QRect place = rect().marginsAdded(frame);
    place.moveCenter(available.center());
    const QPoint frameTopLeft(std::max(place.left(), available.left()),
                              std::max(place.top(), available.top()));
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_framed && watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed())
        frameMaybeKnown();
    return QDialog::eventFilter(watched, event);
}

bool frmAbout::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (!m_framed && FrameExtents::isFrameChange(eventType, message))
        frameMaybeKnown();
    return QDialog::nativeEvent(eventType, message, result);
}

// A window manager that framed the dialog unlike its owner moves it this once, when it says
// what the frame is: before the dialog is mapped, or after it is on screen (KWin).
void frmAbout::frameMaybeKnown()
{
    const std::optional<QMargins> frame = FrameExtents::known(windowHandle());
    if (!frame)
        return;
    m_framed = true;
    windowHandle()->removeEventFilter(this);
    if (*frame != m_centredFrame)
        centreFrame(*frame);
}

void frmAbout::showEvent(QShowEvent *event)
{
    if (!m_framed)
        windowHandle()->installEventFilter(this);
    DesktopHints::keepOffTaskbar(this);
    QDialog::showEvent(event);
}

void frmAbout::createControls()
{
    using namespace Placement::About;

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kImage1.pixels());
    Image1->setPicture(Artwork::icon());
    ControlFace::describe(*Image1, [] {
        return ControlFace::Face{Texts::kTelevisionName, {}, {}, {}};
    });

    lblTitle = textLabel("lblTitle", Texts::kAboutTitle, kTitle.pixels());
    lblDescription = textLabel("lblDescription", Texts::kAboutDescription, kDescription.pixels());
    lblDescription->setWordWrap(true);

    lblWWW = linkLabel("lblWWW", AuthorLinks::kWebAddress, Texts::kWWWTip, kWWW.pixels());
    lblWWW->adjustSize();
    lblEMail = linkLabel("lblEMail", AuthorLinks::kEMailAddress, Texts::kEMailTip, kEMail.pixels());
    for (const auto &[label, target] : {std::pair{lblWWW, AuthorLinks::kWebAddress},
                                        std::pair{lblEMail, AuthorLinks::mailTarget()}}) {
        ControlFace::describe(*label, [label = label, target = target] {
            return ControlFace::Face{label->text(),
                                     label->toolTip(),
                                     target,
                                     {SpokenActions::pressAction(QAccessible::Link)}};
        });
    }
    connect(lblWWW, &ClickLabel::clicked, this, &frmAbout::lblWWW_Click);
    connect(lblEMail, &ClickLabel::clicked, this, &frmAbout::lblEMail_Click);

    Command1 = new QPushButton(Texts::kOk, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(kCommand1.pixels());
    Command1->setFont(UiFont::font(UiFont::Weight::Regular));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
}

QLabel *frmAbout::textLabel(const char *name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(UiFont::font(UiFont::Weight::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Placement::About::kTextColour);
    label->setPalette(palette);
    return label;
}

ClickLabel *frmAbout::linkLabel(const char *name, const QString &text, const QString &toolTip,
                                const QRect &place)
{
    auto *label = new ClickLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(UiFont::font(UiFont::Weight::Bold, UiFont::Decoration::Underline));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Placement::About::kLinkColour);
    label->setPalette(palette);
    label->setCursor(Artwork::handCursor(devicePixelRatioF()));
    label->setToolTip(toolTip);
    return label;
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    using namespace Placement::About;
    QPainter painter(this);
    const DeviceGrid grid(painter);
    const ScaledPicture background = Artwork::aboutBackground();
    const QRect place = grid.snap(kBackground.pixels());
    // Decoded once for the scale it is painted at; the dialog lives only while shown.
    if (m_background.size() != place.size())
        m_background = background.image(place.size(), grid.ratio());
    // One plain rectangle at a time: the region around the icon is not one, and Qt blends a
    // picture into such a region line by line on threads of its own instead of copying it.
    for (const QRect &part : event->region()) {
        painter.setClipRect(grid.cover(part));
        painter.drawImage(place.topLeft(), m_background);
    }
    painter.setClipping(false);
    painter.fillRect(grid.snap(kLine1Light.pixels()), kLightColour);
    painter.fillRect(grid.snap(kLine1Shadow.pixels()), kShadowColour);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no cancel button, so Esc must not close it the way QDialog would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::Command1_Click()
{
    close();
}

void frmAbout::lblWWW_Click()
{
    OpenLink(this, AuthorLinks::kWebAddress);
}

void frmAbout::lblEMail_Click()
{
    OpenLink(this, AuthorLinks::mailTarget());
}
