#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace trelicas {

// A picture box: the picture at its natural size from the box's top-left corner, or,
// with `stretch`, scaled to fill the whole box. It paints from the image it is given,
// so boxes that show the same picture share its pixels; a picture to be stretched is
// scaled as it is painted, unless it is already the box's size.
class PictureBox : public QWidget
{
    Q_OBJECT
    // The picture's resource path, as the form names it; the window hands the decoded
    // picture in with setImage.
    Q_PROPERTY(QString resource READ resource WRITE setResource)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString resource() const { return m_resource; }
    void setResource(const QString &resource) { m_resource = resource; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    bool m_stretch = false;
    QImage m_image;
};

} // namespace trelicas
