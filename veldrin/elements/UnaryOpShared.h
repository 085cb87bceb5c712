#pragma once

class QPainter;
class TLogicLineDragObject;
class TLogicUnaryOp;

// What the one-input element kinds share beyond their family base.

// A wire end dropped on a one-input element. The line's start makes the element the line's
// source; the line's end binds the element's input when endBindsInput is set (NOT, one-shot,
// delay) and is ignored otherwise (the input switch, whose input is not wired by mouse).
void DropLineOnUnaryOp(TLogicUnaryOp& element, const TLogicLineDragObject& drag,
                       bool endBindsInput);

// The picture of the one-shot and the delay: the input lead (a circle when inverted), the body
// with its caption, and the output lead (a circle when inverted), each in its own colour.
void PaintUnaryBox(QPainter& canvas, const TLogicUnaryOp& element);
