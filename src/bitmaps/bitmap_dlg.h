// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bitmap Viewer": a small modeless window beside the team bitmaps dialog that
// shows one picture at its own size, cut off at the picture box's edges.

#include <QDialog>
#include <QImage>
#include <cstddef>
#include <string>

class Prompter;
class QLabel;

class TBitmapDlg : public QDialog {
    Q_OBJECT

public:
    explicit TBitmapDlg(Prompter& prompter, QWidget* parent = nullptr);

    // Loads the file whose name has the bytes `path` (a relative name against
    // the current folder) and shows the viewer or brings it to the front. A
    // file that cannot be read (no regular file, larger than any bitmap) or
    // is no picture is reported; the viewer then stays as it was, earlier
    // picture included. Returns whether the file was loaded.
    bool ShowFile(const std::string& path);

    // No team bitmap comes near this; a larger file is refused unread.
    static constexpr std::size_t MaxBitmapBytes = std::size_t{64} << 20;

    // Close and Esc only hide the viewer: any view button shows it again.
    void OKBtnClick();
    void BitBtn1Click();

    const QImage& Picture() const { return picture_; }

public slots:
    void reject() override;

private:
    Prompter& prompter_;
    QLabel* image_ = nullptr;
    QImage picture_;
};
