/*
 * Implements a receiving connector bound to a sending connector that the user picks from a list.
 * Connecting collects the sending connectors of the same owner, binds the chosen one and takes
 * over its caption; disconnecting restores the unbound caption. The output priority is kept here
 * and also reported to the bound source, so it has to be given up while the binding still exists.
 * Painting shows the caption in a box with an arrow head in the output colour.
 */
#include "TLogicConnSink.h"

#include "ElementCanvas.h"
#include "GateLeads.h"
#include "TControlProps.h"
#include "TLogicConnSource.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"
#include "TPopupMenu.h"
#include "TPrompter.h"
#include "ValueEditors.h"

#include <QAction>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kArrowDepth = 10;
const QString kUnboundCaption = QStringLiteral("Receive");

QString PriorityCaption(int priority) {
    return QStringLiteral("Set Output Priority (%1)").arg(priority);
}
} // namespace

const TClassInfo& TLogicConnSink::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicConnSink", &TLogicConnect::StaticClass(),
                     [](TComponent* owner) { return new TLogicConnSink(owner); });
        TControlProps::Caption(c);
        c.Bool<TLogicConnSink>("InvertOut", &TLogicConnSink::InvertOut,
                               &TLogicConnSink::SetInvertOut, false);
        c.Int<TLogicConnSink>("Priority", &TLogicConnSink::Priority, &TLogicConnSink::SetPriority,
                              kNoPriority);
        return c;
    }();
    return info;
}

TLogicConnSink::TLogicConnSink(TComponent* owner) : TLogicConnector(owner) {
    SetCaption(kUnboundCaption);
    // The priority item's text is made once here from the initial priority_, so SetPriority has to
    // rewrite it on each change.
    DeclarePopup({{"Change description", [this] { ChangeDescriptionClick(); }},
                  ChangeHintItem(),
                  {"Show connected source", [this] { ShowConnectedSourceClick(); }},
                  {"Connect source", [this] { ConnectSourceClick(); }, true},
                  InvertOutputItem(),
                  AddOutputLineItem(),
                  {PriorityCaption(priority_), [this] { SetOutputPriorityClick(); }},
                  {"Disconnect source", [this] { DisconnectSourceClick(); }, true},
                  // Its own delete: the receiver gives up its output priority first.
                  DeleteElementItem([this] { DeleteReceiverClick(); })});
}

// --- priority -----------------------------------------------------------------------------------

void TLogicConnSink::SetPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    if (QAction* item = PopupItem(piSetOutputPriority)) item->setText(PriorityCaption(priority));
}

// Changes the priority on both sides: here and in the bound source's entry for this receiver.
// Without a sending connector bound the cast gives null and just this side changes. The published
// property uses SetPriority, which does not tell the source.
void TLogicConnSink::ChangePriority(int priority) {
    SetPriority(priority);
    if (auto* source = dynamic_cast<TLogicConnSource*>(LogicInputSource()))
        source->SetConsumerPriority(this, priority);
}

void TLogicConnSink::SetOutputPriorityClick() {
    const int priority = EditPriority(this, priority_);
    // An unchanged answer leaves both sides alone.
    if (priority != priority_) ChangePriority(priority);
}

// --- binding ------------------------------------------------------------------------------------

std::vector<std::pair<QString, TLogicConnSource*>> TLogicConnSink::SourceEntries() const {
    // Pairs each text, such as "Pump - Source1", with its component, because the selector hands
    // back text alone. Without an owner the list is empty.
    std::vector<std::pair<QString, TLogicConnSource*>> entries;
    if (const TComponent* owner = Owner())
        for (TComponent* component : owner->ComponentList())
            if (auto* source = dynamic_cast<TLogicConnSource*>(component))
                entries.emplace_back(source->Caption() + " - " + source->Name(), source);
    // Case is ignored, and entries with equal texts keep the owner's order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

// Lets the user pick a source, then finds the component again by the returned text. Empty text
// keeps the present binding and caption, while text that matches no entry unbinds the receiver.
void TLogicConnSink::ConnectSourceClick() {
    const auto entries = SourceEntries();
    QStringList texts;
    QString current;
    for (const auto& [text, source] : entries) {
        texts << text;
        // Stays empty when no listed source is bound, so the selector is then given no current
        // entry.
        if (source == LogicInputSource()) current = text;
    }
    const QString chosen =
        SelectFromList("Source Selector", "Select a logic sending connector", texts, current);
    if (chosen.isEmpty()) {
        update();
        return;
    }
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.first.compare(chosen, Qt::CaseInsensitive) == 0;
    });
    if (found != entries.end()) {
        SetLogicInputSource(found->second);
        SetCaption(found->second->Caption());
    } else {
        Unbind();
    }
    // Runs after either branch has set the caption, so the box is fitted to the new text.
    FitToCaption();
    update();
}

// Leaves priority_ as it is; DisconnectSourceClick resets it before calling this.
void TLogicConnSink::Unbind() {
    SetLogicInputSource(nullptr);
    SetCaption(kUnboundCaption);
}

void TLogicConnSink::ShowConnectedSourceClick() {
    const TComponent* bound = LogicInputSource();
    // The cast gives null for no source and for a source of another class, so both are reported as
    // disconnected.
    if (const auto* source = dynamic_cast<const TLogicConnSource*>(bound))
        Prompter().ShowMessage("Source connection\r  Tag:  " + source->Caption() + "\r" +
                               "  Name: " + source->Name());
    else
        Prompter().ShowMessage("Source disconnected");
}

void TLogicConnSink::DisconnectSourceClick() {
    // The priority goes first, while the sending connector still lists this receiver.
    if (priority_ != kNoPriority) ChangePriority(kNoPriority);
    Unbind();
    update();
}

void TLogicConnSink::DeleteReceiverClick() {
    // ChangePriority reaches the source through the binding, so it has to run before the deletion.
    if (priority_ != kNoPriority) ChangePriority(kNoPriority);
    DeleteLogicElementClick();
}

// --- drop of a wire end -------------------------------------------------------------------------

bool TLogicConnSink::LineDragOver(const TLogicLineDragObject& source, int, int) {
    // Only the start of a wire is accepted, since the receiver can feed a wire but takes its own
    // signal from a sending connector.
    return source.FromStart();
}

void TLogicConnSink::LineDragDrop(const TLogicLineDragObject& source, int x, int y) {
    // The check is repeated here, so dropping a wire's far end changes nothing.
    if (source.Line() && LineDragOver(source, x, y)) source.Line()->SetLogicInputSource(this);
}

// --- painting -----------------------------------------------------------------------------------

void TLogicConnSink::Paint(QPainter& canvas) {
    TLogicConnector::Paint(canvas);
    // The arrow head takes the last 10 pixels: at width 80 the box spans 0 to 70 and the tip lies
    // at 80.
    const int mid = Height() / 2, arrow = Width() - kArrowDepth;
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(OutlinePen(BodyColor()));
    ElementCanvas::Rectangle(canvas, 0, 0, arrow, Height());
    PaintCaption(canvas, 2, 3);
    canvas.setPen(OutlinePen(OutputColor()));
    // Left open on the side where the box ends.
    canvas.drawPolyline(QPolygon({{arrow, 0}, {Width(), mid}, {arrow, Height()}}));
    // The circle is 10 across, the same as kArrowDepth, so it fills the depth of the head; it uses
    // the output pen and empty brush set above.
    if (InvertOut()) GateLeads::InversionCircle(canvas, arrow, mid);
}
