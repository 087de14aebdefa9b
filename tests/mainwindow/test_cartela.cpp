/*
 * Drives the main window's card of numbered labels and checks that game switches, clicks with and
 * without "Fixar números", clearing and the load routines keep the card, its captions, colours and
 * lists in agreement. Legendas reads every label's caption in order. RotulosMostramACartela
 * compares each label's colours and caption, and the chosen-count box, with the Cartela model the
 * window exposes. The JanelaPrincipal tests work through captions, boxes and the lists filled by
 * CarregaNumeros and CarregaVetDezenas. The CartelaNaJanela tests check the model itself,
 * including saving to a bet file and opening it in another window, and the complete closing's
 * dialog.
 */
#include "janela_banco.h"
#include "roteiro.h"

#include "cartela.h"
#include "controles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include "texto_numero.h"

using namespace Qt::StringLiterals;
using Mensagens::Resposta;

namespace {
// Captions of every label in window order, so index i is the caption of Num[i].
QStringList Legendas(const Varimbo &j)
{
    QStringList l;
    for (auto *n : j.Num)
        l << n->text();
    return l;
}

// Every label shows its place on the card: the caption of its number and the
// colours of its state; labels 100 to 104 stay blank and free.
::testing::AssertionResult RotulosMostramACartela(const Varimbo &j)
{
    const Cartela &c = j.ModeloCartela();
    const PaletaCores &p = j.Paleta();
    // Checks every label, blank ones included, and stops at the first mismatch with a message
    // naming the label and the expected values.
    for (int i = 0; i < int(j.Num.size()); ++i) {
        QColor fundo = p.CorFundoNormal, texto = p.CorTextoNormal;
        // Free labels use the normal colours; chosen and fixed labels share the marked text colour
        // and differ only in the back colour.
        if (c.EstadoDe(i) == EstadoNumero::Escolhido)
            fundo = p.CorEscolhido, texto = p.CorTextoMarcado;
        else if (c.EstadoDe(i) == EstadoNumero::Fixo)
            fundo = p.CorFixo, texto = p.CorTextoMarcado;
        const RotuloClicavel *l = j.Num[size_t(i)];
        if (l->CorFundo() != fundo || l->CorTexto() != texto)
            return ::testing::AssertionFailure() << "rótulo " << i << " com as cores " << l->CorFundo().name().toStdString()
                                                 << "/" << l->CorTexto().name().toStdString() << " em vez de "
                                                 << fundo.name().toStdString() << "/" << texto.name().toStdString();
        if (l->text() != c.Legenda(i))
            return ::testing::AssertionFailure() << "rótulo " << i << " mostra \"" << l->text().toStdString()
                                                 << "\" em vez de \"" << c.Legenda(i).toStdString() << "\"";
    }
    // The count box shows only the chosen numbers, two digits wide; fixed ones are left out.
    if (j.TxtEscolhidos->text() != Format(c.Conta(EstadoNumero::Escolhido), 2))
        return ::testing::AssertionFailure() << "TxtEscolhidos mostra " << j.TxtEscolhidos->text().toStdString();
    return ::testing::AssertionSuccess();
}

using Numeros = std::vector<qint16>;
}  // namespace

TEST_F(JanelaPrincipal, MudaLoteriaPorNomeDoMenu)
{
    // Each row gives a game as its menu names it, the upper-case name stored, the first and last
    // captions, how many labels it uses, the bet size, the price and the three tier texts.
    const struct {
        QString nome, nomeJogo, primeira, ultima;
        int rotulos, tamanho;
        QString preco, fecha, garantia, acertar;
    } casos[] = {
        {u"Dupla Sena"_s, u"DUPLA SENA"_s, u"01"_s, u"50"_s, 50, 6, u"2,50"_s, u"Quina"_s, u"Quina"_s, u"5"_s},
        {u"Quina"_s, u"QUINA"_s, u"01"_s, u"80"_s, 80, 5, u"2,00"_s, u"Quadra"_s, u"Quadra"_s, u"4"_s},
        {u"Lotofácil"_s, u"LOTOFÁCIL"_s, u"01"_s, u"25"_s, 25, 15, u"2,50"_s, u"7"_s, u"13"_s, u"13"_s},
        {u"Mega-Sena"_s, u"MEGA-SENA"_s, u"01"_s, u"60"_s, 60, 6, u"4,50"_s, u"Quina"_s, u"Quina"_s, u"5"_s},
    };
    for (const auto &c : casos) {
        janela->MudaLoteria(c.nome);
        const QStringList l = Legendas(*janela);
        EXPECT_EQ(estado.NomeJogo, c.nomeJogo);
        EXPECT_EQ(l[0], c.primeira);
        EXPECT_EQ(l[c.rotulos - 1], c.ultima);
        // The label just after the game's last one stays blank.
        EXPECT_EQ(l[c.rotulos], QString()) << c.nome.toStdString();
        EXPECT_EQ(Controle<QLineEdit>(u"TxtLoteria"_s)->text(), c.nome);
        EXPECT_EQ(Controle<QLineEdit>(u"TxtDezAp"_s)->text(), Format(c.tamanho, 2));
        // Both bet-size boxes get the game's size.
        EXPECT_EQ(Controle<QLineEdit>(u"TxtDezAp2"_s)->text(), Format(c.tamanho, 2));
        EXPECT_EQ(janela->SpbDezAp->Valor(), c.tamanho);
        EXPECT_EQ(Controle<QLineEdit>(u"TxtValAp"_s)->text(), c.preco);
        // The price text, with a comma as decimal mark, is parsed into ValorAposta: "2,50" gives
        // 2.5.
        EXPECT_DOUBLE_EQ(estado.ValorAposta, Val(DesformataNumero(c.preco)));
        EXPECT_EQ(janela->CmbFecha->currentText(), c.fecha);
        EXPECT_EQ(janela->CmbGarantia->currentText(), c.garantia);
        EXPECT_EQ(janela->CmbAcertar->currentText(), c.acertar);
        EXPECT_TRUE(janela->BtnFechar->isEnabled());
        // Each switch empties the card.
        EXPECT_EQ(Controle<QLineEdit>(u"TxtEscolhidos"_s)->text(), u"00"_s);
    }
}

TEST_F(JanelaPrincipal, LotomaniaDesabilitaFechamentoEMantemAsFaixasDoJogoAnterior)
{
    // Lotofácil comes first, so the tier texts Lotomania keeps are Lotofácil's 7, 13 and 13.
    janela->MudaLoteria(u"Lotofácil"_s);
    janela->MudaLoteria(u"Lotomania"_s);
    const QStringList l = Legendas(*janela);
    EXPECT_EQ(l[0], u"00"_s);
    EXPECT_EQ(l[99], u"99"_s);
    // Lotomania uses labels 0 to 99; the last five labels stay blank.
    for (int i = 100; i < 105; ++i)
        EXPECT_EQ(l[i], QString());
    EXPECT_EQ(estado.MenorDezena, 0);
    EXPECT_EQ(estado.MaiorDezena, 99);
    EXPECT_EQ(estado.DezenasSorteio, 20);
    EXPECT_EQ(janela->TxtDezAp->text(), u"50"_s);
    EXPECT_EQ(janela->TxtValAp->text(), u"2,50"_s);
    EXPECT_FALSE(janela->CmbFecha->isEnabled());
    EXPECT_FALSE(janela->CmbGarantia->isEnabled());
    EXPECT_FALSE(janela->BtnFechar->isEnabled());
    // The disabled boxes still show the previous game's choices.
    EXPECT_EQ(janela->CmbFecha->currentText(), u"7"_s);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"13"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"13"_s);

    // Back to Mega-Sena: usable again, both tiers "Quina", "Se acertar" 5.
    janela->MudaLoteria(u"Mega-Sena"_s);
    EXPECT_TRUE(janela->CmbFecha->isEnabled());
    EXPECT_TRUE(janela->CmbGarantia->isEnabled());
    EXPECT_TRUE(janela->BtnFechar->isEnabled());
    EXPECT_EQ(janela->CmbFecha->currentText(), u"Quina"_s);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Quina"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"5"_s);
}

TEST_F(JanelaPrincipal, NomeEmMaiusculasSoTrocaACartelaEOsParametros)
{
    janela->MudaLoteria(u"Quina"_s);
    // A price typed by hand, which the upper-case switch keeps.
    janela->TxtValAp->setText(u"3,00"_s);
    janela->MudaLoteria(u"MEGA-SENA"_s);
    const QStringList l = Legendas(*janela);
    EXPECT_EQ(l[0], u"01"_s);
    EXPECT_EQ(l[59], u"60"_s);
    EXPECT_EQ(l[60], QString());
    EXPECT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
    EXPECT_EQ(janela->TxtLoteria->text(), u"MEGA-SENA"_s);
    // The bet size stays at Quina's 5, though the card is now Mega-Sena's.
    EXPECT_EQ(janela->TxtDezAp->text(), u"05"_s);
    EXPECT_EQ(janela->SpbDezAp->Valor(), 5);
    EXPECT_EQ(janela->TxtValAp->text(), u"3,00"_s);
    // ValorAposta is read from the price text that was kept.
    EXPECT_DOUBLE_EQ(estado.ValorAposta, 3.0);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Quadra"_s);

    // Upper-case LOTOMANIA disables the closing as the menu does, the tier
    // texts staying; upper-case QUINA makes it usable again.
    janela->MudaLoteria(u"LOTOMANIA"_s);
    EXPECT_FALSE(janela->CmbFecha->isEnabled());
    EXPECT_FALSE(janela->CmbGarantia->isEnabled());
    EXPECT_FALSE(janela->BtnFechar->isEnabled());
    EXPECT_EQ(janela->CmbFecha->currentText(), u"Quadra"_s);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Quadra"_s);
    // Lotomania's range, ending at 99, is applied.
    EXPECT_EQ(Legendas(*janela)[99], u"99"_s);
    janela->MudaLoteria(u"QUINA"_s);
    EXPECT_TRUE(janela->CmbFecha->isEnabled());
    EXPECT_TRUE(janela->CmbGarantia->isEnabled());
    EXPECT_TRUE(janela->BtnFechar->isEnabled());
}

TEST_F(JanelaPrincipal, NomeDesconhecidoDeixaSo00NaCartela)
{
    janela->MudaLoteria(u"Loteca"_s);
    const QStringList l = Legendas(*janela);
    EXPECT_EQ(l[0], u"00"_s);
    // Only label 0 gets a caption; the range collapses to 00 through 00.
    for (int i = 1; i < 105; ++i)
        EXPECT_EQ(l[i], QString()) << i;
    EXPECT_EQ(estado.NomeJogo, u"LOTECA"_s);
    EXPECT_EQ(estado.MaiorDezena, 0);
    EXPECT_EQ(estado.DezenasSorteio, 6);  // kept from Mega-Sena
}

TEST_F(JanelaPrincipal, PrecoSemNumeroDaValorZero)
{
    janela->TxtValAp->setText(u"abc"_s);
    // The switch reads the price box; text with no number gives 0.
    janela->MudaLoteria(u"QUINA"_s);
    EXPECT_DOUBLE_EQ(estado.ValorAposta, 0.0);
}

TEST_F(JanelaPrincipal, BotoesDeGiroEscrevemACaixaEDeixamOFoco)
{
    janela->MudaLoteria(u"Quina"_s);
    // Focus changes are applied through the event loop, so the loop runs before each check.
    QCoreApplication::processEvents();
    // A new bet size moves the focus to the TxtDezAp2 box.
    EXPECT_TRUE(janela->TxtDezAp2->hasFocus());
    janela->TxtDezAp->setFocus();
    janela->MudaLoteria(u"Quina"_s);  // same size: no change, the focus stays
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->TxtDezAp->hasFocus());

    // A typed number does not move the spin button: the next click replaces it.
    janela->TxtDezAp->setText(u"10"_s);
    // The spin button still holds 5, so Acima gives 06, not 11.
    QTest::mouseClick(janela->SpbDezAp->Acima(), Qt::LeftButton);
    EXPECT_EQ(janela->TxtDezAp->text(), u"06"_s);
    QTest::mouseClick(janela->SpbDezAp->Abaixo(), Qt::LeftButton);
    QTest::mouseClick(janela->SpbDezAp->Abaixo(), Qt::LeftButton);
    // Two steps down from 6 give 04.
    EXPECT_EQ(janela->TxtDezAp->text(), u"04"_s);
}

TEST_F(JanelaPrincipal, CliquesNaCartelaMarcamEDesmarcam)
{
    const auto &p = janela->Paleta();
    // Index 59 is Mega-Sena's last label; index 60 has no number and ignores the click.
    ClicaNumero(59);  // "60"
    EXPECT_EQ(janela->Num[59]->CorFundo(), p.CorEscolhido);
    EXPECT_EQ(janela->Num[59]->CorTexto(), p.CorTextoMarcado);
    ClicaNumero(60);  // blank: nothing
    EXPECT_EQ(janela->Num[60]->CorFundo(), p.CorFundoNormal);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"01"_s);

    // With "Fixar números": red; a chosen label is freed, not turned red.
    janela->ChkFixar->setChecked(true);
    ClicaNumero(3);
    EXPECT_EQ(janela->Num[3]->CorFundo(), p.CorFixo);
    EXPECT_EQ(janela->Num[3]->CorTexto(), p.CorTextoMarcado);
    // A chosen label clicked with Fixar on becomes free, not fixed.
    ClicaNumero(59);
    EXPECT_EQ(janela->Num[59]->CorFundo(), p.CorFundoNormal);
    EXPECT_EQ(janela->Num[59]->CorTexto(), p.CorTextoNormal);
    janela->ChkFixar->setChecked(false);
    ClicaNumero(3);  // a fixed label is freed
    EXPECT_EQ(janela->Num[3]->CorFundo(), p.CorFundoNormal);
    // "00": fixed numbers were never counted, and both marks are now gone.
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
}

TEST_F(JanelaPrincipal, LotomaniaResponde00A99ENunca100A104)
{
    janela->MudaLoteria(u"Lotomania"_s);
    for (int i : {0, 80, 99})
        ClicaNumero(i);
    // The five blank labels ignore clicks.
    for (int i = 100; i < 105; ++i)
        ClicaNumero(i);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"03"_s);
    for (int i = 100; i < 105; ++i)
        EXPECT_EQ(janela->Num[size_t(i)]->CorFundo(), janela->Paleta().CorFundoNormal);
    janela->CarregaNumeros();
    EXPECT_EQ(estado.VetEscolhidos[0], 0);
    EXPECT_EQ(estado.VetEscolhidos[1], 80);
    EXPECT_EQ(estado.VetEscolhidos[2], 99);
    // VetEscolhidos ends with -1 after the last chosen number.
    EXPECT_EQ(estado.VetEscolhidos[3], -1);
    EXPECT_TRUE(estado.DezenasEscolhidas.startsWith(u"00 "_s));
    janela->CarregaVetDezenas();
    EXPECT_EQ(estado.VetDezenas[1], u"80"_s);
    EXPECT_EQ(estado.VetDezenas[2], u"99"_s);
    // VetDezenas ends with "#".
    EXPECT_EQ(estado.VetDezenas[3], u"#"_s);
}

TEST_F(JanelaPrincipal, CarregaNumerosEscolhidosEFixos)
{
    ClicaNumero(4);   // 05
    ClicaNumero(16);  // 17
    janela->ChkFixar->setChecked(true);
    ClicaNumero(8);   // 09, fixed
    // The fixed 09 is not counted.
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"02"_s);
    EXPECT_EQ(janela->ContaNumeros(), 2);
    janela->CarregaNumeros();
    EXPECT_EQ(estado.VetEscolhidos[0], 5);
    EXPECT_EQ(estado.VetEscolhidos[1], 17);
    EXPECT_EQ(estado.VetEscolhidos[2], -1);
    EXPECT_EQ(estado.VetEscolhidos[99], -1);
    EXPECT_EQ(estado.VetFixos[0], u"09"_s);
    EXPECT_EQ(estado.VetFixos[1], QString());
    // VetEscolhidos holds only the chosen numbers and VetFixos the fixed ones as two-digit text,
    // while DezenasEscolhidas merges both in numeric order: 05, 09, 17.
    EXPECT_EQ(estado.DezenasEscolhidas, u"05 09 17 "_s);
    janela->CarregaVetDezenas();
    EXPECT_EQ(estado.VetDezenas[0], u"05"_s);
    // VetDezenas lists only the chosen numbers.
    EXPECT_EQ(estado.VetDezenas[1], u"17"_s);
    EXPECT_EQ(estado.VetDezenas[2], u"#"_s);
}

TEST_F(JanelaPrincipal, CartelaVaziaETodosOsCemNumeros)
{
    janela->CarregaNumeros();
    janela->CarregaVetDezenas();
    // On an empty card each list holds just its end mark.
    EXPECT_EQ(estado.VetEscolhidos[0], -1);
    EXPECT_EQ(estado.VetFixos[0], QString());
    EXPECT_EQ(estado.DezenasEscolhidas, QString());
    EXPECT_EQ(estado.VetDezenas[0], u"#"_s);

    janela->MudaLoteria(u"Lotomania"_s);
    for (int i = 0; i < 100; ++i)
        janela->MarcaNumero(i);
    janela->AtualizaEscolhidos();
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"100"_s);
    janela->CarregaNumeros();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(estado.VetEscolhidos[size_t(i)], i);
    // The list of chosen numbers holds at most 81 and its end mark.
    janela->CarregaVetDezenas();
    // Lotomania starts at 00, so index 80 holds "80", the 81st number, and the end mark follows
    // it.
    EXPECT_EQ(estado.VetDezenas[80], u"80"_s);
    EXPECT_EQ(estado.VetDezenas[81], u"#"_s);
}

TEST_F(JanelaPrincipal, LimparPerguntaAntesDeApagarOsNumeros)
{
    ClicaNumero(0);
    ClicaNumero(1);
    {
        RoteiroMensagens roteiro;
        // Não is the default answer; choosing it keeps both numbers.
        roteiro.Espera(Mensagens::Estilo::SimNao, u"Tem certeza que deseja apagar todos os números escolhidos?"_s, Resposta::Nao);
        Clica(janela->BtnLimpar);
        ASSERT_EQ(roteiro.Mostradas().size(), 1u);
        EXPECT_EQ(roteiro.Mostradas()[0].padrao, Resposta::Nao);
    }
    EXPECT_EQ(janela->ContaNumeros(), 2);
    {
        RoteiroMensagens roteiro;
        // The style is not checked here; answering Sim clears the card.
        roteiro.Espera(u"Tem certeza que deseja apagar todos os números escolhidos?"_s, Resposta::Sim);
        Clica(janela->BtnLimpar);
    }
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
}

// The card's model seen through the window: clicks, clearing, the game switch,
// the bet file and the complete closing all change the model, and the labels
// always show it.
class CartelaNaJanela : public JanelaBanco {
protected:
    const Cartela &Modelo() const { return janela->ModeloCartela(); }
    // Opens a bet file through the menu, with the file dialog scripted to return caminho, and
    // expects the scripted choice to have been used.
    static void Abre(Varimbo &j, const QString &caminho)
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        j.MenuAbrir->trigger();
        EXPECT_TRUE(arquivos.Cumprido());
    }
};

TEST_F(CartelaNaJanela, CliquesMudamOModeloEAsCoresMostramNo)
{
    // The steps run in order on one card, so each expected state and count follows from the steps
    // before it.
    const struct {
        bool fixar;
        int indice;
        EstadoNumero depois;
        int escolhidos;
    } passos[] = {
        {false, 59, EstadoNumero::Escolhido, 1},  // "60"
        {false, 60, EstadoNumero::Livre, 1},      // blank: ignored
        {false, 104, EstadoNumero::Livre, 1},
        {true, 3, EstadoNumero::Fixo, 1},
        {true, 59, EstadoNumero::Livre, 0},       // a chosen label is freed, not fixed
        {false, 3, EstadoNumero::Livre, 0},       // a fixed label is freed, not chosen
        {false, 0, EstadoNumero::Escolhido, 1},
        {true, 40, EstadoNumero::Fixo, 1},
        {false, 20, EstadoNumero::Escolhido, 2},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.indice);
        janela->ChkFixar->setChecked(p.fixar);
        ClicaNumero(p.indice);
        EXPECT_EQ(Modelo().EstadoDe(p.indice), p.depois);
        EXPECT_EQ(Modelo().Conta(EstadoNumero::Escolhido), p.escolhidos);
        EXPECT_EQ(janela->ContaNumeros(), p.escolhidos);
        EXPECT_TRUE(RotulosMostramACartela(*janela));
    }
    // Indices 0 and 20 stayed chosen, giving 1 and 21; index 40 is fixed, giving 41.
    EXPECT_EQ(Modelo().Numeros(EstadoNumero::Escolhido), (Numeros{1, 21}));
    EXPECT_EQ(Modelo().Numeros(EstadoNumero::Fixo), Numeros{41});
    janela->CarregaNumeros();
    // The merged text places the fixed 41 after 21.
    EXPECT_EQ(estado.DezenasEscolhidas, u"01 21 41 "_s);
    EXPECT_EQ(estado.VetFixos[0], u"41"_s);
}

TEST_F(CartelaNaJanela, MarcaNumeroNaoMarcaRotuloSemNumero)
{
    // Other windows mark through MarcaNumero: a label without a number of the
    // game stays free and never reaches the lists as a number 00.
    for (int i : {60, 99, 100, 104, -1, 105, 500})
        janela->MarcaNumero(i);
    janela->AtualizaEscolhidos();
    // Every label stays free: labels 60 to 104 have no Mega-Sena number, and -1, 105 and 500 fall
    // outside the labels.
    EXPECT_EQ(Modelo().Conta(EstadoNumero::Livre), Cartela::Tamanho);
    EXPECT_TRUE(RotulosMostramACartela(*janela));
    janela->CarregaNumeros();
    EXPECT_EQ(estado.VetEscolhidos[0], -1);
    EXPECT_EQ(estado.DezenasEscolhidas, QString());

    janela->MarcaNumero(4);
    janela->ChkFixar->setChecked(true);
    // With Fixar on, MarcaNumero fixes the label instead of choosing it: index 6 becomes the fixed
    // 7.
    janela->MarcaNumero(6);
    janela->AtualizaEscolhidos();
    // Marcados lists chosen and fixed numbers together: 5 and 7.
    EXPECT_EQ(Modelo().Marcados(), (Numeros{5, 7}));
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"01"_s);
    EXPECT_TRUE(RotulosMostramACartela(*janela));
    // DesmarcaNumero frees a fixed label too.
    janela->DesmarcaNumero(6);
    EXPECT_EQ(Modelo().Conta(EstadoNumero::Fixo), 0);
    EXPECT_TRUE(RotulosMostramACartela(*janela));
}

TEST_F(CartelaNaJanela, TrocaDeJogoLibertaOModeloEReescreveAsLegendas)
{
    Marca({5, 17});
    Marca({9}, true);
    janela->MenuLotomania->trigger();  // empty bank: no question
    EXPECT_EQ(Modelo().MenorDezena(), 0);
    EXPECT_EQ(Modelo().MaiorDezena(), 99);
    // The model's range follows the game: 100 numbers, from 00 to 99.
    EXPECT_EQ(Modelo().QuantNumeros(), 100);
    EXPECT_TRUE(Modelo().Marcados().empty());
    EXPECT_EQ(janela->Num[99]->text(), u"99"_s);
    EXPECT_TRUE(RotulosMostramACartela(*janela));

    Marca({0, 99});
    Marca({80}, true);
    EXPECT_EQ(Modelo().Marcados(), (Numeros{0, 80, 99}));
    EXPECT_TRUE(RotulosMostramACartela(*janela));
    // The switch frees every mark, chosen and fixed alike.
    janela->BotoesBarraSup[7]->click();  // Quina
    EXPECT_EQ(Modelo().QuantNumeros(), 80);
    EXPECT_TRUE(Modelo().Marcados().empty());
    EXPECT_EQ(janela->Num[0]->text(), u"01"_s);
    // Quina stops at 80, so label 80 is blank.
    EXPECT_EQ(janela->Num[80]->text(), QString());
    EXPECT_TRUE(RotulosMostramACartela(*janela));
    janela->CarregaNumeros();
    EXPECT_EQ(estado.VetEscolhidos[0], -1);
    EXPECT_EQ(estado.VetFixos[0], QString());
}

TEST_F(CartelaNaJanela, LimparComSimEsvaziaOModeloComNaoMantem)
{
    Marca({1, 30});
    Marca({2}, true);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Tem certeza que deseja apagar todos os números escolhidos?"_s, Resposta::Nao);
        Clica(janela->BtnLimpar);
    }
    EXPECT_EQ(Modelo().Marcados(), (Numeros{1, 2, 30}));
    EXPECT_TRUE(RotulosMostramACartela(*janela));
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Tem certeza que deseja apagar todos os números escolhidos?"_s, Resposta::Sim);
        Clica(janela->BtnLimpar);
    }
    EXPECT_EQ(Modelo().Conta(EstadoNumero::Livre), Cartela::Tamanho);
    EXPECT_TRUE(RotulosMostramACartela(*janela));
}

TEST_F(CartelaNaJanela, SalvarEAbrirLevamEscolhidosEFixosParaOutraJanela)
{
    janela->MenuQuina->trigger();
    // The click order does not matter; the file lists the numbers sorted.
    Marca({80, 1, 33});
    Marca({7}, true);
    Clica(janela->BtnSeta);
    const QString caminho = Caminho(u"quina.Apo"_s);
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        janela->MenuSalvar->trigger();
    }
    const auto r = Registros(LeBytes(caminho));
    ASSERT_EQ(r.size(), 16u);
    // Record 1 holds the chosen numbers as two-digit pairs, record 10 the fixed ones, and record 5
    // both merged, with "#" after them.
    EXPECT_EQ(r[1], "013380");
    EXPECT_EQ(r[10], "07");
    EXPECT_EQ(r[5], "01073380#");

    OutraJanela outra;  // Mega-Sena, with a mark of its own that the opening clears
    Varimbo &j = *outra.janela;
    j.MarcaNumero(59);
    // Opening switches the other window to the file's game and replaces its marks.
    Abre(j, caminho);
    const Cartela &c = j.ModeloCartela();
    // MaiorDezena 80 shows that the Quina range was taken from the file.
    EXPECT_EQ(c.MaiorDezena(), 80);
    EXPECT_EQ(c.Numeros(EstadoNumero::Escolhido), (Numeros{1, 33, 80}));
    EXPECT_EQ(c.Numeros(EstadoNumero::Fixo), Numeros{7});
    EXPECT_EQ(j.TxtEscolhidos->text(), u"03"_s);
    EXPECT_TRUE(RotulosMostramACartela(j));
}

TEST_F(CartelaNaJanela, AbrirArquivoFeitoAMaoMarcaSoOQueACartelaMostra)
{
    // The sixteen records of a one-bet file; each case replaces only the game, the chosen numbers
    // (record 1) and the fixed ones (record 10).
    const std::vector<QByteArray> base = {"MEGA-SENA", "", "{\\rtf1 00001)   01 02 \\par\\par}", " 1", "4,50",
                                          "0102#", " 1", "", "", "", "", "4,50", "06", "06", "Quina", "5"};
    const struct {
        const char *caso;
        QByteArray jogo, escolhidos, fixos;
        Numeros esperaEscolhidos, esperaFixos;
    } casos[] = {
        {"61 não existe na Mega-Sena; fixos lidos depois tomam o lugar", "MEGA-SENA", "05610917", "0917", {5}, {9, 17}},
        {"Lotomania: 00 e 99", "LOTOMANIA", "0099", "50", {0, 99}, {50}},
        {"Quina: 80 sim, 81 não", "QUINA", "8081", "", {80}, {}},
        {"pares que não são números", "LOTOF\xC1" "CIL", "a1 2-3250325", "xx", {3, 25}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from its own copy of base.
        auto registros = base;
        registros[0] = c.jogo;
        registros[1] = c.escolhidos;
        registros[10] = c.fixos;
        const QString caminho = Caminho(u"feito_a_mao.Apo"_s);
        GravaBytes(caminho, MontaArquivo(registros));
        // A fresh window for each case, so no marks carry over.
        OutraJanela outra;
        Abre(*outra.janela, caminho);
        const Cartela &m = outra.janela->ModeloCartela();
        // Pairs are read two characters at a time: "05610917" gives 05, 61, 09 and 17. 61 is past
        // 60 and dropped, while 09 and 17, also in the fixed record, end up fixed. In the last
        // case only "25", "03" and "25" are numbers, and the repeat is counted once.
        EXPECT_EQ(m.Numeros(EstadoNumero::Escolhido), c.esperaEscolhidos);
        EXPECT_EQ(m.Numeros(EstadoNumero::Fixo), c.esperaFixos);
        EXPECT_TRUE(RotulosMostramACartela(*outra.janela));
    }
}

TEST_F(CartelaNaJanela, FechamentoEscolheACartelaInteiraSemMudarACorDoTexto)
{
    janela->MenuQuina->trigger();
    // Terno sets the closing's tier; the test only looks at the card while the dialog is open.
    janela->CmbFecha->setCurrentText(u"Terno"_s);
    Marca({3});
    Marca({5}, true);
    bool visto = false;
    const PaletaCores &p = janela->Paleta();
    // Looks at the card while the combination dialog shows, then cancels it.
    AoAbrir(u"Combinacoes"_s, [&](QDialog *d) {
        visto = true;
        // The closing chooses all 80 Quina numbers, the fixed 5 included, and leaves no fixed one.
        EXPECT_EQ(Modelo().Numeros(EstadoNumero::Escolhido).size(), 80u);
        EXPECT_EQ(Modelo().Conta(EstadoNumero::Fixo), 0);
        for (int i = 0; i < 105; ++i) {
            const RotuloClicavel *l = janela->Num[size_t(i)];
            EXPECT_EQ(l->CorFundo(), i < 80 ? p.CorEscolhido : p.CorFundoNormal) << i;
            // Only the back colour changes: the marked labels keep their white text.
            const bool marcadoAntes = i == 2 || i == 4;
            EXPECT_EQ(l->CorTexto(), marcadoAntes ? p.CorTextoMarcado : p.CorTextoNormal) << i;
        }
        if (auto *cancelar = d->findChild<QPushButton *>(u"BtnCancelar"_s)) {
            cancelar->click();
        } else {
            ADD_FAILURE() << "sem BtnCancelar";
            // If the button is missing, the dialog is still rejected, so the click returns and the
            // test can finish.
            d->reject();
        }
    });
    janela->BtnFechar->click();
    EXPECT_TRUE(visto);
    // Cancelling adds no bets, and the card ends fully free.
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(Modelo().Conta(EstadoNumero::Livre), Cartela::Tamanho);
    EXPECT_TRUE(RotulosMostramACartela(*janela));
}
