// The bank of bets through the main window: clearing it, the clear-bank
// button, the card added as one bet, and the bank display's lines, colours
// and modified flag.

#include "janela_banco.h"

#include "arquivo_apostas.h"
#include "texto_numero.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Mensagens::Estilo;
using Mensagens::Resposta;

namespace {
// The save question LimpaBancoApostas asks when the bank is modified; RoteiroMensagens matches
// shown boxes against this exact text.
const QString PerguntaSalvar = u"Deseja salvar as apostas atuais?"_s;
// The clear-bank button asks this question first, before the save question.
const QString PerguntaLimpar = u"Tem certeza que deseja limpar o banco de apostas?"_s;

// Exactly one history line, the clearing's.
bool SoALinhaDaLimpeza(const QString &historico)
{
    // Anchored at both ends: text without a line break, a space, an HH:MM:SS time, the clearing's
    // message and one CRLF. A second history line left behind makes the match fail.
    static const QRegularExpression linha(u"^[^\\r\\n]+ \\d\\d:\\d\\d:\\d\\d: Limpou banco de apostas\\r\\n$"_s);
    return linha.match(historico).hasMatch();
}
}  // namespace

class BancoPrincipal : public JanelaBanco {
protected:
    // A bank of `n` bets with its companions filled in and shown in the count boxes.
    void MontaBanco(int n)
    {
        // The bank is filled first, so the count boxes updated at the end have bets to show.
        AcrescentaApostas(n);
        // EsperaBancoLimpo expects the clearing to empty these companion fields, so each one gets
        // a non-empty value here.
        estado.EstatisticaBanco = u"Garantia de Quadra: 100%"_s;
        estado.DezenasEscolhidas = u"01 02 03 "_s;
        estado.NomeArquivoBanco = u"/algum/lugar.Apo"_s;
        // Two history lines. CancelarNaPergunta counts them to show that a cancelled clearing adds
        // none.
        estado.DescricaoBanco = LinhaDescricao(u": Combinação de 03 números  de 03 em 03"_s)
                                + LinhaDescricao(u": Foi feito sorteio de números pelo computador"_s);
        // The count boxes change only here, so TxtQuantApostas and TxtValorApostas hold text the
        // clearing must blank.
        AtualizaContagem();
    }

    void EsperaBancoLimpo()
    {
        // Checks every part of a cleared bank. The description is not emptied: it keeps one
        // history line, the clearing's.
        EXPECT_EQ(estado.QuantApostas(), 0);
        EXPECT_TRUE(estado.Banco.Vazio());
        EXPECT_EQ(TextoBanco(), QString());
        EXPECT_EQ(janela->TxtQuantApostas->text(), QString());
        EXPECT_EQ(janela->TxtValorApostas->text(), QString());
        EXPECT_EQ(estado.EstatisticaBanco, QString());
        EXPECT_EQ(estado.NomeArquivoBanco, QString());
        EXPECT_EQ(estado.DezenasEscolhidas, QString());
        EXPECT_TRUE(SoALinhaDaLimpeza(estado.DescricaoBanco)) << estado.DescricaoBanco.toStdString();
        // Emptying the display is a change of its own.
        EXPECT_TRUE(estado.BancoAlterado);
    }
};

TEST_F(BancoPrincipal, LimparLogoDepoisDeSalvarNaoPerguntaEDeixaSoALinhaDaLimpeza)
{
    MontaBanco(3);
    Marca({7});
    const QString caminho = Caminho(u"salvo.Apo"_s);
    {
        // Saving through the menu with the path scripted clears BancoAlterado, which the ASSERT
        // below relies on.
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        janela->MenuSalvar->trigger();
    }
    ASSERT_FALSE(estado.BancoAlterado);
    bool limpou = false;
    {
        RoteiroMensagens mensagens;  // no box expected
        // An unmodified bank is cleared without the save question; any box shown would be recorded
        // and fail the check below.
        limpou = janela->LimpaBancoApostas();
        EXPECT_TRUE(mensagens.Mostradas().empty());
    }
    EXPECT_TRUE(limpou);
    EsperaBancoLimpo();
    // The card, the game and the bet file's path stay.
    EXPECT_EQ(janela->Num[6]->CorFundo(), janela->Paleta().CorEscolhido);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"01"_s);
    EXPECT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
    EXPECT_EQ(estado.NomeArquivo, caminho);
}

TEST_F(BancoPrincipal, CancelarNaPerguntaDeixaTudoComoEstava)
{
    MontaBanco(10);
    ASSERT_TRUE(estado.BancoAlterado);
    // Snapshot compared after the cancel; Diferencas returns "" when nothing shown has changed.
    const Foto antes = Fotografa();
    bool limpou = true;
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Estilo::SimNaoCancelar, PerguntaSalvar, Resposta::Cancelar);
        limpou = janela->LimpaBancoApostas();
    }
    EXPECT_FALSE(limpou);
    EXPECT_EQ(Diferencas(antes, Fotografa()), "");
    EXPECT_EQ(estado.QuantApostas(), 10);
    // Still the two lines MontaBanco wrote, so no clearing line was added.
    EXPECT_EQ(LinhasHistorico(estado.DescricaoBanco), 2);
}

TEST_F(BancoPrincipal, SimSalvaELimpaMesmoQuandoOJogadorDesisteDeSalvar)
{
    const QString existente = Caminho(u"existente.Apo"_s);
    GravaBytes(existente, "antigo");
    // Three ways the Save As after "Sim" can end; in all of them the clearing still goes on.
    const struct {
        const char *caso;
        QString caminho;  // what the Save As dialog returns ("" = cancelled)
        bool grava;
    } casos[] = {
        {"diálogo cancelado", QString(), false},
        {"sobrescrever recusado", existente, false},
        {"arquivo escolhido", Caminho(u"sim.Apo"_s), true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from a fresh window, so a save in one case cannot leave BancoAlterado
        // false for the next.
        Reinicia();
        MontaBanco(4);
        const BancoApostas bancoAntes = estado.Banco;
        bool limpou = false;
        {
            RoteiroMensagens mensagens;
            mensagens.Espera(Estilo::SimNaoCancelar, PerguntaSalvar, Resposta::Sim);
            // Choosing the existing file brings the overwrite question; answering Não stops the
            // save, not the clearing.
            if (c.caminho == existente)
                mensagens.Espera(u"Este nome de arquivo já existe! Deseja sobrescrever?"_s, Resposta::Nao);
            RoteiroArquivos arquivos;
            arquivos.Escolhe(c.caminho);
            limpou = janela->LimpaBancoApostas();
            // Exactly one file dialog, titled for saving, in each case.
            EXPECT_EQ(arquivos.Titulos(), QStringList{u"Salvar arquivo de apostas"_s});
        }
        EXPECT_TRUE(limpou);
        EsperaBancoLimpo();
        // The existing file keeps its bytes, whether it was refused for overwriting or never
        // chosen.
        EXPECT_EQ(LeBytes(existente), "antigo");
        if (c.grava) {
            // The file holds the bank as it was before the clearing.
            const auto registros = Registros(LeBytes(c.caminho));
            // 16 records; the seventh holds " 4", the count of the four bets MontaBanco wrote.
            ASSERT_EQ(registros.size(), 16u);
            EXPECT_EQ(registros[6], " 4");
            auto lido = LeArquivoApostas(c.caminho);
            ASSERT_TRUE(lido) << lido.Erro.toStdString();
            // Reading the file back gives the bank captured in bancoAntes, so the save ran before
            // the bank was emptied.
            EXPECT_TRUE(lido.Arquivo->Banco == bancoAntes);
        } else {
            // When nothing was written, the folder holds only the file created above.
            EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"existente.Apo"_s});
        }
    }
}

TEST_F(BancoPrincipal, BotaoLimparBanco)
{
    const struct {
        const char *caso;
        bool vazio;                              // the display is empty
        std::vector<Resposta> respostas;         // to the two questions, in order
        bool limpa;
    } casos[] = {
        {"banco vazio: nada é perguntado", true, {}, false},
        {"Não", false, {Resposta::Nao}, false},
        {"Sim e Cancelar", false, {Resposta::Sim, Resposta::Cancelar}, false},
        {"Sim e Não", false, {Resposta::Sim, Resposta::Nao}, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reinicia();
        if (c.vazio) {
            // A display emptied by an earlier clearing: modified, but empty.
            MontaBanco(2);
            {
                RoteiroMensagens m;
                // The bank is modified, so this clearing asks to save; Não clears without writing
                // and leaves BancoAlterado true.
                m.Espera(PerguntaSalvar, Resposta::Nao);
                janela->LimpaBancoApostas();
            }
            // A history line is put back, so this case shows that an empty bet display alone keeps
            // the button from asking anything.
            estado.DescricaoBanco = LinhaDescricao(u": Fechamento completo de Quina"_s);
        } else {
            MontaBanco(5);
        }
        Marca({10, 11});
        const Foto antes = Fotografa();
        {
            RoteiroMensagens mensagens;
            // The first answer goes to the clear question, the second to the save question that
            // follows a Sim.
            if (!c.respostas.empty())
                mensagens.Espera(Estilo::SimNao, PerguntaLimpar, c.respostas[0]);
            if (c.respostas.size() > 1)
                mensagens.Espera(Estilo::SimNaoCancelar, PerguntaSalvar, c.respostas[1]);
            Clica(janela->BtnLimparBanco);
            if (!c.respostas.empty()) {
                ASSERT_FALSE(mensagens.Mostradas().empty());
                // Não is the default button of the clear question.
                EXPECT_EQ(mensagens.Mostradas()[0].padrao, Resposta::Nao);
            }
        }
        // Only "Sim e Não" clears: the clearing is confirmed and saving is declined.
        if (c.limpa) {
            EsperaBancoLimpo();
            // The card is not the bank's.
            EXPECT_EQ(janela->TxtEscolhidos->text(), u"02"_s);
        } else {
            // Não on the clear question, or Cancelar on the save question, leaves the window
            // exactly as before.
            EXPECT_EQ(Diferencas(antes, Fotografa()), "");
        }
    }
}

TEST_F(BancoPrincipal, SetaIncluiACartelaComoUmaAposta)
{
    // Three bets from the fixture; bet 0's text is checked below to stay unchanged.
    AcrescentaApostas(3);
    const QString historico = estado.DescricaoBanco = LinhaDescricao(u": Combinação de 06 números  de 06 em 06"_s);
    Marca({5, 12});
    // 30 is fixed; the new bet still takes it, in numeric order after the chosen 05 and 12.
    Marca({30}, true);
    Clica(janela->BtnSeta);

    ASSERT_EQ(estado.QuantApostas(), 4);
    // Bet 3 is the fourth bet, counting from zero, with three numbers.
    EXPECT_EQ(estado.Banco.Tamanho(3), 3);
    EXPECT_EQ(estado.Banco.Celula(3, 0), "05"_L1);
    EXPECT_EQ(estado.Banco.Celula(3, 1), "12"_L1);
    EXPECT_EQ(estado.Banco.Celula(3, 2), "30"_L1);
    EXPECT_EQ(estado.Banco.TextoAposta(3), u"05 12 30 "_s);
    // The earlier bets are untouched.
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 11 "_s);
    ASSERT_EQ(Doc().QuantLinhas(), 5);  // four lines and the empty one after the last break
    EXPECT_EQ(Doc().Linha(3).texto, u"00004)   05 12 30 "_s);
    // The number part "00004)" and the bet part (three spaces, the numbers and CRLF) come out as
    // two separately formatted runs.
    EXPECT_EQ(FormatoLinha(3), "[R:00004)][A:   05 12 30 \\r\\n]");
    // No history line; the card stays marked.
    EXPECT_EQ(estado.DescricaoBanco, historico);
    // Num[29] is the label of 30, still shown as fixed after the bet was added.
    EXPECT_EQ(janela->Num[29]->CorFundo(), janela->Paleta().CorFixo);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"02"_s);
    EXPECT_TRUE(estado.BancoAlterado);

    // Only AtualizaContagem refreshes the count boxes; the button does not.
    AtualizaContagem();
    EXPECT_EQ(janela->TxtQuantApostas->text(), u" 4"_s);
    // Four bets at the Mega-Sena price of 4,50 each give 18,00.
    EXPECT_EQ(janela->TxtValorApostas->text(), u"18,00"_s);
}

TEST_F(BancoPrincipal, CartelaVaziaDaUmaApostaSemNumeros)
{
    Clica(janela->BtnSeta);
    // Even an empty card adds a bet.
    ASSERT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.Banco.Tamanho(0), 0);
    EXPECT_EQ(estado.Banco.TextoAposta(0), QString());
    // The line keeps the number and three spaces, with no numbers after them.
    EXPECT_EQ(TextoBanco(), u"00001)   \r\n"_s);
    EXPECT_EQ(FormatoLinha(0), "[R:00001)][A:   \\r\\n]");

    // The next bet goes on below it.
    Marca({60});
    Clica(janela->BtnSeta);
    EXPECT_EQ(TextoBanco(), u"00001)   \r\n00002)   60 \r\n"_s);
}

TEST_F(BancoPrincipal, SemQuebraDeLinhaAsLinhasSeguemUmaAOutra)
{
    // As on Windows XP, where the bet lines carry no terminator.
    estado.QuebraLinha.clear();
    Marca({1, 2});
    Clica(janela->BtnSeta);
    Clica(janela->BtnSeta);
    // With the terminator empty, the second line's number follows the first bet's trailing space
    // on the same line.
    EXPECT_EQ(TextoBanco(), u"00001)   01 02 00002)   01 02 "_s);
    // The whole document is two pairs of runs, and no bet run ends in CRLF.
    EXPECT_EQ(Formato(Doc(), 0, Doc().QuantCaracteres()), "[R:00001)][A:   01 02 ][R:00002)][A:   01 02 ]");
}

TEST_F(BancoPrincipal, LotomaniaComMaisDe81MarcadosERecusada)
{
    // Lotomania's card runs from 00 to 99, so up to 100 numbers can be marked.
    janela->MenuLotomania->trigger();
    ASSERT_EQ(estado.NomeJogo, u"LOTOMANIA"_s);
    const struct {
        int escolhidos, fixos;
    } casos[] = {{81, 0}, {82, 0}, {80, 1}, {80, 2}, {100, 0}};
    for (const auto &c : casos) {
        const int total = c.escolhidos + c.fixos;
        // Fixed numbers count toward the limit: 80 chosen plus 1 fixed is 81 and is accepted; 80
        // plus 2 is 82 and is refused.
        const bool aceita = total <= 81;
        SCOPED_TRACE(total);
        janela->LimpaNumeros();
        // Chosen numbers start at 00 and go up; fixed ones are taken from 99 down, so they never
        // land on a label already chosen.
        for (int i = 0; i < c.escolhidos; ++i)
            ClicaNumero(i);
        janela->ChkFixar->setChecked(true);
        for (int i = 0; i < c.fixos; ++i)
            ClicaNumero(99 - i);
        janela->ChkFixar->setChecked(false);
        const Foto antes = Fotografa();
        {
            RoteiroMensagens mensagens;
            // The refusal names how many numbers to unmark: 82 marked gives "Desmarque 1", and 100
            // gives 19.
            if (!aceita)
                mensagens.Espera(Estilo::Recusa,
                                 u"Uma aposta pode ter no máximo 81 números. Desmarque "_s + QString::number(total - 81)
                                     + u" número(s) da cartela para incluí-la no banco de apostas."_s);
            Clica(janela->BtnSeta);
        }
        if (aceita) {
            ASSERT_GT(estado.QuantApostas(), antes.banco.QuantApostas());
            const qint32 b = estado.QuantApostas() - 1;
            EXPECT_EQ(estado.Banco.Tamanho(b), 81);
            // The lowest label, 00, comes first in the bet.
            EXPECT_EQ(estado.Banco.Celula(b, 0), "00"_L1);
            // The line number and ")" take six characters, then three spaces, then three
            // characters per number ("dd "): 9 + 243 = 252.
            EXPECT_EQ(Doc().Linha(b).texto.size(), 9 + 81 * 3);
        } else {
            EXPECT_EQ(Diferencas(antes, Fotografa()), "");
        }
    }
}

// ---- The display's lines and colours -------------------------------------

TEST_F(BancoPrincipal, CabecalhoVerdeEmNegritoNaoPassaONegritoParaAAposta)
{
    Marca({1, 2});
    // CarregaNumeros fills DezenasEscolhidas, which the header's first line shows.
    janela->CarregaNumeros();
    estado.DescricaoBanco = LinhaDescricao(u": Combinação de 02 números  de 02 em 02"_s);
    // true writes in the bold style, shown as "V*"; the bet line added next comes out without it.
    janela->InsereTextoBanco(janela->CabecalhoBanco(), true);
    Clica(janela->BtnSeta);
    // false writes in the same colour without bold, shown as "V".
    janela->InsereTextoBanco(u"\r\nGarantia: nenhuma\r\n"_s, false);

    const QString cabecalho = u"Dezenas escolhidas: 01 02 \r\n"_s + estado.DescricaoBanco + u"\r\n"_s;
    EXPECT_EQ(TextoBanco(), cabecalho + u"00001)   01 02 \r\n\r\nGarantia: nenhuma\r\n"_s);
    QString esperado = cabecalho;
    // Formato shows CR and LF escaped, so the expected header is escaped the same way.
    esperado.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
    EXPECT_EQ(Formato(Doc(), 0, Doc().InicioLinha(3)), "[V*:" + esperado.toStdString() + "]");
    EXPECT_EQ(FormatoLinha(3), "[R:00001)][A:   01 02 \\r\\n]");
    EXPECT_EQ(Formato(Doc(), Doc().InicioLinha(4), Doc().QuantCaracteres()), "[V:\\r\\nGarantia: nenhuma\\r\\n]");
}

TEST_F(BancoPrincipal, ApartirDaAposta100000ONumeroTemSeisDigitos)
{
    // 99 999 bets written in bulk, as the generating windows do.
    for (int b = 0; b < 99999; ++b)
        estado.Banco.AcrescentaNumeros(std::array<qint16, 2>{qint16(b % 60 + 1), 60});
    // The display is hidden while its lines are written in bulk, then shown again.
    janela->OcultaBanco();
    Doc().AcrescentaLinhasAposta(0, 99999, 1, estado.QuebraLinha);
    janela->MostraBanco();
    Marca({5});
    Clica(janela->BtnSeta);
    Clica(janela->BtnSeta);

    ASSERT_EQ(estado.QuantApostas(), 100001);
    EXPECT_EQ(FormatoLinha(99998), "[R:99999)][A:   39 60 \\r\\n]");
    // A six-digit number fills the whole number run, so the ")" moves into the bet run.
    EXPECT_EQ(FormatoLinha(99999), "[R:100000][A:)   05 \\r\\n]");
    EXPECT_EQ(FormatoLinha(100000), "[R:100001][A:)   05 \\r\\n]");
    EXPECT_TRUE(TextoBanco().endsWith(u"\r\n99999)   39 60 \r\n100000)   05 \r\n100001)   05 \r\n"_s));
}

TEST_F(BancoPrincipal, TodaMudancaDoTextoDoBancoMarcaAlterado)
{
    Marca({3});
    const struct {
        const char *caso;
        std::function<void()> acao;
        bool muda;
    } casos[] = {
        {"carta como aposta", [this] { Clica(janela->BtnSeta); }, true},
        {"anotação verde", [this] { janela->InsereTextoBanco(u"Fim\r\n"_s, true); }, true},
        {"linha de aposta em lote", [this] { janela->EscreveLinhaAposta(0, 1); }, true},
        {"limpeza do banco salvo", [this] { janela->LimpaBancoApostas(); }, true},
        {"esvaziar o que já está vazio", [this] { janela->EsvaziaBanco(); }, true},
        {"seleção e cópia", [this] {
             Clica(janela->BtnSeta);
             // Reset after adding the bet, so only the selection, copy, click and cursor move are
             // measured.
             estado.BancoAlterado = false;
             janela->TxtBanco->setFocus();
             QTest::keyClick(janela->TxtBanco, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(janela->TxtBanco, Qt::Key_C, Qt::ControlModifier);
             QTest::mouseClick(janela->TxtBanco->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
             QTest::keyClick(janela->TxtBanco, Qt::Key_End, Qt::ControlModifier);
         }, false},
        {"cartela e temporizador", [this] {
             Clica(janela->BtnSeta);
             // Reset after adding the bet, so only marking the card and refreshing the counts are
             // measured.
             estado.BancoAlterado = false;
             Marca({4});
             AtualizaContagem();
         }, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases run in order on the same window, so each one starts from an unmodified bank.
        estado.BancoAlterado = false;  // as right after a save
        c.acao();
        EXPECT_EQ(estado.BancoAlterado, c.muda);
    }
}
