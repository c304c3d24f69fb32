#pragma once

#include "pavrel/data/library.h"
#include "platform/ui/form.h"

namespace pavrel {

inline const QString photoFailure = "相片加载错误,请检查路径";

/// Shows a picture file, stretched into its frame. It starts with the default picture.
class PhotoBox : public QLabel {
    Q_OBJECT

public:
    PhotoBox(const QString& name, const Library& library);

    /// An empty path empties the box. For a file that is no picture it shows `failure` and the path, keeps the
    /// picture it has, and answers false.
    bool showFile(const QString& path, const QString& failure = photoFailure);
    void showDefault();
    /// An icon, such as the default picture, is no photo.
    bool holdsPhoto() const { return m_holdsPhoto; }

private:
    bool load(const QString& path);

    QString m_defaultPath;
    bool m_holdsPhoto = false;
};

/// A photo box in which the user chooses the file. Space and Delete stand for the left and the right button.
class PhotoPicker : public PhotoBox {
    Q_OBJECT

public:
    PhotoPicker(const QString& name, const Library& library, const QString& toolTip);

    /// Asks for a file and shows it; after Cancel, the one chosen before. False if there is none of either.
    bool choose();
    /// Asks whether to remove the photo, if there is one.
    bool confirmRemoval();
    /// The default picture, and no file chosen.
    void reset();

    QString chosenPath;

signals:
    void chooseRequested();
    void removeRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pavrel
