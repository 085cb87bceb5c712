#pragma once

#include <QString>
#include <QWidget>

class TRulerMarker;

// The ruler above the editor: a line along its top (Bevel1), a horizontal line (RulerLine) and
// its caption drawn with tabs expanded, which gives a tick at every default tab stop. It holds
// the three indent markers; the window places them.
class TRuler : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRulerLineLeft = 4;
    static constexpr int kRulerLineTop = 12;

    explicit TRuler(QWidget* parent);

    TRulerMarker* FirstInd;
    TRulerMarker* LeftInd;
    TRulerMarker* RightInd;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int RulerLineWidth() const { return rulerLineWidth_; }
    // RulerResize: the line spans the ruler with the same margin at both ends.
    void RulerResize();

signals:
    // After RulerResize: the right indent marker's place depends on the ruler's width.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    int rulerLineWidth_ = 0;
};
