/*
 * Converts single property values to and from text by wrapping them in a one-property object, so
 * the general stream converters do the formatting and parsing.
 */
#include "TPropertyText.h"

#include "BinaryStream.h"
#include "EComponentError.h"
#include "StreamConverters.h"
#include "TStreamObject.h"

#include <QRegularExpression>

namespace {
// ToText cuts these off by length alone, so they must match what BinaryToText writes byte for
// byte, indentation and line ends included.
const std::string kHead = "object V: TValue\r\n  V = ";
const std::string kTail = "\r\nend\r\n";
} // namespace

namespace TPropertyText {

QString ToText(TStreamValue value) {
    TStreamObject object("TValue", "V");
    object.AddProperty("V", std::move(value));
    const std::string text = BinaryToText(WriteBinaryStream(object));
    if (text.size() < kHead.size() + kTail.size()) return {};
    QString body = QString::fromStdString(
        text.substr(kHead.size(), text.size() - kHead.size() - kTail.size()));
    static const QRegularExpression lineBreak("\r\n *");
    return body.replace(lineBreak, " ");
}

TStreamValue FromText(const QString& text) {
    // A line break would let the text go on into further lines of the wrapping object, so it is
    // refused before parsing.
    if (text.contains('\n') || text.contains('\r'))
        throw EInvalidPropertyValue("Invalid property value");
    const std::string source = kHead + text.toStdString() + kTail;
    TStreamObject object = ReadBinaryStream(TextToBinary(source));
    if (object.Properties.size() != 1) throw EInvalidPropertyValue("Invalid property value");
    return std::move(object.Properties.front().Value);
}

} // namespace TPropertyText
