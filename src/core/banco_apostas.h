#pragma once
// The bank of bets: every bet the player keeps, in bank order.
//
// A bet is a sequence of cells, each cell the two characters of one number as
// the player sees it ("07"). The cells of all bets lie one after the other in
// one flat array, with an index of where each bet ends, so a bank of millions
// of bets costs two bytes a number plus eight bytes a bet.
//
// Copies share their storage until one of them changes (copy on write): a
// window that must keep showing the bets it read (a report left open while
// the player goes on working) takes a copy for nothing, and the bank pays for
// one copy of itself only if it changes while that copy lives.

#include <QLatin1StringView>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The longest bet a bank holds, in numbers.
inline constexpr int MaximoNumerosAposta = 81;

class BancoApostas {
public:
    // The count of bets (QuantApostas).
    qint32 QuantApostas() const { return d_ ? qint32(d_->fim.size()) : 0; }
    bool Vazio() const { return QuantApostas() == 0; }

    // Back to the empty bank.
    void Limpa();

    // Room for `apostas` more bets of `numerosPorAposta` numbers each.
    void Reserva(qint64 apostas, qint64 numerosPorAposta);

    // The appenders below either append the whole bet or, when memory runs
    // out (std::bad_alloc, std::length_error), leave the bank as it was.

    // Appends one bet made of two-character cells given back to back
    // (`celulas` holds 2 x `quantidade` characters).
    void Acrescenta(const char *celulas, qsizetype quantidade);
    // Appends one bet of numbers 0..99, each stored as two digits.
    void AcrescentaNumeros(std::span<const qint16> numeros);
    // Appends one bet whose cells are the given texts (two characters each;
    // a longer text keeps its first two, a shorter one is padded with blanks).
    void AcrescentaTextos(std::span<const QString> celulas);

    // How many numbers bet b holds.
    qsizetype Tamanho(qint32 b) const;
    // How many numbers bets 0 to b - 1 hold together (b from 0 to QuantApostas).
    qint64 CelulasAntes(qint32 b) const { return b <= 0 ? 0 : d_->fim[size_t(b) - 1]; }
    // Cell j of bet b, two characters.
    QLatin1StringView Celula(qint32 b, qsizetype j) const;
    // Cell j of bet b read as a number (Val of the two characters).
    int Numero(qint32 b, qsizetype j) const;
    // The raw cells of bet b, two characters each.
    std::span<const char> Celulas(qint32 b) const;
    // The raw cells of the whole bank and where each bet ends (in cells),
    // for the jobs that sweep every bet.
    std::span<const char> TodasCelulas() const
    {
        return d_ ? std::span<const char>(d_->celulas) : std::span<const char>();
    }
    std::span<const qint64> FinsApostas() const
    {
        return d_ ? std::span<const qint64>(d_->fim) : std::span<const qint64>();
    }

    // The bet as TextoAposta: each number followed by one blank, the last one too.
    QString TextoAposta(qint32 b) const;
    // The same, appended to `destino` (no allocation per bet when it has room).
    void AnexaTextoAposta(qint32 b, QString &destino) const;

    // The cells of bet b, to be rewritten in place (its length stays; see
    // EncurtaApostas to drop cells from the end of each bet).
    std::span<char> CelulasEditaveis(qint32 b);

    // Keeps only the bets b whose mantem[b] is not 0, in their order, moving
    // them down in place; mantem holds one entry per bet (bets past its end
    // stay). Nothing is copied but the bets that move.
    void MantemApostas(std::span<const quint8> mantem);

    // Keeps the first `apostas` bets and drops the rest (a job that stops
    // halfway gives back the bets it appended); more than the bank holds
    // changes nothing.
    void Trunca(qint32 apostas);

    // Each bet loses its last min(remover, its length) cells; the bets are
    // moved down in place. A remover of 0 or less changes nothing.
    void EncurtaApostas(qint64 remover);

    // Replaces the whole bank.
    void Troca(BancoApostas &outro) noexcept;
    // Whether this bank and `outro` share their storage (a copy neither has
    // changed since).
    bool CompartilhaCom(const BancoApostas &outro) const { return d_ && d_ == outro.d_; }

    // Bytes the bank holds, for the memory checks of the long jobs.
    qint64 BytesUsados() const;
    // Bytes that `apostas` bets of `numerosPorAposta` numbers would take.
    static qint64 BytesPara(qint64 apostas, qint64 numerosPorAposta);

    bool operator==(const BancoApostas &outro) const;

private:
    struct Dados {
        std::vector<char> celulas;  // two characters per number
        std::vector<qint64> fim;    // end of each bet, in cells
    };
    // The storage, made the bank's own before a change.
    Dados &Proprios();
    // Appends the cells that `escreve` puts at the end of the cells, then
    // the bet's end; all or nothing.
    template <class Escreve>
    void AcrescentaAposta(Escreve &&escreve);

    std::shared_ptr<Dados> d_;  // null: the empty bank
};
