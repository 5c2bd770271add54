/*
 * Puts off opening the print module until a print call needs it. The factory functions only work
 * out a path and wrap it in a proxy. The proxy's first DefaultPrinter or Submit opens the library,
 * calls its exported entry function and keeps the object for later calls.
 */
#include "ui/print/print_module.h"

#include <dlfcn.h>

#include <string>
#include <utility>

#include <QCoreApplication>
#include <QFile>

namespace tavrolen {
namespace {

constexpr char kCannotLoad[] = "Не удалось загрузить модуль печати: ";

// Forwards to the module's print system, which it creates on first use. The
// module stays loaded until the process ends: nothing of it may outlive it.
class ModuleProxy final : public PrintSystem {
  public:
    explicit ModuleProxy(QString path) : path_(std::move(path)) {}

    std::optional<Printer> DefaultPrinter() override { return System().DefaultPrinter(); }
    void Submit(const Printer& printer, const QString& path, const QString& title) override {
        System().Submit(printer, path, title);
    }

  private:
    PrintSystem& System() {
        // Load throws before reset runs, so after a failure system_ stays empty and the next call
        // tries again.
        if (!system_) {
            system_.reset(Load());
        }
        return *system_;
    }

    PrintSystem* Load() const {
        // RTLD_NOW resolves function symbols here, so a missing one becomes a PrintError instead
        // of ending the process at a later call.
        void* module = dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            throw PrintError(kCannotLoad + Reason());
        }
        auto entry = reinterpret_cast<PrintModuleEntry>(dlsym(module, kPrintModuleEntry));
        if (entry == nullptr) {
            // Read before dlclose, which may replace the pending dlerror message.
            const std::string reason = Reason();
            dlclose(module);
            throw PrintError(kCannotLoad + reason);
        }
        return entry();
    }

    static std::string Reason() {
        // Reading clears the message, and the result may be null, from which no std::string may be
        // built.
        const char* reason = dlerror();
        return reason != nullptr ? reason : "?";
    }

    QString path_;
    std::unique_ptr<PrintSystem> system_;
};

}  // namespace

std::unique_ptr<PrintSystem> ModulePrintSystem(const QString& path) {
    return std::make_unique<ModuleProxy>(path);
}

QString PrintModulePath(const QString& program_dir) {
    const QString name = QStringLiteral(TAVROLEN_PRINT_MODULE_NAME);
    const QString beside = program_dir + u'/' + name;
    if (QFile::exists(beside)) {
        return beside;
    }
    return program_dir + QStringLiteral("/" TAVROLEN_PRINT_MODULE_INSTALL_DIR "/") + name;
}

std::unique_ptr<PrintSystem> SystemPrintSystem() {
    return ModulePrintSystem(PrintModulePath(QCoreApplication::applicationDirPath()));
}

}  // namespace tavrolen
