#include "memoria.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The first number of a line "Nome:  123 kB" of /proc/meminfo, in bytes.
std::optional<qint64> LeMemInfo(const QByteArray &conteudo, const QByteArray &nome)
{
    for (const QByteArray &linha : conteudo.split('\n')) {
        if (!linha.startsWith(nome))
            continue;
        const QList<QByteArray> partes = linha.mid(nome.size()).simplified().split(' ');
        bool ok = false;
        const qint64 valor = partes.value(0).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        const bool emKb = partes.size() > 1 && partes.at(1) == "kB";
        return emKb ? valor * 1024 : valor;
    }
    return std::nullopt;
}

std::optional<qint64> LeNumeroArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 v = f.readAll().trimmed().toLongLong(&ok);  // "max" is no number
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// What the memory control group of the process still allows, when it sets a
// limit (cgroup v2, else v1).
std::optional<qint64> FolgaGrupoMemoria()
{
    const std::pair<QString, QString> pares[] = {
        {u"/sys/fs/cgroup/memory.max"_s, u"/sys/fs/cgroup/memory.current"_s},
        {u"/sys/fs/cgroup/memory/memory.limit_in_bytes"_s, u"/sys/fs/cgroup/memory/memory.usage_in_bytes"_s},
    };
    for (const auto &[arqLimite, arqUso] : pares) {
        const auto limite = LeNumeroArquivo(arqLimite);
        const auto uso = LeNumeroArquivo(arqUso);
        // cgroup v1 writes "no limit" as a number near 2^63.
        if (limite && uso && *limite < (qint64(1) << 60))
            return std::max<qint64>(0, *limite - *uso);
    }
    return std::nullopt;
}

// The address space the process maps now: the first field of
// /proc/self/statm, in pages.
std::optional<qint64> EspacoMapeado()
{
    QFile f(u"/proc/self/statm"_s);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 paginas = f.readAll().simplified().split(' ').value(0).toLongLong(&ok);
    const long tamanho = sysconf(_SC_PAGESIZE);
    if (!ok || tamanho <= 0)
        return std::nullopt;
    return paginas * tamanho;
}

}  // namespace

std::optional<qint64> FolgaEspacoEnderecamento()
{
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY
        || limite.rlim_cur >= rlim_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    const qint64 teto = qint64(limite.rlim_cur);
    const std::optional<qint64> mapeado = EspacoMapeado();
    // Not knowing what is mapped, the whole limit is all that can be said.
    return std::max<qint64>(0, teto - mapeado.value_or(0));
}

void AjustaAlocadorAoEspacoEnderecamento()
{
#if defined(__GLIBC__)
    if (FolgaEspacoEnderecamento())
        mallopt(M_ARENA_MAX, 2);
#endif
}

std::optional<qint64> MemoriaDisponivelSistema()
{
    std::optional<qint64> disponivel;
    QFile f(u"/proc/meminfo"_s);
    if (f.open(QIODevice::ReadOnly))
        disponivel = LeMemInfo(f.readAll(), "MemAvailable:");
    if (!disponivel) {
        const long paginas = sysconf(_SC_AVPHYS_PAGES);
        const long tamanho = sysconf(_SC_PAGESIZE);
        if (paginas > 0 && tamanho > 0)
            disponivel = qint64(paginas) * tamanho;
    }
    if (const auto folga = FolgaGrupoMemoria())
        disponivel = disponivel ? std::min(*disponivel, *folga) : *folga;
    if (const auto folga = FolgaEspacoEnderecamento())
        disponivel = disponivel ? std::min(*disponivel, *folga) : *folga;
    return disponivel;
}

qint64 MemoriaUtilizavel(qint64 disponivel)
{
    const qint64 margem = std::max<qint64>(qint64(256) << 20, disponivel / 8);
    return std::max<qint64>(0, disponivel - margem);
}

bool CabeNaMemoria(qint64 necessaria, std::optional<qint64> disponivel)
{
    if (!disponivel)
        disponivel = MemoriaDisponivelSistema();
    if (!disponivel)
        return true;
    return necessaria <= MemoriaUtilizavel(*disponivel);
}

QString TextoSemMemoria(const QString &acao)
{
    return u"A memória do computador é insuficiente para\r"_s + acao + u'!';
}
