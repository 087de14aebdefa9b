// Cases that run through the real windows, offscreen: the player's road from
// the command to a visible, scrollable display, and the bet file.

#include "apoio_bench.h"
#include "registro_bench.h"

#include "caixa_rica.h"
#include "controles.h"
#include "dialogos_arquivo.h"
#include "documento_banco.h"
#include "estado.h"
#include "mensagens.h"
#include "varimbo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Presses "Iniciar" of the modal dialog `nome` as soon as it shows, after `antes`.
void PressionaAoAbrir(const QString &nome, std::function<void(QDialog *)> antes = {})
{
    AoAbrir(nome, [antes](QDialog *d) {
        if (antes)
            antes(d);
        d->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
    });
}

// A complete closing from its button to the display shown at its last line, in ms.
qint64 FechamentoAteOFim(Varimbo &janela)
{
    QElapsedTimer relogio;
    relogio.start();
    PressionaAoAbrir(u"Combinacoes"_s);
    janela.BtnFechar->click();
    MostraOFim(janela);
    return relogio.elapsed();
}

std::string Conta(const Estado &e) { return std::to_string(e.QuantApostas()) + " apostas"; }

std::string FechamentoLotofacil13()
{
    GaranteAplicacao();
    Estado estado;
    Varimbo janela(estado);
    PreparaFechamentoLotofacil13(janela);
    const qint64 ms = FechamentoAteOFim(janela);
    if (estado.QuantApostas() != 5200300)
        throw std::runtime_error("contagem errada: " + Conta(estado));
    return Conta(estado) + ", do comando à exibição no fim: " + std::to_string(ms) + " ms";
}

std::string MegaSena20Com10Estatistica()
{
    GaranteAplicacao();
    Estado estado;
    Varimbo janela(estado);
    janela.show();
    for (int i = 0; i < 20; ++i)
        janela.MarcaNumero(i);
    janela.AtualizaEscolhidos();
    janela.TxtDezAp->setText(u"10"_s);
    QElapsedTimer relogio;
    relogio.start();
    PressionaAoAbrir(u"Combinacoes"_s, [](QDialog *d) { d->findChild<QCheckBox *>(u"ChkEst"_s)->setChecked(true); });
    janela.BtnIniciar->click();
    MostraOFim(janela);
    const qint64 ms = relogio.elapsed();
    if (estado.QuantApostas() != 184756 || estado.Acertos.AcertosQuadra[2] != 45045)
        throw std::runtime_error("resultado errado");
    return Conta(estado) + ", 45045 quadras; do comando à exibição: " + std::to_string(ms) + " ms";
}

std::string FechamentoMegaSenaSena()
{
    GaranteAplicacao();
    Estado estado;
    Varimbo janela(estado);
    janela.show();
    janela.CmbFecha->setCurrentText(u"Sena"_s);
    const qint64 ms = FechamentoAteOFim(janela);
    if (!UltimaRecusa().isEmpty())
        return "recusado antes de começar (" + std::to_string(ms) + " ms): " + UltimaRecusa().toStdString();
    if (estado.QuantApostas() != 50063860)
        throw std::runtime_error("contagem errada: " + Conta(estado));
    return Conta(estado) + ", do comando à exibição no fim: " + std::to_string(ms) + " ms";
}

// 5 200 300 Lotofácil bets of 13 numbers through the bank's own append path,
// each written to the display as its bet line.
void EnchePorAcrescimo(Estado &estado, Varimbo &janela)
{
    estado.Banco.Reserva(5200300, 13);
    qint16 aposta[13];
    for (int i = 0; i < 13; ++i)
        aposta[i] = qint16(i + 1);
    for (qint64 b = 0; b < 5200300; ++b) {
        estado.Banco.AcrescentaNumeros(aposta);
        janela.EscreveBanco();
        // The next 13-subset of 1..25 in lexicographic order.
        int i = 12;
        while (i >= 0 && aposta[i] == 25 - (12 - i))
            --i;
        if (i < 0)
            break;
        ++aposta[i];
        for (int j = i + 1; j < 13; ++j)
            aposta[j] = qint16(aposta[j - 1] + 1);
    }
}

std::string BancoEExibicao()
{
    GaranteAplicacao();
    Estado estado;
    Varimbo janela(estado);
    janela.show();
    QElapsedTimer relogio;
    relogio.start();
    janela.OcultaBanco();
    EnchePorAcrescimo(estado, janela);
    janela.MostraBanco();
    MostraOFim(janela);
    const qint64 ms = relogio.elapsed();
    if (estado.QuantApostas() != 5200300)
        throw std::runtime_error("contagem errada");
    return Conta(estado) + " acrescentadas e exibidas até a última linha: " + std::to_string(ms) + " ms";
}

QString ArquivoBench() { return QDir::temp().filePath(u"varimbo_bench_lotofacil.Apo"_s); }

std::string Salvar()
{
    GaranteAplicacao();
    Estado estado;
    Varimbo janela(estado);
    janela.show();
    EnchePorAcrescimo(estado, janela);
    QFile::remove(ArquivoBench());
    DialogosArquivo::InstalaEscolhedor([](const QString &) { return ArquivoBench(); });
    QElapsedTimer relogio;
    relogio.start();
    janela.SalvaArquivo();
    const qint64 ms = relogio.elapsed();
    DialogosArquivo::RemoveEscolhedor();
    if (estado.BancoAlterado)
        throw std::runtime_error("o arquivo não foi gravado");
    estado.BancoAlterado = false;  // nothing asked at the closing
    return "gravar: " + std::to_string(ms) + " ms, " + std::to_string(QFile(ArquivoBench()).size() >> 20) + " MiB";
}

std::string Abrir()
{
    GaranteAplicacao();
    if (!QFile::exists(ArquivoBench()))
        Salvar();
    Estado estado;
    Varimbo janela(estado);
    janela.show();
    DialogosArquivo::InstalaEscolhedor([](const QString &) { return ArquivoBench(); });
    QElapsedTimer relogio;
    relogio.start();
    janela.AbreArquivo();
    MostraOFim(janela);
    const qint64 ms = relogio.elapsed();
    DialogosArquivo::RemoveEscolhedor();
    if (estado.QuantApostas() != 5200300)
        throw std::runtime_error("o arquivo não foi lido");
    estado.BancoAlterado = false;
    return "abrir até a última linha exibida: " + std::to_string(ms) + " ms, " + std::to_string(janela.TxtBanco->Documento()->QuantPecas())
           + " peças na exibição";
}

const bool registrados[] = {
    RegistraCasoBench({"janela-fechamento-lotofacil-13",
                       "Janela: fechamento da Lotofácil em \"13\", do botão à exibição rolada até o fim", 5,
                       FechamentoLotofacil13}),
    RegistraCasoBench({"janela-mega-sena-20-10-estat",
                       "Janela: Mega-Sena 20 dezenas, 10 por aposta, com estatística, do botão à exibição", 5,
                       MegaSena20Com10Estatistica}),
    RegistraCasoBench({"janela-fechamento-mega-sena",
                       "Janela: fechamento da Mega-Sena em \"Sena\" (50 063 860): feito ou recusado antes de começar",
                       1, FechamentoMegaSenaSena}),
    RegistraCasoBench({"janela-banco-exibicao-5200300",
                       "Janela: 5 200 300 apostas pelo acréscimo do banco, cada uma escrita na exibição; exibida no fim",
                       5, BancoEExibicao}),
    RegistraCasoBench({"janela-salvar-5200300", "Janela: Salvar um banco de 5 200 300 apostas (e a exibição)", 3,
                       Salvar}),
    RegistraCasoBench({"janela-abrir-5200300", "Janela: Abrir um arquivo de 5 200 300 apostas até a última linha", 3,
                       Abrir}),
};

}  // namespace
