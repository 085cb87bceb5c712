/*
 * Draws the toolbar icons and the program's picture with QPainter instead of loading image files.
 * ToolbarIcon has Render paint a picture at two sizes; Render scales the painter so that Draw and
 * its helpers can work on one grid of 16 by 16 units. ProgramPicture does the same on a grid of
 * 64. Shapes are painted back to front, later ones covering earlier ones. As these functions
 * create pixmaps, the application object must exist before they are called.
 */
#include "ToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kOutline(60, 60, 60);
const QColor kPaper(255, 255, 255);
const QColor kText(30, 30, 30);

// Leaves its own pen and brush set on the painter, so a caller that goes on drawing must set its
// own again. Corners at .5 let the 1-unit outline fill whole pixels.
void Page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
}

void TextLines(QPainter& p, qreal left, qreal top, const std::initializer_list<qreal> widths,
               qreal step) {
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // Each width gives one line: top 4.5, step 2 and widths 5, 4, 5 draw lines at y 4.5, 6.5 and
    // 8.5.
    qreal y = top;
    for (const qreal w : widths) {
        p.drawLine(QPointF(left, y), QPointF(left + w, y));
        y += step;
    }
}

void Letter(QPainter& p, const QString& letter, bool bold, bool italic, bool underline) {
    QFont font("DejaVu Serif");
    // A size in pixels keeps the letter the same on the 16-unit grid whatever the screen's
    // resolution.
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(kText);
    p.drawText(QRectF(0, -1, 16, 16), Qt::AlignCenter, letter);
    // The underline is a bar of fixed place and thickness, x 3 to 13, and does not depend on the
    // font's own underline.
    if (underline) p.fillRect(QRectF(3, 14, 10, 1.2), kText);
}

// Four lines of text aligned as a paragraph: 0 left, 1 centre, 2 right.
void Alignment(QPainter& p, int alignment) {
    p.setPen(QPen(kText, 1.4, Qt::SolidLine, Qt::FlatCap));
    const qreal widths[] = {12, 8, 12, 7};
    for (int i = 0; i < 4; ++i) {
        const qreal w = widths[i];
        // Lines stay between x 2 and 14. The one of width 8 runs from 2 to 10 at the left, 4 to 12
        // centred and 6 to 14 at the right.
        const qreal left = alignment == 0 ? 2 : alignment == 1 ? 8 - w / 2 : 14 - w;
        const qreal y = 3.5 + 3 * i;
        p.drawLine(QPointF(left, y), QPointF(left + w, y));
    }
}

void Draw(QPainter& p, TToolbarPicture picture) {
    // Each case sets the pen and brush it needs. There is no default, so a new picture without a
    // case here would give a fully transparent icon.
    switch (picture) {
    case TToolbarPicture::New: {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}));
        p.setBrush(QColor(220, 220, 220));
        p.drawPolygon(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
        break;
    }
    case TToolbarPicture::Open: {
        p.setPen(QPen(QColor(140, 100, 20), 1));
        p.setBrush(QColor(230, 185, 70));
        p.drawPolygon(
            QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
        // The front of the folder is painted over the back, slanted to the right so that the back
        // shows above it.
        p.setBrush(QColor(250, 215, 110));
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
        break;
    }
    case TToolbarPicture::Save: {
        p.setPen(QPen(QColor(30, 60, 110), 1));
        p.setBrush(QColor(60, 110, 175));
        p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(200, 200, 205));
        p.drawRect(QRectF(5, 10, 6, 4.5));
        p.setBrush(QColor(60, 110, 175));
        p.drawRect(QRectF(6, 11, 1.5, 2.5));
        break;
    }
    case TToolbarPicture::Print: {
        // The sheet going in ends at y 6.5, where the printer's body begins; the sheet coming out
        // is painted after the body and overlaps its lower edge.
        Page(p, QRectF(4.5, 1.5, 7, 5));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(170, 170, 175));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        Page(p, QRectF(4.5, 10.5, 7, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 170, 60));
        p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
        break;
    }
    case TToolbarPicture::Cut: {
        p.setPen(QPen(kText, 1.3));
        p.drawLine(QPointF(5.5, 10), QPointF(11, 1.5));
        p.drawLine(QPointF(10.5, 10), QPointF(5, 1.5));
        // No brush, so the rings of the handles stay open and the blades' ends are not covered.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(180, 30, 30), 1.4));
        p.drawEllipse(QPointF(4.5, 12.2), 2.3, 2.3);
        p.drawEllipse(QPointF(11.5, 12.2), 2.3, 2.3);
        break;
    }
    case TToolbarPicture::Copy: {
        Page(p, QRectF(1.5, 1.5, 8, 10));
        TextLines(p, 3, 4.5, {5, 4, 5}, 2);
        // The second page hides the lower right part of the first, including the ends of its lower
        // text lines.
        Page(p, QRectF(6.5, 4.5, 8, 10));
        TextLines(p, 8, 7.5, {5, 4, 5, 3}, 2);
        break;
    }
    case TToolbarPicture::Paste: {
        p.setPen(QPen(QColor(100, 70, 30), 1));
        p.setBrush(QColor(175, 130, 70));
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(QColor(190, 190, 195));
        p.drawRect(QRectF(4.5, 1.5, 4, 2.5));
        // Painted last, so the sheet lies over the clipboard's lower right corner and sticks out
        // beyond it.
        Page(p, QRectF(6.5, 6.5, 8, 8.5));
        TextLines(p, 8, 9, {5, 4, 5}, 2);
        break;
    }
    case TToolbarPicture::Undo: {
        QPainterPath path;
        path.moveTo(12.5, 13.5);
        path.cubicTo(15, 8, 12, 4.5, 5, 6);
        p.setPen(QPen(QColor(40, 90, 160), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 160));
        // The curve ends at (5, 6), inside this arrowhead, which hides its round end.
        p.drawPolygon(QPolygonF({{1, 6.3}, {6.5, 1.8}, {6.5, 10.5}}));
        break;
    }
    case TToolbarPicture::Bold:
        Letter(p, "B", true, false, false);
        break;
    case TToolbarPicture::Italic:
        Letter(p, "I", false, true, false);
        break;
    case TToolbarPicture::Underline:
        Letter(p, "U", false, false, true);
        break;
    case TToolbarPicture::AlignLeft:
        Alignment(p, 0);
        break;
    case TToolbarPicture::AlignCenter:
        Alignment(p, 1);
        break;
    case TToolbarPicture::AlignRight:
        Alignment(p, 2);
        break;
    case TToolbarPicture::Bullets: {
        p.setPen(Qt::NoPen);
        p.setBrush(kText);
        // Dots and lines use the same three heights, so each dot sits level with its line.
        for (const qreal y : {3.5, 8.0, 12.5})
            p.drawEllipse(QPointF(3, y), 1.4, 1.4);
        p.setPen(QPen(kText, 1.4, Qt::SolidLine, Qt::FlatCap));
        for (const qreal y : {3.5, 8.0, 12.5})
            p.drawLine(QPointF(6, y), QPointF(14.5, y));
        break;
    }
    }
}

QPixmap Render(TToolbarPicture picture, int scale) {
    QPixmap pixmap(16 * scale, 16 * scale);
    // A new pixmap's content is undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // At scale 2 the same coordinates fill 32 by 32 pixels, with shapes drawn at that size rather
    // than enlarged from the small picture.
    p.scale(scale, scale);
    Draw(p, picture);
    return pixmap;
}

} // namespace

QIcon ToolbarIcon(TToolbarPicture picture) {
    QIcon icon;
    // With both sizes in the icon, Qt can pick the 32-pixel one for larger buttons or dense
    // screens.
    icon.addPixmap(Render(picture, 1));
    icon.addPixmap(Render(picture, 2));
    return icon;
}

QPixmap ProgramPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is a double because integer division would give 0 for sizes below 64; a size of
    // 32 scales by 0.5.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{10, 4}, {42, 4}, {54, 16}, {54, 60}, {10, 60}}));
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(QPolygonF({{42, 4}, {42, 16}, {54, 16}}));
    p.setPen(QPen(QColor(120, 120, 130), 2.5, Qt::SolidLine, Qt::FlatCap));
    // Line lengths from x 16: the longest, 34, ends at 50, inside the page's right edge at 54. The
    // five lines lie at y 24 to 52, 7 apart.
    const int widths[] = {22, 34, 30, 34, 18};
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(16, 24 + 7 * i), QPointF(16 + widths[i], 24 + 7 * i));
    // The pen, lying across the page.
    p.setPen(QPen(QColor(20, 50, 110), 1.5));
    p.setBrush(QColor(50, 100, 180));
    p.drawPolygon(QPolygonF({{58, 22}, {62, 26}, {36, 52}, {30, 54}, {32, 48}}));
    p.setBrush(QColor(230, 190, 80));
    // The tip reuses the last three corners of the pen's outline, so it covers exactly that end of
    // the pen; move both together.
    p.drawPolygon(QPolygonF({{36, 52}, {30, 54}, {32, 48}}));
    return pixmap;
}
