#pragma once
// TextoEditavel: a plain text seen as lines, made of the lines of a document
// with the player's edits laid over them.
//
// The document's lines are never copied: each one is read from the document
// when it is asked for, so a text of hundreds of thousands of lines rendered
// from the bank costs a few bytes until it is edited. The edits are kept as a
// list of segments, each one either a run of the document's lines, a run of
// lines of a text put in at once (a paste), or one line of text of its own
// (the line being typed in). Typing in a line of its own changes that line
// alone; any other change cuts the segments where it begins and ends, so a
// change costs the length of the lines it touches plus the number of
// segments, never the length of the text.
//
// Lines are the runs of text between breaks; a text ending in a break has
// an empty last line, and an empty text is one empty line. Given text may
// break its lines with CR LF, a lone CR or a lone LF; text handed back has
// CR LF between its lines.

#include "posicao_texto.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

class DocumentoBanco;

class TextoEditavel {
public:
    TextoEditavel();

    // Starts again from the lines of `base`, with no edits (not owned; it
    // must outlive its use here and not change meanwhile; null is an empty
    // text).
    void DefineBase(const DocumentoBanco *base);

    qint64 QuantLinhas() const { return linhas_; }
    QString Linha(qint64 linha) const;
    qint64 TamanhoLinha(qint64 linha) const;
    bool Vazio() const { return linhas_ == 1 && TamanhoLinha(0) == 0; }

    // The nearest place that exists.
    PosicaoTexto Ajusta(PosicaoTexto p) const;
    PosicaoTexto Fim() const;

    // The whole text, and the text between two places (in either order).
    QString Texto() const;
    QString Texto(PosicaoTexto a, PosicaoTexto b) const;

    // Positions in the text as Texto gives it (CR LF between lines), fast
    // for any place (a search over the segments, then in the base or the
    // block): the characters, a place's position, the place of a position
    // (inside a break: the end of the line it ends) and the characters
    // [inicio, fim) (clamped).
    qint64 QuantCaracteres() const;
    qint64 Posicao(PosicaoTexto p) const;
    PosicaoTexto Lugar(qint64 posicao) const;
    QString Trecho(qint64 inicio, qint64 fim) const;

    // Replaces the text between two places (in either order) by `texto`;
    // answers the place just after what was put in.
    PosicaoTexto Substitui(PosicaoTexto a, PosicaoTexto b, QStringView texto);

    // Another number after each change of the text.
    quint64 Versao() const { return versao_; }

    // Segments held, for tests and measurements.
    qsizetype QuantSegmentos() const { return qsizetype(segmentos_.size()); }

private:
    enum class Tipo : quint8 { Base, Bloco, Propria };
    struct Segmento {
        Tipo tipo = Tipo::Propria;
        qint64 primeira = 0;    // first line in the base or in the block
        qint64 quantidade = 1;  // lines
        std::shared_ptr<const QStringList> bloco;
        // Characters of the block before each of its lines, CR LF counted,
        // one more than lines: worked out the first time a position is asked
        // for, and shared by the pieces of the block.
        std::shared_ptr<std::vector<qint64>> posicoesBloco;
        QString linha;  // the line of its own
    };

    size_t SegmentoDaLinha(qint64 linha) const;
    // Cuts the segments so that one begins at `linha` (at most QuantLinhas);
    // answers its index (the count of segments for the end).
    size_t Corta(qint64 linha);
    void Renumera();
    // Appends lines [de, ate) to `destino`, each followed by CR LF.
    void AnexaLinhas(qint64 de, qint64 ate, QString &destino) const;
    static const std::vector<qint64> &PosicoesDoBloco(const Segmento &s);
    qint64 CaracteresDoSegmento(const Segmento &s) const;
    void GaranteCaracteres() const;

    const DocumentoBanco *base_ = nullptr;
    std::vector<Segmento> segmentos_;
    std::vector<qint64> inicios_;  // first line of each segment
    qint64 linhas_ = 1;
    quint64 versao_ = 0;
    // Characters before each segment, CR LF counted, worked out when asked
    // for after a change.
    mutable std::vector<qint64> caracteresAntes_;
    mutable qint64 caracteres_ = 0;
    mutable bool caracteresValidos_ = false;
};
