// The bet file through the main window: Save, Save As, New and Open with
// their questions and dialogs, what a saved file holds and what opening it
// puts back, files from elsewhere and broken files, failed saves, and the
// closing of the window.

#include "janela_banco.h"

#include "arquivo_apostas.h"
#include "controles.h"
#include "disco_limitado.h"
#include "gravacao_segura.h"
#include "pagina_codigo.h"
#include "pasta_programa.h"
#include "texto_numero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Mensagens::Estilo;
using Mensagens::Resposta;

namespace {
const QString PerguntaSalvar = u"Deseja salvar as apostas atuais?"_s;
const QString PerguntaSobrescrever = u"Este nome de arquivo já existe! Deseja sobrescrever?"_s;
const QString TituloSalvar = u"Salvar arquivo de apostas"_s;
const QString TituloAbrir = u"Abrir arquivo de apostas"_s;

// Points the program's folder at a test folder while it lives.
struct PastaProgramaDeTeste {
    explicit PastaProgramaDeTeste(const QString &pasta) { DefinePastaPrograma(pasta); }
    ~PastaProgramaDeTeste() { DefinePastaPrograma(QString()); }
};
}  // namespace

class ArquivoPrincipal : public JanelaBanco {
protected:
    static void Digita(QLineEdit *caixa, const QString &texto)
    {
        caixa->setFocus();
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
    }
    static void EscolheNoCombo(QComboBox *c, const QString &texto)
    {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }

    // "Salvar" of a bank without a file: the Save As dialog answers `caminho`.
    void Salva(const QString &caminho)
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        janela->MenuSalvar->trigger();
        EXPECT_EQ(arquivos.Titulos(), QStringList{TituloSalvar});
    }
    // Adds 924 bets to the bank and saves them once to see how large their
    // file is; the file is removed again (-1 if it could not be).
    qint64 TamanhoDe924Apostas()
    {
        AcrescentaApostas(924);
        const QString medida = Caminho(u"medida.Apo"_s);
        Salva(medida);
        const qint64 tamanho = QFileInfo(medida).size();
        const bool removido = QFile::remove(medida);
        EXPECT_TRUE(removido);
        return removido ? tamanho : -1;
    }
    // "Abrir" in window `j`, whose bank needs no offer to save.
    static void Abre(Varimbo &j, const QString &caminho)
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        j.MenuAbrir->trigger();
        EXPECT_EQ(arquivos.Titulos(), QStringList{TituloAbrir});
    }

    // A Mega-Sena bank of two bets made on the card, with a fixed number
    // left on the card, a history, a statistic and settings of the player's own.
    void MontaMegaSena()
    {
        Marca({1, 2, 3, 4, 5, 6});
        Clica(janela->BtnSeta);
        janela->LimpaNumeros();
        Marca({10, 20, 30, 40, 50, 60});
        Clica(janela->BtnSeta);
        Marca({7}, true);
        janela->CarregaNumeros();
        estado.DescricaoBanco = LinhaDescricao(u": Combinação de 06 números  de 06 em 06"_s)
                                + LinhaDescricao(u": Foi feito sorteio de números pelo computador"_s);
        estado.EstatisticaBanco = u"Acertando a Sena, você terá no mínimo: 1 Quadra"_s;
        Digita(janela->TxtDezAp, u"8"_s);
        Digita(janela->TxtValAp, u"5,00"_s);
        EscolheNoCombo(janela->CmbGarantia, u"Quadra"_s);
        EscolheNoCombo(janela->CmbAcertar, u"6"_s);
        AtualizaContagem();
    }

    // The card's colours of labels 0 to 99.
    static std::vector<QRgb> Cores(const Varimbo &j)
    {
        std::vector<QRgb> c;
        for (int i = 0; i <= 99; ++i)
            c.push_back(j.Num[size_t(i)]->CorFundo().rgb());
        return c;
    }
    // The format of every line of a display.
    static std::vector<std::string> Formatos(const DocumentoBanco &doc)
    {
        std::vector<std::string> f;
        for (qint64 l = 0; l < doc.QuantLinhas(); ++l)
            f.push_back(FormatoLinha(doc, l));
        return f;
    }
};

TEST_F(ArquivoPrincipal, SalvarMegaSenaDeDuasApostasGravaOsDezesseisRegistros)
{
    MontaMegaSena();
    ASSERT_EQ(janela->TxtQuantApostas->text(), u" 2"_s);
    ASSERT_EQ(janela->TxtValorApostas->text(), u"9,00"_s);
    const QString caminho = Caminho(u"mega.Apo"_s);
    Salva(caminho);

    EXPECT_FALSE(estado.BancoAlterado);
    EXPECT_EQ(estado.NomeArquivo, caminho);
    EXPECT_EQ(estado.NomeArquivoBanco, caminho);
    EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);  // saving leaves the caption

    const QByteArray dados = LeBytes(caminho);
    // Record 1, then record 2, byte for byte.
    EXPECT_TRUE(dados.startsWith("9         MEGA-SENA12        102030405060")) << dados.left(60).toStdString();
    // Record 6 (26 characters) and record 7 (a blank and the digit 2).
    EXPECT_TRUE(dados.contains("26        010203040506#102030405060#2          2"));
    const auto r = Registros(dados);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(MontaArquivo(r), dados);  // nothing before, between or after the records
    EXPECT_TRUE(r[2].startsWith("{\\rtf1\\ansi\\ansicpg1252")) << r[2].left(40).toStdString();
    EXPECT_TRUE(r[2].contains("00002)")) << r[2].toStdString();
    EXPECT_EQ(r[3], " 2");
    EXPECT_EQ(r[4], "9,00");
    EXPECT_EQ(r[7], Para1252(estado.EstatisticaBanco));
    EXPECT_EQ(r[8], "07 10 20 30 40 50 60 ");
    EXPECT_EQ(r[9], Para1252(estado.DescricaoBanco));
    EXPECT_TRUE(r[9].contains("Combina\xe7\xe3o de 06 n\xfameros"));  // one byte per accented letter
    EXPECT_EQ(r[10], "07");
    EXPECT_EQ(r[11], "5,00");
    EXPECT_EQ(r[12], "8");
    EXPECT_EQ(r[13], "06");
    EXPECT_EQ(r[14], "Quadra");
    EXPECT_EQ(r[15], "6");
}

TEST_F(ArquivoPrincipal, AbrirNumaJanelaNovaPoeTudoDeVoltaEContaComoAlterado)
{
    MontaMegaSena();
    const QString caminho = Caminho(u"mega.Apo"_s);
    Salva(caminho);

    OutraJanela outra;
    Varimbo &j = *outra.janela;
    Abre(j, caminho);

    EXPECT_EQ(j.windowTitle(), u"Varimbo - "_s + caminho);
    EXPECT_EQ(outra.estado.NomeArquivo, caminho);
    EXPECT_EQ(outra.estado.NomeArquivoBanco, caminho);
    ASSERT_EQ(outra.estado.QuantApostas(), 2);
    EXPECT_TRUE(outra.estado.Banco == estado.Banco);
    // The card: six chosen, one fixed, on the same labels.
    EXPECT_EQ(Cores(j), Cores(*janela));
    EXPECT_EQ(j.Num[6]->CorFundo(), j.Paleta().CorFixo);
    EXPECT_EQ(j.Num[9]->CorFundo(), j.Paleta().CorEscolhido);
    EXPECT_EQ(j.Num[9]->CorTexto(), j.Paleta().CorTextoMarcado);
    EXPECT_EQ(j.TxtEscolhidos->text(), u"06"_s);
    // The display exactly as it was, text and colours.
    EXPECT_EQ(outra.Texto(), TextoBanco());
    EXPECT_EQ(Formatos(*j.TxtBanco->Documento()), Formatos(Doc()));
    // The companions and the boxes.
    EXPECT_EQ(outra.estado.DescricaoBanco, estado.DescricaoBanco);
    EXPECT_EQ(outra.estado.EstatisticaBanco, estado.EstatisticaBanco);
    EXPECT_EQ(outra.estado.DezenasEscolhidas, u"07 10 20 30 40 50 60 "_s);
    EXPECT_EQ(j.TxtQuantApostas->text(), u" 2"_s);
    EXPECT_EQ(j.TxtValorApostas->text(), u"9,00"_s);
    EXPECT_EQ(j.TxtValAp->text(), u"5,00"_s);
    EXPECT_DOUBLE_EQ(outra.estado.ValorAposta, 5.0);
    // "8" moves the spin button from 6 to 8, whose change writes "08" back.
    EXPECT_EQ(j.SpbDezAp->Valor(), 8);
    EXPECT_EQ(j.TxtDezAp->text(), u"08"_s);
    EXPECT_EQ(j.SpbDezAp2->Valor(), 6);
    EXPECT_EQ(j.TxtDezAp2->text(), u"06"_s);
    EXPECT_EQ(j.CmbGarantia->currentText(), u"Quadra"_s);
    EXPECT_EQ(j.CmbAcertar->currentText(), u"6"_s);
    EXPECT_EQ(outra.estado.NomeJogo, u"MEGA-SENA"_s);
    EXPECT_TRUE(outra.estado.BancoAlterado);

    // Closing at once offers to save; No writes nothing.
    const QByteArray dados = LeBytes(caminho);
    PastaProgramaDeTeste programa(pasta.path());
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNao, PerguntaSalvar, Resposta::Nao);
        j.close();
    }
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(LeBytes(caminho), dados);
}

TEST_F(ArquivoPrincipal, LotomaniaCom00E05VoltaNosRotulosCertos)
{
    janela->MenuLotomania->trigger();
    Marca({0, 5});
    Clica(janela->BtnSeta);
    const QString caminho = Caminho(u"lotomania.Apo"_s);
    Salva(caminho);
    const auto r = Registros(LeBytes(caminho));
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[0], "LOTOMANIA");
    EXPECT_EQ(r[1], "0005");
    EXPECT_EQ(r[5], "0005#");

    OutraJanela outra;  // shows Mega-Sena, 01 to 60
    Varimbo &j = *outra.janela;
    Abre(j, caminho);
    EXPECT_EQ(outra.estado.NomeJogo, u"LOTOMANIA"_s);
    EXPECT_EQ(j.TxtLoteria->text(), u"LOTOMANIA"_s);
    EXPECT_EQ(j.Num[0]->text(), u"00"_s);
    EXPECT_EQ(j.Num[99]->text(), u"99"_s);
    for (int i = 0; i <= 99; ++i)
        EXPECT_EQ(j.Num[size_t(i)]->CorFundo(), i == 0 || i == 5 ? j.Paleta().CorEscolhido : j.Paleta().CorFundoNormal) << i;
    EXPECT_EQ(j.TxtEscolhidos->text(), u"02"_s);
    ASSERT_EQ(outra.estado.QuantApostas(), 1);
    EXPECT_EQ(outra.estado.Banco.TextoAposta(0), u"00 05 "_s);
    EXPECT_EQ(outra.Texto(), u"00001)   00 05 \r\n"_s);
}

TEST_F(ArquivoPrincipal, ArquivoDaLotomaniaDeixaOFechamentoComoATrocaDeJogo)
{
    // Two files made in another run: Lotomania with the guarantee "Terno",
    // then Quina.
    const QString lotomania = Caminho(u"lotomania.Apo"_s), quina = Caminho(u"quina.Apo"_s);
    {
        OutraJanela outra;
        Varimbo &j = *outra.janela;
        EscolheNoCombo(j.CmbGarantia, u"Terno"_s);
        auto salvaUmaAposta = [&](const QString &caminho) {
            for (int i : {0, 5, 9})
                QTest::mouseClick(j.Num[size_t(i)], Qt::LeftButton);
            QTest::mouseClick(j.BtnSeta, Qt::LeftButton);
            RoteiroArquivos arquivos;
            arquivos.Escolhe(caminho);
            j.MenuSalvar->trigger();
        };
        j.MenuLotomania->trigger();
        salvaUmaAposta(lotomania);
        j.MenuQuina->trigger();
        salvaUmaAposta(quina);
        outra.estado.BancoAlterado = false;
    }
    // What the game menu leaves on Lotomania.
    OutraJanela pelaTroca;
    pelaTroca.janela->MenuLotomania->trigger();
    ASSERT_FALSE(pelaTroca.janela->BtnFechar->isEnabled());

    ASSERT_EQ(janela->CmbFecha->currentText(), u"Quina"_s);
    Abre(*janela, lotomania);
    ASSERT_EQ(estado.NomeJogo, u"LOTOMANIA"_s);
    EXPECT_EQ(janela->CmbFecha->isEnabled(), pelaTroca.janela->CmbFecha->isEnabled());
    EXPECT_EQ(janela->CmbGarantia->isEnabled(), pelaTroca.janela->CmbGarantia->isEnabled());
    EXPECT_EQ(janela->BtnFechar->isEnabled(), pelaTroca.janela->BtnFechar->isEnabled());
    EXPECT_FALSE(janela->BtnFechar->isEnabled());
    // Only the enabled state: the file's tiers and the closing tier stay.
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Terno"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"3"_s);
    EXPECT_EQ(janela->CmbFecha->currentText(), u"Quina"_s);

    // Another game's file makes them usable again, as its menu item does.
    estado.BancoAlterado = false;
    Abre(*janela, quina);
    ASSERT_EQ(estado.NomeJogo, u"QUINA"_s);
    EXPECT_TRUE(janela->CmbFecha->isEnabled());
    EXPECT_TRUE(janela->CmbGarantia->isEnabled());
    EXPECT_TRUE(janela->BtnFechar->isEnabled());
}

TEST_F(ArquivoPrincipal, BancoDe5005ApostasVaiEVoltaInteiro)
{
    // The full combination of 01 to 15 six at a time.
    int n[6];
    for (n[0] = 1; n[0] <= 10; ++n[0])
        for (n[1] = n[0] + 1; n[1] <= 11; ++n[1])
            for (n[2] = n[1] + 1; n[2] <= 12; ++n[2])
                for (n[3] = n[2] + 1; n[3] <= 13; ++n[3])
                    for (n[4] = n[3] + 1; n[4] <= 14; ++n[4])
                        for (n[5] = n[4] + 1; n[5] <= 15; ++n[5]) {
                            const std::array<qint16, 6> aposta{qint16(n[0]), qint16(n[1]), qint16(n[2]),
                                                               qint16(n[3]), qint16(n[4]), qint16(n[5])};
                            estado.Banco.AcrescentaNumeros(aposta);
                        }
    ASSERT_EQ(estado.QuantApostas(), 5005);
    janela->OcultaBanco();
    Doc().AcrescentaLinhasAposta(0, 5005, 1, estado.QuebraLinha);
    janela->MostraBanco();
    const QString caminho = Caminho(u"completa.Apo"_s);
    Salva(caminho);
    const auto r = Registros(LeBytes(caminho));
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[5].size(), 65065);
    EXPECT_EQ(r[6], " 5005");

    OutraJanela outra;
    Abre(*outra.janela, caminho);
    ASSERT_EQ(outra.estado.QuantApostas(), 5005);
    EXPECT_TRUE(outra.estado.Banco == estado.Banco);
    EXPECT_EQ(outra.Texto(), TextoBanco());
    EXPECT_EQ(outra.janela->TxtBanco->Documento()->Linha(5004).texto, u"05005)   10 11 12 13 14 15 "_s);
}

TEST_F(ArquivoPrincipal, ArquivoExistentePedeConfirmacaoACadaGravacao)
{
    const QString caminho = Caminho(u"existente.Apo"_s);
    GravaBytes(caminho, "qualquer coisa");
    AcrescentaApostas(2);

    // Save As onto it: the question, with No as default; Yes writes.
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNao, PerguntaSobrescrever, Resposta::Sim);
        janela->MenuSalvarComo->trigger();
        ASSERT_EQ(mensagens.Mostradas().size(), 1u);
        EXPECT_EQ(mensagens.Mostradas()[0].padrao, Resposta::Nao);
    }
    EXPECT_FALSE(estado.BancoAlterado);
    const QByteArray gravado = LeBytes(caminho);
    ASSERT_EQ(Registros(gravado).size(), 16u);
    EXPECT_EQ(Registros(gravado)[6], " 2");

    // A plain Save of the same file asks again; No writes nothing.
    AcrescentaApostas(1);
    {
        RoteiroArquivos arquivos;  // no dialog
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNao, PerguntaSobrescrever, Resposta::Nao);
        janela->MenuSalvar->trigger();
    }
    EXPECT_EQ(LeBytes(caminho), gravado);
    EXPECT_TRUE(estado.BancoAlterado);
    EXPECT_EQ(estado.NomeArquivo, caminho);
    EXPECT_EQ(estado.NomeArquivoBanco, caminho);
    // Yes this time.
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNao, PerguntaSobrescrever, Resposta::Sim);
        janela->MenuSalvar->trigger();
    }
    EXPECT_EQ(Registros(LeBytes(caminho))[6], " 3");
    EXPECT_FALSE(estado.BancoAlterado);

    // Save As forgets the file before its dialog: cancelled, the next Save asks for a name.
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(QString()).Escolhe(QString());
        janela->MenuSalvarComo->trigger();
        EXPECT_EQ(estado.NomeArquivo, QString());
        janela->MenuSalvar->trigger();
        EXPECT_EQ(arquivos.Titulos(), (QStringList{TituloSalvar, TituloSalvar}));
    }
}

TEST_F(ArquivoPrincipal, NovoCanceladoMantemOBancoMasEsqueceOArquivo)
{
    AcrescentaApostas(2);
    const QString caminho = Caminho(u"novo.Apo"_s);
    Salva(caminho);
    {
        RoteiroMensagens mensagens;  // saved and unchanged: no question
        Abre(*janela, caminho);
    }
    ASSERT_TRUE(estado.BancoAlterado);  // the opened bank counts as modified
    ASSERT_EQ(janela->windowTitle(), u"Varimbo - "_s + caminho);
    Marca({9});
    const Foto antes = Fotografa();
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNaoCancelar, PerguntaSalvar, Resposta::Cancelar);
        janela->MenuNovo->trigger();
    }
    EXPECT_EQ(Diferencas(antes, Fotografa()), "NomeArquivo, título");
    EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);
    EXPECT_EQ(estado.NomeArquivo, QString());
    // So "Salvar" asks for a name instead of writing the file that was open.
    const QByteArray dados = LeBytes(caminho);
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(QString());
        janela->MenuSalvar->trigger();
        EXPECT_EQ(arquivos.Titulos(), QStringList{TituloSalvar});
    }
    EXPECT_EQ(LeBytes(caminho), dados);
    EXPECT_TRUE(estado.BancoAlterado);

    // Answered No: bank and card cleared, and no history at all.
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSalvar, Resposta::Nao);
        janela->MenuNovo->trigger();
    }
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(TextoBanco(), QString());
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
    EXPECT_EQ(estado.DescricaoBanco, QString());
}

TEST_F(ArquivoPrincipal, AbrirECancelarODialogoDeixaBancoECartelaLimpos)
{
    AcrescentaApostas(3);
    Marca({1, 2});
    Marca({3}, true);
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSalvar, Resposta::Nao);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(QString());
        janela->MenuAbrir->trigger();
        EXPECT_EQ(arquivos.Titulos(), QStringList{TituloAbrir});
    }
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(TextoBanco(), QString());
    for (int i = 0; i <= 99; ++i)
        EXPECT_EQ(janela->Num[size_t(i)]->CorFundo(), janela->Paleta().CorFundoNormal) << i;
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
    EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);
}

TEST_F(ArquivoPrincipal, ArquivoDaQuinaComMegaSenaNaTelaUsaOPrecoDoArquivo)
{
    // Made in another run, on Quina, with a price of its own.
    const QString caminho = Caminho(u"quina.Apo"_s);
    {
        OutraJanela outra;
        Varimbo &j = *outra.janela;
        j.MenuQuina->trigger();
        for (int b = 0; b < 3; ++b) {
            for (int n = 1; n <= 5; ++n)
                QTest::mouseClick(j.Num[size_t(n + 10 * b - 1)], Qt::LeftButton);
            QTest::mouseClick(j.BtnSeta, Qt::LeftButton);
            j.LimpaNumeros();
        }
        Digita(j.TxtValAp, u"2,25"_s);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        j.MenuSalvar->trigger();
        outra.estado.BancoAlterado = false;
    }

    ASSERT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
    Abre(*janela, caminho);
    EXPECT_EQ(estado.NomeJogo, u"QUINA"_s);
    EXPECT_EQ(janela->Num[79]->text(), u"80"_s);
    EXPECT_EQ(janela->Num[80]->text(), QString());
    EXPECT_EQ(janela->TxtValAp->text(), u"2,25"_s);
    EXPECT_DOUBLE_EQ(estado.ValorAposta, 2.25);
    EXPECT_EQ(janela->TxtDezAp->text(), u"05"_s);
    AtualizaContagem();
    EXPECT_EQ(janela->TxtQuantApostas->text(), u" 3"_s);
    EXPECT_EQ(janela->TxtValorApostas->text(), u"6,75"_s);
    ASSERT_EQ(estado.QuantApostas(), 3);
    EXPECT_EQ(estado.Banco.TextoAposta(2), u"21 22 23 24 25 "_s);
}

TEST_F(ArquivoPrincipal, TextoRicoGravadoPorUmaCaixaDoWindows)
{
    // Record 3 as a Windows rich-text box writes it: font and colour tables,
    // \lang, \fs, escapes of code page 1252, \par, the closing CR LF and NUL.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
        "{\\colortbl ;\\red0\\green150\\blue0;\\red150\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\cf1\\lang1046\\b\\f0\\fs17 Dezenas escolhidas: 01 02 03 04 05 06 \\par\r\n"
        "19/05/2003 10:00:00: Combina\\'e7\\'e3o de 06 n\\'fameros  de 06 em 06\\par\r\n"
        "\\par\r\n"
        "\\cf2\\b0 00001)\\cf3    01 02 03 04 05 06 \\par\r\n"
        "\\cf0\\f1 Observa\\'e7\\'e3o: \\'e1gua\\par\r\n"
        "}\r\n"_ba
        + QByteArray(1, '\0');
    const QByteArray historico = "19/05/2003 10:00:00: Combina\xe7\xe3o de 06 n\xfameros  de 06 em 06\r\n";
    const QString caminho = Caminho(u"windows.Apo"_s);
    GravaBytes(caminho, MontaArquivo({"MEGA-SENA", "010203040506", rtf, " 1", "4,50", "010203040506#", " 1", "",
                                      "01 02 03 04 05 06 ", historico, "", "4,50", "06", "06", "Quina", "5"}));
    Abre(*janela, caminho);

    const QString cabecalho = u"Dezenas escolhidas: 01 02 03 04 05 06 \r\n"
                              u"19/05/2003 10:00:00: Combinação de 06 números  de 06 em 06\r\n\r\n"_s;
    EXPECT_EQ(TextoBanco(), cabecalho + u"00001)   01 02 03 04 05 06 \r\nObservação: água"_s);
    QString c = cabecalho;
    c.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
    EXPECT_EQ(Formato(Doc(), 0, Doc().InicioLinha(3)), "[V*:" + c.toStdString() + "]");
    EXPECT_EQ(FormatoLinha(3), "[R:00001)][A:   01 02 03 04 05 06 \\r\\n]");
    EXPECT_EQ(FormatoLinha(4), "[P:Observação: água]");
    EXPECT_EQ(estado.DescricaoBanco, De1252(historico));
    EXPECT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"06"_s);
}

TEST_F(ArquivoPrincipal, ArquivoQuebradoDaMensagemEDeixaOBancoVazio)
{
    const std::vector<QByteArray> bons = {"MEGA-SENA", "0102", "{\\rtf1 00001)   01 02 \\par\\par}", " 2", "9,00",
                                          "010203040506#070809101112#", " 2", "", "01 02 ", "", "", "4,50", "06",
                                          "06", "Quina", "5"};
    auto com = [&](int registro, const QByteArray &texto) {
        auto r = bons;
        r[size_t(registro - 1)] = texto;
        return MontaArquivo(r);
    };
    QByteArray campoRuim = MontaArquivo(bons);
    campoRuim.replace(0, 10, "9x        ");
    const QByteArray inteiro = MontaArquivo(bons);
    const qsizetype inicio6 = inteiro.indexOf("26        ") + 10;
    const QString prefixo = u"O arquivo não é um arquivo de apostas válido: "_s;
    const struct {
        const char *caso;
        QByteArray bytes;
        QString mensagem;
    } casos[] = {
        {"campo de tamanho que não é número", campoRuim,
         prefixo + u"o campo de tamanho do registro 1 não é um número."_s},
        {"cortado no meio do banco", inteiro.left(inicio6 + 5),
         prefixo + u"o registro 6 deveria ter 26 caracteres, mas o arquivo termina depois de 5."_s},
        {"contagem a mais", com(7, " 3"), prefixo + u"a quantidade de apostas (3) não confere com as 2 apostas do banco."_s},
        {"contagem a menos", com(7, " 1"), prefixo + u"a quantidade de apostas (1) não confere com as 2 apostas do banco."_s},
        {"arquivo vazio", QByteArray(), prefixo + u"o arquivo está vazio."_s},
        {"jogo desconhecido", com(1, "LOTECA"), prefixo + u"o nome do jogo (\"LOTECA\") não é nenhum dos cinco jogos."_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reinicia();
        AcrescentaApostas(2);
        Marca({4, 5});
        const QString caminho = Caminho(u"quebrado.Apo"_s);
        GravaBytes(caminho, c.bytes);
        {
            RoteiroMensagens mensagens;
            mensagens.Espera(PerguntaSalvar, Resposta::Nao);
            mensagens.Espera(Estilo::Recusa, c.mensagem);
            Abre(*janela, caminho);
        }
        EXPECT_TRUE(estado.Banco.Vazio());
        EXPECT_EQ(TextoBanco(), QString());
        EXPECT_EQ(janela->ContaNumeros(), 0);
        EXPECT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
        EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);
        EXPECT_EQ(estado.NomeArquivo, QString());
        // The window goes on working: the next bet is the first.
        Marca({1});
        Clica(janela->BtnSeta);
        EXPECT_EQ(TextoBanco(), u"00001)   01 \r\n"_s);
        EXPECT_EQ(estado.QuantApostas(), 1);
    }
}

TEST_F(ArquivoPrincipal, GravacaoQueFalhaAvisaEMantemOBancoAlterado)
{
    // A path inside a regular file.
    const QString comum = Caminho(u"comum.txt"_s);
    GravaBytes(comum, "texto");
    const QString dentro = comum + u"/apostas.Apo"_s;
    AcrescentaApostas(2);
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(dentro);
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::Recusa, u"Não foi possível gravar o arquivo de apostas \""_s + dentro + u"\": \""_s
                                             + comum + u"\" não é uma pasta."_s);
        janela->MenuSalvar->trigger();
    }
    EXPECT_TRUE(estado.BancoAlterado);
    EXPECT_EQ(LeBytes(comum), "texto");

    // A bank that could not be read back (a bet of 82 numbers) over an existing file.
    const QString caminho = Caminho(u"bom.Apo"_s);
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        janela->MenuSalvarComo->trigger();
    }
    ASSERT_FALSE(estado.BancoAlterado);
    const QByteArray dados = LeBytes(caminho);
    std::vector<qint16> grande;
    for (qint16 n = 0; n < 82; ++n)
        grande.push_back(n);
    estado.Banco.AcrescentaNumeros(grande);
    janela->EscreveBanco();
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSobrescrever, Resposta::Sim);
        mensagens.Espera(Estilo::Recusa, u"Não foi possível gravar o arquivo de apostas \""_s + caminho
                                             + u"\": a aposta nº 3 tem mais de 81 números. O arquivo que já existia não foi alterado."_s);
        janela->MenuSalvar->trigger();
    }
    EXPECT_TRUE(estado.BancoAlterado);
    EXPECT_EQ(LeBytes(caminho), dados);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no stray file
}

// Save As of 924 bets onto an existing file on a disk that fills up at the
// last bytes of the new file: the failure is told, the old file stays as it
// was, and the bank is still modified, so New offers to save it.
TEST_F(ArquivoPrincipal, DiscoCheioAoSalvarAvisaEGuardaOArquivoAntigo)
{
    const qint64 tamanho = TamanhoDe924Apostas();
    ASSERT_GT(tamanho, 49152);
    estado.BancoAlterado = true;

    const QString caminho = Caminho(u"antigo.Apo"_s);
    GravaBytes(caminho, "o arquivo que o jogador já tinha");
    {
        DiscoLimitado disco(tamanho - 1);
        ASSERT_TRUE(disco.Ok());
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNao, PerguntaSobrescrever, Resposta::Sim);
        mensagens.Espera(Estilo::Recusa, u"Não foi possível gravar o arquivo de apostas \""_s + caminho + u"\": "_s
                                             + MotivoFalhaEscrita() + u". O arquivo que já existia não foi alterado."_s);
        janela->MenuSalvarComo->trigger();
        EXPECT_TRUE(mensagens.Cumprido());
    }
    EXPECT_EQ(LeBytes(caminho), "o arquivo que o jogador já tinha");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"antigo.Apo"_s});
    EXPECT_TRUE(estado.BancoAlterado);
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSalvar, Resposta::Nao);
        janela->MenuNovo->trigger();
        EXPECT_TRUE(mensagens.Cumprido());
    }
    EXPECT_TRUE(estado.Banco.Vazio());
}

// A save that fails on a full disk adopts nothing: the next "Salvar" goes
// where it would have gone before the command (the file the bank had, or
// the dialog when it had none), never to the path that failed.
TEST_F(ArquivoPrincipal, SalvarQueFalhaNaoMudaOndeOProximoSalvarGrava)
{
    const qint64 tamanho = TamanhoDe924Apostas();
    ASSERT_GT(tamanho, 49152);

    const QString anterior = Caminho(u"s.Apo"_s);
    const QString cheio = Caminho(u"cheio.Apo"_s);
    const QString erro = u"Não foi possível gravar o arquivo de apostas \""_s + cheio + u"\": "_s + MotivoFalhaEscrita()
                         + u"."_s;
    const struct {
        const char *caso;
        bool salvoAntes;    // the bank was saved as s.Apo before
        QAction *Varimbo::*comando;
        bool perguntaSalvar;  // the command offers to save first (New)
    } casos[] = {
        {"salvo antes, Salvar Como", true, &Varimbo::MenuSalvarComo, false},
        {"salvo antes, Novo (que esquece o arquivo)", true, &Varimbo::MenuNovo, true},
        {"sem arquivo, Salvar", false, &Varimbo::MenuSalvar, false},
        {"sem arquivo, Salvar Como", false, &Varimbo::MenuSalvarComo, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reinicia();
        QFile::remove(anterior);
        AcrescentaApostas(924);
        if (c.salvoAntes)
            Salva(anterior);
        const QByteArray dadosAnteriores = LeBytes(anterior);
        const QString bancoAntes = estado.NomeArquivoBanco;
        AcrescentaApostas(100);  // the new bets make the file larger than the disk takes
        ASSERT_TRUE(estado.BancoAlterado);
        {
            DiscoLimitado disco(tamanho);
            ASSERT_TRUE(disco.Ok());
            RoteiroArquivos arquivos;
            arquivos.Escolhe(cheio);
            RoteiroMensagens mensagens;
            if (c.perguntaSalvar)
                mensagens.Espera(PerguntaSalvar, Resposta::Sim);
            mensagens.Espera(Estilo::Recusa, erro);
            (janela.get()->*c.comando)->trigger();
            EXPECT_TRUE(mensagens.Cumprido());
        }
        EXPECT_FALSE(QFile::exists(cheio));
        EXPECT_EQ(LeBytes(anterior), dadosAnteriores);
        EXPECT_TRUE(estado.BancoAlterado);
        EXPECT_EQ(estado.QuantApostas(), 1024);
        EXPECT_EQ(estado.NomeArquivoBanco, bancoAntes);
        EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);
        // New had forgotten the file before its offer to save: it stays forgotten.
        const bool comArquivo = c.salvoAntes && !c.perguntaSalvar;
        EXPECT_EQ(estado.NomeArquivo, comArquivo ? anterior : QString());

        if (comArquivo) {
            // Straight to s.Apo, with its overwrite question and no dialog.
            RoteiroArquivos arquivos;
            RoteiroMensagens mensagens;
            mensagens.Espera(Estilo::SimNao, PerguntaSobrescrever, Resposta::Sim);
            janela->MenuSalvar->trigger();
            EXPECT_TRUE(mensagens.Cumprido());
            EXPECT_EQ(arquivos.Titulos(), QStringList());
            const auto r = Registros(LeBytes(anterior));
            ASSERT_EQ(r.size(), 16u);
            EXPECT_EQ(r[6], " 1024");
            EXPECT_FALSE(estado.BancoAlterado);
        } else {
            // No file to go to: the dialog (cancelled here).
            RoteiroArquivos arquivos;
            arquivos.Escolhe(QString());
            janela->MenuSalvar->trigger();
            EXPECT_EQ(arquivos.Titulos(), QStringList{TituloSalvar});
            EXPECT_TRUE(estado.BancoAlterado);
        }
        EXPECT_FALSE(QFile::exists(cheio));
        EXPECT_EQ(estado.NomeArquivoBanco, comArquivo ? anterior : bancoAntes);
    }
}

TEST_F(ArquivoPrincipal, FecharPerguntaSoComBancoAlteradoENaoVazioEApaga00001)
{
    const QString programa = Caminho(u"programa"_s);
    ASSERT_TRUE(QDir().mkpath(programa));
    PastaProgramaDeTeste guarda(programa);
    const QString temporario = programa + u"/00001.txt"_s;
    const QString salvo = Caminho(u"fechar.Apo"_s);

    const struct {
        const char *caso;
        std::function<void(OutraJanela &)> prepara;
        std::optional<Resposta> resposta;  // to the question, when it comes
        QString dialogo;                   // what the Save As dialog answers, when it comes
        bool grava;
    } casos[] = {
        {"banco vazio", [](OutraJanela &) {}, std::nullopt, {}, false},
        {"banco limpo (alterado, mas vazio)",
         [](OutraJanela &o) {
             QTest::mouseClick(o.janela->BtnSeta, Qt::LeftButton);
             o.estado.BancoAlterado = false;  // saved: the clearing asks nothing
             o.janela->LimpaBancoApostas();
             ASSERT_TRUE(o.estado.BancoAlterado);
         },
         std::nullopt, {}, false},
        {"banco salvo e sem mudança",
         [](OutraJanela &o) {
             QTest::mouseClick(o.janela->BtnSeta, Qt::LeftButton);
             o.estado.BancoAlterado = false;
         },
         std::nullopt, {}, false},
        {"alterado, Não", [](OutraJanela &o) { QTest::mouseClick(o.janela->BtnSeta, Qt::LeftButton); }, Resposta::Nao,
         {}, false},
        {"alterado, Sim", [](OutraJanela &o) { QTest::mouseClick(o.janela->BtnSeta, Qt::LeftButton); }, Resposta::Sim,
         salvo, true},
        {"alterado, Sim e diálogo cancelado",
         [](OutraJanela &o) { QTest::mouseClick(o.janela->BtnSeta, Qt::LeftButton); }, Resposta::Sim, QString(), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(salvo);
        GravaBytes(temporario, "temporário");
        OutraJanela outra;
        c.prepara(outra);
        {
            RoteiroMensagens mensagens;
            RoteiroArquivos arquivos;
            if (c.resposta) {
                mensagens.Espera(Estilo::SimNao, PerguntaSalvar, *c.resposta);
                if (*c.resposta == Resposta::Sim)
                    arquivos.Escolhe(c.dialogo);
            }
            outra.janela->MenuSair->trigger();
        }
        EXPECT_FALSE(outra.janela->isVisible());
        EXPECT_FALSE(QFile::exists(temporario));
        EXPECT_EQ(QFile::exists(salvo), c.grava);
        if (c.grava) {
            const auto r = Registros(LeBytes(salvo));
            ASSERT_EQ(r.size(), 16u);
            EXPECT_EQ(r[6], " 1");
        }
    }
}

TEST_F(ArquivoPrincipal, NovoRespondidoSimSalvaEComecaSemArquivo)
{
    AcrescentaApostas(2);
    const QString caminho = Caminho(u"antes_do_novo.Apo"_s);
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSalvar, Resposta::Sim);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        janela->MenuNovo->trigger();
    }
    ASSERT_EQ(Registros(LeBytes(caminho)).size(), 16u);
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);
    // The new bank has no file: its first Save asks for a name and leaves
    // the file just saved alone.
    EXPECT_EQ(estado.NomeArquivo, QString());
    const QByteArray dados = LeBytes(caminho);
    Clica(janela->BtnSeta);
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(QString());
        janela->MenuSalvar->trigger();
        EXPECT_EQ(arquivos.Titulos(), QStringList{TituloSalvar});
    }
    EXPECT_EQ(LeBytes(caminho), dados);
}

TEST_F(ArquivoPrincipal, SalvarQueFalhaNaOfertaDeSalvarNaoJogaAsApostasFora)
{
    const QString comum = Caminho(u"comum.txt"_s);
    GravaBytes(comum, "texto");
    const QString ruim = comum + u"/apostas.Apo"_s;
    const QString erro = u"Não foi possível gravar o arquivo de apostas \""_s + ruim + u"\": \""_s + comum
                         + u"\" não é uma pasta."_s;
    const QString programa = Caminho(u"programa"_s);
    ASSERT_TRUE(QDir().mkpath(programa));
    PastaProgramaDeTeste guarda(programa);
    const QString temporario = programa + u"/00001.txt"_s;
    const QString perguntaLimpar = u"Tem certeza que deseja limpar o banco de apostas?"_s;

    const struct {
        const char *caso;
        std::vector<QString> perguntas;  // answered Yes, in order
        std::function<void()> acao;
    } casos[] = {
        {"botão de limpar o banco", {perguntaLimpar, PerguntaSalvar}, [this] { Clica(janela->BtnLimparBanco); }},
        {"troca de jogo", {PerguntaSalvar}, [this] { janela->MenuQuina->trigger(); }},
        {"Novo", {PerguntaSalvar}, [this] { janela->MenuNovo->trigger(); }},
        {"Abrir", {PerguntaSalvar}, [this] { janela->MenuAbrir->trigger(); }},
        {"fechar a janela", {PerguntaSalvar}, [this] { janela->close(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reinicia();
        GravaBytes(temporario, "temporário");
        AcrescentaApostas(3);
        Marca({8});
        const Foto antes = Fotografa();
        {
            RoteiroMensagens mensagens;
            for (const QString &p : c.perguntas)
                mensagens.Espera(p, Resposta::Sim);
            mensagens.Espera(Estilo::Recusa, erro);
            RoteiroArquivos arquivos;  // the Save As dialog only: Open does not go on
            arquivos.Escolhe(ruim);
            c.acao();
        }
        // The bets, the card and the game are all still there, and the
        // path that failed is not taken for the bank's file.
        EXPECT_EQ(Diferencas(antes, Fotografa()), "");
        EXPECT_TRUE(janela->isVisible());
        EXPECT_TRUE(QFile::exists(temporario));
    }
    // Once saved elsewhere, the window closes.
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSalvar, Resposta::Nao);
        janela->close();
    }
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(QFile::exists(temporario));
}
