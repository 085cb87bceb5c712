/*
 * Parses RTF in one pass and writes it into a QTextDocument through a cursor. Run looks at the
 * current byte: braces push and pop copies of the group state, a backslash goes to ReadControl and
 * the rest to ReadText. Text passes through two buffers: raw bytes collect in bytes_ until
 * FlushBytes decodes them into run_, and FlushRun inserts run_ with one character format. Bytes
 * must therefore be flushed before the group, font or code page changes. A paragraph break is held
 * in paragraphPending_ until something follows it.
 */
#include "TRtfReader.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>
#include <algorithm>
#include <string>
#include <utility>

namespace {

// Groups nested deeper than this are read as skipped: real documents stay far below it, and it
// bounds the memory a file of nothing but '{' can take.
constexpr size_t kMaxDepth = 256;
// Bounds of the tables a document declares, so that junk cannot fill memory with them.
constexpr size_t kMaxFonts = 4096;
constexpr size_t kMaxColors = 4096;
constexpr size_t kMaxLists = 4096;
// Word's own limits: lengths up to 22 inches, font sizes up to 1638 points.
constexpr int kMaxTwips = 31680;
constexpr int kMaxHalfPoints = 3276;
// 2^30 still fits an int when negated, so ReadControl can narrow the parameter without overflow.
constexpr int kMaxParameter = 1 << 30;
constexpr int kMaxUnicodeSkip = 8;
// A longer word is cut to this length for the comparisons, but all its letters are consumed.
constexpr size_t kMaxWordLength = 32;

constexpr char16_t kObjectReplacement = 0xFFFC;
// Qt shows this as a line break inside a block, so \line does not start a new paragraph.
constexpr char16_t kLineSeparator = 0x2028;

int Clamp(int value, int low, int high) {
    return std::clamp(value, low, high);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The -1 for a character that is no hex digit is what ends the digit loop of \'hh early.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A list level's \levelnfc as the style of a QTextList.
int ListStyleOfNumberFormat(int format) {
    switch (format) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    default: return QTextListFormat::ListDisc; // 23 bullet, 255 none, and the many others
    }
}

// Destinations whose content is not text of the document: skipped as a whole.
bool IsSkippedDestination(std::string_view word) {
    // These words switch the group to skipping whether or not \* stands before them, because
    // Control asks Destination first.
    static const std::string_view kSkipped[] = {
        "stylesheet", "info",      "header",     "headerl",    "headerr",  "headerf",
        "footer",     "footerl",   "footerr",    "footerf",    "footnote", "annotation",
        "nonshppict", "fldinst",   "xe",         "tc",         "txe",      "rxe",
        "revtbl",     "filetbl",   "rsidtbl",    "generator",  "themedata", "colorschememapping",
        "latentstyles", "datastore", "pgdsctbl", "docvar",     "userprops", "bkmkstart",
        "bkmkend",    "atnid",     "atnauthor",  "ftnsep",     "ftnsepc",  "ftncn",
        "aftnsep",    "aftnsepc",  "aftncn",     "listpicture", "xmlnstbl", "panose",
        "falt",       "template",  "fontemb",    "fontfile",   "pnseclvl", "background",
        "shpinst",    "objdata",   "result",     "protusertbl", "mmathPr", "wgrffmtfilter"};
    return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// Control words that stand for one character.
char16_t SpecialCharacter(std::string_view word) {
    // No entry maps to 0, which leaves 0 free to mean that the word is not listed.
    static const std::pair<std::string_view, char16_t> kCharacters[] = {
        {"tab", u'\t'},      {"line", kLineSeparator}, {"emdash", 0x2014},
        {"endash", 0x2013},  {"bullet", 0x2022},  {"lquote", 0x2018},       {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},  {"enspace", 0x2002},
        {"qmspace", 0x2005}, {"zwj", 0x200D},     {"zwnj", 0x200C},         {"zwbo", 0x200B}};
    for (const auto& [name, c] : kCharacters)
        if (name == word) return c;
    return 0;
}

bool IsUnderline(std::string_view word) {
    static const std::string_view kUnderlines[] = {
        "ul",     "uld",    "uldash",  "uldashd",   "uldashdd",   "uldb",      "ulhair",
        "ulhwave", "ulldash", "ulth",  "ulthd",     "ulthdash",   "ulthdashd", "ulthdashdd",
        "ulthldash", "ululdbwave", "ulw", "ulwave"};
    return std::find(std::begin(kUnderlines), std::end(kUnderlines), word) !=
           std::end(kUnderlines);
}

} // namespace

// QTextDocument uses U+2029, U+FDD0 and U+FDD1 for its own block and frame boundaries. Left in the
// text, they would split it into blocks that paragraph_ does not count.
void TRtfReader::RemoveStructureCharacters(QString& text, bool keepLineFeeds) {
    auto bad = [keepLineFeeds](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && !(keepLineFeeds && u == u'\n')) || u == 0x2029 ||
               u == 0xFDD0 || u == 0xFDD1;
    };
    if (std::none_of(text.cbegin(), text.cend(), bad)) return;
    text.removeIf(bad);
}

void TRtfReader::Read(QByteArrayView bytes, QTextDocument& document) {
    TRtfReader reader(bytes, document);
    reader.Run();
}

TRtfReader::TRtfReader(QByteArrayView bytes, QTextDocument& document)
    : data_(bytes.data()), end_(bytes.data() + bytes.size()), pos_(bytes.data()),
      document_(document) {}

void TRtfReader::Run() {
    // With undo off the old history goes and the load leaves no undo step. The edit block lets Qt
    // treat all the insertions as one change.
    const bool undo = document_.isUndoRedoEnabled();
    document_.setUndoRedoEnabled(false);
    document_.clear();
    cursor_ = QTextCursor(&document_);
    cursor_.beginEditBlock();
    // This base state stays at the bottom of the stack, so groups_.back() is valid throughout. The
    // document's own group is the second entry, which is how CloseGroup recognises its end.
    groups_.emplace_back();
    while (pos_ < end_ && !finished_) {
        switch (*pos_) {
        case '{':
            ++pos_;
            // Bytes collected so far belong to the state before the brace, so they are decoded
            // before the state changes. The same holds for '}'.
            FlushBytes();
            OpenGroup();
            break;
        case '}':
            ++pos_;
            FlushBytes();
            CloseGroup();
            break;
        case '\\': ReadControl(); break;
        default: ReadText(); break;
        }
    }
    // Input that ends without its last '}' still gets its remaining text and the format of its
    // last paragraph.
    if (!finished_) Finish();
    cursor_.endEditBlock();
    document_.setUndoRedoEnabled(undo);
}

// Past the depth limit groups_ stops growing and its top is no longer the current group, so the
// overflow count decides.
TRtfReader::TDestination TRtfReader::CurrentDestination() const {
    return overflowDepth_ > 0 ? TDestination::kSkip : groups_.back().destination;
}

void TRtfReader::OpenGroup() {
    fallbackToSkip_ = 0;
    starred_ = false;
    if (overflowDepth_ > 0 || groups_.size() >= kMaxDepth) {
        ++overflowDepth_;
        return;
    }
    groups_.push_back(groups_.back());
}

void TRtfReader::CloseGroup() {
    fallbackToSkip_ = 0;
    starred_ = false;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (groups_.size() <= 1) return; // a stray '}' outside the document
    if (groups_.size() == 2) {       // the end of the document's own group
        // The document's state is still on the stack here, so the last paragraph is finished with
        // its own formatting.
        Finish();
        finished_ = true;
        return;
    }
    const TDestination closed = groups_.back().destination;
    groups_.pop_back();
    const TDestination parent = groups_.back().destination;
    // A group nested in a destination of the same kind ends nothing; the work below is done when
    // the destination itself closes.
    if (closed == parent) return;
    switch (closed) {
    case TDestination::kNumbering:
        // The group is already popped, so the style found in \pn lands in the paragraph state of
        // the group around it.
        if (parent == TDestination::kText) Top().para.listStyle = numberingStyle_;
        break;
    case TDestination::kBulletText: bulletText_ = true; break;
    case TDestination::kFontTable:
        // The last font entry may lack its closing ';', so a name still waiting is stored when the
        // table ends.
        if (!fontName_.trimmed().isEmpty()) EndFontEntry();
        break;
    default: break;
    }
}

void TRtfReader::ReadControl() {
    ++pos_; // the backslash
    if (pos_ >= end_) return;
    const char c = *pos_;
    if (IsLetter(c)) {
        const char* wordStart = pos_;
        while (pos_ < end_ && IsLetter(*pos_))
            ++pos_;
        const std::string_view word(wordStart,
                                    std::min(size_t(pos_ - wordStart), kMaxWordLength));
        bool negative = false;
        // A minus sign belongs to the word only when a digit follows; otherwise it is left to be
        // read as text.
        if (pos_ + 1 < end_ && *pos_ == '-' && IsDigit(pos_[1])) {
            negative = true;
            ++pos_;
        }
        bool hasParameter = false;
        long long parameter = 0;
        while (pos_ < end_ && IsDigit(*pos_)) {
            hasParameter = true;
            // Capping at each digit keeps the next multiplication small, so a parameter of any
            // length cannot overflow the long long.
            parameter = std::min<long long>(parameter * 10 + (*pos_ - '0'), kMaxParameter);
            ++pos_;
        }
        // One space ends the word and is part of it; a second one is text.
        if (pos_ < end_ && *pos_ == ' ') ++pos_;
        const int value = int(negative ? -parameter : parameter);
        // The word may change the font, code page or destination, and the bytes before it must
        // still be decoded under the old ones.
        FlushBytes();
        if (word == "bin") { // binary data of the given length follows; never text
            // This comes before the test for skipped groups because the data may hold braces that
            // would upset the group count. The clamp turns a negative length into 0 and stops a
            // long one at the end of the input.
            pos_ += std::clamp<long long>(value, 0, end_ - pos_);
            starred_ = false;
            return;
        }
        if (CurrentDestination() == TDestination::kSkip) {
            starred_ = false;
            return;
        }
        if (word != "u" && SkipFallback()) {
            starred_ = false;
            return;
        }
        Control(word, hasParameter, value);
        return;
    }
    ++pos_;
    if (c == '\'') {
        int byte = 0;
        // Takes up to two digits: \'e9 gives 14 * 16 + 9 = 233. They are consumed before the skip
        // tests, so they cannot turn up as text afterwards.
        for (int i = 0; i < 2 && pos_ < end_ && HexValue(*pos_) >= 0; ++i, ++pos_)
            byte = byte * 16 + HexValue(*pos_);
        if (CurrentDestination() == TDestination::kSkip || SkipFallback()) return;
        const char b = char(byte);
        if (byte == '\t') {
            FlushBytes();
            AddChar(u'\t');
        } else if (byte >= 0x20) {
            // The byte is kept undecoded, so the two halves of a double-byte character, written as
            // two escapes, reach the decoder together.
            AddBytes(std::string_view(&b, 1));
        }
        return;
    }
    if (c == '*') {
        // The mark is just remembered; Control uses it up with the next control word.
        starred_ = true;
        return;
    }
    FlushBytes();
    if (CurrentDestination() == TDestination::kSkip || SkipFallback()) return;
    switch (c) {
    case '\\':
    case '{':
    case '}': AddChar(char16_t(c)); break;
    case '~': AddChar(0x00A0); break;
    case '_': AddChar(0x2011); break;
    case '-': AddChar(0x00AD); break;
    case '\r':
    // A backslash at the end of a line means the same as \par.
    case '\n': BreakParagraph(); break;
    default: break; // \:, \| and unknown symbols
    }
}

void TRtfReader::ReadText() {
    const TDestination destination = CurrentDestination();
    const bool text = destination == TDestination::kText;
    const bool fontTable = destination == TDestination::kFontTable;
    if (!text && !fontTable) {
        if (destination == TDestination::kColorTable && *pos_ == ';' &&
            colors_.size() < kMaxColors) {
            // The ';' ends one colour, whose index is its position in colors_. Cached formats may
            // have resolved that index while the table was shorter, so they are dropped.
            colors_.push_back(color_);
            color_ = TColor();
            formats_.clear();
        }
        // Stepping over the current byte first ensures progress even when it is a ';'. The scan
        // stops at the next ';' so that the colour table sees each one.
        ++pos_;
        while (pos_ < end_ && *pos_ != '\\' && *pos_ != '{' && *pos_ != '}' && *pos_ != ';')
            ++pos_;
        return;
    }
    const char c = *pos_;
    // Line breaks in the RTF source are not text. Testing them before SkipFallback keeps them from
    // using up a fallback character.
    if (c == '\r' || c == '\n') {
        ++pos_;
        return;
    }
    if (SkipFallback()) {
        ++pos_;
        return;
    }
    if ((unsigned char)c < 0x20) {
        ++pos_;
        if (c == '\t') {
            FlushBytes();
            AddChar(u'\t');
        }
        return;
    }
    if (fontTable && c == ';') {
        ++pos_;
        FlushBytes();
        EndFontEntry();
        return;
    }
    // The tests above have ruled out every stop character at this position, so the run holds at
    // least one byte and Run moves on.
    const char* start = pos_;
    while (pos_ < end_) {
        const char d = *pos_;
        if (d == '\\' || d == '{' || d == '}' || (unsigned char)d < 0x20 || (fontTable && d == ';'))
            break;
        ++pos_;
    }
    AddBytes(std::string_view(start, size_t(pos_ - start)));
}

bool TRtfReader::SkipFallback() {
    if (fallbackToSkip_ == 0) return false;
    --fallbackToSkip_;
    return true;
}

// A name in the font table is decoded in the page of its own entry; text uses the group's font, or
// the default font when the group states none. A font that is unknown or has page 0 leaves the
// document's page in force.
int TRtfReader::CurrentCodePage() const {
    int number = defaultFont_;
    if (CurrentDestination() == TDestination::kFontTable)
        number = fontEntry_;
    else if (groups_.back().chars.font >= 0)
        number = groups_.back().chars.font;
    const auto font = fonts_.find(number);
    if (font != fonts_.end() && font->second.codePage != 0) return font->second.codePage;
    return codePage_;
}

void TRtfReader::AddBytes(std::string_view bytes) {
    bytes_.append(bytes);
}

// Decodes under the state in force at the time of the call, so callers flush first and change the
// state afterwards. Bytes of hidden text or of other destinations are dropped.
void TRtfReader::FlushBytes() {
    if (bytes_.empty()) return;
    switch (CurrentDestination()) {
    case TDestination::kText:
        if (Top().hidden) break;
        // StartRun may insert the old run and empty run_, so it has to come before the decoded
        // text is appended.
        StartRun();
        codePages_.Decode(CurrentCodePage(), bytes_, run_);
        break;
    case TDestination::kFontTable: codePages_.Decode(CurrentCodePage(), bytes_, fontName_); break;
    default: break;
    }
    bytes_.clear();
}

// Writes past bytes_ straight into run_. Callers flush bytes_ first, or this character would
// overtake the text before it.
void TRtfReader::AddChar(char16_t c) {
    switch (CurrentDestination()) {
    case TDestination::kText:
        if (Top().hidden) break;
        StartRun();
        run_.append(QChar(c));
        break;
    case TDestination::kFontTable: fontName_.append(QChar(c)); break;
    default: break;
    }
}

void TRtfReader::StartRun() {
    if (paragraphPending_) StartPendingParagraph();
    if (cellPending_) { // cells of a table row are separated by tabs
        // Cleared before the recursive call, which thus goes one level deep. That call settles the
        // run's format before the tab is added. Waiting for text means that the last cell of a row
        // leaves no tab behind.
        cellPending_ = false;
        StartRun();
        run_.append(u'\t');
    }
    if (Top().chars != runChars_) {
        // run_ was collected under the old runChars_, so it is inserted before they are replaced.
        FlushRun();
        runChars_ = Top().chars;
    }
}

void TRtfReader::FlushRun() {
    if (run_.isEmpty()) return;
    RemoveStructureCharacters(run_, false);
    cursor_.insertText(run_, FormatOf(runChars_));
    run_.resize(0);
}

// Formats are built once for each character state and cached. They hold font names and colours
// already looked up, so whatever changes those tables must clear formats_.
const QTextCharFormat& TRtfReader::FormatOf(const TRtfCharState& chars) {
    const auto cached = formats_.find(chars);
    if (cached != formats_.end()) return cached->second;
    QTextCharFormat format;
    auto font = fonts_.find(chars.font < 0 ? defaultFont_ : chars.font);
    // A font number missing from the table falls back to the default font; if that is missing too,
    // the family stays unset.
    if (font == fonts_.end()) font = fonts_.find(defaultFont_);
    if (font != fonts_.end() && !font->second.name.isEmpty()) {
        format.setFontFamilies(QStringList{font->second.name});
        if (font->second.family != QFont::AnyStyle)
            format.setFontStyleHint(QFont::StyleHint(font->second.family));
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    if (chars.vertical == TRtfCharState::kSuperscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chars.vertical == TRtfCharState::kSubscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Index 0, an index outside the table and an automatic entry leave the colour unset, so the
    // document's default applies.
    auto colorOf = [this](int index, QColor& color) {
        if (index <= 0 || size_t(index) >= colors_.size() || colors_[size_t(index)].automatic)
            return false;
        const TColor& c = colors_[size_t(index)];
        color = QColor(c.red, c.green, c.blue);
        return true;
    };
    QColor color;
    if (colorOf(chars.foreground, color)) format.setForeground(color);
    if (colorOf(chars.background, color)) format.setBackground(color);
    return formats_.emplace(chars, format).first->second;
}

void TRtfReader::BreakParagraph() {
    if (CurrentDestination() != TDestination::kText) return;
    cellPending_ = false;
    FinishParagraph();
    // The new block waits for text or another break. "a\par b\par" at the end of the document
    // gives two paragraphs, not three, while "a\par\par b" gives three with an empty one between.
    paragraphPending_ = true;
    bulletText_ = false;
}

void TRtfReader::StartPendingParagraph() {
    // The empty block format keeps the new paragraph from inheriting margins or list membership
    // from the one before; FinishParagraph sets the real format.
    cursor_.insertBlock(QTextBlockFormat(), FormatOf(Top().chars));
    ++paragraph_;
    paragraphPending_ = false;
}

// The paragraph format is applied at the end, because the settings in force at the break count for
// the whole paragraph, including words read after its text began.
void TRtfReader::FinishParagraph() {
    // A break still pending here means two breaks in a row, so the empty paragraph between them is
    // created now.
    if (paragraphPending_) StartPendingParagraph();
    FlushRun();
    const TRtfParaState& para = Top().para;
    QTextBlockFormat format;
    static const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                Qt::AlignJustify};
    format.setAlignment(kAlignments[para.align]);
    // Twips become points: 720 / 20 gives 36.
    format.setLeftMargin(para.leftIndent / 20.0);
    format.setRightMargin(para.rightIndent / 20.0);
    format.setTextIndent(para.firstIndent / 20.0);
    format.setTopMargin(para.spaceBefore / 20.0);
    format.setBottomMargin(para.spaceAfter / 20.0);
    cursor_.setBlockFormat(format);
    cursor_.setBlockCharFormat(FormatOf(Top().chars));
    const int style = ListStyleOf(para);
    if (style == 0) return;
    // A paragraph joins the current list only if the one just before it was in that list with the
    // same style. Otherwise a new list starts, and its numbering with it.
    if (list_ != nullptr && listParagraph_ == paragraph_ - 1 && list_->format().style() == style) {
        list_->add(cursor_.block());
    } else {
        QTextListFormat listFormat;
        listFormat.setStyle(QTextListFormat::Style(style));
        list_ = cursor_.createList(listFormat);
    }
    listParagraph_ = paragraph_;
}

// The style from \pn wins, then the \ls chain from override to list id to number format, and last
// the mere presence of bullet text. A broken \ls chain gives a disc, so the paragraph still shows
// as a list item.
int TRtfReader::ListStyleOf(const TRtfParaState& para) const {
    if (para.listStyle != 0) return para.listStyle;
    if (para.listOverride > 0) {
        const auto override = overrides_.find(para.listOverride);
        if (override == overrides_.end()) return QTextListFormat::ListDisc;
        const auto list = listFormats_.find(override->second);
        return list == listFormats_.end() ? int(QTextListFormat::ListDisc)
                                          : ListStyleOfNumberFormat(list->second);
    }
    return bulletText_ ? int(QTextListFormat::ListDisc) : 0;
}

void TRtfReader::Finish() {
    FlushBytes();
    // A break still pending after the flush has no text behind it and is dropped.
    if (!paragraphPending_) FinishParagraph();
}

void TRtfReader::EndFontEntry() {
    // A full table still accepts a name for an entry it already has.
    if (fonts_.size() < kMaxFonts || fonts_.count(fontEntry_) != 0)
        fonts_[fontEntry_].name = fontName_.trimmed();
    fontName_.clear();
    formats_.clear();
}

// Returns true when the word has been dealt with here, including those that leave the destination
// as it is, so Control looks no further.
bool TRtfReader::Destination(std::string_view word) {
    TDestination& destination = Top().destination;
    if (word == "fonttbl") {
        destination = TDestination::kFontTable;
    } else if (word == "colortbl") {
        destination = TDestination::kColorTable;
        color_ = TColor();
    } else if (word == "listtable") {
        destination = TDestination::kListTable;
    } else if (word == "listoverridetable") {
        destination = TDestination::kListOverrideTable;
    } else if (word == "pntext" || word == "listtext") {
        destination = TDestination::kBulletText;
    } else if (word == "pn") {
        destination = TDestination::kNumbering;
        numberingStyle_ = QTextListFormat::ListDisc;
    } else if (word == "upr") {
        destination = TDestination::kUnicodePair;
    } else if (word == "ud") {
        destination = TDestination::kText;
    } else if (word == "pict" || word == "object") {
        // The placeholder must be added before the switch to skipping, since AddChar goes by the
        // current destination.
        if (destination == TDestination::kText) AddChar(kObjectReplacement);
        destination = TDestination::kSkip;
    } else if (IsSkippedDestination(word)) {
        destination = TDestination::kSkip;
    } else if (word != "field" && word != "fldrslt" && word != "shppict") {
        return false; // those three are read through: a field's result is its text
    }
    return true;
}

void TRtfReader::Control(std::string_view word, bool hasParameter, int parameter) {
    // \* applies to one word, so the mark is cleared whatever that word turns out to be.
    const bool starred = std::exchange(starred_, false);
    if (Destination(word)) return;
    if (starred) { // an optional destination this reader does not know
        Top().destination = TDestination::kSkip;
        return;
    }
    // A style word without a parameter switches on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasParameter || parameter != 0;
    // Document-wide and group-wide settings, wherever they stand.
    if (word == "ansicpg") {
        if (parameter > 0) codePage_ = parameter;
        return;
    }
    if (word == "ansi") return void(codePage_ = TRtfCodePages::kWindowsLatin1);
    if (word == "mac") return void(codePage_ = 10000);
    if (word == "pc") return void(codePage_ = 437);
    if (word == "pca") return void(codePage_ = 850);
    if (word == "deff") return void(defaultFont_ = std::max(parameter, 0));
    if (word == "uc") return void(Top().unicodeSkip = Clamp(parameter, 0, kMaxUnicodeSkip));
    if (word == "u") {
        AddChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
        fallbackToSkip_ = Top().unicodeSkip;
        return;
    }
    if (const char16_t c = SpecialCharacter(word)) return AddChar(c); // text and font names

    switch (CurrentDestination()) {
    case TDestination::kFontTable: {
        if (word == "f") {
            fontEntry_ = std::max(parameter, 0);
            fontName_.clear();
            // The entry is made at \f, before its name is known, so that the family and charset
            // words after it have somewhere to go. try_emplace leaves an existing entry alone.
            if (fonts_.size() < kMaxFonts) fonts_.try_emplace(fontEntry_);
            return;
        }
        const auto font = fonts_.find(fontEntry_);
        if (font == fonts_.end()) return;
        static const std::pair<std::string_view, QFont::StyleHint> kFamilies[] = {
            {"fnil", QFont::AnyStyle},        {"froman", QFont::Serif},
            {"fswiss", QFont::SansSerif},     {"fmodern", QFont::TypeWriter},
            {"fscript", QFont::Cursive},      {"fdecor", QFont::Decorative},
            {"ftech", QFont::AnyStyle},       {"fbidi", QFont::AnyStyle}};
        for (const auto& [name, hint] : kFamilies)
            if (word == name) font->second.family = hint;
        // \cpg beats \fcharset in either order: the charset fills an empty page, while \cpg
        // overwrites.
        if (word == "fcharset" && font->second.codePage == 0)
            font->second.codePage = TRtfCodePages::CodePageOfCharset(parameter);
        else if (word == "cpg" && parameter > 0)
            font->second.codePage = parameter;
        return;
    }
    case TDestination::kColorTable:
        if (word == "red") color_.red = Clamp(parameter, 0, 255);
        else if (word == "green") color_.green = Clamp(parameter, 0, 255);
        else if (word == "blue") color_.blue = Clamp(parameter, 0, 255);
        else return;
        color_.automatic = false;
        return;
    case TDestination::kListTable:
        // The -1 says that no level has been read yet, so the first level's number format stands
        // for the whole list. A list id that arrives with no level stores 23, a bullet.
        if (word == "list") listFormat_ = -1;
        else if ((word == "levelnfc" || word == "levelnfcn") && listFormat_ < 0)
            listFormat_ = std::max(parameter, 0);
        else if (word == "listid" && listFormats_.size() < kMaxLists)
            listFormats_[parameter] = listFormat_ < 0 ? 23 : listFormat_;
        return;
    case TDestination::kListOverrideTable:
        // The id is held for the \ls that follows it and completes the pair.
        if (word == "listid") overrideList_ = parameter;
        else if (word == "ls" && overrides_.size() < kMaxLists) overrides_[parameter] = overrideList_;
        return;
    case TDestination::kNumbering: {
        static const std::pair<std::string_view, QTextListFormat::Style> kStyles[] = {
            {"pnlvlblt", QTextListFormat::ListDisc},       {"pndec", QTextListFormat::ListDecimal},
            {"pnucltr", QTextListFormat::ListUpperAlpha},  {"pnlcltr", QTextListFormat::ListLowerAlpha},
            {"pnucrm", QTextListFormat::ListUpperRoman},   {"pnlcrm", QTextListFormat::ListLowerRoman}};
        for (const auto& [name, style] : kStyles)
            if (word == name) numberingStyle_ = style;
        return;
    }
    case TDestination::kText: break;
    // Formatting words outside document text, such as those in a bullet's text, stop here and
    // leave the group's state alone.
    default: return;
    }

    // Both refer to the top group, so its closing brace restores the old values. Nothing is
    // flushed here; StartRun notices a changed character state when the next text arrives.
    TRtfCharState& chars = Top().chars;
    TRtfParaState& para = Top().para;
    if (word == "par" || word == "sect" || word == "page" || word == "row")
        return BreakParagraph();
    if (word == "cell") cellPending_ = true;
    else if (word == "v") Top().hidden = on;
    else if (word == "plain") {
        // Hidden text is kept beside the character state, not in it, so \plain resets it
        // separately.
        chars = TRtfCharState();
        Top().hidden = false;
    }
    else if (word == "b") chars.bold = on;
    else if (word == "i") chars.italic = on;
    else if (IsUnderline(word)) chars.underline = on;
    else if (word == "ulnone") chars.underline = false;
    else if (word == "strike" || word == "striked") chars.strike = on;
    else if (word == "f") chars.font = std::max(parameter, 0);
    else if (word == "fs") chars.halfPoints = hasParameter ? Clamp(parameter, 1, kMaxHalfPoints) : 24;
    else if (word == "cf") chars.foreground = parameter;
    else if (word == "cb" || word == "highlight" || word == "chcbpat") chars.background = parameter;
    else if (word == "super") chars.vertical = TRtfCharState::kSuperscript;
    else if (word == "sub") chars.vertical = TRtfCharState::kSubscript;
    else if (word == "nosupersub") chars.vertical = TRtfCharState::kBaseline;
    else if (word == "pard") para = TRtfParaState();
    else if (word == "ql") para.align = TRtfParaState::kLeft;
    else if (word == "qc") para.align = TRtfParaState::kCenter;
    else if (word == "qr") para.align = TRtfParaState::kRight;
    else if (word == "qj" || word == "qd") para.align = TRtfParaState::kJustify;
    else if (word == "li" || word == "lin") para.leftIndent = Clamp(parameter, -kMaxTwips, kMaxTwips);
    else if (word == "ri" || word == "rin") para.rightIndent = Clamp(parameter, -kMaxTwips, kMaxTwips);
    else if (word == "fi") para.firstIndent = Clamp(parameter, -kMaxTwips, kMaxTwips);
    else if (word == "sb") para.spaceBefore = Clamp(parameter, 0, kMaxTwips);
    else if (word == "sa") para.spaceAfter = Clamp(parameter, 0, kMaxTwips);
    else if (word == "ls") para.listOverride = std::max(parameter, 0);
}
