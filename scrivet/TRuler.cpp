/*
 * Draws the ruler's lines and caption and creates its three markers, which are child widgets and
 * so appear on top of what paintEvent draws. A resize first recomputes the line's width and then
 * emits Resized, so a listener already reads the new width.
 */
#include "TRuler.h"

#include "TRulerMarker.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

TRuler::TRuler(QWidget* parent) : QWidget(parent) {
    setObjectName("Ruler");
    setFixedHeight(26);
    setAutoFillBackground(true);
    QFont font("Arial");
    font.setPointSize(8);
    setFont(font);
    FirstInd = new TRulerMarker(TRulerMarker::FirstIndentShape, this);
    FirstInd->setObjectName("FirstInd");
    // This marker and LeftInd share x and width, so their tips line up; it ends at y 11, just
    // above the ruler line at 12.
    FirstInd->setGeometry(2, 2, 10, 9);
    LeftInd = new TRulerMarker(TRulerMarker::LeftIndentShape, this);
    LeftInd->setObjectName("LeftInd");
    LeftInd->setGeometry(2, 12, 10, 11);
    RightInd = new TRulerMarker(TRulerMarker::RightIndentShape, this);
    RightInd->setObjectName("RightInd");
    RightInd->setGeometry(575, 14, 10, 9);
}

void TRuler::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TRuler::RulerResize() {
    // A ruler 600 pixels wide gets a line of 592, from x 4 to 596.
    rulerLineWidth_ = width() - 2 * kRulerLineLeft;
}

void TRuler::resizeEvent(QResizeEvent*) {
    RulerResize();
    emit Resized();
}

void TRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Bevel1 along the top edge.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width(), 1);
    // RulerLine, sunken.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(kRulerLineLeft, kRulerLineTop, kRulerLineLeft + rulerLineWidth_,
                     kRulerLineTop);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(kRulerLineLeft, kRulerLineTop + 1, kRulerLineLeft + rulerLineWidth_,
                     kRulerLineTop + 1);
    // The caption, left-aligned, tabs expanded to eight average characters.
    painter.setPen(Qt::black);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    // Measured in the ruler's own font: with an average character of 5 pixels, tab stops lie 40
    // pixels apart.
    option.setTabStopDistance(8 * QFontMetrics(font()).averageCharWidth());
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(rect()), caption_, option);
}
