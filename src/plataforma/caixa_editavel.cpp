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

CaixaEditavel::CaixaEditavel(QWidget *parent) : VistaLinhas(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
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

// ---------------------------------------------------------------- caret, selection, edits

void CaixaEditavel::DefineCursor(PosicaoTexto p, bool estende)
{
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
    xPreferido_ = -1;
    ReiniciaPiscar();
    GaranteCursorVisivel();
    viewport()->update();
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
    const PosicaoTexto ini = std::min(ancora_, cursor_), fim = std::max(ancora_, cursor_);
    const qreal x0 = Margem - horizontalScrollBar()->value();
    const qreal larguraAntes = larguraMaxima_;

    int y = MargemTopo;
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
    if (Navega(evento))
        return;

    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    const PosicaoTexto c = cursor_;
    switch (evento->key()) {
    case Qt::Key_Backspace:
        if (TemSelecao())
            return Apaga(ancora_, cursor_);
        if (ctrl)
            return Apaga(PalavraAnterior(c), c);
        return Apaga(c.coluna > 0    ? PosicaoTexto{c.linha, c.coluna - 1}
                     : c.linha > 0 ? PosicaoTexto{c.linha - 1, texto_.TamanhoLinha(c.linha - 1)}
                                   : c,
                     c);
    case Qt::Key_Delete:
        if (TemSelecao())
            return Apaga(ancora_, cursor_);
        if (ctrl)
            return Apaga(c, ProximaPalavra(c));
        return Apaga(c, c.coluna < texto_.TamanhoLinha(c.linha) ? PosicaoTexto{c.linha, c.coluna + 1}
                        : c.linha + 1 < texto_.QuantLinhas()     ? PosicaoTexto{c.linha + 1, 0}
                                                                 : c);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Insere(u"\n");
    case Qt::Key_Tab:
        return Insere(u"\t");
    default:
        break;
    }
    const QString t = evento->text();
    if (!t.isEmpty() && t.front().isPrint() && !(evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return Insere(t);
    evento->ignore();
    QAbstractScrollArea::keyPressEvent(evento);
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
        const qreal x = Margem - horizontalScrollBar()->value() + XDoCursor(cursor_);
        return QRectF(x, MargemTopo + qreal(l) * alturaLinha_, 1, alturaLinha_);
    }
    case Qt::ImCursorPosition:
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
    const auto acao = [&](const QString &texto, const char *nome, bool ativa, auto funcao) {
        QAction *a = menu.addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setEnabled(ativa);
        connect(a, &QAction::triggered, this, funcao);
    };
    acao(u"&Recortar"_s, "AcaoRecortar", TemSelecao(), &CaixaEditavel::Recorta);
    acao(u"&Copiar"_s, "AcaoCopiar", TemSelecao(), &CaixaEditavel::Copia);
    acao(u"C&olar"_s, "AcaoColar", !QGuiApplication::clipboard()->text().isEmpty(), &CaixaEditavel::Cola);
    menu.addSeparator();
    acao(u"Selecionar &tudo"_s, "AcaoSelecionarTudo", !texto_.Vazio(), &CaixaEditavel::SelecionaTudo);
    menu.exec(evento->globalPos());
}

