#pragma once
// The program's folder: the tables, the tutorial document and "00001.txt" live there.

#include <QString>

QString PastaPrograma();
// Tests point the program folder elsewhere; an empty text restores the default.
void DefinePastaPrograma(const QString &pasta);
// A file in the program's folder.
QString ArquivoNaPastaPrograma(const QString &nome);
