/*
 * Lays out, paints and edits a TextoEditavel through the VistaLinhas base. Widths come from a
 * 256-entry advance table, plus a cache for characters past Latin-1. Lines up to ColunasLinhaLonga
 * are laid out whole. Longer ones use marks every PassoMarcos columns, kept for one line and one
 * text version, so only the part in sight is measured. Every edit goes through Insere, which
 * replaces the anchor-to-caret range and brackets the change with AcessivelVistaLinhas calls. A
 * paint that finds a wider line updates the scroll bars through a queued call, after the paint.
 */
#include "caixa_editavel.h"

#include "acessivel_vista_linhas.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

CaixaEditavel::CaixaEditavel(QWidget *parent) : VistaLinhas(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    RecalculaFonte();
}

CaixaEditavel::~CaixaEditavel() = default;

void CaixaEditavel::DefineBase(const DocumentoBanco *base)
{
    // AntesDeMudar takes the state of the whole old text, from the start to its end, so it must
    // run before texto_ changes; DepoisDeMudar then gets the new end.
    const auto mudanca = AcessivelVistaLinhas::AntesDeMudar(this, {}, texto_.Fim());
    texto_.DefineBase(base);
    ancora_ = cursor_ = {};
    xPreferido_ = -1;
    // The widest width starts over, so the horizontal range fits the new text; layouts and paints
    // grow it again.
    larguraMaxima_ = 0;
    AtualizaBarras();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    AcessivelVistaLinhas::DepoisDeMudar(this, mudanca, texto_.Fim());
}

// ---------------------------------------------------------------- layout

void CaixaEditavel::RecalculaFonte()
{
    QFont f = font();
    f.setKerning(false);  // so that a piece painted alone sits where the whole line puts it
    viewport()->setFont(f);
    const QFontMetricsF m(f, this);
    // At least one pixel, so a line never has zero height even with a degenerate font.
    alturaLinha_ = std::max(1, int(std::ceil(m.lineSpacing())));
    ascendente_ = int(std::ceil(m.ascent()));
    // Table read by Avanca and Marcos for every character below 256; other characters are measured
    // on demand.
    for (int c = 0; c < 256; ++c)
        avanco_[size_t(c)] = m.horizontalAdvance(QChar(c));
    // Cached widths and marks belong to the old font and would misplace characters, so they are
    // dropped here.
    outrosAvancos_.clear();
    marcos_ = {};
    larguraMaxima_ = 0;
}

qreal CaixaEditavel::Avanca(qreal x, QStringView t, qsizetype i) const
{
    const QChar c = t[i];
    if (c.unicode() < 256)
        return c == u'\t' ? (std::floor(x / tabulacao_ + 1e-6) + 1) * tabulacao_ : x + avanco_[c.unicode()];
    // A character of two UTF-16 units: its width goes on the second one.
    char32_t u = c.unicode();
    // t[i] opens a pair: it takes no width, so the whole pair's width lands on its second unit.
    if (NoMeioDeUmCaracter(t, i + 1))
        return x;
    if (NoMeioDeUmCaracter(t, i))
        u = QChar::surrogateToUcs4(t[i - 1], c);
    // Each code point past Latin-1 is measured once, until RecalculaFonte clears the cache.
    auto a = outrosAvancos_.constFind(u);
    if (a == outrosAvancos_.cend())
        a = outrosAvancos_.insert(u, QFontMetricsF(viewport()->font(), this).horizontalAdvance(QString::fromUcs4(&u, 1)));
    return x + *a;
}

CaixaEditavel::LinhaDisposta CaixaEditavel::Dispoe(qint64 linha) const
{
    // Counted for LinhasDispostas; mutable, since layouts happen in const methods.
    ++dispostas_;
    LinhaDisposta d;
    d.texto = texto_.Linha(linha);
    // One entry more than the text: x[0] is 0 at the line's start, x[i + 1] is the right edge of
    // column i, and x.back() is the line's width.
    d.x.resize(size_t(d.texto.size()) + 1);
    qreal x = 0;
    for (qsizetype i = 0; i < d.texto.size(); ++i) {
        x = Avanca(x, d.texto, i);
        d.x[size_t(i) + 1] = x;
    }
    larguraMaxima_ = std::max(larguraMaxima_, x);
    return d;
}

const CaixaEditavel::MarcosLinha &CaixaEditavel::Marcos(qint64 linha, QStringView texto) const
{
    // Only one line's marks are kept. Going back and forth between two long lines, or editing the
    // text (a new version), measures again.
    if (marcos_.linha == linha && marcos_.versao == texto_.Versao())
        return marcos_;
    marcos_.linha = linha;
    marcos_.versao = texto_.Versao();
    // One mark per PassoMarcos columns plus the one at 0. For 1000 columns that is 4 marks: 0,
    // then the x after columns 256, 512 and 768.
    marcos_.x.assign(size_t(texto.size() / PassoMarcos) + 1, 0);
    qreal x = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        // Same result as Avanca's first branch for a non-tab Latin-1 character, without the call.
        x = c < 256 && c != u'\t' ? x + avanco_[c] : Avanca(x, texto, i);  // as Avanca, at less cost
        if ((i + 1) % PassoMarcos == 0)
            marcos_.x[size_t((i + 1) / PassoMarcos)] = x;
    }
    larguraMaxima_ = std::max(larguraMaxima_, x);
    return marcos_;
}

CaixaEditavel::LinhaDisposta CaixaEditavel::Dispoe(qint64 linha, qreal de, qreal ate) const
{
    if (TamanhoLinhaVista(linha) <= ColunasLinhaLonga)
        return Dispoe(linha);
    ++dispostas_;
    LinhaDisposta d;
    d.texto = texto_.Linha(linha);
    const MarcosLinha &m = Marcos(linha, d.texto);
    const QString &t = d.texto;  // read only: never a copy of the line
    const qsizetype n = t.size();
    // A little more on each side, for the parts of glyphs that stand out of their places.
    de -= 2 * alturaLinha_;
    ate += 2 * alturaLinha_;
    // From the last mark at or before `de` on to the column where `de` falls.
    const size_t k = m.Antes(de);
    qsizetype i = qsizetype(k) * PassoMarcos;
    qreal x = m.x[k];
    for (qreal seguinte; i < n && (seguinte = Avanca(x, d.texto, i)) <= de; ++i)
        x = seguinte;
    // Stepping back is free in x: the first unit of a pair has no width, so x before it equals x
    // after it.
    if (NoMeioDeUmCaracter(t, i))  // the first unit of a character is as wide as nothing
        --i;
    d.inicio = i;
    // d.x[0] is the x of column `inicio`; LinhaDisposta::X subtracts `inicio` to index it.
    d.x.push_back(x);
    // On to the column where `ate` falls, and to the end of its character.
    while (i < n && (x < ate || NoMeioDeUmCaracter(t, i))) {
        x = Avanca(x, d.texto, i++);
        d.x.push_back(x);
    }
    return d;
}

qreal CaixaEditavel::XDoCursor(PosicaoTexto p) const
{
    if (TamanhoLinhaVista(p.linha) <= ColunasLinhaLonga)
        return VistaLinhas::XDoCursor(p);
    const QString t = texto_.Linha(p.linha);
    const MarcosLinha &m = Marcos(p.linha, t);
    // A caret past the line's end is placed at its end.
    const qint64 coluna = std::clamp<qint64>(p.coluna, 0, t.size());
    // Starts from the nearest mark at or before the column. For column 600 that is mark 2 (x after
    // 512 columns), then 88 steps; never more than PassoMarcos - 1.
    qreal x = m.x[size_t(coluna / PassoMarcos)];
    for (qint64 i = coluna / PassoMarcos * PassoMarcos; i < coluna; ++i)
        x = Avanca(x, t, i);
    return x;
}

// Returns the column boundary nearest to `x`. If column i spans 10 to 20, an x of 14 gives i and
// an x of 16 goes on to i + 1; an x past the end gives the line's length.
qint64 CaixaEditavel::ColunaNoX(qint64 linha, qreal x) const
{
    if (TamanhoLinhaVista(linha) <= ColunasLinhaLonga)
        return VistaLinhas::ColunaNoX(linha, x);
    const QString t = texto_.Linha(linha);
    const MarcosLinha &m = Marcos(linha, t);
    // Past the last mark at or before `x`, the first column whose right half holds it.
    const size_t k = m.Antes(x);
    qreal xi = m.x[k];
    for (qint64 i = qint64(k) * PassoMarcos; i < t.size(); ++i) {
        const qreal seguinte = Avanca(xi, t, i);
        if (x < (xi + seguinte) / 2)
            return i;
        xi = seguinte;
    }
    return t.size();
}

// ---------------------------------------------------------------- caret, selection, edits

void CaixaEditavel::DefineCursor(PosicaoTexto p, bool estende)
{
    // The preferred x is dropped, so vertical moves start from the new caret's own x.
    xPreferido_ = -1;
    MoveCursor(p, estende);
    GaranteCursorVisivel();
}

void CaixaEditavel::SelecionaTudo()
{
    ancora_ = {};
    MoveCursor(Fim(), true);
}

void CaixaEditavel::Copia() const
{
    if (TemSelecao())
        QGuiApplication::clipboard()->setText(TextoSelecionado());
}

void CaixaEditavel::Recorta()
{
    if (!TemSelecao())
        return;
    Copia();
    // The selection is copied first, then an empty insert removes it.
    Insere(QStringView());
}

namespace {

// The lines of `texto` up to `maximo` + 1: a break (CR LF, a lone CR or a
// lone LF) ends one, and so does the end of a text that does not end in one.
qint64 LinhasAte(QStringView texto, qint64 maximo)
{
    // Counts breaks, stopping once the count passes `maximo`, so a huge text is not scanned to its
    // end. CR LF counts once. "a\r\nb" gives 2, "a\n" gives 1, and "" gives 1.
    qint64 linhas = 0;
    for (qsizetype i = 0; i < texto.size() && linhas <= maximo; ++i) {
        const QChar c = texto[i];
        if (c == u'\n' || (c == u'\r' && !(i + 1 < texto.size() && texto[i + 1] == u'\n')))
            ++linhas;
    }
    const QChar ultimo = texto.isEmpty() ? QChar() : texto.back();
    return linhas + (texto.isEmpty() || (ultimo != u'\n' && ultimo != u'\r') ? 1 : 0);
}

}  // namespace

QString CaixaEditavel::TextoColagemGrandeDemais()
{
    return u"Texto muito grande para ser colado: cole no máximo %1 de linhas e %2 de caracteres de cada vez."_s.arg(
        FormataInteiro(MaximoLinhasColagem), FormataInteiro(MaximoCaracteresColagem));
}

void CaixaEditavel::Cola()
{
    const QString t = QGuiApplication::clipboard()->text();
    if (t.isEmpty())
        return;
    // The size test is cheap and comes first; the line count scans at most until it exceeds the
    // limit.
    if (t.size() > MaximoCaracteresColagem || LinhasAte(t, MaximoLinhasColagem) > MaximoLinhasColagem) {
        Mensagens::Recusa(this, TextoColagemGrandeDemais());
        return;
    }
    Insere(t);
}

void CaixaEditavel::Insere(QStringView texto)
{
    // Nothing inserted and nothing removed: no accessibility notice, no repaint, and the caret
    // stays.
    if (texto.isEmpty() && !TemSelecao())
        return;
    const auto mudanca = AcessivelVistaLinhas::AntesDeMudar(this, ancora_, cursor_);
    // Caret and anchor both collapse to the place Substitui returns, so no selection remains after
    // an edit.
    cursor_ = ancora_ = texto_.Substitui(ancora_, cursor_, texto);
    xPreferido_ = -1;
    ReiniciaPiscar();
    GaranteCursorVisivel();
    viewport()->update();
    AcessivelVistaLinhas::DepoisDeMudar(this, mudanca, cursor_);
}

void CaixaEditavel::Apaga(PosicaoTexto de, PosicaoTexto ate)
{
    ancora_ = de;
    cursor_ = ate;
    Insere(QStringView());
}

// ---------------------------------------------------------------- painting

void CaixaEditavel::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().color(QPalette::Base));
    const QPalette::ColorGroup grupo = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QColor corTexto = palette().color(grupo, QPalette::Text);
    const QColor corSelecao = palette().color(grupo, QPalette::Highlight);
    const QColor corTextoSelecao = palette().color(grupo, QPalette::HighlightedText);
    // Ordered, since the caret may come before the anchor.
    const PosicaoTexto ini = std::min(ancora_, cursor_), fim = std::max(ancora_, cursor_);
    const qreal x0 = Margem - horizontalScrollBar()->value();
    // Kept to tell whether this paint found a wider line.
    const qreal larguraAntes = larguraMaxima_;

    int y = MargemTopo;
    for (qint64 l = PrimeiraLinhaVisivel(); l < texto_.QuantLinhas() && y < area.height(); ++l, y += alturaLinha_) {
        // Only the columns in the viewport's x range, expressed from the line's start (-x0 up to
        // width - x0).
        const LinhaDisposta d = Dispoe(l, -x0, area.width() - x0);
        const qint64 n = d.texto.size();
        qint64 s0 = 0, s1 = 0;  // the selected columns of this line
        if (ini != fim && l >= ini.linha && l <= fim.linha) {
            s0 = l == ini.linha ? std::min(ini.coluna, n) : 0;
            s1 = l == fim.linha ? std::min(fim.coluna, n) : n;
            // A line whose break is inside the selection shows that break as a highlighted space.
            const qreal quebra = l < fim.linha ? avanco_[' '] : 0;
            p.fillRect(QRectF(x0 + d.X(s0), y, d.X(s1) - d.X(s0) + quebra, alturaLinha_), corSelecao);
        }
        // Three pieces of what is laid out: before, inside and after the
        // selection, each cut at tabs.
        const qint64 cortes[] = {d.inicio, std::clamp(s0, d.inicio, d.Fim()), std::clamp(s1, d.inicio, d.Fim()), d.Fim()};
        for (int k = 0; k < 3; ++k) {
            p.setPen(k == 1 ? corTextoSelecao : corTexto);
            for (qint64 a = cortes[k]; a < cortes[k + 1];) {
                qint64 b = a;
                // A tab is never drawn; its width is in the gap between the x of its neighbours.
                while (b < cortes[k + 1] && d.texto[b] != u'\t')
                    ++b;
                const qreal xa = x0 + d.X(a), xb = x0 + d.X(b);
                // Pieces wholly left or right of the viewport are not drawn.
                if (b > a && xb >= 0 && xa <= area.width())
                    p.drawText(QPointF(xa, y + ascendente_), d.texto.mid(a, b - a));
                // Skips the tab at b; at the cut's end this passes it and the piece loop ends.
                a = b + 1;
            }
        }
        const qint64 colunaCursor = std::clamp<qint64>(cursor_.coluna, 0, n);
        // The caret is drawn only when its column is among those laid out.
        if (l == cursor_.linha && hasFocus() && cursorAceso_ && colunaCursor >= d.inicio && colunaCursor <= d.Fim()) {
            const qreal xc = x0 + d.X(colunaCursor);
            p.fillRect(QRectF(std::floor(xc), y, 1, alturaLinha_), corTexto);
        }
    }
    // Queued, so the scroll bars change after this paint and not inside it.
    if (larguraMaxima_ > larguraAntes)
        QMetaObject::invokeMethod(this, &CaixaEditavel::AtualizaBarras, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- events

void CaixaEditavel::changeEvent(QEvent *evento)
{
    QAbstractScrollArea::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        RecalculaFonte();
        AtualizaBarras();
        viewport()->update();
    }
}

void CaixaEditavel::keyPressEvent(QKeyEvent *evento)
{
    // Accepted unless no branch below takes the key.
    evento->accept();
    if (evento->matches(QKeySequence::Copy))
        return Copia();
    if (evento->matches(QKeySequence::Cut))
        return Recorta();
    if (evento->matches(QKeySequence::Paste))
        return Cola();
    if (evento->matches(QKeySequence::SelectAll))
        return SelecionaTudo();
    if (Navega(evento))
        return;

    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    const PosicaoTexto c = cursor_;
    switch (evento->key()) {
    case Qt::Key_Backspace:
        // With a selection, Backspace deletes just the selection, whether or not Ctrl is held.
        if (TemSelecao())
            return Apaga(ancora_, cursor_);
        if (ctrl)
            return Apaga(PalavraAnterior(c), c);
        return Apaga(CaracterAnterior(c), c);
    case Qt::Key_Delete:
        if (TemSelecao())
            return Apaga(ancora_, cursor_);
        if (ctrl)
            return Apaga(c, ProximaPalavra(c));
        return Apaga(c, CaracterSeguinte(c));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Insere(u"\n");
    case Qt::Key_Tab:
        return Insere(u"\t");
    default:
        break;
    }
    const QString t = evento->text();
    // A character made of two UTF-16 units (an emoji) is printable as a whole.
    const bool imprimivel = !t.isEmpty()
                            && (t.front().isPrint()
                                || (t.size() > 1 && t[0].isHighSurrogate() && t[1].isLowSurrogate()
                                    && QChar::isPrint(QChar::surrogateToUcs4(t[0], t[1]))));
    // Ctrl and Meta combinations are not typed; they go to the base class.
    if (imprimivel && !(evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return Insere(t);
    // Ignored, so the key can go on to the parent.
    evento->ignore();
    QAbstractScrollArea::keyPressEvent(evento);
}

void CaixaEditavel::inputMethodEvent(QInputMethodEvent *evento)
{
    // Only committed text is inserted; text still being composed is not shown.
    if (!evento->commitString().isEmpty())
        Insere(evento->commitString());
    evento->accept();
}

QVariant CaixaEditavel::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    switch (consulta) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        // The rectangle is relative to the viewport: a line offset from the first visible line.
        const qint64 l = cursor_.linha - PrimeiraLinhaVisivel();
        const qreal x = Margem - horizontalScrollBar()->value() + XDoCursor(cursor_);
        return QRectF(x, MargemTopo + qreal(l) * alturaLinha_, 1, alturaLinha_);
    }
    case Qt::ImCursorPosition:
        // Clamped, since the query answers with an int.
        return int(std::min<qint64>(cursor_.coluna, INT_MAX));
    case Qt::ImSurroundingText:
        return texto_.Linha(cursor_.linha);
    default:
        return QAbstractScrollArea::inputMethodQuery(consulta);
    }
}

void CaixaEditavel::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(this);
    menu.setObjectName(u"MenuCaixaEditavel"_s);
    // Each action gets an object name and is connected to its member; the menu and its actions
    // live only for this event.
    const auto acao = [&](const QString &texto, const char *nome, bool ativa, auto funcao) {
        QAction *a = menu.addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setEnabled(ativa);
        connect(a, &QAction::triggered, this, funcao);
    };
    acao(u"&Recortar"_s, "AcaoRecortar", TemSelecao(), &CaixaEditavel::Recorta);
    acao(u"&Copiar"_s, "AcaoCopiar", TemSelecao(), &CaixaEditavel::Copia);
    // Paste is enabled by the clipboard's text, read when the menu opens.
    acao(u"C&olar"_s, "AcaoColar", !QGuiApplication::clipboard()->text().isEmpty(), &CaixaEditavel::Cola);
    menu.addSeparator();
    acao(u"Selecionar &tudo"_s, "AcaoSelecionarTudo", !texto_.Vazio(), &CaixaEditavel::SelecionaTudo);
    menu.exec(evento->globalPos());
}

