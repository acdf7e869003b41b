/*
 * Records Qt's default printer, or "PDF" when there is none, as the page's printer in the
 * settings, and reports a hint that names it and says the page stays as it is.
 */
#include "platform/qt/qt_page_definition.h"

#include <QPrinterInfo>

#include "platform/qt/qt_text.h"
#include "report/reporter.h"
#include "settings/settings.h"

namespace grocella {

std::string QtPageDefinition::defaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? std::string("PDF") : toCp1252(printer.printerName());
}

void QtPageDefinition::definePage() {
    m_settings.PrtDevice = defaultPrinter();
    m_reporter.HINT("Defining the printed page is not available yet; the page stays as it is for " +
                    m_settings.PrtDevice);
}

} // namespace grocella
