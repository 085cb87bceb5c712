/*
 * Checks that WrappedText breaks, measures and draws text exactly as QPainter's own word wrap
 * does. Layout splits the text into pieces and keeps the resulting lines; Draw then paints those
 * that meet the exposed area. The tests take height and pixels from Qt as the reference, first for
 * short captions, then for long and repetitive texts, and at last for a TLabel that wraps its
 * caption.
 */
#include "WrappedText.h"
#include "Colors.h"
#include "TFont.h"
#include "TLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Measuring and drawing on the Qt side must use the same flags, or the reference height would not
// belong to the reference pixels.
constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

const QStringList& Captions() {
    // Covers both kinds of line end, an empty line, leading, trailing and repeated spaces, a word
    // wider than the narrow widths, and accented letters. Being static, the list outlives the
    // call, so returning a reference is valid.
    static const QStringList captions = {
        "Logic description",
        "Pump P-101 start permissive: suction valve open and tank level above low-low.",
        "Feed\nline two\r\nline three",
        "a\n\nb after an empty line",
        "trailing spaces    ",
        "Supercalifragilisticexpialidocious_interlock_chain_without_any_break word",
        "Température élevée – arrêt du brûleur; pression > 12 bar",
        "  leading spaces and   runs   of   spaces between words  ",
        "x",
    };
    return captions;
}

// Both sides draw on images of the same format, so comparing them compares pixels. The fill is
// needed because a new QImage holds undefined data.
QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The painter's own word wrap of `text` in `rect`, clipped to `exposed`.
QImage PainterWrap(const QString& text, const QFont& font, const QRect& rect, const QRect& exposed,
                   const QColor& color = Qt::black) {
    // The image has only the size of rect, so rect must start at (0, 0) for the text to land
    // inside it.
    QImage image = Blank(rect.width(), rect.height());
    QPainter p(&image);
    p.setClipRect(exposed);
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect, kFlags, text);
    return image;
}

// No font is set on the painter: the layout draws with the font it was given in Layout.
QImage OwnWrap(const WrappedText& layout, const QRect& rect, const QRect& exposed) {
    QImage image = Blank(rect.width(), rect.height());
    QPainter p(&image);
    p.setClipRect(exposed);
    p.setPen(Qt::black);
    layout.Draw(p, rect, exposed);
    return image;
}

int PainterHeight(const QString& text, const QFont& font, int width) {
    // The height of 100000 only leaves room to wrap; the result is the height the wrapped lines
    // take.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), kFlags, text).height();
}

// Ordinary captions at ordinary widths: the same height and the same pixels as the painter's
// word wrap, whether laid out in one piece or in pieces of a few characters.
TEST(WrappedText, OrdinaryCaptionsWrapAsThePainterDoes) {
    const QFont font;
    for (const QString& text : Captions()) {
        for (int width : {40, 150, 200, 400}) {
            // Pieces of 7 and 1 characters end in the middle of words, so line breaks must not
            // depend on where a piece ends.
            for (int piece : {WrappedText::kPiece, 7, 1}) {
                SCOPED_TRACE(QString("%1 at %2, pieces of %3")
                                 .arg(text)
                                 .arg(width)
                                 .arg(piece)
                                 .toStdString());
                WrappedText layout;
                layout.Layout(text, font, width, piece);
                const int height = PainterHeight(text, font, width);
                // A wrong height ends the test here, as the images below are sized by it.
                ASSERT_EQ(layout.Height(), height);
                const QRect rect(0, 0, width, height);
                EXPECT_EQ(OwnWrap(layout, rect, rect), PainterWrap(text, font, rect, rect));
            }
        }
    }
}

// A long text in pieces: the height of the whole, and any band of it drawn as the painter
// draws that band.
TEST(WrappedText, LongTextDrawsOnlyWhatIsExposedAsThePainterDoes) {
    QFont font;
    font.setPointSize(11);
    QString text;
    // Adds captions until the text fills at least three full pieces. A line break follows every
    // fifth caption (i = 4, 9, 14), so paragraphs hold several captions and also differ from one
    // another.
    for (int i = 0; text.size() < 3 * WrappedText::kPiece; ++i)
        text += Captions()[i % Captions().size()] + (i % 5 == 4 ? "\n" : " ");
    const int width = 180;
    WrappedText layout;
    layout.Layout(text, font, width);
    const int height = PainterHeight(text, font, width);
    ASSERT_EQ(layout.Height(), height);
    EXPECT_GT(layout.LineCount(), 100);
    const QRect rect(0, 0, width, height);
    // The bands lie at the top, in the middle and at the bottom. The extra 3 pixels move the
    // middle one off the exact half, so that it need not start at the top of a line.
    for (const QRect& band : {QRect(0, 0, width, 40), QRect(0, height / 2 + 3, width, 57),
                              QRect(0, height - 30, width, 30)}) {
        SCOPED_TRACE(band.top());
        const QImage own = OwnWrap(layout, rect, band).copy(band);
        EXPECT_EQ(own, PainterWrap(text, font, rect, band).copy(band));
        // Two empty images would also be equal, so this proves that the band holds some text.
        EXPECT_NE(own, Blank(band.width(), band.height()));
    }
}

// Repeated paragraphs and long words broken anywhere: pieces that repeat are taken from the
// first of them, and the whole still has the painter's height and its last lines.
TEST(WrappedText, RepeatedPiecesTakeTheLinesOfTheFirst) {
    const QFont font;
    const QStringList texts = {QString(60, 'x') + " ", "Valve open; pump running.\n",
                               "alpha beta gamma delta epsilon "};
    for (const QString& unit : texts) {
        for (int width : {90, 200}) {
            SCOPED_TRACE(QString("%1 at %2").arg(unit).arg(width).toStdString());
            // The repeats overshoot 20000 characters and are then cut. The 61-character unit is
            // repeated 20000 / 61 + 1 = 328 times, giving 20008 characters, and is cut to 19910 at
            // width 90, which ends inside a unit.
            const QString text = unit.repeated(20000 / int(unit.size()) + 1).left(20000 - width);
            WrappedText layout;
            layout.Layout(text, font, width, 300);
            const int height = PainterHeight(text, font, width);
            ASSERT_EQ(layout.Height(), height);
            const QRect rect(0, 0, width, height);
            // The last 60 pixels are the most telling: a wrong height in any earlier piece would
            // shift them.
            const QRect end(0, height - 60, width, 60);
            EXPECT_EQ(OwnWrap(layout, rect, end).copy(end),
                      PainterWrap(text, font, rect, end).copy(end));
        }
    }
}

TEST(WrappedText, KnowsWhatItWasLaidOutFor) {
    const QFont font;
    const QString text = Captions()[1];
    WrappedText layout;
    layout.Layout(text, font, 100);
    EXPECT_TRUE(layout.Matches(text, font, 100));
    // Another string object with equal text matches; after that, a change of width, text or font
    // alone is enough to fail.
    EXPECT_TRUE(layout.Matches(QString(text), font, 100));
    EXPECT_FALSE(layout.Matches(text, font, 101));
    EXPECT_FALSE(layout.Matches(text + "!", font, 100));
    QFont bold = font;
    bold.setBold(true);
    EXPECT_FALSE(layout.Matches(text, bold, 100));
}

// A wrapped label takes the painter's height for its caption, short or long, and paints it as
// the painter does.
TEST(WrappedText, WrappedLabelTakesThePaintersHeightAndPixels) {
    QString longText;
    // Ends with a caption more than 500 characters longer than kLongCaption, so the list has
    // captions on both sides of that length.
    for (int i = 0; longText.size() <= TLabel::kLongCaption + 500; ++i)
        longText += Captions()[i % Captions().size()] + " ";
    QStringList texts = Captions();
    texts << longText;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        auto* label = new TLabel;
        label->SetWordWrap(true);
        // Without a background of its own, the label leaves the white of the image showing, as the
        // reference does.
        label->SetTransparent(true);
        label->SetWidth(170);
        label->SetCaption(text);
        const int height = PainterHeight(text, label->font(), 170);
        EXPECT_EQ(label->Height(), height);
        // Compares at most 300 pixels of a long caption, while the reference still wraps in the
        // full height.
        const QRect shown(0, 0, 170, std::min(height, 300));
        QImage image = Blank(170, shown.height());
        // Empty render flags leave out the window background, which would otherwise cover the
        // white.
        label->render(&image, QPoint(), QRegion(shown), QWidget::RenderFlags());
        EXPECT_EQ(image, PainterWrap(text, label->font(), QRect(0, 0, 170, height), shown,
                                     ColorToQColor(label->Font()->Color()))
                             .copy(shown));
        TComponent::Free(label);
    }
}

} // namespace
