/*
 * Keeps the rows in one flat byte vector, row r starting at offset r*k; Prepara and Libera reset
 * it, while Grava and AcrescentaLinhas append rows and count them as stored.
 */
#include "tabela_combinacoes.h"

#include "texto_numero.h"

void TabelaCombinacoes::Prepara(qint64 linhas, int k)
{
    // Swapping with an empty vector releases the old buffer before reserving for the new size.
    std::vector<quint8>().swap(dados_);
    k_ = k < 0 ? 0 : k;
    linhas_ = linhas < 0 ? 0 : linhas;
    gravadas_ = 0;
    dados_.reserve(size_t(BytesPara(linhas_, k_)));
}

void TabelaCombinacoes::Libera()
{
    std::vector<quint8>().swap(dados_);
    linhas_ = gravadas_ = 0;
    k_ = 0;
}

void TabelaCombinacoes::Grava(const quint8 *numeros)
{
    dados_.insert(dados_.end(), numeros, numeros + k_);
    ++gravadas_;
}

quint8 *TabelaCombinacoes::AcrescentaLinhas(qint64 quantas)
{
    const size_t inicio = dados_.size();
    dados_.resize(inicio + size_t(quantas * k_));
    gravadas_ += quantas;
    return dados_.data() + inicio;
}

QString TabelaCombinacoes::Celula(int pos, qint64 r) const
{
    if (pos < 0 || pos >= k_ || r < 0 || r >= gravadas_)
        return QString();
    return Format(Linha(r)[pos], 2);
}
