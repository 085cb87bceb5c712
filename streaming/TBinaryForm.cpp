/*
 * Passes each event straight on to the next handler, adjusting those whose content the binary form
 * would change. A stack records whether the innermost open object, item or list is a list, because
 * the spelling of Null depends on it. Begin and end calls must therefore be paired, and
 * identifiers must arrive inside an open object.
 */
#include "TBinaryForm.h"

#include "Unicode.h"

#include <algorithm>

namespace {

std::string_view Short(std::string_view text) {
    return text.substr(0, std::min(text.size(), kShortStringMax));
}

} // namespace

void TBinaryForm::BeginObject(const TObjectHeader& header) {
    inList_.push_back(false);
    // Flags of F2 become 2, which keeps the position; F1 becomes 1, and the position is reset to
    // 0.
    header_.Flags = header.Flags & 0x0F;
    header_.Position = (header_.Flags & kFlagChildPos) ? header.Position : 0;
    header_.ClassName = Short(header.ClassName);
    header_.Name = Short(header.Name);
    // header_ is reused, so the next handler must copy what it wants to keep beyond the next
    // object.
    next_.BeginObject(header_);
}

void TBinaryForm::EndObject() {
    inList_.pop_back();
    next_.EndObject();
}

void TBinaryForm::BeginProperty(std::string_view name) {
    next_.BeginProperty(Short(name));
}

void TBinaryForm::StringValue(TStringEncoding encoding, std::string_view data) {
    // Clearing the lowest bit of the size drops an odd last byte: 5 bytes become 4, two UTF-16
    // units.
    if (encoding == TStringEncoding::Wide)
        next_.StringValue(encoding, data.substr(0, data.size() & ~size_t(1)));
    else if (encoding == TStringEncoding::Utf8 && !IsAscii(data))
        next_.StringValue(TStringEncoding::Utf8, data);
    else
        next_.StringValue(TStringEncoding::Ansi, data);
}

void TBinaryForm::IdentValue(std::string_view name) {
    if (EqualsIgnoringAsciiCase(name, "False"))
        next_.IdentValue("False");
    else if (EqualsIgnoringAsciiCase(name, "True"))
        next_.IdentValue("True");
    else if (EqualsIgnoringAsciiCase(name, "Null") && !inList_.back())
        next_.IdentValue("Null");
    else if (EqualsIgnoringAsciiCase(name, "nil"))
        next_.IdentValue("nil");
    else
        next_.IdentValue(Short(name));
}

void TBinaryForm::SetValue(std::span<const std::string> members) {
    members_.clear();
    for (const std::string& member : members) {
        if (member.empty()) break; // the binary form ends a set at an empty member
        members_.emplace_back(Short(member));
    }
    next_.SetValue(members_);
}

void TBinaryForm::BeginList() {
    inList_.push_back(true);
    next_.BeginList();
}

void TBinaryForm::EndList() {
    inList_.pop_back();
    next_.EndList();
}

void TBinaryForm::BeginItem(std::optional<int64_t> index) {
    // An item inside a list starts afresh: Null in its properties is respelled again until EndItem
    // uncovers the outer entry.
    inList_.push_back(false);
    next_.BeginItem(index);
}

void TBinaryForm::EndItem() {
    inList_.pop_back();
    next_.EndItem();
}
