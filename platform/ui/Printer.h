#pragma once

#include "platform/ui/Printout.h"

#include <memory>

class QPrinter;
class QWidget;

// The printer and the paper that the user chose: one page setup, which Print Setup shows and changes, the preview lays
// out on, and Print prints on, and which a paper chosen in the print dialog changes too. The print system, which can be
// slow to answer, is not asked until one of these functions is called.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    void Setup(QWidget* parent);
    // Asks where and which pages, and tells the user when the job fails.
    void Print(QWidget* parent, TPrintout& printout);
    Paper GetPaper();

private:
    QPrinter& Device();

    std::unique_ptr<QPrinter> Device_;
};
