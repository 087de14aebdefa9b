#include "listagem_banco.h"

#include "documento_banco.h"

#include <QLocale>

using namespace Qt::StringLiterals;

int ColunasLinha(const QString &nomeJogo)
{
    if (nomeJogo == u"MEGA-SENA" || nomeJogo == u"DUPLA SENA")
        return 4;
    if (nomeJogo == u"QUINA")
        return 5;
    if (nomeJogo == u"LOTOFÁCIL")
        return 2;
    return 1;  // LOTOMANIA
}

int DigitosNumeracao(qint32 apostas) { return apostas >= 100000 ? 7 : 5; }

qint64 LinhasApostas(qint32 apostas, int colunas) { return qint64(std::max(0, apostas)) / std::max(1, colunas) + 1; }

qint64 LinhasComApostas(qint32 apostas, int colunas)
{
    const qint64 c = std::max(1, colunas);
    return (qint64(std::max(0, apostas)) + c - 1) / c;
}

QString TextoData(const QDateTime &quando)
{
    return u"Data: "_s + QLocale::system().toString(quando.date(), QLocale::ShortFormat) + u' '
           + quando.time().toString(u"HH:mm:ss"_s);
}

QString CabecalhoListagem(const DadosListagem &dados)
{
    static const QString crlf = u"\r\n"_s;
    return u"Listagem de apostas - "_s + dados.nomeJogo + crlf + TextoData(dados.quando) + crlf
           + u"Nome do arquivo: "_s + dados.nomeArquivo + crlf + crlf + u"Dezenas escolhidas: "_s
           + dados.dezenasEscolhidas + crlf + dados.descricao + crlf;
}

QString RodapeListagem(const DadosListagem &dados)
{
    return u"\r\n\r\n"_s + dados.estatistica + u"\r\n\r\n"_s;
}

QString ListagemBanco(const BancoApostas &banco, const DadosListagem &dados)
{
    const qint32 apostas = banco.QuantApostas();
    const int colunas = ColunasLinha(dados.nomeJogo);
    const int digitos = DigitosNumeracao(apostas);
    const qint64 linhas = LinhasApostas(apostas, colunas);
    const QString cabecalho = CabecalhoListagem(dados), rodape = RodapeListagem(dados);
    // The exact size, so the text is written once and never moved.
    const qint64 tamanho = cabecalho.size() + rodape.size()
                           + DocumentoBanco::TamanhoLinhasListagem(&banco, linhas, apostas, colunas, digitos);
    QString r;
    r.reserve(qsizetype(tamanho));
    r += cabecalho;
    for (qint64 l = 0; l < linhas; ++l)
        DocumentoBanco::AnexaLinhaListagem(&banco, l, apostas, colunas, digitos, r);
    r += rodape;
    return r;
}

void MontaDocumentoListagem(DocumentoBanco &documento, const BancoApostas &banco, const DadosListagem &dados)
{
    const qint32 apostas = banco.QuantApostas();
    const int colunas = ColunasLinha(dados.nomeJogo);
    documento.Esvazia();
    documento.DefineBanco(&banco);
    documento.AcrescentaTexto(CabecalhoListagem(dados), CorPadrao);
    documento.AcrescentaLinhasListagem(apostas, colunas, DigitosNumeracao(apostas));
    documento.AcrescentaTexto(RodapeListagem(dados), CorPadrao);
}
