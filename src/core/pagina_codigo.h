#pragma once
// Code page 1252, the single-byte code page of the bet file and of RTF escapes,
// and the byte-by-byte tables of the code pages RTF text may name.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

QString De1252(QByteArrayView bytes);
// Characters with no place in code page 1252 become "?".
QByteArray Para1252(QStringView texto);

// The character of each byte of a code page read on its own (U+FFFD for a
// byte that is only part of a character).
struct TabelaPagina {
    std::array<char16_t, 256> caracteres{};
    // Bytes 0x20 to 0x7F are the ASCII characters of the same code, so a run
    // of them reads as Latin-1 without going through the table.
    bool baixaAscii = false;
};

// The table of a code page in Windows numbering (1252, 1251, 37, 932, ...),
// built on first use and kept for the rest of the run; nullptr when the
// system has no converter for it. Code page 1252 is always there: a byte it
// leaves undefined stands for the character of the same code.
const TabelaPagina *TabelaDaPagina(int pagina);
// How many tables TabelaDaPagina has built so far.
int TabelasDePaginaConstruidas();
