/*
 * Builds the window's messages by joining fixed Russian wording with the caller's text, keeping no
 * state between calls.
 */
#include "form/form_texts.h"

namespace tavrolen::form {

// The cast matters where char is signed: a Cyrillic ending would compare as negative and get no
// full stop.
std::string ErrorBoxText(std::string message) {
    // In UTF-8 the last byte of any letter beyond ASCII is above "." too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

std::string OpenFailedText(std::string_view file, std::string_view reason) {
    return "Не удалось открыть расчет «" + std::string(file) + "»: " + std::string(reason);
}

std::string SaveFailedText(std::string_view file, std::string_view reason) {
    return "Не удалось сохранить расчет «" + std::string(file) + "»: " + std::string(reason);
}

std::string NotRestoredText(std::string_view reason) {
    return "последний ввод не восстановлен, окно начинает с начальных значений: " +
           std::string(reason);
}

std::string NotRememberedText(std::string_view reason) {
    return "ввод не запомнен: " + std::string(reason);
}

std::string ReportNotice(std::span<const std::string> lines) {
    std::size_t count = lines.size();
    // Testing count first keeps an empty or all-blank report from reading before the first line;
    // such a report counts 0.
    while (count > 0 && lines[count - 1].empty()) {
        --count;
    }
    return "Отчет обновлен, строк: " + std::to_string(count);
}

}  // namespace tavrolen::form
