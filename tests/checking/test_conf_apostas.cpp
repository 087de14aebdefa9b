/*
 * Drives the bank check window through the JanelaConferencia fixture. Each test sets a game, fills
 * the bank by hand, loads a result card, opens the window and clicks its buttons. It then compares
 * the report with text rebuilt by Num, Linha and Cabecalho, and also checks colour runs, totals,
 * sizes and the printed PDF. Messages are met by a RoteiroMensagens script or an installed
 * responder, printing goes to a PDF that LePdf reads back, and FalhaAlocacao makes allocations
 * fail. A closed window counts as gone once its QPointer turns null after Recolhe sends the
 * deferred deletes.
 */
#include "janela_conferencia.h"

#include "falha_alocacao.h"
#include "impressao.h"
#include "memoria.h"
#include "leitor_pdf.h"

#include <QApplication>
#include <QGroupBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace {

// Pads to two digits with zeros: 5 gives "05" and 99 stays "99". Every number in a bet line or the
// result line is written this way, followed by one blank.
QString Num(int n) { return QString::number(n).rightJustified(2, u'0'); }

// A report line built by hand.
QString Linha(qint32 g, const QList<int> &numeros, int pontos)
{
    // The bet index g is zero-based and shown plus one in five digits, so g = 0 opens the line
    // with "00001)" and three blanks.
    QString s = QString::number(g + 1).rightJustified(5, u'0') + u")   "_s;
    for (int n : numeros)
        s += Num(n) + u' ';
    // After the last number's own blank come two more blanks and then one more, so four blanks
    // separate it from the points. Scores of 0 and 1 take "ponto" and higher ones take "pontos";
    // for example Linha(1, {1, 3, 4}, 1) is "00002)   01 03 04    1 ponto" followed by CRLF.
    return s + u"  "_s + u' ' + QString::number(pontos) + (pontos <= 1 ? u" ponto"_s : u" pontos"_s) + u"\r\n"_s;
}

QString Cabecalho(const QString &jogo, const QString &arquivo, const QString &resultado)
{
    return u"Conferência de apostas da "_s + jogo + u"\r\nBanco de apostas: "_s + arquivo + u"\r\n\r\nResultado: "_s
           + resultado + u"\r\n\r\n"_s;
}

}  // namespace

// Checks each game's default minimum in TxtPontos, the labels and button texts, and the
// second-draw reminder, which only Dupla Sena raises when the window opens.
TEST_F(JanelaConferencia, CarregaMinimoTituloELembreteDaDuplaSena)
{
    struct Caso {
        QString jogo, minimo;
        bool lembrete;
    } casos[] = {
        {u"MEGA-SENA"_s, u"4"_s, false}, {u"DUPLA SENA"_s, u"4"_s, true}, {u"QUINA"_s, u"3"_s, false},
        {u"LOTOMANIA"_s, u"0"_s, false}, {u"LOTOFÁCIL"_s, u"11"_s, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.jogo.toStdString());
        Jogo(c.jogo);
        // A two-number result keeps away the request for a result that an empty card brings, so
        // the reminder is the only message to script.
        Cartela({1, 2});
        {
            RoteiroMensagens roteiro;
            if (c.lembrete)
                roteiro.Espera(Mensagens::Estilo::Informacao, u"Lembrete: não se esqueça de conferir o segundo sorteio!"_s);
            Abre();
        }
        EXPECT_EQ(janela->windowTitle(), u"Conferência de apostas"_s);
        EXPECT_EQ(Controle<QLineEdit>(u"TxtPontos"_s)->text(), c.minimo);
        EXPECT_EQ(Controle<QLabel>(u"LblTitulo"_s)->text(), u"Conferir banco de apostas - "_s + c.jogo);
        EXPECT_EQ(Controle<QLabel>(u"Label4"_s)->text(),
                  u"Mostrar somente jogos com quantidade de pontos maior ou igual a "_s);
        EXPECT_EQ(Controle<QLabel>(u"Label5"_s)->text(), u"pontos"_s);
        EXPECT_EQ(Controle<QPushButton>(u"BtnIniciar"_s)->text(), u"Iniciar conferência"_s);
        EXPECT_EQ(Controle<QPushButton>(u"BtnImprimir"_s)->text(), u"  Imprimir"_s);
        EXPECT_EQ(Controle<QPushButton>(u"BtnCancelar"_s)->text(), u"Cancelar"_s);
        EXPECT_TRUE(Controle<QLabel>(u"LblMensagem"_s)->text().isEmpty());
        // The check window is shown non-modal, unlike the statistics window.
        EXPECT_FALSE(janela->isModal());
        EXPECT_TRUE(janela->isVisible());
        // Deletes this game's window before the next case opens another. The fixture's own
        // TearDown later finds the pointer null and only flushes deferred deletes.
        TearDown();
    }
}

// With no result, opening shows the reminder and then the exclamation asking for the result, after
// which the window closes itself.
TEST_F(JanelaConferencia, DuplaSenaSemResultadoLembraPedeEFecha)
{
    Jogo(u"DUPLA SENA"_s);
    Cartela({});
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Informacao, u"Lembrete: não se esqueça de conferir o segundo sorteio!"_s)
            .Espera(Mensagens::Estilo::Exclamacao, u"Informe o resultado na seção \"Escolha de números\""_s);
        Abre();
        // Activating it again while it goes away asks nothing more.
        QCoreApplication::processEvents();
        Recolhe();
    }
    // The QPointer turned null, so the window was deleted after it closed, not only hidden.
    EXPECT_TRUE(janela.isNull());
}

// The 210 bets are every 6-number subset of 1..10, checked against the result 1..6. A bet with p
// drawn numbers picks p of 1..6 and 6 − p of 7..10. That gives 15 × 6 = 90 bets with 4 points, 6 ×
// 4 = 24 with 5 and 1 with 6. The 80 three-point bets and 15 two-point bets fall under the
// Mega-Sena minimum of 4.
TEST_F(JanelaConferencia, ConfereAs210ApostasLinhaALinhaENosTotais)
{
    Jogo(u"MEGA-SENA"_s);
    // Every 6-subset of 1..10 in lexicographic order.
    std::vector<QList<int>> apostas;
    // Recursion adds numbers in rising order from `de`, so bets come out in lexicographic order
    // and bet 0 is 1..6, listed as "00001)".
    std::function<void(int, QList<int> &)> gera = [&](int de, QList<int> &a) {
        if (a.size() == 6) {
            apostas.push_back(a);
            return;
        }
        for (int n = de; n <= 10; ++n) {
            a.push_back(n);
            gera(n + 1, a);
            a.pop_back();
        }
    };
    QList<int> a;
    gera(1, a);
    ASSERT_EQ(apostas.size(), 210u);
    for (const QList<int> &x : apostas) {
        std::vector<qint16> v(x.begin(), x.end());
        estado.Banco.AcrescentaNumeros(v);
    }
    // This file name is what the header's "Banco de apostas:" line shows.
    estado.NomeArquivoBanco = u"/tmp/teste.Apo"_s;
    Cartela({1, 2, 3, 4, 5, 6});
    Abre();

    // The button is off and the window stays while the closing message is up.
    bool desligadoNaMensagem = false;
    // The responder runs during the click below, while the closing message is up, so it sees the
    // window in mid-run. The start button is off, and close() is only recorded, which leaves the
    // window visible.
    Mensagens::InstalaRespondedor([&](const Mensagens::Pedido &p) {
        EXPECT_EQ(p.texto, u"Conferência concluída!"_s);
        EXPECT_EQ(int(p.estilo), int(Mensagens::Estilo::Informacao));
        desligadoNaMensagem = !Controle<QPushButton>(u"BtnIniciar"_s)->isEnabled();
        janela->close();  // asked for during the run: done when it ends
        EXPECT_TRUE(janela->isVisible());
        return Mensagens::Resposta::Ok;
    });
    QTest::mouseClick(Controle<QPushButton>(u"BtnIniciar"_s), Qt::LeftButton);
    Mensagens::RemoveRespondedor();
    EXPECT_TRUE(desligadoNaMensagem);

    QString esperado = Cabecalho(u"MEGA-SENA"_s, u"/tmp/teste.Apo"_s, u"01 02 03 04 05 06 "_s);
    // Indexed by points, 0 to 6; only the three counts at or above the minimum are checked.
    int totais[7] = {};
    for (size_t g = 0; g < apostas.size(); ++g) {
        int p = 0;
        for (int n : apostas[g])
            p += n <= 6;
        if (p >= 4) {
            esperado += Linha(qint32(g), apostas[g], p);
            ++totais[p];
        }
    }
    EXPECT_EQ(totais[4], 90);
    EXPECT_EQ(totais[5], 24);
    EXPECT_EQ(totais[6], 1);
    // The totals follow the bet lines after a blank line, one line per score that has bets, in
    // rising order.
    esperado += u"\r\nTotal de cartelas com  4 pontos:  90\r\nTotal de cartelas com  5 pontos:  24\r\n"
                u"Total de cartelas com  6 pontos:  1\r\n"_s;
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(Relatorio(), esperado);
    // TotPontos holds the same count as the 4-point total line.
    EXPECT_EQ(janela->TotPontos()[4], 90);

    // Formats: the header plain, the result green and bold, bet lines red and
    // blue, the totals green and bold.
    const DocumentoBanco *doc = Controle<CaixaRica>(u"RTFConf"_s)->Documento();
    // Runs are start and length. The title "Conferência de apostas da MEGA-SENA" is 35 characters,
    // all in one plain run.
    const std::vector<CorridaTexto> cabecalho = {{0, 35, CorPadrao, false}};
    EXPECT_EQ(doc->Linha(0).corridas, cabecalho);
    // "Resultado: " (11 characters) plus six numbers of three characters each (18) makes the 29
    // characters of the result run.
    const std::vector<CorridaTexto> resultado = {{0, 29, CorAnotacao, true}};
    EXPECT_EQ(doc->Linha(3).corridas, resultado);
    const TrechoFormatado linha = doc->Linha(5);
    EXPECT_EQ(linha.texto, u"00001)   01 02 03 04 05 06    6 pontos"_s);
    // The 38-character line splits into the 6 characters of "00001)" and the remaining 32.
    const std::vector<CorridaTexto> cores = {{0, 6, CorNumeroAposta, false}, {6, 32, CorAposta, false}};
    EXPECT_EQ(linha.corridas, cores);
    // The report ends with CRLF, so its last line is empty and the final total is the line before
    // it.
    const qint64 ultima = doc->QuantLinhas() - 2;
    const std::vector<CorridaTexto> total = {{0, 35, CorAnotacao, true}};
    EXPECT_EQ(doc->Linha(ultima).texto, u"Total de cartelas com  6 pontos:  1"_s);
    EXPECT_EQ(doc->Linha(ultima).corridas, total);

    // After a run the status label reads "Concluído." and the report box is shown.
    EXPECT_EQ(Controle<QLabel>(u"LblMensagem"_s)->text(), u"Concluído."_s);
    EXPECT_FALSE(Controle<CaixaRica>(u"RTFConf"_s)->isHidden());
    // The close asked for during the run came when it ended.
    Recolhe();
    // The close recorded during the run took effect when it ended, and the deferred delete has now
    // removed the window.
    EXPECT_TRUE(janela.isNull());
}

// The fixed number 3 appears in the result line but does not score. Bet {3, 4, 5} scores 0, {1, 3,
// 4} scores 1 for the 1, and {1, 2, 3} scores 2, so at minimum 1 only the first is left out.
TEST_F(JanelaConferencia, NumeroFixoNaLinhaDoResultadoMasSemPontos)
{
    Jogo(u"QUINA"_s);
    Aposta({3, 4, 5});
    Aposta({1, 3, 4});
    Aposta({1, 2, 3});
    Cartela({1, 2}, {3});
    Abre();
    // Lowers the Quina minimum of 3 so one-point and two-point bets are listed.
    Controle<QLineEdit>(u"TxtPontos"_s)->setText(u"1"_s);
    Confere();
    EXPECT_EQ(Relatorio(), Cabecalho(u"QUINA"_s, QString(), u"01 02 03 "_s) + Linha(1, {1, 3, 4}, 1)
                               + Linha(2, {1, 2, 3}, 2)
                               + u"\r\nTotal de cartelas com  1 pontos:  1\r\nTotal de cartelas com  2 pontos:  1\r\n"_s);
}

// The minimum is read from the start of the text. "3,5" stops at the comma and gives 3; "3.5"
// gives 3.5, so a 3-point bet is out. " 6" skips the blank, "x" gives 0 and "7" lists nothing.
TEST_F(JanelaConferencia, MinimoLidoComoValComVirgulaOuPonto)
{
    Jogo(u"MEGA-SENA"_s);
    Aposta({1, 2, 3, 10, 11, 12});      // 3 points
    Aposta({1, 2, 3, 4, 11, 12});       // 4 points
    Aposta({1, 2, 3, 4, 5, 6});         // 6 points
    Aposta({10, 11, 12, 13, 14, 15});   // 0 points
    Cartela({1, 2, 3, 4, 5, 6});
    Abre();
    struct Caso {
        QString minimo;
        std::vector<int> pontos;  // of the listed bets
    } casos[] = {
        {u"3,5"_s, {3, 4, 6}}, {u"3.5"_s, {4, 6}}, {u"x"_s, {3, 4, 6, 0}}, {u" 6"_s, {6}}, {u"7"_s, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.minimo.toStdString());
        Controle<QLineEdit>(u"TxtPontos"_s)->setText(c.minimo);
        Confere();
        // Runs the check directly with the minimum the window parsed, so the listed scores can be
        // compared one by one in bank order.
        const ResultadoConferencia r = ConfereBanco(estado.Banco, SorteioPontos(estado.VetDezenas), janela->MinimoPontos());
        std::vector<int> pontos;
        for (qint64 i = 0; i < r.listadas.Tamanho(); ++i)
            pontos.push_back(r.listadas.Pontos(i));
        // A text that is no number counts as 0: every bet, in bank order.
        EXPECT_EQ(pontos, c.pontos);
        // And the report lists exactly those.
        EXPECT_EQ(Relatorio().count(u")   "_s), qsizetype(c.pontos.size()));
    }
}

// Each of the 30 Lotomania bets holds 50 numbers, (b × 3 + i × 2) mod 100, sorted. The result is
// the twenty multiples of 5 from 0 to 95. The second run must give the same report, so counts from
// the first run must not add into it.
TEST_F(JanelaConferencia, SegundaConferenciaDaOMesmoRelatorio)
{
    Jogo(u"LOTOMANIA"_s);
    std::vector<qint16> aposta;
    for (int b = 0; b < 30; ++b) {
        aposta.clear();
        for (int i = 0; i < 50; ++i)
            aposta.push_back(qint16((b * 3 + i * 2) % 100));
        std::sort(aposta.begin(), aposta.end());
        estado.Banco.AcrescentaNumeros(aposta);
    }
    QList<int> resultado;
    for (int i = 0; i < 20; ++i)
        resultado << i * 5;
    Cartela(resultado);
    Abre();
    Confere();
    const QString primeiro = Relatorio();
    Confere();
    EXPECT_EQ(Relatorio(), primeiro);
    // With the Lotomania minimum 0 every bet is listed, a 0-points total line
    // included when some bet has none of the drawn numbers.
    EXPECT_EQ(primeiro.count(u")   "_s), 30);
    qint64 soma = 0;
    // TotPontos sums to 30: at the Lotomania minimum of 0, every bet is counted under exactly one
    // score.
    for (qint64 t : janela->TotPontos())
        soma += t;
    EXPECT_EQ(soma, 30);
    // The first bet holds the even numbers 00 to 98: ten of the multiples of 5.
    EXPECT_TRUE(primeiro.contains(Linha(0, [] {
        QList<int> l;
        for (int i = 0; i < 50; ++i)
            l << (i * 2) % 100;
        std::sort(l.begin(), l.end());
        return l;
    }(), 10)));
}

// Bet {1, 3, 5} holds none of 0, 2 and 10, so it scores 0 and is still listed because the minimum
// is 0. Bet {0, 2, 4} scores 2. The 0-point total comes first.
TEST_F(JanelaConferencia, LinhaDeZeroPontosNosTotaisDaLotomania)
{
    Jogo(u"LOTOMANIA"_s);
    Aposta({1, 3, 5});
    Aposta({0, 2, 4});
    Cartela({0, 2, 10});
    Abre();
    Confere();
    EXPECT_TRUE(Relatorio().endsWith(u"\r\nTotal de cartelas com  0 pontos:  1\r\nTotal de cartelas com  2 pontos:  1\r\n"_s));
    EXPECT_TRUE(Relatorio().contains(Linha(0, {1, 3, 5}, 0)));
}

// An empty bank still gives the header and the blank line that comes before the totals, with no
// total line after it.
TEST_F(JanelaConferencia, BancoVazioDaCabecalhoResultadoELinhaVazia)
{
    Jogo(u"MEGA-SENA"_s);
    Cartela({5, 10});
    Abre();
    Confere();
    EXPECT_EQ(Relatorio(), Cabecalho(u"MEGA-SENA"_s, QString(), u"05 10 "_s) + u"\r\n"_s);
}

// After a run the window keeps the bank it reported on, sharing its data. Report, bet text and
// points therefore survive the bank being cleared and refilled.
TEST_F(JanelaConferencia, RelatorioGuardaOQueMostrouQuandoOBancoMuda)
{
    Jogo(u"MEGA-SENA"_s);
    Aposta({1, 2, 3, 4, 5, 6});
    Aposta({1, 2, 3, 4, 50, 60});
    Cartela({1, 2, 3, 4, 5, 6});
    Abre();
    // Before a run the window keeps nothing of the bank.
    EXPECT_EQ(&janela->BancoDoRelatorio(), &estado.Banco);
    Confere();
    EXPECT_TRUE(janela->BancoDoRelatorio().CompartilhaCom(estado.Banco));
    const QString antes = Relatorio();
    // The bank cleared and refilled with other bets meanwhile.
    estado.Banco.Limpa();
    Aposta({7, 8, 9, 10, 11, 12});
    EXPECT_EQ(Relatorio(), antes);
    // This is bet 1 as it stood at the run, with 4 of the 6 drawn numbers.
    EXPECT_EQ(janela->RetApostaVetBan(1), u"01 02 03 04 50 60 "_s);
    EXPECT_EQ(janela->RetPontos(1), 4);
    // The next run reads the bank as it is now.
    Confere();
    // The new bet {7..12} scores 0, under the minimum of 4, so only the header and the blank line
    // remain.
    EXPECT_EQ(Relatorio(), Cabecalho(u"MEGA-SENA"_s, QString(), u"01 02 03 04 05 06 "_s) + u"\r\n"_s);
}

// Counts above the 16-bit limit: 40 000 Lotofácil bets match 1..11 and miss 20..23 for 11 points,
// and 33 000 match all 15.
TEST_F(JanelaConferencia, ContagensAcimaDe32767AparecemExatas)
{
    Jogo(u"LOTOFÁCIL"_s);
    std::vector<qint16> onze = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23};
    std::vector<qint16> quinze = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Reserves room for all 73 000 bets of 15 numbers before adding them.
    estado.Banco.Reserva(40000 + 33000, 15);
    for (int i = 0; i < 40000; ++i)
        estado.Banco.AcrescentaNumeros(onze);
    for (int i = 0; i < 33000; ++i)
        estado.Banco.AcrescentaNumeros(quinze);
    Cartela({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    Abre();
    Confere();
    EXPECT_TRUE(Relatorio().endsWith(
        u"\r\nTotal de cartelas com  11 pontos:  40000\r\nTotal de cartelas com  15 pontos:  33000\r\n"_s));
    const DocumentoBanco *doc = Controle<CaixaRica>(u"RTFConf"_s)->Documento();
    // Five header lines, one line per bet, then the blank line, two totals and the empty last
    // line.
    EXPECT_EQ(doc->QuantLinhas(), 5 + 73000 + 4);
    // The last bet, index 72 999, is numbered 73000.
    EXPECT_EQ(doc->Linha(5 + 72999).texto,
              u"73000)   01 02 03 04 05 06 07 08 09 10 11 12 13 14 15    15 pontos"_s);
}

// RetPontos scores against the result, and RetPontos2 against the test draw in VetAleat, which
// ends at the "#" cell. Bet {0, 1, 99} meets 01 and 00 there for 2 points.
TEST_F(JanelaConferencia, PontosESorteioDeTesteDaJanela)
{
    Jogo(u"LOTOMANIA"_s);
    Aposta({0, 1, 99});
    Cartela({0, 99});
    Abre();
    EXPECT_EQ(janela->RetPontos(0), 2);
    EXPECT_EQ(janela->RetApostaVetBan(0), u"00 01 99 "_s);
    estado.VetAleat[0] = u"01"_s;
    estado.VetAleat[1] = u"00"_s;
    estado.VetAleat[2] = u"#"_s;
    EXPECT_EQ(janela->RetPontos2(0), 2);
    // InsereRTF and EscreveRTF append as the check does.
    janela->EscreveRTF(QString(), true);
    EXPECT_TRUE(Relatorio().isEmpty());
    janela->EscreveRTF(u"a\r\n"_s, true);
    // Writes bet 0 with 2 points. Its 29-character line splits into "00001)" and 23 characters, as
    // in a real run.
    janela->InsereRTF(0, 2);
    EXPECT_EQ(Relatorio(), u"a\r\n00001)   00 01 99    2 pontos\r\n"_s);
    const std::vector<CorridaTexto> plano = {{0, 6, CorNumeroAposta, false}, {6, 23, CorAposta, false}};
    EXPECT_EQ(Controle<CaixaRica>(u"RTFConf"_s)->Documento()->Linha(1).corridas, plano);
}

// Cancelar closes the window, and once deferred deletes run it is deleted.
TEST_F(JanelaConferencia, CancelarFechaEDescarrega)
{
    Jogo(u"QUINA"_s);
    Cartela({1});
    Abre();
    QTest::mouseClick(Controle<QPushButton>(u"BtnCancelar"_s), Qt::LeftButton);
    Recolhe();
    EXPECT_TRUE(janela.isNull());
}

// Each case is checked against the frame size the window actually got, in twips, not the size
// asked for. The report box must be W − 350 wide and H − 3000 high, with the group box at H −
// 2200. Even for the 10 × 10 request, the report height must stay positive and the group box must
// sit below the report.
TEST_F(JanelaConferencia, RedimensionaSemTamanhoNegativo)
{
    Jogo(u"QUINA"_s);
    Cartela({1});
    Abre();
    auto *fra = Controle<QGroupBox>(u"FraConf"_s);
    auto *rtf = Controle<CaixaRica>(u"RTFConf"_s);
    struct Caso {
        int largura, altura;  // pixels asked for
    } casos[] = {{900, 700}, {640, 480}, {1200, 300}, {10, 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.largura);
        janela->resize(c.largura, c.altura);
        QCoreApplication::processEvents();
        const int W = Twips(janela->frameGeometry().width()), H = Twips(janela->frameGeometry().height());
        EXPECT_EQ(fra->y(), Px(H - 2200));
        EXPECT_EQ(rtf->width(), Px(W - 350));
        EXPECT_EQ(rtf->height(), Px(H - 3000));
        EXPECT_GT(rtf->height(), 0);
        EXPECT_GT(fra->y(), rtf->y());
    }
}

TEST_F(JanelaConferencia, ImprimeOTextoDoRelatorioSemCores)
{
    QTemporaryDir pasta;
    // Printing goes to this PDF file, and LePdf reads it from the returned path.
    const QString caminho = ImpressoraEmPdf(pasta.filePath(u"conferencia.pdf"_s));
    Jogo(u"LOTOMANIA"_s);
    std::vector<qint16> aposta;
    // Builds 120 Lotomania bets checked against 0..19. At minimum 0 all are listed, filling more
    // than two pages, and each 50-number line is wider than one printed line.
    for (int b = 0; b < 120; ++b) {
        aposta.clear();
        for (int i = 0; i < 50; ++i)
            aposta.push_back(qint16((b + i * 2) % 100));
        std::sort(aposta.begin(), aposta.end());
        estado.Banco.AcrescentaNumeros(aposta);
    }
    Cartela({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    Abre();
    Confere();
    QTest::mouseClick(Controle<QPushButton>(u"BtnImprimir"_s), Qt::LeftButton);
    Impressao::RemovePreparador();

    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_GT(pdf.paginas.size(), 2u);
    // The pieces printed, joined again where a line wrapped, are the report's
    // lines, in order (empty lines leave nothing to read).
    const QStringList esperadas = Relatorio().split(u"\r\n"_s, Qt::SkipEmptyParts);
    const QStringList pecas = pdf.Pecas();
    QStringList juntas;
    // A piece is joined, with one blank, to the previous line while that line still differs from
    // the report line at the same position. Otherwise the piece starts the next line.
    for (const QString &p : pecas) {
        // A Lotomania bet line is wider than the page: its pieces go on the
        // line before until it is whole.
        if (!juntas.isEmpty() && juntas.size() <= esperadas.size()
            && juntas.back() != esperadas[juntas.size() - 1])
            juntas.back() += u' ' + p;
        else
            juntas << p;
    }
    // Having more pieces than lines shows that some lines did wrap.
    EXPECT_GT(pecas.size(), esperadas.size());
    EXPECT_EQ(juntas, esperadas);
}

// While the report prints, the window counts as working: no check starts,
// the command is under way, and a close waits for the printing to end.
TEST_F(JanelaConferencia, ImprimindoAJanelaSoFechaNoFim)
{
    QTemporaryDir pasta;
    const QString caminho = ImpressoraEmPdf(pasta.filePath(u"conferencia.pdf"_s));
    Jogo(u"QUINA"_s);
    // Every bet holds 72 and 74 for 2 points. The five bets with b mod 70 = 0 also hold 1, which
    // brings them to 3 and the Quina minimum.
    for (int b = 0; b < 300; ++b)
        estado.Banco.AcrescentaNumeros(std::vector<qint16>{qint16(1 + b % 70), 72, 74, 76, 78});
    Cartela({1, 72, 74});
    Abre();
    Confere();
    bool trabalhando = false, iniciarLigado = true, visivel = false;
    qint32 comandos = 0;
    QWidget *paiDoProgresso = nullptr;
    // A zero timer fires from the event processing inside the print run. It therefore sees the
    // window while it prints: the visible "Imprimindo" progress and its parent, the working state,
    // the start button and the command count.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Imprimindo"_s && w->isVisible())
                paiDoProgresso = w->parentWidget();
        trabalhando = janela->Trabalhando();
        iniciarLigado = Controle<QPushButton>(u"BtnIniciar"_s)->isEnabled();
        comandos = estado.ComandosEmAndamento;
        // A close asked for during printing leaves the window visible until printing ends.
        janela->close();
        visivel = janela->isVisible();
    });
    QTest::mouseClick(Controle<QPushButton>(u"BtnImprimir"_s), Qt::LeftButton);
    Impressao::RemovePreparador();
    EXPECT_EQ(paiDoProgresso, janela.data());  // the progress stays over the report
    EXPECT_TRUE(trabalhando);
    EXPECT_FALSE(iniciarLigado);
    // ComandosEmAndamento is 1 during printing and back to 0 afterwards.
    EXPECT_EQ(comandos, 1);
    EXPECT_TRUE(visivel);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    // No Quina line wraps, so the PDF has as many pieces as the report has non-empty lines.
    EXPECT_EQ(pdf.Pecas().size(), Relatorio().split(u"\r\n"_s, Qt::SkipEmptyParts).size());
}

// No check was run, so the report is empty; printing it still gives a valid one-page PDF with no
// text.
TEST_F(JanelaConferencia, ImprimirRelatorioVazioAindaTerminaODocumento)
{
    QTemporaryDir pasta;
    const QString caminho = ImpressoraEmPdf(pasta.filePath(u"vazio.pdf"_s));
    Jogo(u"QUINA"_s);
    Cartela({1});
    Abre();
    QTest::mouseClick(Controle<QPushButton>(u"BtnImprimir"_s), Qt::LeftButton);
    Impressao::RemovePreparador();
    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_EQ(pdf.paginas.size(), 1u);
    EXPECT_TRUE(pdf.Pecas().isEmpty());
}

TEST_F(JanelaConferencia, ImpressoraQueFalhaMostraMensagem)
{
    // The preparer names a printer that does not exist, and the refusal message with
    // TextoFalhaInicio is expected.
    Impressao::InstalaPreparador([](QPrinter &p) {
        p.setPrinterName(u"impressora-que-nao-existe"_s);
        return true;
    });
    Jogo(u"QUINA"_s);
    Cartela({1});
    Abre();
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, Impressao::TextoFalhaInicio());
        QTest::mouseClick(Controle<QPushButton>(u"BtnImprimir"_s), Qt::LeftButton);
    }
    // Removes the preparer so later tests print as usual.
    Impressao::RemovePreparador();
}

// The responder resends WindowActivate from inside the message up to four times. Only one message
// may follow, after which the window closes as it does with no result.
TEST_F(JanelaConferencia, AvisoDoResultadoUmaVezPorAtivacao)
{
    Jogo(u"MEGA-SENA"_s);
    Cartela({});
    int avisos = 0;
    // The window is activated again while its message is up (as when the
    // box closes and hands the focus back): no second message follows.
    Mensagens::InstalaRespondedor([&](const Mensagens::Pedido &p) {
        EXPECT_EQ(p.texto, TextoInformeResultado());
        ++avisos;
        if (avisos < 5) {
            QEvent ativa(QEvent::WindowActivate);
            QCoreApplication::sendEvent(janela.data(), &ativa);
        }
        return Mensagens::Resposta::Ok;
    });
    Abre();
    QCoreApplication::processEvents();
    Mensagens::RemoveRespondedor();
    EXPECT_EQ(avisos, 1);
    Recolhe();
    EXPECT_TRUE(janela.isNull());
}

// With QuebraLinha empty, the result line keeps one break, but the blank line after it is gone. So
// are the break at the end of each bet line and total line and the blank line before the totals.
// Bet {1, 2, 3, 7, 8} scores 3.
TEST_F(JanelaConferencia, SemQuebraDeLinhaAsLinhasSeguemJuntas)
{
    Jogo(u"QUINA"_s);
    estado.QuebraLinha.clear();
    Aposta({1, 2, 3, 4, 5});
    Aposta({1, 2, 3, 7, 8});
    Cartela({1, 2, 3, 4, 5});
    Abre();
    Confere();
    EXPECT_EQ(Relatorio(), u"Conferência de apostas da QUINA\r\nBanco de apostas: \r\n\r\nResultado: 01 02 03 04 05 \r\n"
                           u"00001)   01 02 03 04 05    5 pontos00002)   01 02 03 07 08    3 pontos"
                           u"Total de cartelas com  3 pontos:  1Total de cartelas com  5 pontos:  1"_s);
}

// With all 100 Lotomania numbers as the result, every bet scores its own size. Bet {79..99} scores
// 21, and {50, 0} scores 2 and is listed in the order it was added.
TEST_F(JanelaConferencia, ResultadoComOsCemNumerosDaLotomaniaPontuaTodos)
{
    Jogo(u"LOTOMANIA"_s);
    Aposta({0, 1, 2});
    Aposta({81, 99});
    Aposta({79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99});
    Aposta({50, 0});
    QList<int> todos;
    QString linha;
    for (int n = 0; n <= 99; ++n) {
        todos << n;
        linha += Num(n) + u' ';
    }
    Cartela(todos);
    Abre();
    Confere();
    // The numbers shown in the result line are the numbers scored: every bet
    // scores each of its numbers, 81 to 99 and 00 included.
    EXPECT_EQ(Relatorio(), Cabecalho(u"LOTOMANIA"_s, QString(), linha) + Linha(0, {0, 1, 2}, 3)
                               + Linha(1, {81, 99}, 2)
                               + Linha(2, {79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
                                           97, 98, 99},
                                       21)
                               + Linha(3, {50, 0}, 2)
                               + u"\r\nTotal de cartelas com  2 pontos:  2\r\nTotal de cartelas com  3 pontos:  1\r\n"
                                 u"Total de cartelas com  21 pontos:  1\r\n"_s);
    EXPECT_EQ(janela->RetPontos(1), 2);
}

// Adds 73 000 fifteen-point bets and copies the bank into `antes`, so the shared data can be
// checked afterwards.
TEST_F(JanelaConferencia, SemMemoriaORelatorioFicaVazioEOBancoIntacto)
{
    Jogo(u"LOTOFÁCIL"_s);
    const std::vector<qint16> quinze = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    estado.Banco.Reserva(73000, 15);
    for (int i = 0; i < 73000; ++i)
        estado.Banco.AcrescentaNumeros(quinze);
    const BancoApostas antes = estado.Banco;
    Cartela({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    Abre();
    {
        // 73 000 lines of 15 points to list: some 440 KB, kept in pieces of
        // more than 32 KiB.
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria(u"conferir esse banco de apostas"_s));
        // FalhaAlocacao is set at the 32 KiB size noted above, and Falhas confirms that some
        // allocation failed. The report must stay empty, the box visible and the status label
        // blank.
        FalhaAlocacao falha(1 << 15);
        QTest::mouseClick(Controle<QPushButton>(u"BtnIniciar"_s), Qt::LeftButton);
        EXPECT_GT(falha.Falhas(), 0);
        EXPECT_TRUE(roteiro.Cumprido());
    }
    EXPECT_TRUE(Relatorio().isEmpty());
    EXPECT_TRUE(Controle<CaixaRica>(u"RTFConf"_s)->isVisible());
    EXPECT_TRUE(Controle<QLabel>(u"LblMensagem"_s)->text().isEmpty());
    // The failed run left the bank still sharing data with `antes`, so nothing in it changed.
    EXPECT_TRUE(antes.CompartilhaCom(estado.Banco));
    // Memory back, the check runs again in full.
    Confere();
    EXPECT_TRUE(Relatorio().endsWith(u"\r\nTotal de cartelas com  15 pontos:  73000\r\n"_s));
}
