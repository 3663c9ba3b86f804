/*
 * Paints the group box through the style as QGroupBox does, with its frame rectangle one pixel row
 * shorter.
 */
#include "widgets/panelbox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

void PanelBox::paintEvent(QPaintEvent *)
{
    // QGroupBox's own painting, one row shorter.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.rect.setBottom(option.rect.bottom() - 1);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
