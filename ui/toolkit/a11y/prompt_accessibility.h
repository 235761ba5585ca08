// How assistive technology sees the modal text prompt: a dialog that says it
// is modal, and an answer field read through AccessibleLineField, which
// neither hangs on a query at the end of the answer nor drops its last
// character (accessible_line_field.h).
#pragma once

namespace halvora {

// Idempotent; ShowTextPrompt calls it before it makes a prompt. Every
// one-line text field of the program is a prompt's answer field.
void InstallPromptAccessibility();

}  // namespace halvora
