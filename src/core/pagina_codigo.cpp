#include "pagina_codigo.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <memory>
#include <mutex>
#include <unordered_map>

QString De1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray Para1252(QStringView texto)
{
    QStringEncoder encoder("windows-1252", QStringEncoder::Flag::Default);
    if (!encoder.isValid())
        return texto.toLatin1();
    QByteArray r = encoder.encode(texto);
    return r;
}

namespace {

int construidas = 0;

std::unique_ptr<TabelaPagina> ConstroiTabela(int pagina)
{
    QStringDecoder d;
    if (pagina != 1252) {
        const QByteArray numero = QByteArray::number(pagina);
        d = QStringDecoder(("windows-" + numero).constData());
        if (!d.isValid())
            d = QStringDecoder(("CP" + numero).constData());
        if (!d.isValid())
            return nullptr;
    }
    auto t = std::make_unique<TabelaPagina>();
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        QString s;
        if (pagina == 1252) {
            s = De1252(QByteArrayView(&byte, 1));
        } else {
            s = d.decode(QByteArrayView(&byte, 1));
            d.resetState();
        }
        t->caracteres[size_t(b)] = s.size() == 1 ? s[0].unicode() : pagina == 1252 ? char16_t(b) : char16_t(0xFFFD);
    }
    t->baixaAscii = true;
    for (int b = 0x20; b < 0x80; ++b)
        t->baixaAscii = t->baixaAscii && t->caracteres[size_t(b)] == char16_t(b);
    ++construidas;
    return t;
}

std::mutex trava;

}  // namespace

const TabelaPagina *TabelaDaPagina(int pagina)
{
    // Unknown code pages are kept too (as nullptr), so that naming one again
    // asks the system nothing.
    static std::unordered_map<int, std::unique_ptr<TabelaPagina>> tabelas;
    const std::lock_guard<std::mutex> guarda(trava);
    auto [it, nova] = tabelas.try_emplace(pagina);
    if (nova)
        it->second = ConstroiTabela(pagina);
    return it->second.get();
}

int TabelasDePaginaConstruidas()
{
    const std::lock_guard<std::mutex> guarda(trava);
    return construidas;
}
