// The draft box of the typing window: a paste at its limit, in the shapes
// that cost Qt's text document the most, and the refusal of a whole listing
// copied from the program.

#include "apoio_bench.h"
#include "registro_bench.h"

#include "caixa_rascunho.h"
#include "texto_numero.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextDocument>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Lines of a bet listing ("123)   01 02 03 04 05 06"), `caracteres` in all.
QString Listagem(qint64 caracteres)
{
    QString t;
    t.reserve(caracteres + 40);
    for (qint64 i = 1; t.size() < caracteres; ++i)
        t += FormataInteiro(i) + u")   01 02 03 04 05 06\n"_s;
    t.truncate(caracteres);
    return t;
}

// Pastes `texto` (and `html`, when given) into an empty draft box shown at
// the window's size, and paints it; checks that it was taken whole or, with
// `recusa`, refused with the message.
std::string Cola(const QString &texto, const QString &html = {}, bool recusa = false)
{
    GaranteAplicacao();
    CaixaRascunho caixa;
    caixa.resize(600, 120);
    caixa.show();
    QCoreApplication::processEvents();
    auto *dados = new QMimeData;
    dados->setText(texto);
    if (!html.isEmpty())
        dados->setHtml(html);
    QApplication::clipboard()->setMimeData(dados);
    QElapsedTimer relogio;
    relogio.start();
    caixa.paste();
    caixa.repaint();
    QCoreApplication::processEvents();
    const qint64 ms = relogio.elapsed();
    const qint64 caracteres = caixa.document()->characterCount() - 1;
    if (recusa ? caracteres != 0 || UltimaRecusa() != TextoRascunhoCheio() : caracteres == 0 || !UltimaRecusa().isEmpty())
        throw std::runtime_error(recusa ? "a colagem não foi recusada" : "a colagem não foi tomada");
    return (recusa ? "recusada em " : "colada e pintada em ") + std::to_string(ms) + " ms, "
           + std::to_string(caixa.document()->blockCount()) + " parágrafos, " + std::to_string(caracteres)
           + " caracteres";
}

const qint64 Limite = CaixaRascunho::LimiteCaracteres;

const bool registrados[] = {
    RegistraCasoBench({"rascunho-colar-listagem", "Rascunho: colar linhas de uma listagem até o limite de caracteres",
                       5, [] { return Cola(Listagem(Limite)); }}),
    RegistraCasoBench({"rascunho-colar-linhas-vazias", "Rascunho: colar só quebras de linha até o limite (um parágrafo cada)",
                       5, [] { return Cola(QString(Limite, u'\n')); }}),
    RegistraCasoBench({"rascunho-colar-linha-unica", "Rascunho: colar uma linha única do tamanho do limite", 5,
                       [] { return Cola(QString(Limite, u'7')); }}),
    // Of the shapes tried ("<p>x", "<li>x", "<hr>", rows or cells of a
    // table), cells of one table row cost the most per byte.
    RegistraCasoBench({"rascunho-colar-html",
                       "Rascunho: colar HTML no limite da fonte rica, uma célula de tabela a cada 5 bytes", 5, [] {
                           QString html = u"<table><tr>"_s;
                           while (html.size() + 5 <= CaixaRascunho::LimiteFonteRica)
                               html += u"<td>x"_s;
                           return Cola(u"x"_s, html);
                       }}),
    RegistraCasoBench({"rascunho-recusar-listagem-enorme",
                       "Rascunho: recusar 1 000 000 de linhas de listagem (19 MB) coladas de uma vez", 3,
                       [] { return Cola(Listagem(19'000'000), {}, true); }}),
};

}  // namespace
