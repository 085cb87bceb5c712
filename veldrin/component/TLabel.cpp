/*
 * Measures and paints a text label and, with AutoSize on, fits its bounds to the text. Changes of
 * caption, font, wrapping or width lead to AdjustBounds(), which asks TextExtent() for the size
 * and sets the bounds. Long wrapped captions are measured and painted from one cached layout,
 * while the others go through Qt's own text functions. TextExtent() and paintEvent() must choose
 * between the two by the same test, or the height would not fit what is drawn.
 */
#include "TLabel.h"

#include "TControlProps.h"

#include <QPaintEvent>
#include <QPainter>

const TClassInfo& TLabel::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLabel", &TGraphicControl::StaticClass(),
                     [](TComponent* owner) { return new TLabel(owner); });
        PublishLabelProperties(c);
        return c;
    }();
    return info;
}

void TLabel::PublishLabelProperties(TClassInfo& c) {
    TControlProps::Align(c);
    c.Bool<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true);
    TControlProps::Caption(c);
    TControlProps::Color(c);
    TControlProps::Font(c);
    TControlProps::ParentColor(c, true);
    TControlProps::ParentFont(c);
    TControlProps::PopupMenu(c);
    TControlProps::ShowHint(c);
    c.Bool<TLabel>("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false);
    TControlProps::Visible(c);
    c.Bool<TLabel>("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
    TControlProps::MouseEvents(c);
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    AdjustBounds();
    update();
}

void TLabel::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    update();
}

QSize TLabel::TextExtent() const {
    const QFontMetrics fm(font());
    // An empty caption is measured as one space, so the label keeps the height of a line instead
    // of shrinking to nothing.
    const QString text = Caption().isEmpty() ? QStringLiteral(" ") : Caption();
    if (wordWrap_ && text.size() > kLongCaption) return {Width(), LongLayout().Height()};
    if (wordWrap_) {
        // The width decides the wrapping; the height is just a bound large enough not to matter. A
        // width of 0 is raised to 1 to give a usable rectangle.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, Width()), 100000),
                                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        return {Width(), r.height()};
    }
    // Without wrapping, the height is one font height per line: a caption with two line breaks
    // takes three.
    return {fm.horizontalAdvance(text), fm.height() * int(text.count('\n') + 1)};
}

const WrappedText& TLabel::LongLayout() const {
    const QString& text = Caption();
    const QFont f = font();
    const int width = std::max(1, Width());
    // Lays the text out again only if the text, font or width differs from the cached one, so
    // repeated paints reuse the work. The cache is mutable because measuring and painting ask for
    // it through const methods.
    if (!long_.Matches(text, f, width)) long_.Layout(text, f, width);
    return long_;
}

void TLabel::AdjustBounds() {
    // SetBounds() below can come back here through BoundsChanged(), and adjusting_ stops that
    // recursion. Nothing is measured while loading, when caption, font and bounds may still be
    // incomplete; Loaded() does it afterwards.
    if (!autoSize_ || adjusting_ || IsLoading()) return;
    adjusting_ = true;
    const QSize size = TextExtent();
    SetBounds(Left(), Top(), wordWrap_ ? Width() : size.width(), size.height());
    adjusting_ = false;
}

void TLabel::CaptionChanged() {
    // The layout of a long caption shares its text: a short caption lets it go.
    if (Caption().size() <= kLongCaption) long_ = WrappedText();
    AdjustBounds();
    TGraphicControl::CaptionChanged();
}

void TLabel::FontChanged() {
    AdjustBounds();
    TGraphicControl::FontChanged();
}

void TLabel::BoundsChanged() {
    // A wrapped label keeps its width and takes the height its text needs there.
    if (wordWrap_) AdjustBounds();
    TGraphicControl::BoundsChanged();
}

void TLabel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The background is filled before ScaleCanvas(), as rect() is in widget pixels while the text
    // below is placed in the control's own units.
    if (!transparent_) p.fillRect(rect(), ColorToQColor(Color()));
    ScaleCanvas(p);
    p.setPen(ColorToQColor(Font()->Color()));
    if (wordWrap_ && Caption().size() > kLongCaption) {
        // The exposed part, in the control's own units.
        const QRect exposed = p.transform().inverted().mapRect(QRectF(e->rect())).toAlignedRect();
        LongLayout().Draw(p, CanvasRect(), exposed);
        return;
    }
    p.drawText(CanvasRect(), (wordWrap_ ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop,
               Caption());
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // Does the measuring that AdjustBounds() skipped during loading.
    AdjustBounds();
}
