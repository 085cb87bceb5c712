#include "TResizeDlg.h"

TResizeDlg::TResizeDlg(QWidget* parent) : QDialog(parent) { setWindowTitle("Resize sheet"); }
