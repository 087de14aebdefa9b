#pragma once
// The program's shared state: one object, created by main() and handed to
// every window by reference. It holds the game in force, the lists loaded
// from the card, the generation parameters, the bank and its companion texts,
// and the flags the windows share.

#include "banco_apostas.h"
#include "tabela_combinacoes.h"

#include <QString>
#include <array>
#include <functional>

// Counts of the hit statistic of a full combination, kept until the next one.
struct ContadoresAcertos {
    std::array<qint64, 3> AcertosTerno{};
    std::array<qint64, 3> AcertosQuadra{};
    std::array<qint64, 2> AcertosQuina{};
    qint64 AcertosSena = 0;
};

// The progress bar of the long jobs. The first three are set again by each
// run; ContaProgresso counts every unit of work since the program started,
// modulo 1000, and is never reset, so the first step of a run falls where
// the earlier runs left it.
struct EstadoProgresso {
    qint16 PassoProgresso = 1;     // units of work per step of the bar: 1 or 100
    qint64 ValorProgresso = 0;     // steps so far in this run
    double MaximoProgresso = 1.0;  // the bar's maximum (a real number: 13.34)
    qint64 ValorBarra = 0;         // what the bar shows: values above the maximum are refused
    qint16 ContaProgresso = 0;     // units since the program started, modulo 1000
};

struct Estado {
    Estado()
    {
        VetEscolhidos.fill(-1);
        VetDezenas.fill(QString());
    }

    // Line terminator of the bet lines of the displays ("\r\n", or empty on
    // Windows XP). Set once when the main window loads.
    QString QuebraLinha = QStringLiteral("\r\n");

    // Game in force.
    QString NomeJogo;
    qint16 MenorDezena = 0;
    qint16 MaiorDezena = 0;
    qint16 DezenasSorteio = 0;
    double ValorAposta = 0.0;

    // Lists loaded from the card.
    std::array<qint16, 101> VetEscolhidos{};  // chosen numbers, -1 after the last
    std::array<QString, 101> VetFixos{};      // fixed numbers as captions, empty after the last
    QString DezenasEscolhidas;                // chosen and fixed, "05 09 17 "
    std::array<QString, 82> VetDezenas{};     // chosen numbers as captions, "#" after the last

    // The last random test draw of the checking windows: the numbers as
    // two-digit texts in the order drawn, "#" after the last.
    std::array<QString, 81> VetAleat{};

    // Generation parameters.
    qint16 QuantDezenas = 0;            // n
    qint16 DezenasPorAposta = 0;        // k, closing tier or guarantee tier
    qint32 TotalCombinacoes = 0;        // C(n, k)
    qint16 DezenasPorApostaReduz = 0;   // d
    qint16 QuantAcertar = 0;            // a
    bool FechamentoCompleto = false;
    qint16 FazerEstatistica = 0;
    qint16 AutoCompletar = 0;
    bool Cancelado = false;
    // Commands under way that started long work: while one runs, a Cancel
    // stays in force (the main window's timer does not clear it) and the
    // main window does not close (a close asked for waits for the last one).
    qint32 ComandosEmAndamento = 0;
    // Called when the last command under way has ended.
    std::function<void()> AoTerminarComandos;
    bool ReduzEmAndamento = false;

    // The work table of the generations.
    TabelaCombinacoes VetRes;
    ContadoresAcertos Acertos;
    EstadoProgresso Progresso;

    // The bank and the texts kept with it.
    BancoApostas Banco;
    QString DescricaoBanco;
    QString EstatisticaBanco;
    QString NomeArquivoBanco;
    bool BancoAlterado = false;

    // Path of the current bet file, empty when the bank has none.
    QString NomeArquivo;

    // The help page the window `Help` shows (0 to 7): the caller sets it
    // before showing the window, which reads it once when it opens.
    qint16 IndiceAjuda = 0;

    // The text-input dialog's prompt and answer: set by the caller before it
    // shows the dialog, the answer read back when it has closed.
    QString TextoPergunta;
    QString TextoEntrada;

    qint32 QuantApostas() const { return Banco.QuantApostas(); }
};

// Marks a command as under way for as long as it lives.
class ComandoEmAndamento {
public:
    explicit ComandoEmAndamento(Estado &estado) : estado_(estado) { ++estado_.ComandosEmAndamento; }
    ~ComandoEmAndamento()
    {
        if (--estado_.ComandosEmAndamento == 0 && estado_.AoTerminarComandos)
            estado_.AoTerminarComandos();
    }
    ComandoEmAndamento(const ComandoEmAndamento &) = delete;
    ComandoEmAndamento &operator=(const ComandoEmAndamento &) = delete;

private:
    Estado &estado_;
};

// One history line: the system's short date, a blank, the time, then `texto`
// (which begins with ": ") and CR LF.
QString LinhaDescricao(const QString &texto);

// The bank display's header: "Dezenas escolhidas: ", the chosen numbers, CR LF,
// the bank's history, CR LF.
QString TextoCabecalhoBanco(const Estado &estado);
