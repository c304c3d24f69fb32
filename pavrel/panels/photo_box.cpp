/*
 * Shows a picture at the frame's fixed size and lets the user ask for another or for its removal.
 * A named file and the default picture both pass through load(), which changes the pixmap and
 * m_holdsPhoto only after a successful read. The picker answers clicks and keys with signals
 * alone, and its owner then calls choose() or confirmRemoval(). The picture shown and chosenPath
 * are separate; reset() takes both back to the start.
 */
#include "pavrel/panels/photo_box.h"

#include "pavrel/panels/messages.h"
#include "platform/ui/application.h"

#include <QFileDialog>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>

namespace pavrel {

PhotoBox::PhotoBox(const QString& name, const Library& library)
    : m_defaultPath(library.defaultPicturePath())
{
    setObjectName(name);
    setFrameStyle(StyledPanel);
    setScaledContents(true);
    // The size must stand before showDefault(), since load() decodes to size().
    setFixedSize(ui::pixels(1700), ui::pixels(2000));
    showDefault();
}

bool PhotoBox::showFile(const QString& path, const QString& failure)
{
    if (path.isEmpty()) {
        clear();
        m_holdsPhoto = false;
    } else if (!load(path)) {
        ui::showMessage(this, critical(failure + path));
        return false;
    }
    return true;
}

void PhotoBox::showDefault()
{
    if (!load(m_defaultPath))
        setPixmap(ui::icon("photo").pixmap(size()));
    // Comes after load(), which would count a default picture that is no icon as a photo.
    m_holdsPhoto = false;
}

bool PhotoBox::load(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Decoded at the size at which it is shown, since Qt refuses the memory for a phone's full size.
    const QSize shown = size() * devicePixelRatio();
    // The scaled size applies before the turn, so the sides are swapped for a quarter turn: a
    // frame of 170 by 200 asks for 200 by 170, which turns into 170 by 200.
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    reader.setScaledSize(isTurned ? shown.transposed() : shown);
    const bool isIcon = reader.format() == "ico";
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    setPixmap(QPixmap::fromImage(image));
    m_holdsPhoto = !isIcon;
    return true;
}

namespace {

/// First every kind of picture that a box shows, then the two lists of old.
QStringList pictureFilters()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns += "*." + QString::fromLatin1(format);
    return {"图片文件 (" + patterns.join(' ') + ')', "*.bmp (*.bmp *.jpg)", "*.jpg;*.ico (*.jpg *.ico)"};
}

} // namespace

PhotoPicker::PhotoPicker(const QString& name, const Library& library, const QString& toolTip)
    : PhotoBox(name, library)
{
    setToolTip(toolTip);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

bool PhotoPicker::choose()
{
    QFileDialog picker(this, "打开");
    picker.setObjectName("CommonDialog1");
    picker.setOptions(
        QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails | QFileDialog::ReadOnly);
    picker.setViewMode(QFileDialog::List); // the details are in the desktop's language
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setNameFilters(pictureFilters());
    if (auto* panes = picker.findChild<QSplitter*>()) // Qt fits the side bar to its first entry alone
        panes->setSizes({ui::pixels(2'100), ui::pixels(5'700)});
    if (!chosenPath.isEmpty())
        picker.selectFile(chosenPath);

    const QString path =
        ui::runModal(picker) == QDialog::Accepted ? picker.selectedFiles().constFirst() : chosenPath;
    if (path.isEmpty())
        return false;
    // A file that fails to load leaves chosenPath alone, yet the answer stays true, so that the
    // owner keeps the old picture too.
    if (showFile(path))
        chosenPath = path;
    return true;
}

bool PhotoPicker::confirmRemoval()
{
    return holdsPhoto() && ui::showMessage(this, critical("确认删除照片？"), ui::Buttons::OkCancel);
}

void PhotoPicker::reset()
{
    chosenPath.clear();
    showDefault();
}

void PhotoPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit chooseRequested();
    else if (event->button() == Qt::RightButton)
        emit removeRequested();
}

// Other keys are ignored here so that they go on to the parent.
void PhotoPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        emit chooseRequested();
    else if (event->key() == Qt::Key_Delete)
        emit removeRequested();
    else
        event->ignore();
}

void PhotoPicker::paintEvent(QPaintEvent* event)
{
    PhotoBox::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().highlight(), 2));
    // The pen is 2 wide and centred on its line, so a box 100 wide has lines at 1 and 99, which
    // cover 0 to 2 and 98 to 100.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace pavrel
