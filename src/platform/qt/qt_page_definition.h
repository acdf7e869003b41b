#pragma once

#include "printing/print_list.h"

namespace grocella {

class Reporter;
struct Settings;

// The printer the page was defined for, read from Qt's default printer. Until the page
// definition dialog exists, defining the page takes the current printer over as it is.
class QtPageDefinition final : public PageDefinition {
public:
    QtPageDefinition(Settings& settings, Reporter& reporter)
        : m_settings(settings), m_reporter(reporter) {}

    // The name of the default printer; "PDF" where none is installed and the pages go to a
    // PDF file.
    std::string defaultPrinter() override;
    void definePage() override;

private:
    Settings& m_settings;
    Reporter& m_reporter;
};

} // namespace grocella
