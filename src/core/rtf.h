#pragma once
// The bank display as RTF (record 3 of the bet file).
//
// The writer gives what a Windows rich-text box writes for this content:
//
//   {\rtf1\ansi\ansicpg1252\deff0\deflang1046{\fonttbl{\f0\fswiss\fcharset0 Arial;}}
//   {\colortbl ;\red150\green0\blue0;\red0\green0\blue255;}
//   \viewkind4\uc1\pard\cf1\f0\fs17 00001)\cf2    01 02 03 \par
//   ...
//   \par
//   }
//
// with \cfN and \b / \b0 where the format changes, \par for each line break,
// characters above 127 as \'xx in code page 1252 (others as \uN?), and the
// closing paragraph mark a rich-text box always writes. The output is plain
// ASCII, handed out in pieces so that millions of lines go to a file without
// being built in memory.
//
// The reader takes such RTF, and RTF written by other programs, tolerantly:
// unknown control words are ignored, destinations it does not show (font
// table, style sheet, pictures, {\*\...}) are skipped, and text that is not
// RTF at all is read as plain text in code page 1252. Nothing it is given
// makes it crash or loop. As a rich-text box does, it drops the last \par of
// the document. When the document has a bank, a paragraph that is exactly
// the line the next bet would have (its text and colours) becomes part of a
// range of bet lines instead of literal text, so a file of millions of bet
// lines reads back into a few bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>

class DocumentoBanco;

using SaidaRtf = std::function<void(QByteArrayView pedaco)>;

// Writes `documento` as RTF through `saida`, in pieces of at most 64 KiB.
void GravaRtf(const DocumentoBanco &documento, const SaidaRtf &saida);
// The same, whole in memory.
QByteArray GravaRtf(const DocumentoBanco &documento);

// Reads RTF given in pieces of any size and appends what it reads to a
// document (whose bank, when set, folds bet lines back into ranges).
class LeitorRtf {
public:
    explicit LeitorRtf(DocumentoBanco &destino);
    ~LeitorRtf();
    LeitorRtf(const LeitorRtf &) = delete;
    LeitorRtf &operator=(const LeitorRtf &) = delete;

    void Le(QByteArrayView pedaco);
    // End of the input: what is still held goes to the document.
    void Conclui();

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

// Reads a whole RTF text and appends it to `destino`.
void LeRtf(QByteArrayView rtf, DocumentoBanco &destino);
