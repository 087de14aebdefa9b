#include "gravacao_segura.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Whether what was written reached the disk. A file system that cannot
// sync this kind of file (EINVAL, EROFS on a special file) is no failure;
// an error that stands for lost data (EIO, ENOSPC, EDQUOT) is.
bool Sincroniza(QSaveFile &arquivo)
{
#ifdef Q_OS_UNIX
    const int descritor = arquivo.handle();
    if (descritor < 0)
        return true;
    int r;
    do
        r = ::fsync(descritor);
    while (r != 0 && errno == EINTR);
    return r == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP;
#else
    Q_UNUSED(arquivo);
    return true;
#endif
}

}  // namespace

bool ConcluiGravacao(QSaveFile &arquivo)
{
    if (!arquivo.isOpen())
        return false;
    if (arquivo.error() != QFileDevice::NoError || !arquivo.flush() || !Sincroniza(arquivo)) {
        arquivo.cancelWriting();
        return false;
    }
    return arquivo.commit();
}

QString MotivoFalhaEscrita()
{
    return u"houve um erro ao escrever no disco; verifique se há espaço livre"_s;
}

QString MotivoSemCriar(const QString &caminho)
{
    const QFileInfo info(caminho);
    const QFileInfo pasta(info.absolutePath());
    const QString nomePasta = QDir::toNativeSeparators(pasta.filePath());
    if (info.isDir())
        return u"já existe uma pasta com esse nome"_s;
    if (!pasta.exists())
        return u"a pasta \"%1\" não existe"_s.arg(nomePasta);
    if (!pasta.isDir())
        return u"\"%1\" não é uma pasta"_s.arg(nomePasta);
    if (info.exists() && !info.isWritable())
        return u"o arquivo existente está protegido contra gravação"_s;
    if (!pasta.isWritable())
        return u"não há permissão para gravar na pasta \"%1\""_s.arg(nomePasta);
    return u"o arquivo não pôde ser criado"_s;
}
