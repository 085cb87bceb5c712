/*
 * Drives a handler through a tree by repeating one small step on the top frame until the stack is
 * empty. Each frame remembers how far its node has been replayed, so work resumes there after a
 * nested node is finished. Simple values are sent at once, while lists and collections send their
 * Begin event and leave a frame for the loop. Frames point into the tree, which must stay
 * unchanged during the walk.
 */
#include "TTreeWalker.h"

void TTreeWalker::Walk(const TStreamObject& root) {
    BeginObject(root);
    while (!frames_.empty()) {
        TFrame& frame = frames_.back();
        switch (frame.Kind) {
        case TFrameKind::Object: {
            const auto& object = *static_cast<const TStreamObject*>(frame.Node);
            if (NextProperty(frame, object.Properties)) break;
            if (frame.Next == object.Properties.size()) {
                // Moves Next one past the size so that this branch runs once: with two properties,
                // Next is 2 here and 3 while the children are replayed. An object without
                // properties still gets its EndProperties.
                ++frame.Next;
                handler_.EndProperties();
            } else if (frame.NextChild < object.Children.size()) {
                // NextChild is advanced before the call, since the push inside may move the frames
                // and leave the reference dangling.
                BeginObject(object.Children[frame.NextChild++]);
            } else {
                frames_.pop_back();
                handler_.EndObject();
            }
            break;
        }
        case TFrameKind::List: {
            const auto& list = *static_cast<const TStreamValue*>(frame.Node);
            if (frame.Next < list.Values.size()) {
                Value(list.Values[frame.Next++]);
            } else {
                frames_.pop_back();
                handler_.EndList();
            }
            break;
        }
        case TFrameKind::Collection: {
            const auto& collection = *static_cast<const TStreamValue*>(frame.Node);
            if (frame.Next < collection.Items.size()) {
                const TStreamItem& item = collection.Items[frame.Next++];
                handler_.BeginItem(item.Index);
                frames_.push_back({TFrameKind::Item, &item});
            } else {
                frames_.pop_back();
                handler_.EndCollection();
            }
            break;
        }
        case TFrameKind::Item: {
            if (!NextProperty(frame, static_cast<const TStreamItem*>(frame.Node)->Properties)) {
                frames_.pop_back();
                handler_.EndItem();
            }
            break;
        }
        }
    }
}

void TTreeWalker::BeginObject(const TStreamObject& object) {
    handler_.BeginObject(object.Header());
    frames_.push_back({TFrameKind::Object, &object});
}

bool TTreeWalker::NextProperty(TFrame& frame, const std::vector<TStreamProperty>& properties) {
    // Not a test for equality, because an object's Next ends up one beyond the size.
    if (frame.Next >= properties.size()) return false;
    const TStreamProperty& property = properties[frame.Next++];
    handler_.BeginProperty(property.Name);
    Value(property.Value); // may push a frame: frame is not used again
    return true;
}

void TTreeWalker::Value(const TStreamValue& value) {
    switch (value.Kind) {
    case TValueKind::Integer:
        handler_.IntegerValue(value.Integer);
        break;
    case TValueKind::Extended:
        handler_.ExtendedValue(value.Extended);
        break;
    case TValueKind::Single:
        // Singles share the Float field with dates and are narrowed again for their event.
        handler_.SingleValue(static_cast<float>(value.Float));
        break;
    case TValueKind::Currency:
        handler_.CurrencyValue(value.Integer);
        break;
    case TValueKind::Date:
        handler_.DateValue(value.Float);
        break;
    case TValueKind::String:
        handler_.StringValue(value.Encoding, value.Text);
        break;
    case TValueKind::Ident:
        handler_.IdentValue(value.Text);
        break;
    case TValueKind::Set:
        handler_.SetValue(value.Members);
        break;
    case TValueKind::Binary:
        handler_.BinaryValue(value.Text);
        break;
    case TValueKind::List:
        handler_.BeginList();
        // Elements are not replayed here but by the loop in Walk, so deep nesting grows frames_
        // and not the call stack.
        frames_.push_back({TFrameKind::List, &value});
        break;
    case TValueKind::Collection:
        handler_.BeginCollection();
        frames_.push_back({TFrameKind::Collection, &value});
        break;
    }
}
