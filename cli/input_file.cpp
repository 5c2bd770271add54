/*
 * Loads an estimate into a local object and passes its values on only when no reason for refusal
 * came back, reporting a returned reason and a caught std::runtime_error alike.
 */
#include "cli/input_file.h"

#include <ostream>
#include <stdexcept>
#include <string>

#include "cli/exit_codes.h"
#include "files/text_file.h"
#include "record/estimate.h"

namespace tavrolen::cli {

int ReadInputFile(std::string_view path, FormValues& values, std::ostream& err) {
    std::string reason;
    try {
        record::Estimate estimate;
        reason =
            record::ReadEstimate(files::ReadSmallFile(path, record::kEstimateMaxBytes), estimate);
        if (reason.empty()) {
            // Reached only on success, so after a refusal the caller's values are unchanged.
            values = std::move(estimate.values);
            return kExitOk;
        }
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    err << "tavrolen-calc: " << path << ": " << reason << '\n';
    return kExitBadInputFile;
}

}  // namespace tavrolen::cli
