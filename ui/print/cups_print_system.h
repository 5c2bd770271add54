#pragma once

// The system's print service, CUPS. The default printer is the one every
// CUPS program picks (LPDEST or PRINTER, the user's lpoptions, then the
// server's default); its paper and unprintable edges come from its driver
// through Qt. Jobs are sent with libcups itself rather than through Qt's
// CUPS printer, because Qt discards the answer of the print service and a
// refused job would look printed.

#include "ui/print/print_system.h"

namespace tavrolen {

class CupsPrintSystem final : public PrintSystem {
  public:
    std::optional<Printer> DefaultPrinter() override;
    void Submit(const Printer& printer, const QString& path, const QString& title) override;
};

}  // namespace tavrolen
