/*
 * Reads and changes controls through window messages and keeps no state of its own. SendMessageW
 * returns once the control has handled the message, so a read after a write sees the new value.
 * The list functions send combo box messages and don't suit a list box.
 */
#include "win/controls.h"

#include <windows.h>

#include <algorithm>

namespace tavrolen::win {

std::wstring TextOf(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(read, 0)));
    return text;
}

void SetTextOf(HWND control, std::wstring_view text) {
    // A view need not end in a zero, which the system call relies on, so the text is copied first.
    const std::wstring copy(text);
    SetWindowTextW(control, copy.c_str());
}

void SelectAllText(HWND edit) {
    // From 0 to -1 means the whole text.
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

bool IsChecked(HWND checkBox) {
    return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Sends no BN_CLICKED, so setting the tick from code does not run a click callback.
void SetChecked(HWND checkBox, bool checked) {
    SendMessageW(checkBox, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Gives -1 when nothing is selected; passing -1 to SetListIndex clears the selection.
int ListIndex(HWND list) {
    return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
}

void SetListIndex(HWND list, int index) {
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int ListCount(HWND list) {
    return static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
}

std::wstring ListEntry(HWND list, int index) {
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index out of range and an empty entry both give an empty text.
    if (length == CB_ERR || length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT read = SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
    text.resize(read == CB_ERR ? 0 : static_cast<std::size_t>(read));
    return text;
}

void AddListEntry(HWND list, std::wstring_view text) {
    const std::wstring copy(text);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

}  // namespace tavrolen::win
