// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QImage>

class ClickLabel;
class PictureBox;
class QLabel;
class QPushButton;

// What the cartoon is and who made it, with links to the author's site and mailbox. It lives
// only while shown: OK or the close button destroys it.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void centreFrame(const QMargins &frame);
    void frameMaybeKnown();
    QLabel *textLabel(const char *name, const QString &text, const QRect &place);
    ClickLabel *linkLabel(const char *name, const QString &text, const QString &toolTip,
                          const QRect &place);

    void Command1_Click();
    void lblWWW_Click();
    void lblEMail_Click();

    QImage m_background;
    // The frame the dialog was centred with: its owner's until the window manager has framed
    // the dialog itself.
    QMargins m_centredFrame;
    bool m_framed = false;
    PictureBox *Image1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblDescription = nullptr;
    ClickLabel *lblWWW = nullptr;
    ClickLabel *lblEMail = nullptr;
    QPushButton *Command1 = nullptr;
};
