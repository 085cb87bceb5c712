#pragma once

#include "TRtfCharState.h"
#include "TRtfCodePages.h"
#include "TRtfParaState.h"

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QTextDocument;
class QTextList;

// Reads RTF 1.x, as word processors write it, into a QTextDocument. Reading never fails: what is
// not understood is skipped, and damaged input (truncated, unbalanced, deeply nested, huge
// numbers, junk) reads as far as it makes sense, in time and memory linear in its size.
//
// Mapping: \fs to point sizes; \li, \ri, \fi, \sb, \sa from twips to the block format's margins,
// text indent and spacing in points; \pn and \ls paragraphs to QTextList items (consecutive
// paragraphs of one style share a list); \line to U+2028; \tab to a tab; a table's cells to
// tab-separated text, each row a paragraph; \page and \sect end a paragraph; hidden text (\v)
// is left out; pictures and objects become one U+FFFC each. A final \par ends the last
// paragraph and opens no empty one.
class TRtfReader {
public:
    // Replaces the content of document with the RTF in bytes.
    static void Read(QByteArrayView bytes, QTextDocument& document);

    // Removes the characters a QTextDocument must not receive as text, as they would break or
    // corrupt its blocks: control characters other than tab (and line feed when kept), the
    // paragraph separator and the frame markers.
    static void RemoveStructureCharacters(QString& text, bool keepLineFeeds);

private:
    enum class TDestination : unsigned char {
        kText,
        kSkip,
        kFontTable,
        kColorTable,
        kListTable,
        kListOverrideTable,
        kBulletText, // \pntext, \listtext: the number or bullet shown, skipped
        kNumbering,  // \pn: the paragraph's numbering
        kUnicodePair // \upr: its first part is skipped, its \ud part read
    };

    struct TGroup {
        TDestination destination = TDestination::kText;
        TRtfCharState chars;
        TRtfParaState para;
        int unicodeSkip = 1; // \uc
        bool hidden = false;  // \v: hidden text, not read
    };

    struct TFont {
        QString name;
        int codePage = 0; // 0: the document's
        int family = 0;   // a QFont::StyleHint
    };

    struct TColor {
        int red = 0, green = 0, blue = 0;
        bool automatic = true;
    };

    TRtfReader(QByteArrayView bytes, QTextDocument& document);
    void Run();
    void ReadControl();
    void ReadText();
    void Control(std::string_view word, bool hasParameter, int parameter);
    bool Destination(std::string_view word);
    void OpenGroup();
    void CloseGroup();

    TGroup& Top() { return groups_.back(); }
    TDestination CurrentDestination() const;
    int CurrentCodePage() const;
    void AddBytes(std::string_view bytes);
    void FlushBytes();
    void AddText(QStringView text);
    void AddChar(char16_t c);
    bool SkipFallback();

    void BreakParagraph();
    void FinishParagraph();
    void Finish();
    void StartPendingParagraph();
    void StartRun();
    void FlushRun();
    int ListStyleOf(const TRtfParaState& para) const;
    const QTextCharFormat& FormatOf(const TRtfCharState& chars);
    void EndFontEntry();

    const char* data_;
    const char* end_;
    const char* pos_;
    QTextDocument& document_;
    QTextCursor cursor_;
    TRtfCodePages codePages_;

    std::vector<TGroup> groups_;
    int overflowDepth_ = 0; // groups opened beyond kMaxDepth, read as skipped
    bool starred_ = false;  // a \* before the next control word
    bool finished_ = false;
    int fallbackToSkip_ = 0; // characters still to skip after \uN

    int codePage_ = TRtfCodePages::kWindowsLatin1; // \ansicpg
    int defaultFont_ = 0;                          // \deff
    std::unordered_map<int, TFont> fonts_;
    int fontEntry_ = 0;
    QString fontName_;
    std::vector<TColor> colors_;
    TColor color_;

    // Lists: \listtable gives each list's first level format, \listoverridetable maps \ls numbers.
    std::unordered_map<int, int> listFormats_; // \listid -> \levelnfc
    std::unordered_map<int, int> overrides_;   // \ls -> \listid
    int listFormat_ = -1;
    int overrideList_ = 0;
    int numberingStyle_ = 0; // what the \pn group being read states
    bool bulletText_ = false;  // the paragraph had \pntext or \listtext

    std::string bytes_; // 8-bit text not yet decoded
    QString run_;       // text not yet inserted, all in runChars_
    TRtfCharState runChars_;
    bool cellPending_ = false;      // a \cell was read; a tab comes before more text of its row
    bool paragraphPending_ = false; // a \par was read; its new paragraph opens with more text
    int paragraph_ = 0;
    QTextList* list_ = nullptr;
    int listParagraph_ = -1;
    std::unordered_map<TRtfCharState, QTextCharFormat, TRtfCharStateHash> formats_;
};
