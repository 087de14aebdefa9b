#pragma once
// Super-reduction tables ("Megasena.zq", "Duplasena.zq", "Quina.zq",
// "Lotofacil.zq"): every byte stored complemented; after the complement, keyed
// blocks of bets given as positions in the chosen numbers. This engine reads
// them as the super-reduction window does (key search, block parser) and
// checks a whole table: format, the reader's limits and the promise of every
// block ("whenever a of the n chosen numbers are drawn, some bet holds at
// least g of them"). No widgets here.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The table of a game: its file, key code and the bet size the table serves.
struct TabelaDoJogo {
    QString nomeJogo;   // NomeJogo ("MEGA-SENA")
    QString arquivo;    // "Megasena.zq"
    QByteArray codigo;  // "MSC"
    int dezenasPorAposta = 0;
};

// The four games that have a table; Lotomania has none.
const std::vector<TabelaDoJogo> &TabelasSuperReducao();
std::optional<TabelaDoJogo> TabelaPorNomeJogo(const QString &nomeJogo);

// Reader limits.
constexpr int kLinhasMaximasTabela = 10001;
constexpr int kNumerosMaximosLinha = 80;

// Every byte b becomes 255 - b (the same call encodes and decodes).
QByteArray InverteBits(const QByteArray &texto);

// ChaveSuperReducao: game code, n, "A", a, "G", g, numbers as two digits
// ("MSC10A05G04").
QByteArray ChaveSuperReducao(const QByteArray &codigo, int n, int a, int g);

// 1-based position of the first occurrence of `chave` in the decoded text
// (exact, case-sensitive), 0 when absent.
qsizetype ProcuraChave(const QByteArray &texto, const QByteArray &chave);

// One block as the reader parses it (LeTabela).
struct BlocoLido {
    // One entry per row counted (QuantLinhasTabela), tokens in file order
    // (a row cut off by the end of the text is kept too):
    // the value of a two-digit token, or -1 for any other two characters.
    std::vector<std::vector<int>> linhas;
    bool fechado = false;       // ended by "##" (false: the text ran out)
    qsizetype posicaoFim = 0;   // 0-based index just after "##" (or the text's end)
};

// Parses from the 1-based position `posTabela` (the key's position + 13)
// exactly as the reader does: "##" ends the block, a line feed ends a row,
// any other two characters are one token followed by one separator. Unlike
// the reader it stops at the end of the text.
BlocoLido LeTabela(const QByteArray &texto, qsizetype posTabela);

// Number of a-subsets of {1..n} that no bet meets in g or more numbers. Bets
// are masks (bit i = position i + 1). Exhaustive; n <= 40.
std::uint64_t ContaConjuntosDescobertos(int n, int a, int g, const std::vector<std::uint64_t> &apostas);

enum class RegraTabela {
    EstruturaInvalida,     // text that is neither a key line nor part of a block
    ChaveInvalida,         // key not code + 2 digits + "A" + 2 digits + "G" + 2 digits, or wrong code
    ParametrosInvalidos,   // not 2 <= g <= a <= n, n above the bet size
    ChaveRepetida,         // a key that occurs before (the reader would use the first)
    SemFimDeBloco,         // no "##" before the text ends
    FimEmLinhaPropria,     // "##" on a line of its own: the reader adds an empty bet
    FimDeLinhaInvalido,    // "##" not followed by CR LF
    TokenInvalido,         // a token that is not two digits
    PosicaoForaDaFaixa,    // a position outside 01..n
    NumeroRepetido,        // a position twice in one row
    LinhasDemais,          // more than 10001 rows
    NumerosDemais,         // more than 80 numbers in a row
    QuantidadeErrada,      // a row without exactly the game's bet size
    PromessaNaoCumprida,   // some a-set meets no bet in g numbers
    PromessaNaoVerificavel // too large to check exhaustively
};

struct FalhaTabela {
    QByteArray chave;  // the block's key (empty when none)
    RegraTabela regra;
    QString mensagem;
};

struct ResumoBloco {
    QByteArray chave;
    int n = 0, a = 0, g = 0;
    int apostas = 0;
};

struct VerificacaoTabela {
    std::vector<ResumoBloco> blocos;  // in file order
    std::vector<FalhaTabela> falhas;  // empty: the table is sound
};

// Checks a table file's bytes as stored (complemented) for the game with key
// `codigo` and bets of `dezenasPorAposta` numbers. The promises are checked
// on up to `threads` threads (0: one per core).
VerificacaoTabela VerificaTabela(const QByteArray &arquivo, const QByteArray &codigo, int dezenasPorAposta,
                                 unsigned threads = 0);
