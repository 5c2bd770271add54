/*
 * Wraps the system's STATIC control as left-aligned text, with "&" shown literally, or an etched
 * line.
 */
#include "win/label.h"

#include <windows.h>

namespace tavrolen::win {

Label::Label(ControlHost& host, HWND parent, const std::wstring& text, Look look) {
    Create(host, L"STATIC", text,
           WS_VISIBLE | (look == Look::Line ? SS_ETCHEDHORZ : SS_LEFT | SS_NOPREFIX), parent);
}

}  // namespace tavrolen::win
