/*
 * Publishes the panel's properties and paints it as a filled box with up to two bevels and a
 * centred caption. The setters store a new value and ask for a repaint only when it differs;
 * paintEvent then reads the fields.
 */
#include "TPanel.h"

#include "TControlProps.h"

#include <QPainter>

const TClassInfo& TPanel::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TPanel", &TWinControl::StaticClass(),
                     [](TComponent* owner) { return new TPanel(owner); });
        // The names stand in the order of TBevelCut, because an enumeration's value is used as the
        // index into them. The defaults below must agree with the initialisers in the class: a
        // value equal to its default is not stored, so a reader gets whatever the constructor set.
        const QStringList bevels{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
        TControlProps::Align(c);
        c.Enum<TPanel, TBevelCut>("BevelInner", "TBevelCut", bevels, &TPanel::BevelInner,
                                  &TPanel::SetBevelInner, bvNone);
        c.Enum<TPanel, TBevelCut>("BevelOuter", "TBevelCut", bevels, &TPanel::BevelOuter,
                                  &TPanel::SetBevelOuter, bvRaised);
        c.Int<TPanel>("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1, "TBevelWidth");
        TControlProps::Caption(c);
        TControlProps::ContainerProperties(c, clBtnFace, false);
        return c;
    }();
    return info;
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut v) {
    if (v == bevelOuter_) return;
    bevelOuter_ = v;
    update();
}

void TPanel::SetBevelInner(TBevelCut v) {
    if (v == bevelInner_) return;
    bevelInner_ = v;
    update();
}

void TPanel::SetBevelWidth(int v) {
    if (v == bevelWidth_) return;
    bevelWidth_ = v;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ColorToQColor(Color()));
    ScaleCanvas(p);
    QRect r = CanvasRect().adjusted(0, 0, -1, -1);
    // The outer bevel comes first because r shrinks by one pixel after each ring. With a width of
    // 2 the outer bevel takes rings 0 and 1 and the inner one starts at ring 2.
    for (TBevelCut cut : {bevelOuter_, bevelInner_}) {
        if (cut == bvNone || cut == bvSpace) continue;
        const QColor light = Qt::white, dark = QColor(128, 128, 128);
        for (int i = 0; i < bevelWidth_; ++i) {
            p.setPen(cut == bvRaised ? light : dark);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(cut == bvRaised ? dark : light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            r.adjust(1, 1, -1, -1);
        }
    }
    if (!Caption().isEmpty()) {
        p.setPen(ColorToQColor(Font()->Color()));
        p.drawText(CanvasRect(), Qt::AlignCenter, Caption());
    }
}
