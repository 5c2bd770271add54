/*
 * Serves a run's reads from the caller's FormValues, held by reference; only ReadCount writes to
 * it.
 */
#include "calc/form_values.h"

#include "calc/numbers.h"

namespace tavrolen {

std::string FormValueSource::ReadText(TextField field) {
    return values_.text(field);
}

std::int32_t FormValueSource::ReadCount(CountField field) {
    std::string& text = values_.count(field);
    if (const auto value = ParseCountText(text)) {
        return *value;
    }
    // After "1,5" reads as 0, ReadCountText returns "0", so the typed text must be checked before
    // this call.
    text.assign(1, '0');  // the field shows "0" again, as a count field does
    return 0;
}

std::string FormValueSource::ReadCountText(CountField field) {
    return values_.count(field);
}

bool FormValueSource::ReadSwitch(SwitchField field) {
    return values_.flag(field);
}

std::int32_t FormValueSource::ReadMeshIntervalIndex() {
    return values_.meshIntervalIndex;
}

std::string FormValueSource::ReadMeshIntervalText() {
    // A text such as "3.0" wins over the index.
    return values_.meshIntervalText.value_or(std::to_string(values_.meshIntervalIndex));
}

}  // namespace tavrolen
