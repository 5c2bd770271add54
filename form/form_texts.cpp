#include "form/form_texts.h"

namespace tavrolen::form {

std::string ErrorBoxText(std::string message) {
    // In UTF-8 the last byte of any letter beyond ASCII is above "." too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

std::string ReportNotice(std::span<const std::string> lines) {
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty()) {
        --count;
    }
    return "Отчет обновлен, строк: " + std::to_string(count);
}

}  // namespace tavrolen::form
