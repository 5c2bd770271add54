// Printing the report and opening the maker's web page.

#include "ui/Unit_calc_block.h"

namespace tavrolen {

void TFormCalc::ButtonPrintClick(QObject*) {
    // Prints the report box as one job titled "Расчет"; not built yet.
}

void TFormCalc::LabelSiteClick(QObject*) {
    // Opens SiteAddress with the visit's query and the version; not built yet.
}

}  // namespace tavrolen
