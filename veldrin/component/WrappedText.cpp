#include "WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The painter's word wrap reads a carriage return as a space and a line feed as a line break.
QString WrapForm(QStringView text) {
    QString s = text.toString();
    for (QChar& c : s) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return s;
}

} // namespace

bool WrappedText::Matches(const QString& text, const QFont& font, int width) const {
    if (width != width_ || !(font == font_) || text.size() != text_.size()) return false;
    return text.constData() == text_.constData() || text == text_;
}

template <class Take>
int WrappedText::LayOutPiece(int from, double& height, int piece, const QPaintDevice* device,
                             Take&& take, int* shaped) const {
    const int total = int(text_.size());
    for (int length = piece;; length *= 2) {
        const int end = std::min(total, from + length);
        if (shaped) *shaped = end - from;
        const bool last = end == total;
        QTextLayout layout(WrapForm(QStringView(text_).mid(from, end - from)), font_, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setAlignment(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        // A piece's last line may be cut short by the piece's end: it is laid out again as the
        // start of the next piece. A piece with no complete line is taken again, twice as long.
        struct Pending {
            int start;
            double bottom;
        };
        std::vector<Pending> lines;
        double h = height;
        for (;;) {
            QTextLine l = layout.createLine();
            if (!l.isValid()) break;
            l.setLineWidth(std::max(0, width_));
            h += leading_;
            h = std::ceil(h);
            l.setPosition(QPointF(0., h));
            h += l.ascent() + l.descent();
            lines.push_back({from + l.textStart(), h});
        }
        layout.endLayout();
        const size_t complete = last ? lines.size() : (lines.empty() ? 0 : lines.size() - 1);
        if (complete == 0) continue;
        for (size_t i = 0; i < complete; ++i) {
            QTextLine l = layout.lineAt(int(i));
            take(lines[i].start, l.y(), l);
        }
        height = lines[complete - 1].bottom;
        return last ? total : lines[complete].start;
    }
}

void WrappedText::Layout(const QString& text, const QFont& font, int width, int piece) {
    text_ = text;
    font_ = font;
    width_ = width;
    piece_ = std::max(1, piece);
    lines_.clear();
    leading_ = QFontMetricsF(font_).leading();
    // The first line's leading is not counted.
    double height = -leading_;
    if (text_.isEmpty()) {
        height_ = int(std::ceil(QFontMetricsF(font_).height()));
        return;
    }
    // A piece whose characters, and the fraction of a pixel it starts at, are those of a piece
    // laid out before has the same lines, one whole number of pixels lower: they are copied, not
    // shaped again. A text of repeated paragraphs is laid out at the cost of its distinct ones.
    struct Known {
        int source;    // where the piece laid out before starts
        int shaped;    // the characters it shaped
        int next;      // where the piece after it starts, from its start
        double height; // the height it started at
        double end;    // the height it ended at
        size_t first;  // its first line
        size_t count;  // its complete lines
    };
    std::unordered_map<size_t, Known> known;
    const int total = int(text_.size());
    const auto fraction = [](double h) { return h - std::floor(h); };
    int from = 0;
    while (from < total) {
        const size_t key = qHash(QStringView(text_).mid(from, std::min(piece_, total - from)),
                                 qHash(fraction(height)));
        if (auto it = known.find(key); it != known.end()) {
            const Known& k = it->second;
            if (from + k.shaped < total && fraction(k.height) == fraction(height) &&
                QStringView(text_).mid(from, k.shaped) ==
                    QStringView(text_).mid(k.source, k.shaped)) {
                const double shift = height - k.height;
                for (size_t i = k.first; i < k.first + k.count; ++i)
                    lines_.push_back({from + lines_[i].start - k.source, lines_[i].top + shift});
                height = k.end + shift;
                from += k.next;
                continue;
            }
        }
        Known k{from, 0, 0, height, 0, lines_.size(), 0};
        from = LayOutPiece(
            from, height, piece_, nullptr,
            [&](int start, double top, const QTextLine&) {
                lines_.push_back({start, top});
            },
            &k.shaped);
        k.next = from - k.source;
        k.end = height;
        k.count = lines_.size() - k.first;
        // The text's last piece keeps its last line; a piece with text after it would not.
        if (k.source + k.shaped < total && known.size() < kKnownPieces) known.emplace(key, k);
    }
    height_ = int(std::ceil(height));
}

void WrappedText::Draw(QPainter& p, const QRect& rect, const QRect& exposed) const {
    if (lines_.empty()) return;
    const double top = exposed.top() - rect.top();
    const double bottom = exposed.bottom() + 1 - rect.top();
    // The last line starting at or above the exposed part's top.
    auto it = std::upper_bound(lines_.begin(), lines_.end(), top,
                               [](double y, const Line& l) { return y < l.top; });
    size_t first = it == lines_.begin() ? 0 : size_t(it - lines_.begin()) - 1;
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    p.setFont(font_);
    int from = lines_[first].start;
    double height = lines_[first].top - leading_;
    bool done = false;
    while (!done && from < text_.size()) {
        from =
            LayOutPiece(from, height, piece_, p.device(), [&](int, double y, const QTextLine& l) {
                if (done) return;
                if (y >= bottom) {
                    done = true;
                    return;
                }
                l.draw(&p, QPointF(rect.x(), rect.y()));
            });
    }
    p.restore();
}
