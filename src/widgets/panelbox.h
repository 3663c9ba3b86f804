#pragma once

#include <QGroupBox>

// A panel: a group box whose frame leaves its last row of pixels free. Two of a window's
// panels may share that row (the designs' twips round to overlapping pixels), and at a
// fractional scale (125 %) the row is only partly the box's, so that a frame drawn to the
// box's edge lost its bottom line, in the Windows style its light one.
class PanelBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
