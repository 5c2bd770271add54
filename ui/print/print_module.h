#pragma once

// The system's print service, loaded when it is first used. The CUPS client
// library with what it pulls in (TLS, Kerberos, service discovery) and Qt's
// print support take time and memory to map and relocate, and most runs of
// the program never print, so CupsPrintSystem lives in a module of its own,
// libtavrolen-print.so, that is opened on the first use of "Печать". A module that cannot be opened
// makes each use throw PrintError with the reason; the program goes on and
// the next use tries again.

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

// Where the program in the folder `program_dir` finds the module: beside
// itself when the file is there (the build tree), or else in the package's
// private library folder.
//   "build/dev/app" -> "build/dev/app/libtavrolen-print.so" (when it exists)
//   "/usr/bin"      -> "/usr/bin/../lib/x86_64-linux-gnu/tavrolen/libtavrolen-print.so"
QString PrintModulePath(const QString& program_dir);

// ModulePrintSystem of PrintModulePath for the running program's folder.
std::unique_ptr<PrintSystem> SystemPrintSystem();

}  // namespace tavrolen
