#pragma once

// The system's print service, loaded when it is first used. The CUPS client
// library and what it pulls in (TLS, Kerberos, service discovery) take time
// and memory to map and relocate, and most runs of the program never print,
// so CupsPrintSystem lives in a module of its own that is opened on the first
// use of "Печать":
//   in the build tree  beside the program (TAVROLEN_PRINT_MODULE_NAME in the
//                      program's folder)
//   when installed     in the package's private library folder
//                      (<prefix>/lib/tavrolen, found from <prefix>/bin)
// A module that cannot be opened makes each use throw PrintError with the
// reason; the program goes on and the next use tries again.

#include <memory>

#include <QString>

#include "ui/print/print_system.h"

namespace tavrolen {

// The name of the function the module exports: it returns a new
// CupsPrintSystem that the caller owns.
inline constexpr char kPrintModuleEntry[] = "tavrolen_new_print_system";
using PrintModuleEntry = PrintSystem* (*)();

// The print system of the module file `path`, opened on the first call of
// DefaultPrinter or Submit. When it cannot be opened, that call throws
// PrintError("Не удалось загрузить модуль печати: <reason>").
std::unique_ptr<PrintSystem> ModulePrintSystem(const QString& path);

// ModulePrintSystem of the module beside the running program, or else in
// the installed private library folder.
std::unique_ptr<PrintSystem> SystemPrintSystem();

}  // namespace tavrolen
