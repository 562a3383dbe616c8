#pragma once
// "Bitmap Viewer": a small modeless window beside the team bitmaps dialog that
// shows one picture at its own size, cut off at the picture box's edges.

#include <QDialog>
#include <QImage>

class Prompter;
class QLabel;

class TBitmapDlg : public QDialog {
    Q_OBJECT

public:
    explicit TBitmapDlg(Prompter& prompter, QWidget* parent = nullptr);

    // Loads `fileName` (relative names against the current directory) and
    // shows the viewer or brings it to the front. A file that cannot be
    // loaded is reported with the loader's reason; the viewer then stays as
    // it was, earlier picture included. Returns whether the file was loaded.
    bool ShowFile(const QString& fileName);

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
