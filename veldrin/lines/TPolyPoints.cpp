/*
 * Gathers the changes of a line's vertices into repaint requests to its host, holding them back
 * while a bracket is open or the line loads.
 */
#include "TPolyPoints.h"

#include "TPolyLine.h"
#include "TgcMultiPolyline.h"

const TClassInfo& TPolyPoints::StaticClass() {
    static const TClassInfo info("TPolyPoints", &TCollection::StaticClass());
    return info;
}

TPolyPoints::TPolyPoints(TPolyLine* line)
    : TCollection(
          TPolyPoint::StaticClass(),
          [](TCollection* c) -> std::unique_ptr<TCollectionItem> {
              return std::make_unique<TPolyPoint>(c);
          },
          line),
      line_(line) {
    OnChanged = [this](TCollectionItem*) { Update(); };
}

void TPolyPoints::EndUpdate() {
    // Brackets nest, and only the outermost end reports; an unmatched call does nothing.
    if (updateCount_ > 0 && --updateCount_ == 0) Update();
}

void TPolyPoints::Update() {
    if (updateCount_ > 0 || !line_ || line_->IsLoading()) return;
    if (TgcMultiPolyline* host = line_->Host()) host->Invalidate();
}

void TPolyPoints::Assign(const TPolyPoints& source) {
    // Copying onto itself would clear the source before it is read.
    if (&source == this) return;
    TPolyPointsUpdate bracket(*this);
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        AddPoint()->Assign(*source.Point(i));
}
