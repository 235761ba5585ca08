// Announces a changed accessible name or description with its text.
//
// QT-WORKAROUND: Qt's AT-SPI bridge announces a changed name with the object where the name belongs.
// Its canary: QtFault.NameChangeIsAnnouncedWithoutTheName
// Qt 6.4's AT-SPI bridge sends the object itself where the new text belongs
// (object:property-change:accessible-name, any_data), so a screen reader has
// nothing to say: Orca stays silent when the focused Full Screen button turns
// into "Close Full Screen" and logs "bad content sent to speak()". Later Qt
// releases send the text.
//
// The relay takes these two events from Qt and sends each as the standard
// AT-SPI signal with the text, on the connection Qt's bridge keeps to the
// accessibility bus (Qt names it "a11y") and for the object path Qt gives the
// object, so clients see it come from the program's own objects. Every other
// event goes on to Qt's bridge unchanged. Without that connection
// (accessibility off, another platform) Qt handles every event as before.
#pragma once

namespace halvora {

// Idempotent; call once a QGuiApplication exists.
void InstallNameChangeRelay();

}  // namespace halvora
