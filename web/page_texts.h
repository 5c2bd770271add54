#pragma once

// The page's own texts and settings beyond the form's (form/form_texts.h).

namespace tavrolen::web {

// Closes the error box.
inline constexpr char kOkButton[] = "ОК";
// Shares the report's text through the phone's share sheet, where the
// browser has one.
inline constexpr char kShareButton[] = "Поделиться";
// The count fields' buttons, for touch; the keyboard steps with the arrows.
inline constexpr char kStepDownButton[] = "Уменьшить";
inline constexpr char kStepUpButton[] = "Увеличить";
// Shown when the calculator's program cannot be loaded or run: no network
// on the first visit, or a browser without WebAssembly's exceptions.
inline constexpr char kLoadFailedMessage[] =
    "Калькулятор не загрузился: нет связи с сайтом или браузер слишком старый. "
    "Обновите страницу; если не поможет, откройте ее в новой версии браузера.";
inline constexpr char kPageDescription[] =
    "Расчет керамзитобетонных блоков, раствора, кладочной сетки и нагрузки стен на фундамент.";

// Every file from the page's own origin; no inline script or style, no eval:
// WebAssembly alone may be compiled.
inline constexpr char kContentSecurityPolicy[] =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'";

}  // namespace tavrolen::web
