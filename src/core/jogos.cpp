#include "jogos.h"

using namespace Qt::StringLiterals;

const std::array<Jogo, 5> &TabelaJogos()
{
    static const std::array<Jogo, 5> tabela{{
        {u"Mega-Sena"_s, u"MEGA-SENA"_s, 1, 60, 6, 6, u"4,50"_s, u"Quina"_s, u"Quina"_s, true},
        {u"Dupla Sena"_s, u"DUPLA SENA"_s, 1, 50, 6, 6, u"2,50"_s, u"Quina"_s, u"Quina"_s, true},
        {u"Quina"_s, u"QUINA"_s, 1, 80, 5, 5, u"2,00"_s, u"Quadra"_s, u"Quadra"_s, true},
        {u"Lotomania"_s, u"LOTOMANIA"_s, 0, 99, 20, 50, u"2,50"_s, QString(), QString(), false},
        {u"Lotofácil"_s, u"LOTOFÁCIL"_s, 1, 25, 15, 15, u"2,50"_s, u"7"_s, u"13"_s, true},
    }};
    return tabela;
}

const Jogo *JogoPorNome(const QString &nomeJogo)
{
    for (const Jogo &j : TabelaJogos())
        if (j.nomeJogo == nomeJogo)
            return &j;
    return nullptr;
}

const Jogo *JogoPorNomeMenu(const QString &nomeMenu)
{
    for (const Jogo &j : TabelaJogos())
        if (j.nomeMenu == nomeMenu)
            return &j;
    return nullptr;
}

namespace {
const std::array<QString, 5> &Palavras()
{
    static const std::array<QString, 5> p{u"Duque"_s, u"Terno"_s, u"Quadra"_s, u"Quina"_s, u"Sena"_s};
    return p;
}
}  // namespace

std::optional<int> AcertosDaFaixa(const QString &palavra)
{
    for (int i = 0; i < 5; ++i)
        if (Palavras()[i] == palavra)
            return i + 2;
    return std::nullopt;
}

QString FaixaDosAcertos(int acertos)
{
    if (acertos >= 2 && acertos <= 6)
        return Palavras()[acertos - 2];
    return QString::number(acertos);
}

static QStringList ListaFaixas(int ate)
{
    QStringList l;
    for (const QString &p : Palavras())
        l << p;
    for (int i = 7; i <= ate; ++i)
        l << QString::number(i);
    return l;
}

QStringList ListaFecha() { return ListaFaixas(15); }
QStringList ListaGarantia() { return ListaFaixas(20); }

QStringList ListaAcertar()
{
    QStringList l;
    for (int i = 2; i <= 20; ++i)
        l << QString::number(i);
    return l;
}
