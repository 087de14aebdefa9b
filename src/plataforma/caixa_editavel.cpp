#include "caixa_editavel.h"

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

namespace {

constexpr int MargemX = 4;  // left of the text, in pixels
constexpr int MargemY = 2;  // above the first line

// Kind of character for word moves: blank, word, other.
int Tipo(QChar c)
{
    if (c.isSpace())
        return 0;
    return c.isLetterOrNumber() || c == u'_' ? 1 : 2;
}

}  // namespace

CaixaEditavel::CaixaEditavel(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    RecalculaFonte();
}

CaixaEditavel::~CaixaEditavel() = default;

void CaixaEditavel::DefineBase(const DocumentoBanco *base)
{
    texto_.DefineBase(base);
    ancora_ = cursor_ = {};
    xPreferido_ = -1;
    larguraMaxima_ = 0;
    AtualizaBarras();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// ---------------------------------------------------------------- layout

void CaixaEditavel::RecalculaFonte()
{
    QFont f = font();
    f.setKerning(false);  // so that a piece painted alone sits where the whole line puts it
    viewport()->setFont(f);
    const QFontMetricsF m(f, this);
    alturaLinha_ = std::max(1, int(std::ceil(m.lineSpacing())));
    ascendente_ = int(std::ceil(m.ascent()));
    for (int c = 0; c < 256; ++c)
        avanco_[size_t(c)] = m.horizontalAdvance(QChar(c));
    larguraMaxima_ = 0;
}

CaixaEditavel::LinhaDisposta CaixaEditavel::Dispoe(qint64 linha) const
{
    ++dispostas_;
    LinhaDisposta d;
    d.texto = texto_.Linha(linha);
    d.x.resize(size_t(d.texto.size()) + 1);
    const QFontMetricsF m(viewport()->font(), this);
    qreal x = 0;
    for (qsizetype i = 0; i < d.texto.size(); ++i) {
        const QChar c = d.texto[i];
        if (c == u'\t')
            x = (std::floor(x / tabulacao_ + 1e-6) + 1) * tabulacao_;
        else
            x += c.unicode() < 256 ? avanco_[c.unicode()] : m.horizontalAdvance(c);
        d.x[size_t(i) + 1] = x;
    }
    larguraMaxima_ = std::max(larguraMaxima_, x);
    return d;
}

qreal CaixaEditavel::XDoCursor(PosicaoTexto p) const
{
    const LinhaDisposta d = Dispoe(p.linha);
    return d.x[size_t(std::clamp<qint64>(p.coluna, 0, qint64(d.x.size()) - 1))];
}

qint64 CaixaEditavel::ColunaNoX(qint64 linha, qreal x) const
{
    const LinhaDisposta d = Dispoe(linha);
    const qint64 n = qint64(d.x.size()) - 1;
    for (qint64 i = 0; i < n; ++i)
        if (x < (d.x[size_t(i)] + d.x[size_t(i) + 1]) / 2)
            return i;
    return n;
}

PosicaoTexto CaixaEditavel::PosicaoNoPonto(const QPoint &ponto) const
{
    const qint64 desloc = qint64(std::floor(qreal(ponto.y() - MargemY) / alturaLinha_));
    const qint64 linha = std::clamp<qint64>(PrimeiraLinhaVisivel() + desloc, 0, texto_.QuantLinhas() - 1);
    return {linha, ColunaNoX(linha, ponto.x() - MargemX + horizontalScrollBar()->value())};
}

// ---------------------------------------------------------------- scrolling

qint64 CaixaEditavel::PrimeiraLinhaVisivel() const
{
    return verticalScrollBar()->value();
}

int CaixaEditavel::LinhasVisiveis() const
{
    return std::max(1, (viewport()->height() - MargemY) / alturaLinha_);
}

void CaixaEditavel::RolaParaLinha(qint64 linha)
{
    AtualizaBarras();
    QScrollBar *v = verticalScrollBar();
    v->setValue(int(std::clamp<qint64>(linha, 0, v->maximum())));
}

void CaixaEditavel::AtualizaBarras()
{
    const int visiveis = LinhasVisiveis();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, int(std::clamp<qint64>(texto_.QuantLinhas() - visiveis, 0, INT_MAX)));
    v->setPageStep(visiveis);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    const int largura = viewport()->width();
    const qint64 conteudo = qint64(std::ceil(larguraMaxima_)) + 2 * MargemX + 1;
    h->setRange(0, int(std::clamp<qint64>(conteudo - largura, 0, INT_MAX)));
    h->setPageStep(std::max(1, largura));
    h->setSingleStep(std::max(1, alturaLinha_));
}

void CaixaEditavel::GaranteCursorVisivel()
{
    AtualizaBarras();
    const qint64 topo = PrimeiraLinhaVisivel();
    const int visiveis = LinhasVisiveis();
    if (cursor_.linha < topo)
        RolaParaLinha(cursor_.linha);
    else if (cursor_.linha >= topo + visiveis)
        RolaParaLinha(cursor_.linha - visiveis + 1);
    const qreal x = XDoCursor(cursor_);
    AtualizaBarras();
    QScrollBar *h = horizontalScrollBar();
    const int largura = std::max(1, viewport()->width() - 2 * MargemX);
    if (x < h->value())
        h->setValue(std::max(0, int(x) - largura / 4));
    else if (x > h->value() + largura - 1)
        h->setValue(int(x) - largura + largura / 4);
}

void CaixaEditavel::scrollContentsBy(int, int)
{
    viewport()->update();
}

// ---------------------------------------------------------------- caret, selection, edits

void CaixaEditavel::Move(PosicaoTexto p, bool estende)
{
    cursor_ = texto_.Ajusta(p);
    if (!estende)
        ancora_ = cursor_;
    ReiniciaPiscar();
    viewport()->update();
}

void CaixaEditavel::DefineCursor(PosicaoTexto p, bool estende)
{
    xPreferido_ = -1;
    Move(p, estende);
    GaranteCursorVisivel();
}

void CaixaEditavel::SelecionaTudo()
{
    ancora_ = {};
    Move(texto_.Fim(), true);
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
    Insere(QStringView());
}

void CaixaEditavel::Cola()
{
    const QString t = QGuiApplication::clipboard()->text();
    if (!t.isEmpty())
        Insere(t);
}

void CaixaEditavel::Insere(QStringView texto)
{
    if (texto.isEmpty() && !TemSelecao())
        return;
    cursor_ = ancora_ = texto_.Substitui(ancora_, cursor_, texto);
    AoEditar();
}

void CaixaEditavel::Apaga(PosicaoTexto de, PosicaoTexto ate)
{
    if (de == ate)
        return;
    cursor_ = ancora_ = texto_.Substitui(de, ate, QStringView());
    AoEditar();
}

void CaixaEditavel::AoEditar()
{
    xPreferido_ = -1;
    ReiniciaPiscar();
    GaranteCursorVisivel();
    viewport()->update();
}

PosicaoTexto CaixaEditavel::ProximaPalavra(PosicaoTexto p) const
{
    const QString t = texto_.Linha(p.linha);
    const qint64 n = t.size();
    if (p.coluna >= n)
        return p.linha + 1 < texto_.QuantLinhas() ? PosicaoTexto{p.linha + 1, 0} : p;
    qint64 i = p.coluna;
    const int k = Tipo(t[i]);
    while (k != 0 && i < n && Tipo(t[i]) == k)
        ++i;
    while (i < n && Tipo(t[i]) == 0)
        ++i;
    return {p.linha, i};
}

PosicaoTexto CaixaEditavel::PalavraAnterior(PosicaoTexto p) const
{
    if (p.coluna == 0)
        return p.linha > 0 ? PosicaoTexto{p.linha - 1, texto_.TamanhoLinha(p.linha - 1)} : p;
    const QString t = texto_.Linha(p.linha);
    qint64 i = std::min<qint64>(p.coluna, t.size());
    while (i > 0 && Tipo(t[i - 1]) == 0)
        --i;
    const int k = i > 0 ? Tipo(t[i - 1]) : 0;
    while (i > 0 && Tipo(t[i - 1]) == k && k != 0)
        --i;
    return {p.linha, i};
}

void CaixaEditavel::ReiniciaPiscar()
{
    cursorAceso_ = true;
    const int periodo = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && periodo > 0)
        piscar_.start(periodo, this);
    else
        piscar_.stop();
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
    const PosicaoTexto ini = std::min(ancora_, cursor_), fim = std::max(ancora_, cursor_);
    const qreal x0 = MargemX - horizontalScrollBar()->value();
    const qreal larguraAntes = larguraMaxima_;

    int y = MargemY;
    for (qint64 l = PrimeiraLinhaVisivel(); l < texto_.QuantLinhas() && y < area.height(); ++l, y += alturaLinha_) {
        const LinhaDisposta d = Dispoe(l);
        const qint64 n = d.texto.size();
        qint64 s0 = 0, s1 = 0;  // the selected columns of this line
        if (ini != fim && l >= ini.linha && l <= fim.linha) {
            s0 = l == ini.linha ? std::min(ini.coluna, n) : 0;
            s1 = l == fim.linha ? std::min(fim.coluna, n) : n;
            const qreal quebra = l < fim.linha ? avanco_[' '] : 0;
            p.fillRect(QRectF(x0 + d.x[size_t(s0)], y, d.x[size_t(s1)] - d.x[size_t(s0)] + quebra, alturaLinha_),
                       corSelecao);
        }
        // Three pieces: before, inside and after the selection, each cut at tabs.
        const qint64 cortes[] = {0, s0, s1, n};
        for (int k = 0; k < 3; ++k) {
            p.setPen(k == 1 ? corTextoSelecao : corTexto);
            for (qint64 a = cortes[k]; a < cortes[k + 1];) {
                qint64 b = a;
                while (b < cortes[k + 1] && d.texto[b] != u'\t')
                    ++b;
                const qreal xa = x0 + d.x[size_t(a)], xb = x0 + d.x[size_t(b)];
                if (b > a && xb >= 0 && xa <= area.width())
                    p.drawText(QPointF(xa, y + ascendente_), d.texto.mid(a, b - a));
                a = b + 1;
            }
        }
        if (l == cursor_.linha && hasFocus() && cursorAceso_) {
            const qreal xc = x0 + d.x[size_t(std::clamp<qint64>(cursor_.coluna, 0, n))];
            p.fillRect(QRectF(std::floor(xc), y, 1, alturaLinha_), corTexto);
        }
    }
    if (larguraMaxima_ > larguraAntes)
        QMetaObject::invokeMethod(this, &CaixaEditavel::AtualizaBarras, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- events

void CaixaEditavel::resizeEvent(QResizeEvent *evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    AtualizaBarras();
}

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
    evento->accept();
    if (evento->matches(QKeySequence::Copy))
        return Copia();
    if (evento->matches(QKeySequence::Cut))
        return Recorta();
    if (evento->matches(QKeySequence::Paste))
        return Cola();
    if (evento->matches(QKeySequence::SelectAll))
        return SelecionaTudo();

    const bool estende = evento->modifiers() & Qt::ShiftModifier;
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    const qint64 ultima = texto_.QuantLinhas() - 1;
    const PosicaoTexto ini = std::min(ancora_, cursor_), fim = std::max(ancora_, cursor_);
    PosicaoTexto c = cursor_;
    bool mantemX = false;
    switch (evento->key()) {
    case Qt::Key_Backspace:
        if (TemSelecao())
            return Apaga(ini, fim);
        if (ctrl)
            return Apaga(PalavraAnterior(c), c);
        return Apaga(c.coluna > 0 ? PosicaoTexto{c.linha, c.coluna - 1}
                                  : c.linha > 0 ? PosicaoTexto{c.linha - 1, texto_.TamanhoLinha(c.linha - 1)} : c,
                     c);
    case Qt::Key_Delete:
        if (TemSelecao())
            return Apaga(ini, fim);
        if (ctrl)
            return Apaga(c, ProximaPalavra(c));
        return Apaga(c, c.coluna < texto_.TamanhoLinha(c.linha) ? PosicaoTexto{c.linha, c.coluna + 1}
                        : c.linha < ultima                       ? PosicaoTexto{c.linha + 1, 0}
                                                                 : c);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Insere(u"\n");
    case Qt::Key_Tab:
        return Insere(u"\t");
    case Qt::Key_Left:
        if (!estende && TemSelecao())
            c = ini;
        else if (ctrl)
            c = PalavraAnterior(c);
        else
            c = c.coluna > 0 ? PosicaoTexto{c.linha, c.coluna - 1}
                : c.linha > 0 ? PosicaoTexto{c.linha - 1, texto_.TamanhoLinha(c.linha - 1)}
                              : c;
        break;
    case Qt::Key_Right:
        if (!estende && TemSelecao())
            c = fim;
        else if (ctrl)
            c = ProximaPalavra(c);
        else
            c = c.coluna < texto_.TamanhoLinha(c.linha) ? PosicaoTexto{c.linha, c.coluna + 1}
                : c.linha < ultima                       ? PosicaoTexto{c.linha + 1, 0}
                                                         : c;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (xPreferido_ < 0)
            xPreferido_ = XDoCursor(c);
        const bool pagina = evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown;
        const qint64 passo = (evento->key() == Qt::Key_Up || evento->key() == Qt::Key_PageUp ? -1 : 1)
                             * (pagina ? LinhasVisiveis() : 1);
        if (pagina)
            RolaParaLinha(PrimeiraLinhaVisivel() + passo);
        c.linha = std::clamp<qint64>(c.linha + passo, 0, ultima);
        c.coluna = ColunaNoX(c.linha, xPreferido_);
        mantemX = true;
        break;
    }
    case Qt::Key_Home:
        c = ctrl ? PosicaoTexto{} : PosicaoTexto{c.linha, 0};
        break;
    case Qt::Key_End:
        c = ctrl ? texto_.Fim() : PosicaoTexto{c.linha, texto_.TamanhoLinha(c.linha)};
        break;
    default: {
        const QString t = evento->text();
        if (!t.isEmpty() && t.front().isPrint()
            && !(evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return Insere(t);
        evento->ignore();
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    }
    const qreal x = xPreferido_;
    DefineCursor(c, estende);
    if (mantemX)
        xPreferido_ = x;
}

void CaixaEditavel::inputMethodEvent(QInputMethodEvent *evento)
{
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
        const qint64 l = cursor_.linha - PrimeiraLinhaVisivel();
        const qreal x = MargemX - horizontalScrollBar()->value() + XDoCursor(cursor_);
        return QRectF(x, MargemY + qreal(l) * alturaLinha_, 1, alturaLinha_);
    }
    case Qt::ImCursorPosition:
        return int(std::min<qint64>(cursor_.coluna, INT_MAX));
    case Qt::ImSurroundingText:
        return texto_.Linha(cursor_.linha);
    default:
        return QAbstractScrollArea::inputMethodQuery(consulta);
    }
}

void CaixaEditavel::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(evento);
    xPreferido_ = -1;
    Move(PosicaoNoPonto(evento->position().toPoint()), evento->modifiers() & Qt::ShiftModifier);
    arrastando_ = true;
    evento->accept();
}

void CaixaEditavel::mouseMoveEvent(QMouseEvent *evento)
{
    if (!arrastando_ || !(evento->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(evento);
    ultimoPontoArraste_ = evento->position().toPoint();
    Move(PosicaoNoPonto(ultimoPontoArraste_), true);
    if (viewport()->rect().contains(ultimoPontoArraste_))
        rolagemArraste_.stop();
    else if (!rolagemArraste_.isActive())
        rolagemArraste_.start(50, this);
    evento->accept();
}

void CaixaEditavel::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton) {
        arrastando_ = false;
        rolagemArraste_.stop();
    }
    QAbstractScrollArea::mouseReleaseEvent(evento);
}

void CaixaEditavel::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(evento);
    // The word (or run of blanks or signs) under the mouse.
    const PosicaoTexto p = PosicaoNoPonto(evento->position().toPoint());
    const QString t = texto_.Linha(p.linha);
    arrastando_ = false;
    evento->accept();
    if (t.isEmpty())
        return Move(p, false);
    const qint64 i = std::min<qint64>(p.coluna, t.size() - 1);
    const int k = Tipo(t[i]);
    qint64 a = i, b = i + 1;
    while (a > 0 && Tipo(t[a - 1]) == k)
        --a;
    while (b < t.size() && Tipo(t[b]) == k)
        ++b;
    ancora_ = {p.linha, a};
    Move({p.linha, b}, true);
}

void CaixaEditavel::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(this);
    menu.setObjectName(u"MenuCaixaEditavel"_s);
    const auto acao = [&](const QString &texto, const char *nome, bool ativa, auto funcao) {
        QAction *a = menu.addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setEnabled(ativa);
        connect(a, &QAction::triggered, this, funcao);
    };
    acao(u"Recor&tar"_s, "AcaoRecortar", TemSelecao(), &CaixaEditavel::Recorta);
    acao(u"&Copiar"_s, "AcaoCopiar", TemSelecao(), &CaixaEditavel::Copia);
    acao(u"C&olar"_s, "AcaoColar", !QGuiApplication::clipboard()->text().isEmpty(), &CaixaEditavel::Cola);
    menu.addSeparator();
    acao(u"Selecionar &tudo"_s, "AcaoSelecionarTudo", !texto_.Vazio(), &CaixaEditavel::SelecionaTudo);
    menu.exec(evento->globalPos());
}

void CaixaEditavel::focusInEvent(QFocusEvent *evento)
{
    QAbstractScrollArea::focusInEvent(evento);
    ReiniciaPiscar();
    viewport()->update();
}

void CaixaEditavel::focusOutEvent(QFocusEvent *evento)
{
    QAbstractScrollArea::focusOutEvent(evento);
    piscar_.stop();
    viewport()->update();
}

void CaixaEditavel::timerEvent(QTimerEvent *evento)
{
    if (evento->timerId() == piscar_.timerId()) {
        cursorAceso_ = !cursorAceso_;
        viewport()->update();
        return;
    }
    if (evento->timerId() == rolagemArraste_.timerId()) {
        // The mouse holds the selection beyond the box: keep scrolling toward it.
        const QRect area = viewport()->rect();
        const QPoint p = ultimoPontoArraste_;
        if (p.y() < area.top())
            RolaParaLinha(PrimeiraLinhaVisivel() - 1);
        else if (p.y() > area.bottom())
            RolaParaLinha(PrimeiraLinhaVisivel() + 1);
        QScrollBar *h = horizontalScrollBar();
        if (p.x() < area.left())
            h->setValue(h->value() - h->singleStep());
        else if (p.x() > area.right())
            h->setValue(h->value() + h->singleStep());
        Move(PosicaoNoPonto(p), true);
        return;
    }
    QAbstractScrollArea::timerEvent(evento);
}
