#pragma once
// The bet file ("*.Apo"): the game, the card, the bank, its display and its
// companion texts, kept by the player for years.
//
// The file is sixteen records one after the other from its first byte, with
// no header and nothing after the last one. Each record is a length field of
// exactly 10 bytes (the count of the text's characters in decimal, no sign or
// blank, left-aligned, filled with blanks) and then exactly that many bytes of
// text, one byte per character in code page 1252:
//
//    1 game name ("MEGA-SENA" ... "LOTOFÁCIL")   9 chosen and fixed numbers ("01 05 ")
//    2 chosen numbers of the card ("0005")      10 history
//    3 the bank display as RTF                  11 fixed numbers of the card
//    4 text of the count box                    12 price of one bet ("4,50")
//    5 text of the value box                    13 numbers per bet, full combination
//    6 the bank: each bet's cells, then "#"     14 numbers per bet, reduced combination
//    7 the count of bets as Str (" 2")          15 guarantee tier ("Quina")
//    8 guaranteed-prize text                    16 hits tier ("5")
//
// Banks run to millions of bets, so the bank (record 6) and the display
// (record 3, hundreds of megabytes) are never held as one text: the writer
// streams both, the reader parses the bank straight from the mapped file and
// hands the display back as a view of the file's bytes.

#include "banco_apostas.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The texts of the records other than the display (3), the bank (6) and its
// count (7, which the writer takes from the bank and the reader checks
// against it). The same value goes into the writer and comes out of the
// reader.
struct TextosArquivoApostas {
    QString NomeJogo;           // 1: NomeJogo, upper case
    QString EscolhidosCartao;   // 2: chosen numbers of the card, DezenasConcatenadas ("0005")
    QString TxtQuantApostas;    // 4: text of the count box
    QString TxtValorApostas;    // 5: text of the value box
    QString EstatisticaBanco;   // 8
    QString DezenasEscolhidas;  // 9
    QString DescricaoBanco;     // 10
    QString FixosCartao;        // 11: fixed numbers of the card, DezenasConcatenadas
    QString TxtValAp;           // 12
    QString TxtDezAp;           // 13
    QString TxtDezAp2;          // 14
    QString CmbGarantia;        // 15
    QString CmbAcertar;         // 16

    bool operator==(const TextosArquivoApostas &) const = default;
};

// ---- Writing ---------------------------------------------------------------

// Takes the next bytes of a streamed record; false when they could not be
// written (the producer should then stop and return false). Valid only
// during the producer's call.
using EscreveBytes = std::function<bool(QByteArrayView bytes)>;

// Produces record 3 (the display as RTF, already in code page 1252) through
// `escreve`, in pieces of any size. Returns false to abandon the save.
using GeraRegistroRtf = std::function<bool(const EscreveBytes &escreve)>;

struct ResultadoGravacao {
    bool Ok = false;
    QString Erro;  // on failure, a message for the player (Portuguese)

    explicit operator bool() const { return Ok; }
};

// Writes the bet file at `caminho`. The new file is written beside the old
// one under a temporary name and takes its place only once it is complete,
// so a failure (missing folder, no permission, full disk, an abandoned or
// failed RTF producer, lack of memory) leaves any file that was there
// untouched and no stray file behind. What could not be read back is refused
// before anything is written: a game name that is none of the five, a bet of
// more than 81 numbers, a cell holding "#". Record 7 is Str of the bank's
// count. The file is flushed to the disk before it replaces the old one.
ResultadoGravacao GravaArquivoApostas(const QString &caminho, const TextosArquivoApostas &textos,
                                      const BancoApostas &banco, const GeraRegistroRtf &geraRtf);

// ---- Reading ---------------------------------------------------------------

// A bet file read whole. Move-only; the display's bytes stay valid while it
// lives (even after it is moved, and even if the file on disk is replaced by
// a later save).
class ArquivoApostasLido {
public:
    ArquivoApostasLido(ArquivoApostasLido &&) noexcept;
    ArquivoApostasLido &operator=(ArquivoApostasLido &&) noexcept;
    ~ArquivoApostasLido();

    TextosArquivoApostas Textos;  // NomeJogo is one of the five games, upper case
    BancoApostas Banco;           // its count is the count of record 7

    // Record 3 exactly as it stands in the file (RTF in code page 1252).
    QByteArrayView Rtf() const;

private:
    struct Conteudo;
    ArquivoApostasLido();
    friend struct LeitorArquivoApostas;

    std::unique_ptr<Conteudo> conteudo_;
    qint64 inicioRtf_ = 0;
    qint64 tamanhoRtf_ = 0;
};

struct LeituraArquivoApostas {
    std::optional<ArquivoApostasLido> Arquivo;  // empty on failure: nothing partial
    QString Erro;                               // on failure, a message for the player

    explicit operator bool() const { return Arquivo.has_value(); }
};

// Reads the bet file at `caminho` (memory-mapped; read in one piece where the
// file cannot be mapped). Any file that breaks the format is refused with a
// message saying what is wrong ("O arquivo não é um arquivo de apostas
// válido: ...").
LeituraArquivoApostas LeArquivoApostas(const QString &caminho);

// The same for a file's bytes already in memory; the result keeps them.
LeituraArquivoApostas InterpretaArquivoApostas(QByteArray conteudo);
