#pragma once

// The captions, hints and messages of Scrivet's window, in one place so that every text the user
// reads can be looked up (and later re-read in another language) by these names.
namespace ScrivetTexts {

inline constexpr char kApplicationTitle[] = "Scrivet";
inline constexpr char kUntitled[] = "Untitled";
inline constexpr char kModified[] = "Modified";
inline constexpr char kSaveChanges[] = "Save changes to %s?";
inline constexpr char kOverwrite[] = "OK to overwrite %s";
inline constexpr char kCaretPosition[] = "Line: %3d   Col: %3d";
inline constexpr char kCaptionFormat[] = "%s - %s";
inline constexpr char kNotAnInteger[] = "'%s' is not a valid integer value";
inline constexpr char kListIndexOutOfBounds[] = "List index out of bounds (%d)";
inline constexpr char kFileFilter[] = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT";

} // namespace ScrivetTexts
