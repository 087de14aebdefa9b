#include "super_reducao.h"

#include "tabela_super_reducao.h"
#include "texto_numero.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

QString TextoSemSuperReducao() { return u"Não há super-reduções para os parâmetros informados!"_s; }

SuperReducao MontaSuperReducao(const QString &pasta, const QString &nomeJogo, qint16 n, qint16 a, qint16 g,
                               qint16 d, std::span<const qint16> escolhidos, std::span<const qint16> fixos)
{
    SuperReducao r;
    const std::optional<TabelaDoJogo> tabela = TabelaPorNomeJogo(nomeJogo);
    if (!tabela)
        return r;  // Lotomania: nothing is read
    const QString arquivo = tabela->arquivo;
    auto defeito = [&](const QString &oQue) {
        r.Resultado = ResultadoSuperReducao::TabelaDefeituosa;
        r.Falha = u"A tabela de super-reduções \"%1\" está danificada: %2"_s.arg(arquivo, oQue);
        r.Apostas.Limpa();
        return std::move(r);
    };

    // The whole file, complemented; a missing file counts as an empty one.
    QByteArray texto;
    QFile f(QDir(pasta).filePath(arquivo));
    if (f.exists()) {
        if (f.open(QIODevice::ReadOnly))
            texto = InverteBits(f.readAll());
        if (!f.isOpen() || f.error() != QFileDevice::NoError) {
            r.Resultado = ResultadoSuperReducao::TabelaDefeituosa;
            r.Falha = u"Não foi possível ler a tabela de super-reduções \"%1\"."_s.arg(arquivo);
            return r;
        }
    }

    // A key only for the game's simple bet size.
    if (d != tabela->dezenasPorAposta)
        return r;
    r.Chave = ChaveSuperReducao(tabela->codigo, n, a, g);
    const qsizetype p = ProcuraChave(texto, r.Chave);
    if (p == 0)
        return r;

    const QString bloco = QString::fromLatin1(r.Chave);
    const BlocoLido lido = LeTabela(texto, p + 13);
    if (!lido.fechado)
        return defeito(u"o bloco %1 não termina com \"##\"."_s.arg(bloco));
    if (lido.linhas.size() > size_t(kLinhasMaximasTabela))
        return defeito(u"o bloco %1 tem %2 linhas, mais que %3."_s.arg(bloco).arg(lido.linhas.size()).arg(kLinhasMaximasTabela));
    // "##" at the start of a line ends the last row at its line feed and
    // leaves one more row with no number.
    if (!lido.linhas.empty() && lido.linhas.back().empty())
        return defeito(u"o bloco %1 tem \"##\" numa linha própria."_s.arg(bloco));
    const qsizetype posicoes = std::min<qsizetype>(n, qsizetype(escolhidos.size()));
    const qsizetype maximo = std::min<qsizetype>(kNumerosMaximosLinha, MaximoNumerosAposta - qsizetype(fixos.size()));
    std::vector<bool> usada(size_t(std::max<qsizetype>(posicoes, 0)) + 1);
    qint64 celulas = 0;
    for (size_t i = 0; i < lido.linhas.size(); ++i) {
        const std::vector<int> &linha = lido.linhas[i];
        if (qsizetype(linha.size()) > maximo)
            return defeito(u"a linha %1 do bloco %2 tem %3 números, mais que %4."_s.arg(i + 1).arg(bloco)
                               .arg(linha.size()).arg(maximo));
        // Every bet of a table is one simple bet of the game.
        if (qsizetype(linha.size()) != tabela->dezenasPorAposta)
            return defeito(u"a linha %1 do bloco %2 tem %3 números em vez de %4."_s.arg(i + 1).arg(bloco)
                               .arg(linha.size()).arg(tabela->dezenasPorAposta));
        std::fill(usada.begin(), usada.end(), false);
        for (int t : linha) {
            if (t < 1 || t > posicoes)
                return defeito(u"a linha %1 do bloco %2 tem uma posição fora de 01 a %3."_s.arg(i + 1).arg(bloco)
                                   .arg(Format(posicoes, 2)));
            if (usada[size_t(t)])
                return defeito(u"a linha %1 do bloco %2 repete a posição %3."_s.arg(i + 1).arg(bloco).arg(Format(t, 2)));
            usada[size_t(t)] = true;
        }
        celulas += qint64(linha.size() + fixos.size());
    }

    // Conversion: positions into the chosen numbers.
    std::vector<qint16> fixosOrdenados(fixos.begin(), fixos.end());
    std::sort(fixosOrdenados.begin(), fixosOrdenados.end());
    r.Apostas.Reserva(qint64(lido.linhas.size()), lido.linhas.empty() ? 0 : celulas / qint64(lido.linhas.size()) + 1);
    std::vector<qint16> aposta;
    for (const std::vector<int> &linha : lido.linhas) {
        aposta.clear();
        for (int t : linha)
            aposta.push_back(escolhidos[size_t(t - 1)]);
        if (!fixosOrdenados.empty()) {
            aposta.insert(aposta.end(), fixosOrdenados.begin(), fixosOrdenados.end());
            std::sort(aposta.begin(), aposta.end());
        }
        r.Apostas.AcrescentaNumeros(aposta);
    }
    r.Resultado = ResultadoSuperReducao::Feita;
    return r;
}
