/*
 * Reads a language module, a run of wrapped resources, into a map of object trees and a map of
 * message texts. Load fetches the file's bytes and hands them to Parse, which steps a scanner
 * through them until no byte is left, then takes the texts from the message table if there is one.
 * Stream defects travel as EStreamError inside Parse and leave it as an EError naming the file.
 * The module is returned as shared and const, so its maps stay fixed once Parse is done.
 */
#include "TLanguageModule.h"

#include "EError.h"
#include "EStreamError.h"
#include "Format.h"
#include "ResourceFile.h"
#include "ScrivetTexts.h"
#include "TBinaryParser.h"
#include "TInputBuffer.h"
#include "TTreeBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr uint16_t kResourceType = 10;
constexpr size_t kResourceNameMax = 63;
// Flags (16 bits) and stream length (32 bits) follow the name.
constexpr size_t kHeaderTail = 6;

// Changes only ASCII letters, whatever the locale: 'a' (97) becomes 'A' (65), and other bytes pass
// through. Storing and lookup both use it, so their keys agree.
std::string UpperCase(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

// Reads the modules's bytes one resource after the other.
class TModuleScanner {
public:
    explicit TModuleScanner(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ == bytes_.size(); }

    // One resource: its header, then exactly the stream its length names.
    std::pair<std::string, TStreamObject> Next() {
        // Each Byte() call advances, so the order of these tests is the order of the header's
        // bytes. The type takes two bytes, low one first: 10, then 0.
        if (Byte() != kResourceHeaderMark || Byte() != kResourceType || Byte() != 0)
            throw EStreamError(kInvalidStreamFormat);
        std::string name;
        for (char c = static_cast<char>(Byte()); c != 0; c = static_cast<char>(Byte())) {
            // Tested before the character is added, so 63 characters pass and a 64th is refused.
            if (name.size() == kResourceNameMax) throw EStreamError(kInvalidStreamFormat);
            name.push_back(c);
        }
        // The jump over the flags below has no bounds check of its own and relies on this one.
        if (bytes_.size() - at_ < kHeaderTail) throw EStreamError(kStreamReadError);
        at_ += 2;
        uint32_t length = 0;
        // The low byte comes first: 10 02 00 00 in hex gives 0x210, or 528 bytes.
        for (int i = 0; i < 4; ++i)
            length |= static_cast<uint32_t>(Byte()) << (8 * i);
        // Comparing with the bytes left, instead of adding length to at_, cannot overflow.
        if (length > bytes_.size() - at_) throw EStreamError(kStreamReadError);
        const std::string_view stream = bytes_.substr(at_, length);
        at_ += length;

        TInputBuffer in(stream);
        TTreeBuilder builder;
        TBinaryParser(in, builder).Parse();
        // The stream must end where its length says: anything after the object is a defect.
        if (in.Current() != in.End()) throw EStreamError(kInvalidStreamFormat);
        return {UpperCase(name), std::move(builder.Root())};
    }

private:
    uint8_t Byte() {
        if (at_ == bytes_.size()) throw EStreamError(kStreamReadError);
        return static_cast<uint8_t>(bytes_[at_++]);
    }

    std::string_view bytes_;
    size_t at_ = 0;
};

[[noreturn]] void ThrowBadModule(const QString& fileName, const QString& reason) {
    throw EError(Format(LoadStr(ScrivetTexts::kBadModule), {fileName, reason}));
}

} // namespace

std::shared_ptr<const TLanguageModule> TLanguageModule::Parse(std::string_view bytes,
                                                              const QString& fileName) {
    auto module = std::make_shared<TLanguageModule>();
    module->fileName_ = fileName;
    try {
        TModuleScanner scanner(bytes);
        if (scanner.AtEnd()) throw EStreamError(kInvalidStreamFormat);
        while (!scanner.AtEnd()) {
            auto [name, root] = scanner.Next();
            // Names are already in upper case here, so two that differ only in case count as
            // duplicates.
            if (module->resources_.contains(name)) throw EStreamError(kInvalidStreamFormat);
            module->resources_.emplace(std::move(name), std::move(root));
        }
    } catch (const EStreamError& error) {
        ThrowBadModule(fileName, QString::fromStdString(error.what()));
    }
    if (const TStreamObject* table = module->Resource(kMessageTableName)) {
        for (const TStreamProperty& property : table->Properties) {
            if (property.Value.Kind != TValueKind::String)
                ThrowBadModule(fileName, Format(LoadStr(ScrivetTexts::kErrorReading),
                                                {table->Name, ".", property.Name,
                                                 LoadStr(ScrivetTexts::kInvalidPropertyValue)}));
            // A message name that occurs twice keeps its last text.
            module->messages_.insert_or_assign(property.Name,
                                               QString::fromStdString(property.Value.ToUtf8()));
        }
    }
    return module;
}

std::shared_ptr<const TLanguageModule> TLanguageModule::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(Format(LoadStr(ScrivetTexts::kCannotOpenFile), {path, file.errorString()}));
    const QByteArray bytes = file.readAll();
    // readAll reports no failure through its result, so the file's error state has to be asked.
    if (file.error() != QFileDevice::NoError)
        throw EError(Format(LoadStr(ScrivetTexts::kCannotOpenFile), {path, file.errorString()}));
    return Parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                 QFileInfo(path).fileName());
}

const TStreamObject* TLanguageModule::Resource(std::string_view name) const {
    const auto found = resources_.find(UpperCase(name));
    return found == resources_.end() ? nullptr : &found->second;
}

// Message names are compared exactly, case included, unlike resource names.
std::optional<QString> TLanguageModule::Message(std::string_view name) const {
    const auto found = messages_.find(name);
    if (found == messages_.end()) return std::nullopt;
    return found->second;
}
