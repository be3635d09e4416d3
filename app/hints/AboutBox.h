/*
 * Declares the one call that opens the About dialog box.
 */
#pragma once

class QWidget;

// Modal.
void ShowAboutBox(QWidget* parent);
