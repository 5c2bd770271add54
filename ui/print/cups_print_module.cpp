// The entry of the print module: everything that needs libcups is in this
// module, which the program opens when it first prints (print_module.h).

#include <type_traits>

#include "ui/print/cups_print_system.h"
#include "ui/print/print_module.h"

extern "C" tavrolen::PrintSystem* tavrolen_new_print_system() {
    return new tavrolen::CupsPrintSystem();
}

static_assert(std::is_same_v<decltype(&tavrolen_new_print_system), tavrolen::PrintModuleEntry>);
