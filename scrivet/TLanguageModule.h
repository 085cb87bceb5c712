#pragma once

#include "TStreamObject.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A language module: a file beside the program holding, one after the other, resources in the
// form of resource-wrapped component binary streams (resource header, then "TPF0" and one
// object). The window descriptions are named after their window classes (TMAINFORM, TABOUTBOX);
// the message table is the resource TMESSAGETABLE, an object whose properties name the messages
// and hold their texts.
//
// A module is outside input: it is read and checked whole before anything uses it, and any
// defect refuses the whole module with an EError, never a partly read one.
class TLanguageModule {
public:
    static constexpr char kMessageTableName[] = "TMESSAGETABLE";

    // Reads a module from its bytes; fileName only names it in messages.
    static std::shared_ptr<const TLanguageModule> Parse(std::string_view bytes,
                                                        const QString& fileName);
    // Reads a module file. Throws EError when it cannot be read or is not a sound module.
    static std::shared_ptr<const TLanguageModule> Load(const QString& path);

    const QString& FileName() const { return fileName_; }
    // The resource with this name (compared in upper case), or nullptr.
    const TStreamObject* Resource(std::string_view name) const;
    // The text of a message of the message table, if the module has one.
    std::optional<QString> Message(std::string_view name) const;

private:
    QString fileName_;
    std::map<std::string, TStreamObject, std::less<>> resources_;
    std::map<std::string, QString, std::less<>> messages_;
};
