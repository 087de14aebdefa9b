#include "caixa_rascunho.h"

#include "memoria.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

using namespace Qt::StringLiterals;

QString TextoRascunhoCheio()
{
    return u"O rascunho não comporta mais de "_s + FormataInteiro(CaixaRascunho::LimiteCaracteres)
           + u" caracteres!\rO texto não foi incluído."_s;
}

CaixaRascunho::CaixaRascunho(QWidget *pai) : QTextEdit(pai) {}

void CaixaRascunho::insertFromMimeData(const QMimeData *fonte)
{
    if (!fonte || isReadOnly())
        return;
    // The forms Qt reads rich text from; their sources are measured, not parsed.
    qint64 fonteRica = 0;
    bool soTexto = false;
    qint64 novos = 0;
    const bool mede = SemFaltaDeMemoria([&] {
        if (acceptRichText())
            for (const QString &formato :
                 {u"text/markdown"_s, u"application/x-qrichtext"_s, u"text/html"_s})
                if (fonte->hasFormat(formato))
                    fonteRica = std::max<qint64>(fonteRica, fonte->data(formato).size());
        soTexto = fonteRica > LimiteFonteRica && fonte->hasText();
        // The characters the paste brings: its plain text, or, with rich
        // text alone, the rich source, which holds at least as many.
        novos = fonte->hasText() ? fonte->text().size() : fonteRica;
    });
    if (!mede) {
        AvisaDepois(TextoSemMemoria());
        return;
    }
    const QTextCursor cursor = textCursor();
    const qint64 ficam = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    if (!movendoDentro_ && ficam + novos > LimiteCaracteres) {
        AvisaDepois(TextoRascunhoCheio());
        return;
    }
    if (soTexto) {
        QMimeData texto;
        texto.setText(fonte->text());
        QTextEdit::insertFromMimeData(&texto);
        return;
    }
    QTextEdit::insertFromMimeData(fonte);
}

void CaixaRascunho::dropEvent(QDropEvent *e)
{
    // Text dragged within the box moves: the box does not grow.
    movendoDentro_ = (e->source() == this || e->source() == viewport()) && e->dropAction() == Qt::MoveAction;
    QTextEdit::dropEvent(e);
    movendoDentro_ = false;
}

void CaixaRascunho::AvisaDepois(const QString &texto)
{
    // Not inside the paste: a drop has its own loop to finish first.
    QMetaObject::invokeMethod(this, [this, texto] { Mensagens::Recusa(this, texto); }, Qt::QueuedConnection);
}
