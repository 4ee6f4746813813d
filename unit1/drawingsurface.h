#pragma once

#include "truss/diagram.h"

#include <QWidget>

#include <vector>

namespace trelicas {

// Tela: the drawing surface of the diagram. It keeps the last diagram and paints it on
// every repaint, in vector form so it stays sharp at any device pixel ratio. It paints
// no background of its own: the scroll box shows through.
class DrawingSurface : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);

    // Clears the surface and shows `diagram` from now on.
    void setDiagram(std::vector<DrawOp> diagram);
    const std::vector<DrawOp> &diagram() const { return m_diagram; }
    // The diagram as painted: each text moved, where it must be, clear of the texts
    // before it in the surface's own font, and a member's texts a line and a half
    // away from another member's above or below.
    std::vector<DrawOp> paintedDiagram() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<DrawOp> m_diagram;
};

} // namespace trelicas
