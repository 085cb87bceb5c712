#include "THelpText.h"

THelpText::THelpText(QWidget* parent) : QDialog(parent) { setWindowTitle("Veldrin Help"); }
