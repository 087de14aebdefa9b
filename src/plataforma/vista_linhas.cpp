#include "vista_linhas.h"

#include "acessivel_vista_linhas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <climits>
#include <cmath>

VistaLinhas::VistaLinhas(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    AcessivelVistaLinhas::Registra();
}

int VistaLinhas::Classe(QChar c)
{
    if (c.isSpace())
        return 0;
    if (c.isLetterOrNumber() || c == u'_')
        return 1;
    return 2;
}

// ---------------------------------------------------------------- places

PosicaoTexto VistaLinhas::Ajusta(PosicaoTexto p) const
{
    p.linha = std::clamp<qint64>(p.linha, 0, QuantLinhasVista() - 1);
    p.coluna = std::clamp<qint64>(p.coluna, 0, TamanhoLinhaVista(p.linha));
    return p;
}

PosicaoTexto VistaLinhas::Fim() const
{
    const qint64 ultima = QuantLinhasVista() - 1;
    return {ultima, TamanhoLinhaVista(ultima)};
}

qreal VistaLinhas::XDoCursor(PosicaoTexto p) const
{
    const std::vector<qreal> x = XDasColunas(p.linha);
    return x[size_t(std::clamp<qint64>(p.coluna, 0, qint64(x.size()) - 1))];
}

qint64 VistaLinhas::ColunaNoX(qint64 linha, qreal x) const
{
    const std::vector<qreal> xs = XDasColunas(linha);
    const qint64 n = qint64(xs.size()) - 1;
    for (qint64 i = 0; i < n; ++i)
        if (x < (xs[size_t(i)] + xs[size_t(i) + 1]) / 2)
            return i;
    return n;
}

PosicaoTexto VistaLinhas::CursorNoPonto(const QPoint &ponto) const
{
    const qint64 desloc = qint64(std::floor(qreal(ponto.y() - MargemTopo) / alturaLinha_));
    const qint64 linha = std::clamp<qint64>(PrimeiraLinhaVisivel() + desloc, 0, QuantLinhasVista() - 1);
    return {linha, ColunaNoX(linha, ponto.x() - Margem + horizontalScrollBar()->value())};
}

bool VistaLinhas::NoMeioDeUmCaracter(qint64 linha, qint64 coluna) const
{
    if (coluna <= 0 || coluna >= TamanhoLinhaVista(linha))
        return false;
    return NoMeioDeUmCaracter(TextoLinhaVista(linha), coluna);
}

PosicaoTexto VistaLinhas::CaracterAnterior(PosicaoTexto p) const
{
    if (p.coluna > 0) {
        --p.coluna;
        if (NoMeioDeUmCaracter(p.linha, p.coluna))
            --p.coluna;
        return p;
    }
    return p.linha > 0 ? PosicaoTexto{p.linha - 1, TamanhoLinhaVista(p.linha - 1)} : p;
}

PosicaoTexto VistaLinhas::CaracterSeguinte(PosicaoTexto p) const
{
    if (p.coluna < TamanhoLinhaVista(p.linha)) {
        ++p.coluna;
        if (NoMeioDeUmCaracter(p.linha, p.coluna))
            ++p.coluna;
        return p;
    }
    return p.linha + 1 < QuantLinhasVista() ? PosicaoTexto{p.linha + 1, 0} : p;
}

PosicaoTexto VistaLinhas::ProximaPalavra(PosicaoTexto p) const
{
    const QString t = TextoLinhaVista(p.linha);
    const qint64 n = t.size();
    if (p.coluna >= n)
        return p.linha + 1 < QuantLinhasVista() ? PosicaoTexto{p.linha + 1, 0} : p;
    qint64 i = p.coluna;
    const int k = Classe(t[i]);
    if (k != 0)
        while (i < n && Classe(t[i]) == k)
            ++i;
    while (i < n && Classe(t[i]) == 0)
        ++i;
    return {p.linha, i};
}

PosicaoTexto VistaLinhas::PalavraAnterior(PosicaoTexto p) const
{
    if (p.coluna == 0)
        return p.linha > 0 ? PosicaoTexto{p.linha - 1, TamanhoLinhaVista(p.linha - 1)} : p;
    const QString t = TextoLinhaVista(p.linha);
    qint64 i = std::min<qint64>(p.coluna, t.size());
    while (i > 0 && Classe(t[i - 1]) == 0)
        --i;
    if (i > 0) {
        const int k = Classe(t[i - 1]);
        while (i > 0 && Classe(t[i - 1]) == k)
            --i;
    }
    return {p.linha, i};
}

void VistaLinhas::SelecionaPalavra(PosicaoTexto p)
{
    const QString t = TextoLinhaVista(p.linha);
    const qint64 n = t.size();
    if (n == 0) {
        MoveCursor(p, false);
        return;
    }
    const qint64 i = std::min(p.coluna, n - 1);
    const int k = Classe(t[i]);
    qint64 a = i, b = i + 1;
    while (a > 0 && Classe(t[a - 1]) == k)
        --a;
    while (b < n && Classe(t[b]) == k)
        ++b;
    ancora_ = {p.linha, a};
    MoveCursor({p.linha, b}, true);
}

void VistaLinhas::MoveCursor(PosicaoTexto p, bool estende)
{
    const bool haviaSelecao = ancora_ != cursor_;
    cursor_ = Ajusta(p);
    if (NoMeioDeUmCaracter(cursor_.linha, cursor_.coluna))
        --cursor_.coluna;
    if (!estende)
        ancora_ = cursor_;
    ReiniciaPiscar();
    viewport()->update();
    AcessivelVistaLinhas::AvisaCursor(this, haviaSelecao);
}

void VistaLinhas::ReiniciaPiscar()
{
    cursorAceso_ = true;
    const int periodo = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && periodo > 0)
        piscar_.start(periodo, this);
    else
        piscar_.stop();
}

// ---------------------------------------------------------------- scrolling

qint64 VistaLinhas::PrimeiraLinhaVisivel() const
{
    return verticalScrollBar()->value();
}

int VistaLinhas::LinhasVisiveis() const
{
    return std::max(1, (viewport()->height() - MargemTopo) / alturaLinha_);
}

void VistaLinhas::RolaParaLinha(qint64 linha)
{
    AtualizaBarras();
    QScrollBar *v = verticalScrollBar();
    v->setValue(int(std::clamp<qint64>(linha, 0, v->maximum())));
}

void VistaLinhas::AtualizaBarras()
{
    const int visiveis = LinhasVisiveis();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, int(std::clamp<qint64>(QuantLinhasVista() - visiveis, 0, INT_MAX)));
    v->setPageStep(visiveis);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    const int largura = viewport()->width();
    const qint64 conteudo = qint64(std::ceil(larguraMaxima_)) + 2 * Margem + 1;
    h->setRange(0, int(std::clamp<qint64>(conteudo - largura, 0, INT_MAX)));
    h->setPageStep(std::max(1, largura));
    h->setSingleStep(std::max(1, alturaLinha_));
}

void VistaLinhas::GaranteCursorVisivel()
{
    AtualizaBarras();
    const qint64 topo = PrimeiraLinhaVisivel();
    const int visiveis = LinhasVisiveis();
    if (cursor_.linha < topo)
        RolaParaLinha(cursor_.linha);
    else if (cursor_.linha >= topo + visiveis)
        RolaParaLinha(cursor_.linha - visiveis + 1);

    const qreal x = XDoCursor(cursor_);
    if (x > larguraMaxima_)
        larguraMaxima_ = x;
    AtualizaBarras();
    QScrollBar *h = horizontalScrollBar();
    const int largura = std::max(1, viewport()->width() - 2 * Margem);
    if (x < h->value())
        h->setValue(std::max(0, int(x) - largura / 4));
    else if (x > h->value() + largura - 1)
        h->setValue(int(x) - largura + largura / 4);
}

void VistaLinhas::scrollContentsBy(int, int)
{
    viewport()->update();
}

void VistaLinhas::resizeEvent(QResizeEvent *evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    AtualizaBarras();
}

// ---------------------------------------------------------------- keys and mouse

bool VistaLinhas::Navega(QKeyEvent *evento)
{
    const bool estende = evento->modifiers() & Qt::ShiftModifier;
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    const qint64 ultima = QuantLinhasVista() - 1;
    const PosicaoTexto ini = std::min(ancora_, cursor_), fim = std::max(ancora_, cursor_);
    PosicaoTexto c = cursor_;
    bool mantemX = false;
    switch (evento->key()) {
    case Qt::Key_Left:
        if (!estende && ini != fim)
            c = ini;
        else if (ctrl)
            c = PalavraAnterior(c);
        else
            c = CaracterAnterior(c);
        break;
    case Qt::Key_Right:
        if (!estende && ini != fim)
            c = fim;
        else if (ctrl)
            c = ProximaPalavra(c);
        else
            c = CaracterSeguinte(c);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (xPreferido_ < 0)
            xPreferido_ = XDoCursor(c);
        const int pagina = LinhasVisiveis();
        const qint64 passo = evento->key() == Qt::Key_Up       ? -1
                             : evento->key() == Qt::Key_Down   ? 1
                             : evento->key() == Qt::Key_PageUp ? -pagina
                                                               : pagina;
        if (evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown)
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
        c = ctrl ? Fim() : PosicaoTexto{c.linha, TamanhoLinhaVista(c.linha)};
        break;
    default:
        return false;
    }
    if (!mantemX)
        xPreferido_ = -1;
    MoveCursor(c, estende);
    GaranteCursorVisivel();
    evento->accept();
    return true;
}

void VistaLinhas::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(evento);
        return;
    }
    xPreferido_ = -1;
    MoveCursor(CursorNoPonto(evento->position().toPoint()), evento->modifiers() & Qt::ShiftModifier);
    arrastando_ = true;
    evento->accept();
}

void VistaLinhas::mouseMoveEvent(QMouseEvent *evento)
{
    if (!arrastando_ || !(evento->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(evento);
        return;
    }
    ultimoPontoArraste_ = evento->position().toPoint();
    MoveCursor(CursorNoPonto(ultimoPontoArraste_), true);
    if (viewport()->rect().contains(ultimoPontoArraste_))
        rolagemArraste_.stop();
    else if (!rolagemArraste_.isActive())
        rolagemArraste_.start(50, this);
    evento->accept();
}

void VistaLinhas::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton) {
        arrastando_ = false;
        rolagemArraste_.stop();
    }
    QAbstractScrollArea::mouseReleaseEvent(evento);
}

void VistaLinhas::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(evento);
        return;
    }
    SelecionaPalavra(CursorNoPonto(evento->position().toPoint()));
    arrastando_ = false;
    evento->accept();
}

void VistaLinhas::focusInEvent(QFocusEvent *evento)
{
    QAbstractScrollArea::focusInEvent(evento);
    ReiniciaPiscar();
    viewport()->update();
}

void VistaLinhas::focusOutEvent(QFocusEvent *evento)
{
    QAbstractScrollArea::focusOutEvent(evento);
    piscar_.stop();
    viewport()->update();
}

void VistaLinhas::timerEvent(QTimerEvent *evento)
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
        MoveCursor(CursorNoPonto(p), true);
        return;
    }
    QAbstractScrollArea::timerEvent(evento);
}
