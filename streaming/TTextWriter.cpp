/*
 * Turns handler events into the text form as they arrive, holding back no output and keeping a
 * stack of the constructs still open. A value goes through BeginValue, which starts a new line
 * inside a list, then writes its text, then calls EndValue, which finishes the line and drops the
 * frame of a property that was waiting for it. Lists and collections lie above their property on
 * the stack, so that property is finished when their End call comes. Calls must be properly
 * nested, because the methods trust the top frame to be the construct they belong to.
 */
#include "TTextWriter.h"

#include "Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Counts characters or UTF-16 units of the string, not output columns: "#1234" counts as one, and
// the quotes count as nothing.
constexpr size_t kCharsPerLine = 64;
constexpr size_t kBytesPerLine = 32;
constexpr unsigned kAnsiPrintableMax = 255;
// Units above this become "#" codes, so text that did not arrive as Ansi is written in pure ASCII;
// Ansi bytes up to 255 are copied raw.
constexpr unsigned kWidePrintableMax = 127;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// A quote mark is never put inside a quoted run but written as its code: it's becomes 'it'#39's'.
bool IsPrintable(unsigned unit, unsigned printableMax) {
    return unit >= 32 && unit <= printableMax && unit != '\'';
}

} // namespace

void TTextWriter::BeginObject(const TObjectHeader& header) {
    const int level = frames_.empty() ? 0 : frames_.back().Level + 1;
    Indent(level);
    // Inherited wins when both flags are set, as only one keyword is written.
    if (header.Flags & kFlagInherited)
        out_.Append("inherited ");
    else if (header.Flags & kFlagInline)
        out_.Append("inline ");
    else
        out_.Append("object ");
    if (!header.Name.empty()) {
        out_.Append(header.Name);
        out_.Append(": ");
    }
    out_.Append(header.ClassName);
    if (header.Flags & kFlagChildPos) AppendIndex(header.Position);
    out_.Append("\r\n");
    frames_.push_back({TFrameKind::Object, level});
}

void TTextWriter::EndObject() {
    // The level comes from the frame, not from the nesting now, so "end" lines up with the header
    // that opened it.
    Indent(frames_.back().Level);
    out_.Append("end\r\n");
    frames_.pop_back();
}

void TTextWriter::BeginProperty(std::string_view name) {
    const int level = frames_.back().Level + 1;
    Indent(level);
    out_.Append(name);
    out_.Append(" = ");
    // The frame holds the property's own level; lines that continue its value are indented one
    // deeper than this.
    frames_.push_back({TFrameKind::Property, level});
}

void TTextWriter::IntegerValue(int64_t value) {
    BeginValue();
    AppendInteger(value);
    EndValue();
}

void TTextWriter::ExtendedValue(const TExtended& value) {
    WriteFloat(value.ToLongDouble(), "");
}

void TTextWriter::SingleValue(float value) {
    WriteFloat(value, "s");
}

void TTextWriter::CurrencyValue(int64_t amountTimes10000) {
    BeginValue();
    // The sign is written apart from the number because the whole part may be zero: -5000 must
    // give "-0.5c".
    if (amountTimes10000 < 0) out_.Put('-');
    // Negating as unsigned keeps the lowest int64_t value in range, where a signed negation would
    // overflow.
    const uint64_t magnitude = amountTimes10000 < 0 ? 0 - static_cast<uint64_t>(amountTimes10000)
                                                    : static_cast<uint64_t>(amountTimes10000);
    AppendInteger(static_cast<int64_t>(magnitude / 10000));
    char fraction[6] = {'.', '0', '0', '0', '0'};
    uint64_t rest = magnitude % 10000;
    for (int i = 4; i >= 1; --i, rest /= 10)
        fraction[i] = static_cast<char>('0' + rest % 10);
    size_t length = 5;
    // Drops trailing zeros but keeps one digit after the point: 15000 gives "1.5c" and 20000 gives
    // "2.0c".
    while (length > 2 && fraction[length - 1] == '0')
        --length;
    out_.Append(std::string_view(fraction, length));
    out_.Put('c');
    EndValue();
}

void TTextWriter::DateValue(double value) {
    WriteFloat(value, "d");
}

void TTextWriter::StringValue(TStringEncoding encoding, std::string_view data) {
    const int level = BeginValue();
    if (encoding == TStringEncoding::Ansi) {
        WriteString(data, kAnsiPrintableMax, level);
    } else if (encoding == TStringEncoding::Utf8 && IsAscii(data)) {
        // ASCII bytes equal their UTF-16 units, so this case can skip the conversion and still use
        // the wide limit.
        WriteString(data, kWidePrintableMax, level);
    } else {
        if (encoding == TStringEncoding::Utf8)
            Utf8ToUnits(data, units_);
        else
            Utf16LeToUnits(data, units_);
        WriteString(units_, kWidePrintableMax, level);
    }
    EndValue();
}

void TTextWriter::IdentValue(std::string_view name) {
    BeginValue();
    out_.Append(name);
    EndValue();
}

void TTextWriter::SetValue(std::span<const std::string> members) {
    BeginValue();
    out_.Put('[');
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out_.Append(", ");
        out_.Append(members[i]);
    }
    out_.Put(']');
    EndValue();
}

void TTextWriter::BinaryValue(std::string_view bytes) {
    const int level = BeginValue();
    out_.Put('{');
    char line[2 * kBytesPerLine];
    for (size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        // Tests the whole size, not what is left, so a short last line also gets a line of its
        // own: 31 bytes stay beside the brace, 40 bytes give lines of 32 and 8.
        if (bytes.size() >= kBytesPerLine) NewLine(level + 1);
        const size_t count = std::min(kBytesPerLine, bytes.size() - start);
        for (size_t i = 0; i < count; ++i) {
            const auto b = static_cast<unsigned char>(bytes[start + i]);
            line[2 * i] = kHexDigits[b >> 4];
            line[2 * i + 1] = kHexDigits[b & 0x0F];
        }
        out_.Append(std::string_view(line, 2 * count));
    }
    out_.Put('}');
    EndValue();
}

void TTextWriter::BeginList() {
    const int level = BeginValue();
    out_.Put('(');
    frames_.push_back({TFrameKind::List, level});
}

void TTextWriter::EndList() {
    out_.Put(')');
    // The list's frame must go before EndValue, which would otherwise see the list on top and
    // leave the property open.
    frames_.pop_back();
    EndValue();
}

void TTextWriter::BeginCollection() {
    const int level = BeginValue();
    out_.Put('<');
    frames_.push_back({TFrameKind::Collection, level});
}

void TTextWriter::BeginItem(std::optional<int64_t> index) {
    const int level = frames_.back().Level + 1;
    NewLine(level);
    out_.Append("item");
    if (index) AppendIndex(*index);
    out_.Append("\r\n");
    frames_.push_back({TFrameKind::Item, level});
}

void TTextWriter::EndItem() {
    Indent(frames_.back().Level);
    // No line break here: the next BeginItem writes its own first, and after the last item ">"
    // follows directly.
    out_.Append("end");
    frames_.pop_back();
}

void TTextWriter::EndCollection() {
    out_.Put('>');
    frames_.pop_back();
    EndValue();
}

int TTextWriter::BeginValue() {
    const TFrame& top = frames_.back();
    // Outside a list the value continues the line already begun, so that line's level is returned.
    if (top.Kind != TFrameKind::List) return top.Level;
    NewLine(top.Level + 1);
    return top.Level + 1;
}

void TTextWriter::EndValue() {
    // In a list nothing is written here, as the next element begins with its own line break; the
    // closing ")" therefore stays on the last element's line.
    if (frames_.back().Kind == TFrameKind::Property) {
        out_.Append("\r\n");
        frames_.pop_back();
    }
}

void TTextWriter::NewLine(int level) {
    out_.Append("\r\n");
    Indent(level);
}

void TTextWriter::Indent(int level) {
    out_.Append(2 * static_cast<size_t>(level), ' ');
}

void TTextWriter::AppendIndex(int64_t index) {
    out_.Append(" [");
    AppendInteger(index);
    out_.Put(']');
}

void TTextWriter::AppendInteger(int64_t value) {
    char buffer[24];
    // The longest int64_t takes 20 characters with its sign, so the buffer cannot run out.
    out_.Append(std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr));
}

// A float always shows a point or an exponent, so that it reads back as a float; one without
// digits is "+Inf", "-Inf", "+NaN" or "-NaN".
template <typename TFloat> void TTextWriter::WriteFloat(TFloat value, std::string_view suffix) {
    BeginValue();
    if (!std::isfinite(value)) {
        out_.Put(std::signbit(value) ? '-' : '+');
        out_.Append(std::isnan(value) ? "NaN" : "Inf");
    } else {
        char buffer[64];
        // Gives the shortest digits that read back as the same value. Two bytes are held back for
        // ".0", which turns "3" into "3.0" while "1e+20" stays as it is.
        char* end = std::to_chars(buffer, buffer + sizeof buffer - 2, value).ptr;
        if (std::string_view(buffer, static_cast<size_t>(end - buffer)).find_first_of(".eE") ==
            std::string_view::npos) {
            *end++ = '.';
            *end++ = '0';
        }
        out_.Append(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    }
    out_.Append(suffix);
    EndValue();
}

template <typename TUnits>
void TTextWriter::WriteString(const TUnits& units, unsigned printableMax, int level) {
    if (units.empty()) {
        out_.Append("''");
        return;
    }
    // A string that needs more than one line starts below the property name; one of exactly 64
    // units stays beside it.
    if (units.size() > kCharsPerLine) NewLine(level + 1);
    WriteStringRuns(units, printableMax, level + 1);
}

template <typename TUnits>
void TTextWriter::WriteStringRuns(const TUnits& units, unsigned printableMax, int level) {
    bool quoted = false;
    size_t onLine = 0;
    size_t i = 0;
    while (i < units.size()) {
        // Tested only when another unit is waiting, so no " +" trails a string that ends on a full
        // line. The open quote has to be closed first, or the plus sign would become part of the
        // text.
        if (onLine == kCharsPerLine) {
            if (quoted) out_.Put('\'');
            quoted = false;
            out_.Append(" +");
            NewLine(level);
            onLine = 0;
        }
        // Goes through the unsigned type so that a char above 127 does not turn into a huge number
        // by sign extension.
        const auto unit = static_cast<unsigned>(
            static_cast<std::make_unsigned_t<typename TUnits::value_type>>(units[i]));
        if (!IsPrintable(unit, printableMax)) {
            if (quoted) out_.Put('\'');
            quoted = false;
            out_.Put('#');
            AppendInteger(unit);
            ++i;
            ++onLine;
            continue;
        }
        // Ends the run at the line's limit even if more printable units follow; the next round
        // then breaks the line.
        const size_t limit = std::min(units.size(), i + (kCharsPerLine - onLine));
        size_t j = i + 1;
        while (j < limit &&
               IsPrintable(static_cast<std::make_unsigned_t<typename TUnits::value_type>>(units[j]),
                           printableMax))
            ++j;
        if (!quoted) out_.Put('\'');
        quoted = true;
        if constexpr (std::is_same_v<TUnits, std::string_view>) {
            out_.Append(units.substr(i, j - i));
        } else {
            // Printable wide units are at most 127, so narrowing them to char loses nothing.
            for (size_t k = i; k < j; ++k)
                out_.Put(static_cast<char>(units[k]));
        }
        onLine += j - i;
        i = j;
    }
    if (quoted) out_.Put('\'');
}
