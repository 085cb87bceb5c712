#pragma once

#include <QString>

// The messages of Scrivet, each with its name in the message table of a language module and its
// built-in English text. LoadStr gives the installed module's text, or the built-in one while no
// module is installed (or the module lacks that message).
struct TMessage {
    const char* Name;
    const char* Text;
};

namespace ScrivetTexts {

inline constexpr char kApplicationTitle[] = "Scrivet";

inline constexpr TMessage kUntitled{"Untitled", "Untitled"};
inline constexpr TMessage kModified{"Modified", "Modified"};
inline constexpr TMessage kSaveChanges{"SaveChanges", "Save changes to %s?"};
inline constexpr TMessage kOverwrite{"Overwrite", "OK to overwrite %s"};
inline constexpr TMessage kCaretPosition{"CaretPosition", "Line: %3d   Col: %3d"};
inline constexpr TMessage kCaptionFormat{"CaptionFormat", "%s - %s"};
inline constexpr TMessage kFileFilter{"FileFilter",
                                      "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"};
// The platform's messages the window shows.
inline constexpr TMessage kNotAnInteger{"InvalidInteger", "'%s' is not a valid integer value"};
inline constexpr TMessage kListIndexOutOfBounds{"ListIndexError", "List index out of bounds (%d)"};
inline constexpr TMessage kFailedToLoad{"FailedToLoadStream", "Failed to Load Stream"};
inline constexpr TMessage kFailedToSave{"FailedToSaveStream", "Failed to Save Stream"};
inline constexpr TMessage kCannotOpenFile{"CannotOpenFile", "Cannot open file \"%s\". %s"};
inline constexpr TMessage kCannotCreateFile{"CannotCreateFile", "Cannot create file \"%s\". %s"};
inline constexpr TMessage kFileNotWritten{"FileNotWritten", "The file could not be written."};
inline constexpr TMessage kPrintingFailed{"PrintingFailed", "Printing failed"};
inline constexpr TMessage kAncestorNotFound{"AncestorNotFound", "Ancestor for '%s' not found"};
inline constexpr TMessage kErrorReading{"ErrorReading", "Error reading %s%s%s: %s"};
inline constexpr TMessage kUnknownProperty{"UnknownProperty", "Property %s does not exist"};
inline constexpr TMessage kInvalidPropertyValue{"InvalidPropertyValue", "Invalid property value"};
inline constexpr TMessage kBadModule{"BadModule", "Cannot load language module \"%s\". %s"};

// Every message, for the check that a language module translates them all.
inline constexpr TMessage kAllMessages[] = {
    kUntitled,
    kModified,
    kSaveChanges,
    kOverwrite,
    kCaretPosition,
    kCaptionFormat,
    kFileFilter,
    kNotAnInteger,
    kListIndexOutOfBounds,
    kFailedToLoad,
    kFailedToSave,
    kCannotOpenFile,
    kCannotCreateFile,
    kFileNotWritten,
    kPrintingFailed,
    kAncestorNotFound,
    kErrorReading,
    kUnknownProperty,
    kInvalidPropertyValue,
    kBadModule,
};

} // namespace ScrivetTexts

// The text of a message from the installed language module, or its built-in text.
QString LoadStr(const TMessage& message);
