#include "janela.h"
#include "limite_enderecamento.h"
#include "locale_processo.h"
#include "roteiro.h"

#include "barra_progresso.h"
#include "combinador.h"
#include "texto_numero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Mensagens::Resposta;

namespace {
struct Vistos {
    QString dezComb, dezCart, totAp, valAp;
    bool estVisivel = false, estHabilitado = false, autoVisivel = false;
    bool cartelaToda = false;
};
}  // namespace

class Comandos : public JanelaPrincipal {
protected:
    void Escolhe(int de, int ate)
    {
        for (int n = de; n <= ate; ++n)
            ClicaNumero(n - estado.MenorDezena);
    }

    // Shows what the combination dialog shows, then presses `botao`.
    Vistos *Observa(const QString &botao, std::function<void(QDialog *)> antes = {})
    {
        auto *v = new Vistos;
        vistos_.reset(v);
        AoAbrir(u"Combinacoes"_s, [this, v, botao, antes](QDialog *d) {
            v->dezComb = d->findChild<QLabel *>(u"LblDezComb"_s)->text();
            v->dezCart = d->findChild<QLabel *>(u"LblDezCart"_s)->text();
            v->totAp = d->findChild<QLabel *>(u"LblTotAp"_s)->text();
            v->valAp = d->findChild<QLabel *>(u"LblValAp"_s)->text();
            auto *est = d->findChild<QCheckBox *>(u"ChkEst"_s);
            auto *aut = d->findChild<QCheckBox *>(u"ChkAuto"_s);
            v->estVisivel = est->isVisible();
            v->estHabilitado = est->isEnabled();
            v->autoVisivel = aut->isVisible();
            v->cartelaToda = true;
            for (int i = 0; i < estado.MaiorDezena; ++i)
                v->cartelaToda = v->cartelaToda && janela->Num[size_t(i)]->CorFundo() == janela->Paleta().CorEscolhido;
            if (antes)
                antes(d);
            d->findChild<QPushButton *>(botao)->click();
        });
        return v;
    }

    std::unique_ptr<Vistos> vistos_;
};

TEST_F(Comandos, CombinacaoCompletaDeDezNumerosSeisPorAposta)
{
    Escolhe(1, 10);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnIniciar->click();
    EXPECT_EQ(v->dezComb, u"10"_s);
    EXPECT_EQ(v->dezCart, u"06"_s);
    EXPECT_EQ(v->totAp, u" 210"_s);
    EXPECT_EQ(v->valAp, u"945,00"_s);
    EXPECT_TRUE(v->estVisivel);
    EXPECT_TRUE(v->estHabilitado);
    EXPECT_FALSE(v->autoVisivel);
    EXPECT_EQ(estado.QuantDezenas, 10);
    EXPECT_EQ(estado.DezenasPorAposta, 6);
    EXPECT_EQ(estado.TotalCombinacoes, 210);
    ASSERT_EQ(estado.QuantApostas(), 210);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(209), u"05 06 07 08 09 10 "_s);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Combinação de 10 números  de 06 em 06\r\n"_s));
    EXPECT_EQ(estado.FazerEstatistica, 0);
    EXPECT_TRUE(estado.BancoAlterado);
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
    // The card keeps its marks.
    EXPECT_EQ(janela->ContaNumeros(), 10);
}

TEST_F(Comandos, ComEstatisticaOTextoFicaNoBanco)
{
    Escolhe(1, 10);
    Observa(u"BtnIniciar"_s, [](QDialog *d) { d->findChild<QCheckBox *>(u"ChkEst"_s)->setChecked(true); });
    janela->BtnIniciar->click();
    EXPECT_EQ(estado.FazerEstatistica, 1);
    EXPECT_EQ(estado.EstatisticaBanco,
              u"Acertando 4 dezenas pega 15 quadras.\r\nAcertando 5 dezenas pega 5 quina(s), 50 quadras.\r\n"
              "Acertando 6 dezenas pega 1 sena, 24 quina(s) e 90 quadras."_s);
}

TEST_F(Comandos, BancoComApostasPerguntaSeLimpa)
{
    Escolhe(1, 10);
    // No: the new bets are appended.
    Observa(u"BtnIniciar"_s);
    janela->BtnIniciar->click();
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::SimNao, u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Nao);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
        ASSERT_EQ(roteiro.Mostradas().size(), 1u);
        EXPECT_EQ(roteiro.Mostradas()[0].padrao, Resposta::Nao);
    }
    ASSERT_EQ(estado.QuantApostas(), 420);
    EXPECT_EQ(estado.Banco.TextoAposta(210), u"01 02 03 04 05 06 "_s);

    // Yes: the modified bank is offered for saving, then emptied.
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Sim)
            .Espera(Mensagens::Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Nao);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
    }
    EXPECT_EQ(estado.QuantApostas(), 210);
    // The header still shows the numbers of the new combination.
    EXPECT_EQ(estado.DezenasEscolhidas, u"01 02 03 04 05 06 07 08 09 10 "_s);
    EXPECT_TRUE(estado.DescricaoBanco.contains(u": Limpou banco de apostas"_s));

    // Yes, then Cancel in the save question: the bank is kept and the bets appended.
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Sim)
            .Espera(u"Deseja salvar as apostas atuais?"_s, Resposta::Cancelar);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
    }
    EXPECT_EQ(estado.QuantApostas(), 420);
}

TEST_F(Comandos, CartelaSemEscolhidosOuSoComFixos)
{
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Informacao, u"Favor selecionar os números a combinar"_s);
        janela->BtnIniciar->click();
    }
    janela->ChkFixar->setChecked(true);
    ClicaNumero(4);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Favor selecionar os números a combinar"_s);
        janela->BtnIniciar->click();
    }
    EXPECT_TRUE(estado.DescricaoBanco.isEmpty());
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, DezenasPorApostaAcimaDosEscolhidosDaZeroApostas)
{
    Escolhe(1, 5);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnIniciar->click();
    EXPECT_EQ(v->totAp, u" 0"_s);
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, CancelarNoDialogoNaoInsereNada)
{
    Escolhe(1, 10);
    Observa(u"BtnCancelar"_s);
    janela->BtnIniciar->click();
    EXPECT_TRUE(estado.Cancelado);
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
}

TEST_F(Comandos, CanceladoNaoEApagadoPeloTemporizadorDuranteOComando)
{
    Escolhe(1, 10);
    AoAbrir(u"Combinacoes"_s, [this](QDialog *d) {
        d->findChild<QPushButton *>(u"BtnCancelar"_s)->click();
        // Thirty-one ticks while the command is still running.
        for (int t = 0; t < 31; ++t)
            janela->Timer1_Timer();
        EXPECT_TRUE(estado.Cancelado);
    });
    janela->BtnIniciar->click();
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, FechamentoDaQuinaEmTerno)
{
    janela->MudaLoteria(u"Quina"_s);
    janela->CmbFecha->setCurrentText(u"Terno"_s);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnFechar->click();
    EXPECT_TRUE(v->cartelaToda);
    EXPECT_EQ(v->dezComb, u"80"_s);
    EXPECT_EQ(v->dezCart, u"03"_s);
    EXPECT_EQ(v->totAp, u" 82160"_s);
    EXPECT_FALSE(v->estVisivel);
    EXPECT_TRUE(v->autoVisivel);
    ASSERT_EQ(estado.QuantApostas(), 82160);
    EXPECT_EQ(estado.Banco.TextoAposta(82159), u"78 79 80 "_s);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_FALSE(estado.FechamentoCompleto);
    EXPECT_TRUE(estado.DescricaoBanco.contains(u": Fechamento completo de Terno\r\n"_s));
}

TEST_F(Comandos, FechamentoCanceladoLimpaACartelaEGuardaOHistorico)
{
    janela->MudaLoteria(u"Quina"_s);
    janela->CmbFecha->setCurrentText(u"Terno"_s);
    janela->ChkFixar->setChecked(true);
    ClicaNumero(2);  // a fixed number becomes a chosen one for the closing
    Vistos *v = Observa(u"BtnCancelar"_s);
    janela->BtnFechar->click();
    EXPECT_TRUE(v->cartelaToda);
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Fechamento completo de Terno\r\n"_s));
}

TEST_F(Comandos, FechamentoComAutoCompletar)
{
    janela->CmbFecha->setCurrentText(u"Duque"_s);
    Observa(u"BtnIniciar"_s, [](QDialog *d) { d->findChild<QCheckBox *>(u"ChkAuto"_s)->setChecked(true); });
    janela->BtnFechar->click();
    EXPECT_EQ(estado.AutoCompletar, 1);
    EXPECT_EQ(estado.FazerEstatistica, 0);
    ASSERT_EQ(estado.QuantApostas(), 1770);
    for (qint32 b = 0; b < 1770; b += 97)
        EXPECT_EQ(estado.Banco.Tamanho(b), 6);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Foi selecionada a opção Auto-Completar.\r\n"_s));
}

TEST_F(Comandos, FechamentoAlemDoLimiteDe32BitsERecusado)
{
    janela->CmbFecha->setCurrentText(u"8"_s);  // C(60, 8) = 2 558 620 845
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa,
                       u"Esta combinação teria 2.558.620.845 apostas, mais do que o banco de apostas comporta (2.147.483.647)."_s);
        janela->BtnFechar->click();
    }
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, FechamentoDaLotofacilEm13)
{
    janela->MudaLoteria(u"Lotofácil"_s);
    janela->CmbFecha->setCurrentText(u"13"_s);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnFechar->click();
    EXPECT_EQ(v->totAp, u" 5200300"_s);
    EXPECT_FALSE(v->estHabilitado);
    ASSERT_EQ(estado.QuantApostas(), 5200300);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 07 08 09 10 11 12 13 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(5200299), u"13 14 15 16 17 18 19 20 21 22 23 24 25 "_s);
}

TEST_F(Comandos, FechamentoDaLotofacilEm13SemEspacoDeEnderecamentoERecusadoAntesDeComecar)
{
    if (ComSanitizadorDeEndereco)
        GTEST_SKIP() << "the address sanitizer reserves terabytes of address space: no limit can be set under it";
    janela->MudaLoteria(u"Lotofácil"_s);
    janela->CmbFecha->setCurrentText(u"13"_s);
    Observa(u"BtnIniciar"_s);
    {
        // Some 250 MB for the table and the bank, and a safety margin of
        // 256 MB: 400 MB of address space are not enough.
        const LimiteEnderecamento limite(qint64(400) << 20);
        ASSERT_TRUE(limite.Ativo());
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoFalhaMemoria());
        janela->BtnFechar->click();
        EXPECT_TRUE(roteiro.Cumprido());
    }
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_TRUE(janela->BancoVazio());
}

// Counts past the bank's limit are written whole, with thousand dots, under
// the C library's locale and the player's alike.
TEST_F(Comandos, ContagensGrandesDasRecusasPorInteiroComPontos)
{
    const struct {
        bool fechamento;
        const char16_t *porAposta;  // "Dezenas por aposta" or the closing's tier
        QString contagem;
    } casos[] = {
        {false, u"12", u"1.399.358.844.975"_s},       // 13 digits
        {false, u"16", u"149.608.375.854.525"_s},     // 15 digits
        {false, u"30", u"118.264.581.564.861.424"_s}, // beyond 1E+17
        {false, u"40", u"4.191.844.505.805.495"_s},
        {true, u"15", u"53.194.089.192.720"_s},       // 14 digits
        {true, u"9", u"14.783.142.660"_s},
    };
    const std::pair<const char *, std::function<LocaleProcesso()>> locales[] = {
        {"C", &LocaleProcesso::C}, {"pt_BR.UTF-8", &LocaleProcesso::Brasileiro}};
    for (const auto &[nome, locale] : locales) {
        const LocaleProcesso emVigor = locale();
        EXIGE_LOCALE(emVigor);
        for (const auto &c : casos) {
            const QString porAposta = QString::fromUtf16(c.porAposta);
            RoteiroMensagens roteiro;
            roteiro.Espera(Mensagens::Estilo::Recusa, u"Esta combinação teria "_s + c.contagem
                                                          + u" apostas, mais do que o banco de apostas comporta (2.147.483.647)."_s);
            if (c.fechamento) {
                janela->CmbFecha->setCurrentText(porAposta);
                janela->BtnFechar->click();
            } else {
                janela->LimpaNumeros();
                Escolhe(1, 60);
                janela->TxtDezAp->setText(porAposta);
                janela->BtnIniciar->click();
            }
            EXPECT_TRUE(roteiro.Cumprido()) << nome << ": " << porAposta.toStdString();
            EXPECT_EQ(estado.QuantApostas(), 0) << nome;
        }
    }
}

// ---- Bets longer than a bet of the bank --------------------------------------------------------

namespace {

std::vector<int> DeAte(int de, int ate)
{
    std::vector<int> v;
    for (int x = de; x <= ate; ++x)
        v.push_back(x);
    return v;
}

struct CasoTamanho {
    int de, ate;            // chosen numbers
    std::vector<int> fixos;
    int porAposta;          // "Dezenas por aposta" / the closing's tier
    int numerosAposta;      // what each bet would hold; above 81 it is refused
    qint32 apostas;         // bets made when it is not refused
};

}  // namespace

class ApostasLongas : public Comandos {
protected:
    // Lotomania, a card of `c`, one earlier bet in the bank and one history line.
    void Prepara(const CasoTamanho &c)
    {
        janela->MudaLoteria(u"Lotomania"_s);
        janela->LimpaNumeros();
        Escolhe(c.de, c.ate);
        janela->ChkFixar->setChecked(true);
        for (int f : c.fixos)
            ClicaNumero(f);
        janela->ChkFixar->setChecked(false);
        estado.Banco.Limpa();
        estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3});
        janela->EscreveBanco();
        estado.BancoAlterado = false;
        estado.DescricaoBanco = LinhaDescricao(u": antes"_s);
        escolhidos_ = janela->ModeloCartela().Numeros(EstadoNumero::Escolhido);
        fixos_ = janela->ModeloCartela().Numeros(EstadoNumero::Fixo);
    }
    static QString Recusa(int numeros)
    {
        return u"Uma aposta pode ter no máximo 81 números; com estes parâmetros cada aposta teria %1 números."_s.arg(numeros);
    }
    // Nothing changed: the earlier bet alone, the history and the card as they were.
    void NadaMudou(const std::string &caso)
    {
        EXPECT_EQ(estado.QuantApostas(), 1) << caso;
        EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 "_s) << caso;
        EXPECT_EQ(estado.DescricaoBanco, LinhaDescricao(u": antes"_s)) << caso;
        EXPECT_EQ(janela->ModeloCartela().Numeros(EstadoNumero::Escolhido), escolhidos_) << caso;
        EXPECT_EQ(janela->ModeloCartela().Numeros(EstadoNumero::Fixo), fixos_) << caso;
        EXPECT_EQ(estado.ComandosEmAndamento, 0) << caso;
    }

    // While it lives, a combination dialog that a refusal should have kept
    // shut is closed as soon as it shows, so the command under test returns.
    class FechaCombinacoes {
    public:
        FechaCombinacoes()
        {
            relogio_.setInterval(5);
            QObject::connect(&relogio_, &QTimer::timeout, [this] {
                auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (d && d->objectName() == u"Combinacoes"_s && d->isVisible()) {
                    aberto_ = true;
                    d->reject();
                }
            });
            relogio_.start();
        }
        bool Aberto() const { return aberto_; }

    private:
        QTimer relogio_;
        bool aberto_ = false;
    };

    std::vector<qint16> escolhidos_, fixos_;
};

TEST_F(ApostasLongas, CombinacaoCompletaAlemDe81NumerosERecusadaAntesDeTudo)
{
    const CasoTamanho casos[] = {
        {0, 80, {}, 81, 81, 1},
        {0, 79, {80}, 80, 81, 1},
        {0, 81, {}, 81, 81, 82},
        {0, 80, {}, 80, 80, 81},
        {0, 79, {80, 81, 82}, 80, 83, 0},
        {0, 82, {}, 82, 82, 0},
        {0, 80, {99}, 81, 82, 0},
        {0, 9, DeAte(20, 95), 6, 82, 0},
        // More numbers per bet than chosen: no bet at all, as before.
        {0, 9, {95, 96, 97, 98, 99}, 90, 95, 0},
    };
    for (const CasoTamanho &c : casos) {
        const std::string caso = std::to_string(c.ate - c.de + 1) + " de " + std::to_string(c.porAposta) + " em "
                                 + std::to_string(c.porAposta) + " com " + std::to_string(c.fixos.size()) + " fixos";
        Prepara(c);
        janela->TxtDezAp->setText(Format(c.porAposta, 2));
        const bool recusada = c.numerosAposta > 81 && c.porAposta <= c.ate - c.de + 1;
        VigiaJanelas vigia;
        RoteiroMensagens roteiro;
        if (recusada) {
            roteiro.Espera(Mensagens::Estilo::Recusa, Recusa(c.numerosAposta));
            FechaCombinacoes fecha;
            janela->BtnIniciar->click();
            EXPECT_TRUE(roteiro.Cumprido()) << caso;
            EXPECT_FALSE(fecha.Aberto()) << caso;
            NadaMudou(caso);
            continue;
        }
        roteiro.Espera(u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Nao);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
        EXPECT_TRUE(vigia.Mostrada(u"Combinacoes"_s)) << caso;
        ASSERT_EQ(estado.QuantApostas(), 1 + c.apostas) << caso;
        for (qint32 b = 1; b <= c.apostas; ++b)
            ASSERT_EQ(estado.Banco.Tamanho(b), c.numerosAposta) << caso << ", aposta " << b;
    }
}

// The tiers of the closing stop at 15 and Lotomania has no closing, so no
// closing the player can start reaches 81 numbers; the guard is shown by
// widening the tier list and enabling the button for Lotomania (99 numbers
// combined, the fixed 99 kept).
TEST_F(ApostasLongas, FechamentoAlemDe81NumerosERecusadoAntesDeTudo)
{
    const struct {
        std::vector<int> fixos;
        int faixa;
        QString recusa;
    } casos[] = {
        {{}, 82, Recusa(82)},
        {{99}, 81, Recusa(82)},
        // Within the limit, the count refuses them instead (after the history line).
        {{}, 81, u"Esta combinação teria 25.144.898.858.450.330.806 apostas, mais do que o banco de apostas comporta (2.147.483.647)."_s},
        {{99}, 80, u"Esta combinação teria 107.196.674.080.761.936.594 apostas, mais do que o banco de apostas comporta (2.147.483.647)."_s},
    };
    for (const auto &c : casos) {
        const std::string caso = std::to_string(c.faixa) + " com " + std::to_string(c.fixos.size()) + " fixos";
        Prepara({0, 4, c.fixos, c.faixa, 0, 0});
        janela->BtnFechar->setEnabled(true);
        janela->CmbFecha->addItem(QString::number(c.faixa));
        janela->CmbFecha->setCurrentText(QString::number(c.faixa));
        ASSERT_EQ(janela->CmbFecha->currentText(), QString::number(c.faixa));
        {
            RoteiroMensagens roteiro;
            roteiro.Espera(Mensagens::Estilo::Recusa, c.recusa);
            FechaCombinacoes fecha;
            janela->BtnFechar->click();
            EXPECT_TRUE(roteiro.Cumprido()) << caso;
            EXPECT_EQ(roteiro.Mostradas().size(), 1u) << caso;
            EXPECT_FALSE(fecha.Aberto()) << caso;
        }
        if (c.recusa.startsWith(u"Uma aposta"_s)) {
            NadaMudou(caso);
        } else {
            EXPECT_EQ(estado.QuantApostas(), 1) << caso;
            EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Fechamento completo de %1\r\n"_s.arg(c.faixa))) << caso;
        }
        janela->CmbFecha->removeItem(janela->CmbFecha->findText(QString::number(c.faixa)));
    }
}
