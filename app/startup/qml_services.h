#pragma once

namespace huelark {

class PreferenceStore;
class TranslationSwitcher;

// Makes the C++ services reachable from QML (module Huelark.Services):
// the holders ThemeProvider, LocaleProvider and ColorService, installed in
// that order, each created by its factory on the first lookup and living as
// long as the engine; the Theme colors, the system color scheme, the
// clipboard and color helpers. The LocaleProvider drives the
// translation switcher. Both references must outlive the engine.
void registerQmlServices(PreferenceStore &preferences, TranslationSwitcher &translations);

} // namespace huelark
