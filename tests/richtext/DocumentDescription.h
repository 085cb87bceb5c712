#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Short texts of what a document holds, for comparing documents in tests.

// The paragraphs' text joined with '|'; a line break inside a paragraph shows as '/'.
QString TextOf(const QTextDocument& document);

// The runs of every paragraph, with the attributes that differ from 12-point regular text in the
// document's default font: "bold{b}|plain" ... Attributes: f=<family>, <size>pt, b, i, u, s
// (strike-out), sup, sub, fg=#rrggbb, bg=#rrggbb. Paragraphs are joined with '|'.
QString RunsOf(const QTextDocument& document);

// Every paragraph's alignment, indents and spacing in points, and its list style, joined with '|':
// "center li=36 ri=0 fi=-18 sb=0 sa=0 disc".
QString ParagraphsOf(const QTextDocument& document);

// All three, and the character format of empty paragraphs: equal for documents that look alike.
QString Describe(const QTextDocument& document);

// Reads RTF text into a fresh document (through the public API) and describes it.
QString RunsOfRtf(const QByteArray& rtf);
QString TextOfRtf(const QByteArray& rtf);
QString ParagraphsOfRtf(const QByteArray& rtf);
