#pragma once

#include <functional>

class QDialog;

// Runs `whileOpen` inside the dialog's modal loop, once the dialog is the
// active modal window, and closes a dialog still open afterwards as the
// window system closes it. Call it right before the dialog is opened.
void WhileModal(QDialog &dialog, const std::function<void()> &whileOpen);
