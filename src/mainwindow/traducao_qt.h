#pragma once
// Qt's own texts (file dialog, system error messages, standard buttons) in
// Brazilian Portuguese, like every other text of the program, whatever the
// system's language.

class QCoreApplication;
class QTranslator;

// Installs Qt's Portuguese catalogue ("qtbase_pt_BR", from Qt's translations
// folder) into `app`, which owns it. Null when the catalogue is missing: Qt's
// texts then stay in English and the program goes on.
QTranslator *InstalaTraducaoQt(QCoreApplication &app);
