#include "gravacao_segura.h"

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
