#include "pasta_programa.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &PastaDefinida()
{
    static QString p;
    return p;
}
}  // namespace

QString PastaPrograma()
{
    if (!PastaDefinida().isEmpty())
        return PastaDefinida();
    return QCoreApplication::applicationDirPath();
}

void DefinePastaPrograma(const QString &pasta) { PastaDefinida() = pasta; }

QString ArquivoNaPastaPrograma(const QString &nome) { return QDir(PastaPrograma()).filePath(nome); }
