#pragma once
// The work table of the generations (VetRes): one subset per row, k numbers
// in ascending order, stored as bytes. Readers are always given k.

#include <QString>
#include <cstdint>
#include <vector>

class TabelaCombinacoes {
public:
    // A fresh table of `linhas` rows of k numbers each, nothing stored yet.
    void Prepara(qint64 linhas, int k);
    // Releases the rows (the table of 0 to 81 by 0 to 1 empty texts).
    void Libera();

    int K() const { return k_; }
    qint64 Linhas() const { return linhas_; }
    // Rows stored so far (QuantRes).
    qint64 Gravadas() const { return gravadas_; }

    // Appends one row; `numeros` holds k numbers.
    void Grava(const quint8 *numeros);
    // Appends `quantas` rows that the caller writes at once: returns where the
    // first of them starts (k bytes a row, one after the other).
    quint8 *AcrescentaLinhas(qint64 quantas);
    const quint8 *Linha(qint64 r) const { return dados_.data() + r * k_; }

    // Cell (pos, r) as the table's text: two digits, or empty past the row's
    // k numbers or for a row not stored.
    QString Celula(int pos, qint64 r) const;

    // Bytes a table of `linhas` rows of k numbers takes.
    static qint64 BytesPara(qint64 linhas, int k) { return linhas * (k > 0 ? k : 0); }

private:
    std::vector<quint8> dados_;
    qint64 linhas_ = 0;
    qint64 gravadas_ = 0;
    int k_ = 0;
};
