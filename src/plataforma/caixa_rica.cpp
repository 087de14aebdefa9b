/*
 * Shows a DocumentoBanco whose lines are split into runs of colour and weight. The text can be
 * selected and copied, not edited. The box shows either an outside document or an empty one of its
 * own. Document changes are folded into one deferred Sincroniza and held while the box is hidden
 * (pendente_), then applied on show. Key presses and left mouse presses apply pending changes
 * first, so positions refer to the current text. Each visible line is laid out whole, run by run,
 * and painting grows the widest width, which feeds the scroll bars.
 */
#include "caixa_rica.h"

#include "acessivel_vista_linhas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QColor Cor(CorTexto c)
{
    return QColor(Vermelho(c), Verde(c), Azul(c));
}

}  // namespace

CaixaRica::CaixaRica(QWidget *parent) : VistaLinhas(parent), proprio_(std::make_unique<DocumentoBanco>())
{
    // A fixed font: 8.25 pt Arial, with a sans-serif hint for systems without it.
    QFont fonte(u"Arial"_s);
    fonte.setPointSizeF(8.25);
    fonte.setStyleHint(QFont::SansSerif);
    setFont(fonte);
    RecalculaFonte();
    // Puts the box's own empty document in place and connects to it.
    DefineDocumento(nullptr);
}

CaixaRica::~CaixaRica()
{
    // The own document goes before the widget: it must not call back.
    disconnect(conexaoAlterado_);
    disconnect(conexaoEsvaziado_);
    disconnect(conexaoDestruido_);
}

void CaixaRica::DefineDocumento(DocumentoBanco *documento)
{
    // Null stands for the box's own document.
    DocumentoBanco *novo = documento ? documento : proprio_.get();
    // Same document: nothing is reconnected and the caret stays.
    if (novo == documento_)
        return;
    disconnect(conexaoAlterado_);
    disconnect(conexaoEsvaziado_);
    disconnect(conexaoDestruido_);
    documento_ = novo;
    conexaoAlterado_ = connect(documento_, &DocumentoBanco::Alterado, this, &CaixaRica::AoAlterar);
    conexaoEsvaziado_ = connect(documento_, &DocumentoBanco::Esvaziado, this, &CaixaRica::AoEsvaziar);
    // Only an outside document is watched for destruction; the own one lives as long as the box.
    if (documento_ != proprio_.get())
        conexaoDestruido_ = connect(documento_, &QObject::destroyed, this, &CaixaRica::AoDestruirDocumento);
    // A new document resets caret, scrolling and accessible size as an emptied one would, then
    // schedules a sync.
    AoEsvaziar();
}

void CaixaRica::AoDestruirDocumento(QObject *objeto)
{
    if (objeto != documento_)
        return;
    // Dropped first, so nothing reads the destroyed document.
    documento_ = nullptr;
    DefineDocumento(nullptr);
}

// ---------------------------------------------------------------- changes

void CaixaRica::AoAlterar()
{
    // Hidden: only noted; showEvent runs Sincroniza.
    if (!isVisible()) {
        pendente_ = true;
        return;
    }
    // Many changes before the event loop runs again lead to a single Sincroniza.
    if (!agendado_) {
        agendado_ = true;
        QTimer::singleShot(0, this, &CaixaRica::Sincroniza);
    }
}

void CaixaRica::AoEsvaziar()
{
    ancora_ = cursor_ = {};
    xPreferido_ = -1;
    larguraMaxima_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Reports the drop from the last reported size to 0; the next Sincroniza reports growth from
    // 0.
    AcessivelVistaLinhas::AvisaTamanho(this, caracteresAvisados_, 0);
    caracteresAvisados_ = 0;
    AcessivelVistaLinhas::AvisaCursor(this, true);
    AoAlterar();
}

void CaixaRica::Sincroniza()
{
    // Cleared first, so a change arriving during the sync schedules another.
    agendado_ = false;
    if (!isVisible()) {
        pendente_ = true;
        return;
    }
    pendente_ = false;
    const qint64 caracteres = documento_->QuantCaracteres();
    // Reports the change from the last reported size and stores the new one.
    AcessivelVistaLinhas::AvisaTamanho(this, std::exchange(caracteresAvisados_, caracteres), caracteres);
    cursor_ = Ajusta(cursor_);
    ancora_ = Ajusta(ancora_);
    // The first update fits the scroll range to the new line count before the visible lines are
    // taken from it. The second takes in the widths just measured.
    AtualizaBarras();
    MedeLinhasVisiveis();
    AtualizaBarras();
    // A caret requested at the end is placed only now, when the document's line count is current.
    if (cursorNoFim_) {
        cursorNoFim_ = false;
        const qint64 ultima = documento_->QuantLinhas() - 1;
        xPreferido_ = -1;
        MoveCursor({ultima, documento_->TamanhoLinha(ultima)}, false);
        GaranteCursorVisivel();
    }
    viewport()->update();
}

void CaixaRica::CursorNoFimAdiado()
{
    // Already requested, with a sync still to come: that sync will place it.
    if (cursorNoFim_ && (pendente_ || agendado_))
        return;
    cursorNoFim_ = true;
    AoAlterar();
}

void CaixaRica::MedeLinhasVisiveis()
{
    const qint64 topo = PrimeiraLinhaVisivel();
    // One line more, for a last line only partly in sight.
    const qint64 fim = std::min(documento_->QuantLinhas(), topo + LinhasVisiveis() + 1);
    for (qint64 l = topo; l < fim; ++l)
        larguraMaxima_ = std::max(larguraMaxima_, Dispoe(l).x.back());
}

void CaixaRica::RecalculaFonte()
{
    fonteNormal_ = font();
    fonteNormal_.setKerning(false);
    fonteNegrito_ = fonteNormal_;
    fonteNegrito_.setBold(true);
    const QFontMetricsF normal(fonteNormal_, this), negrito(fonteNegrito_, this);
    // Fits the taller of the two fonts, so bold runs never overlap the next line.
    alturaLinha_ = std::max(1, int(std::ceil(std::max(normal.lineSpacing(), negrito.lineSpacing()))));
    ascendente_ = int(std::ceil(std::max(normal.ascent(), negrito.ascent())));
    for (int c = 0; c < 256; ++c) {
        avancoNormal_[size_t(c)] = normal.horizontalAdvance(QChar(c));
        avancoNegrito_[size_t(c)] = negrito.horizontalAdvance(QChar(c));
    }
    // Tab stops every half inch, at least 8 pixels apart: 48 pixels at 96 dpi.
    tabulacao_ = std::max(8.0, logicalDpiX() / 2.0);  // every half inch
    larguraMaxima_ = 0;
}

// ---------------------------------------------------------------- layout

qreal CaixaRica::Avanco(QChar c, bool negrito) const
{
    if (c.unicode() < 256)
        return (negrito ? avancoNegrito_ : avancoNormal_)[c.unicode()];
    // Characters past Latin-1 are measured on every call; no cache is kept here.
    return QFontMetricsF(negrito ? fonteNegrito_ : fonteNormal_, this).horizontalAdvance(c);
}

CaixaRica::LinhaDisposta CaixaRica::Dispoe(qint64 linha) const
{
    LinhaDisposta d;
    d.trecho = documento_->Linha(linha, MaximoColunas);
    const QString &t = d.trecho.texto;
    d.x.resize(size_t(t.size()) + 1);
    qreal x = 0;
    // A column that no run covers keeps x 0.
    for (const CorridaTexto &c : d.trecho.corridas) {
        for (qint64 i = c.inicio; i < c.inicio + c.tamanho; ++i) {
            if (t[i] == u'\t')
                x = (std::floor(x / tabulacao_ + 1e-6) + 1) * tabulacao_;
            else
                x += Avanco(t[i], c.negrito);
            d.x[size_t(i) + 1] = x;
        }
    }
    return d;
}

qint64 CaixaRica::Posicao(Cursor c) const
{
    // Adjusted first, so a caret left beyond a shrunken text still maps to a position that exists.
    c = Ajusta(c);
    return documento_->InicioLinha(c.linha) + c.coluna;
}

CaixaRica::Cursor CaixaRica::CursorDaPosicao(qint64 posicao) const
{
    posicao = std::clamp<qint64>(posicao, 0, documento_->QuantCaracteres());
    Cursor c;
    c.linha = documento_->LinhaDaPosicao(posicao);
    // The min keeps the column within the line.
    c.coluna = std::min(posicao - documento_->InicioLinha(c.linha), documento_->TamanhoLinha(c.linha));
    return c;
}

// ---------------------------------------------------------------- text and selection

QString CaixaRica::Texto() const
{
    return documento_->Texto();
}

qint64 CaixaRica::SelStart() const
{
    return std::min(Posicao(ancora_), Posicao(cursor_));
}

qint64 CaixaRica::SelLength() const
{
    // The caret may come before the anchor.
    return std::abs(Posicao(cursor_) - Posicao(ancora_));
}

void CaixaRica::DefineSelStart(qint64 inicio)
{
    xPreferido_ = -1;
    MoveCursor(CursorDaPosicao(inicio), false);
    GaranteCursorVisivel();
}

void CaixaRica::DefineSelLength(qint64 tamanho)
{
    // The anchor moves to the selection's start, and the caret extends from it; a negative length
    // acts as 0.
    const qint64 inicio = SelStart();
    ancora_ = CursorDaPosicao(inicio);
    xPreferido_ = -1;
    MoveCursor(CursorDaPosicao(inicio + std::max<qint64>(0, tamanho)), true);
    GaranteCursorVisivel();
}

QString CaixaRica::TextoSelecionado() const
{
    const qint64 a = Posicao(ancora_), b = Posicao(cursor_);
    return documento_->Texto(std::min(a, b), std::max(a, b));
}

void CaixaRica::SelecionaTudo()
{
    ancora_ = {};
    MoveCursor(Fim(), true);
}

void CaixaRica::Copia() const
{
    const QString texto = TextoSelecionado();
    // An empty selection leaves the clipboard as it was.
    if (!texto.isEmpty())
        QGuiApplication::clipboard()->setText(texto);
}

void CaixaRica::DefineCorFundo(const QColor &cor)
{
    corFundo_ = cor;
    viewport()->update();
}

// ---------------------------------------------------------------- events

void CaixaRica::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, corFundo_);

    const qint64 linhas = documento_->QuantLinhas();
    const qint64 topo = PrimeiraLinhaVisivel();
    const qreal x0 = Margem - horizontalScrollBar()->value();
    const Cursor ini = std::min(ancora_, cursor_), fim = std::max(ancora_, cursor_);
    const bool temSelecao = ini != fim;
    const QPalette::ColorGroup grupo = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QColor corSelecao = palette().color(grupo, QPalette::Highlight);
    const QColor corTextoSelecao = palette().color(grupo, QPalette::HighlightedText);
    qreal maiorLargura = larguraMaxima_;

    int y = MargemTopo;
    for (qint64 l = topo; l < linhas && y < area.height(); ++l, y += alturaLinha_) {
        const LinhaDisposta d = Dispoe(l);
        const QString &t = d.trecho.texto;
        const qint64 n = t.size();
        maiorLargura = std::max(maiorLargura, d.x.back());

        qint64 s0 = 0, s1 = 0;
        if (temSelecao && l >= ini.linha && l <= fim.linha) {
            s0 = l == ini.linha ? std::min(ini.coluna, n) : 0;
            s1 = l == fim.linha ? std::min(fim.coluna, n) : n;
            // The break of a line continued by the selection shows as a space.
            const qreal extra = l < fim.linha ? avancoNormal_[' '] : 0;  // the line break
            p.fillRect(QRectF(x0 + d.x[size_t(s0)], y, d.x[size_t(s1)] - d.x[size_t(s0)] + extra, alturaLinha_),
                       corSelecao);
        }

        for (const CorridaTexto &c : d.trecho.corridas) {
            p.setFont(c.negrito ? fonteNegrito_ : fonteNormal_);
            // Pieces of the run: cut where the selection begins and ends and at tabs.
            qint64 a = c.inicio;
            const qint64 z = c.inicio + c.tamanho;
            while (a < z) {
                // A piece ends where the selection starts or stops. A run over 0 to 10 with
                // selection 4 to 7 gives the pieces 0 to 4, 4 to 7 (selected) and 7 to 10.
                const bool selecionado = a >= s0 && a < s1;
                qint64 b = a;
                while (b < z && t[b] != u'\t' && (b >= s0 && b < s1) == selecionado)
                    ++b;
                // An empty piece happens only at a tab.
                if (b == a) {  // a tab: nothing to draw
                    ++a;
                    continue;
                }
                const qreal xa = x0 + d.x[size_t(a)], xb = x0 + d.x[size_t(b)];
                if (xb >= 0 && xa <= area.width()) {
                    p.setPen(selecionado ? corTextoSelecao : Cor(c.cor));
                    p.drawText(QPointF(xa, y + ascendente_), t.mid(a, b - a));
                }
                a = b;
            }
        }

        if (l == cursor_.linha && hasFocus() && cursorAceso_) {
            const qreal xc = x0 + d.x[size_t(std::clamp<qint64>(cursor_.coluna, 0, n))];
            p.fillRect(QRectF(std::floor(xc), y, 1, alturaLinha_), palette().color(QPalette::Text));
        }
    }

    // The scroll bars change on a zero timer, after the paint.
    if (maiorLargura > larguraMaxima_) {
        larguraMaxima_ = maiorLargura;
        QTimer::singleShot(0, this, &CaixaRica::AtualizaBarras);
    }
}

void CaixaRica::showEvent(QShowEvent *evento)
{
    QAbstractScrollArea::showEvent(evento);
    // Applies changes held while the box was hidden.
    Sincroniza();
}

void CaixaRica::changeEvent(QEvent *evento)
{
    QAbstractScrollArea::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        RecalculaFonte();
        // Hidden: the new widths are measured at the next show.
        if (isVisible())
            Sincroniza();
    }
}

void CaixaRica::keyPressEvent(QKeyEvent *evento)
{
    // Pending changes go in first, so selection and movement work on the current text.
    if (pendente_ || agendado_)
        Sincroniza();
    if (evento->matches(QKeySequence::Copy)) {
        Copia();
        return;
    }
    if (evento->matches(QKeySequence::SelectAll)) {
        SelecionaTudo();
        return;
    }
    // Keys Navega does not take go to the base class; no key edits the text.
    if (!Navega(evento))
        QAbstractScrollArea::keyPressEvent(evento);
}

void CaixaRica::mousePressEvent(QMouseEvent *evento)
{
    // Only a left press syncs first, before the base places the caret.
    if (evento->button() == Qt::LeftButton && (pendente_ || agendado_))
        Sincroniza();
    VistaLinhas::mousePressEvent(evento);
}

void CaixaRica::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(this);
    menu.setObjectName(u"MenuCaixaRica"_s);
    QAction *copiar = menu.addAction(u"&Copiar"_s);
    copiar->setObjectName(u"AcaoCopiar"_s);
    // Copy is enabled only with a selection, and Select all only for a document with text.
    copiar->setEnabled(ancora_ != cursor_);
    connect(copiar, &QAction::triggered, this, &CaixaRica::Copia);
    menu.addSeparator();
    QAction *tudo = menu.addAction(u"Selecionar &tudo"_s);
    tudo->setObjectName(u"AcaoSelecionarTudo"_s);
    tudo->setEnabled(!documento_->Vazio());
    connect(tudo, &QAction::triggered, this, &CaixaRica::SelecionaTudo);
    menu.exec(evento->globalPos());
}

