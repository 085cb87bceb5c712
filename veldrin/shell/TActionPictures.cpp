/*
 * Paints the toolbar and menu pictures in code, so no image files are needed. Picture prepares a
 * transparent 16 x 16 pixmap and looks up the drawing function for the requested number in a
 * table. The functions paint in plain pixel coordinates, and those that look alike share the
 * helpers for a gate, a page and a connector. A number without a drawing gives a blank picture.
 */
#include "TActionPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace {

constexpr int kSize = 16;

// Draws a gate's box with two input lines and one output line around a short label. With a
// one-pixel pen the outline of a 9-wide rectangle starting at 3 ends at 12, which is where the
// output line begins.
void Gate(QPainter& p, const QString& label) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 210));
    p.drawRect(3, 2, 9, 11);
    p.drawLine(0, 5, 3, 5);
    p.drawLine(0, 10, 3, 10);
    p.drawLine(12, 7, 15, 7);
    QFont f("Liberation Sans");
    // A label of two or more characters, such as SR or M/N, gets the smaller font to fit the box;
    // a single & gets 8 pixels.
    f.setPixelSize(label.size() > 1 ? 6 : 8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(3, 2, 10, 12), Qt::AlignCenter, label);
}

// Draws a sheet of paper with its top right corner cut, then two lines that make the cut look
// folded. Callers paint their mark over it, so this has to come first.
void Page(QPainter& p, const QColor& fill) {
    p.setPen(Qt::black);
    p.setBrush(fill);
    QPolygon page({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)});
    p.drawPolygon(page);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

// Both shapes carry the signal to the right: the sending one ends in a point on its right, the
// receiving one has a notch cut into its left side.
void Connector(QPainter& p, bool sending) {
    p.setPen(Qt::black);
    p.setBrush(sending ? QColor(180, 220, 255) : QColor(255, 220, 180));
    QPolygon arrow;
    if (sending)
        arrow =
            QPolygon({QPoint(1, 4), QPoint(10, 4), QPoint(14, 8), QPoint(10, 12), QPoint(1, 12)});
    else
        arrow =
            QPolygon({QPoint(2, 4), QPoint(14, 4), QPoint(14, 12), QPoint(2, 12), QPoint(6, 8)});
    p.drawPolygon(arrow);
}

// How each picture is drawn, in the order of their numbers.
const std::map<TActionPicture, void (*)(QPainter&)>& Drawings() {
    using P = TActionPicture;
    // Built once, on the first call. The lambdas capture nothing, which is what lets them be
    // stored as plain function pointers; a drawing that needs a value from outside would not fit
    // this table.
    static const std::map<TActionPicture, void (*)(QPainter&)> drawings{
        {P::DeleteSheet,
         [](QPainter& p) {
             Page(p, Qt::white);
             p.setPen(QPen(Qt::red, 2));
             p.drawLine(5, 6, 11, 12);
             p.drawLine(11, 6, 5, 12);
         }},
        {P::NewSheet,
         [](QPainter& p) {
             Page(p, Qt::white);
             p.setPen(QPen(QColor(0, 128, 0), 2));
             p.drawLine(8, 6, 8, 12);
             p.drawLine(5, 9, 11, 9);
         }},
        {P::Open,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(240, 200, 80));
             p.drawRect(1, 5, 12, 8);
             // The front flap comes after the back of the folder, so that it covers its lower
             // part.
             p.drawPolygon(QPolygon({QPoint(3, 13), QPoint(6, 8), QPoint(15, 8), QPoint(13, 13)}));
         }},
        {P::Save,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(60, 90, 170));
             p.drawRect(2, 2, 12, 12);
             p.setBrush(Qt::white);
             p.drawRect(4, 2, 8, 5);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(5, 10, 6, 4);
         }},
        {P::Resize,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(1, 1, 9, 9);
             p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
             // The brush has to be cleared, or the dashed larger frame would be filled and hide
             // the small sheet drawn before it.
             p.setBrush(Qt::NoBrush);
             p.drawRect(1, 1, 13, 13);
             p.setPen(QPen(Qt::blue, 2));
             p.drawLine(9, 9, 13, 13);
         }},
        {P::Print,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(4, 1, 8, 6);
             // The order makes the depth: the body hides the foot of the upper paper, and the
             // lower paper is then laid over the body.
             p.setBrush(QColor(160, 160, 160));
             p.drawRect(1, 6, 14, 6);
             p.setBrush(Qt::white);
             p.drawRect(4, 10, 8, 5);
         }},
        {P::And, [](QPainter& p) { Gate(p, "&"); }},
        {P::Line,
         [](QPainter& p) {
             p.setPen(QPen(QColor(0, 160, 0), 2));
             p.drawPolyline(QPolygon({QPoint(1, 12), QPoint(7, 12), QPoint(7, 4), QPoint(15, 4)}));
         }},
        {P::Not,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(255, 255, 210));
             p.drawPolygon(QPolygon({QPoint(2, 2), QPoint(11, 8), QPoint(2, 14)}));
             p.setBrush(Qt::white);
             // With its centre at 13 and a radius of 2 the circle begins at 11, just touching the
             // tip of the triangle.
             p.drawEllipse(QPoint(13, 8), 2, 2);
         }},
        // one-shot: a pulse
        {P::OneShot,
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 1));
             // The level rises at 5 and falls at 10, with y growing downwards, so 4 is the high
             // level and 12 the low one.
             p.drawPolyline(QPolygon({QPoint(1, 12), QPoint(5, 12), QPoint(5, 4), QPoint(10, 4),
                                      QPoint(10, 12), QPoint(15, 12)}));
         }},
        {P::Or, [](QPainter& p) { Gate(p, ">1"); }},
        {P::SetReset, [](QPainter& p) { Gate(p, "SR"); }},
        {P::Text,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(1, 2, 14, 12);
             // The last of the three lines stops at 9 instead of 13, like the end of a paragraph.
             for (int y : {5, 8, 11})
                 p.drawLine(3, y, y == 11 ? 9 : 13, y);
         }},
        // maintained switch
        {P::Switch,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.drawLine(1, 11, 5, 11);
             // The lever starts on the left contact and ends above the right one, so the switch is
             // shown open.
             p.drawLine(5, 11, 12, 5);
             p.drawLine(11, 11, 15, 11);
             p.setBrush(Qt::black);
             p.drawEllipse(QPoint(5, 11), 1, 1);
             p.drawEllipse(QPoint(11, 11), 1, 1);
         }},
        {P::PushButton,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(3, 7, 10, 6);
             p.setBrush(Qt::red);
             p.drawRect(6, 3, 4, 4);
         }},
        // delay: a clock
        {P::Delay,
         [](QPainter& p) {
             // Round and slanted shapes turn smoothing on for themselves. The setting ends with
             // the painter, which serves one picture only.
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawEllipse(1, 1, 13, 13);
             p.drawLine(8, 8, 8, 3);
             p.drawLine(8, 8, 11, 9);
         }},
        // inspector: a magnifier
        {P::Inspector,
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(Qt::black, 2));
             p.setBrush(QColor(200, 230, 255));
             p.drawEllipse(2, 2, 8, 8);
             p.drawLine(9, 9, 14, 14);
         }},
        // Run: a green play triangle
        {P::Run,
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QColor(0, 100, 0));
             p.setBrush(QColor(0, 200, 0));
             p.drawPolygon(QPolygon({QPoint(3, 2), QPoint(14, 8), QPoint(3, 14)}));
         }},
        // Design: a pencil on a square
        {P::Design,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(230, 230, 255));
             p.drawRect(1, 1, 12, 12);
             p.setPen(QPen(QColor(200, 120, 0), 3));
             p.drawLine(4, 12, 13, 3);
         }},
        {P::ReceivingConnector, [](QPainter& p) { Connector(p, false); }},
        {P::SendingConnector, [](QPainter& p) { Connector(p, true); }},
        {P::Voting, [](QPainter& p) { Gate(p, "M/N"); }},
        {P::NewDiagram,
         [](QPainter& p) {
             Page(p, QColor(255, 255, 230));
             p.setPen(QColor(0, 160, 0));
             p.drawLine(5, 9, 11, 9);
         }},
    };
    return drawings;
}
} // namespace

namespace TActionPictures {
// Makes a new icon at each call; nothing is cached here, so a caller that needs one often should
// keep it.
QIcon Picture(TActionPicture picture) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Smoothing is off by default, so that straight one-pixel lines stay sharp at this small size.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (const auto it = Drawings().find(picture); it != Drawings().end()) it->second(p);
    // Painting has to be finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}
} // namespace TActionPictures
