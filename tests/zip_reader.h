#pragma once
// Reads back the office files the export writes: a small zip reader (entries found through the
// central directory, stored or deflated, CRC checked) and the cells of an .xlsx sheet and of the
// table of an .odt document, parsed with QXmlStreamReader.
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zlib.h>

namespace zipread {

inline quint32 U16(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}
inline quint32 U32(const QByteArray &b, qsizetype at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Every entry of the archive by name; an empty map when the archive is damaged (a bad header,
// a size beyond the data, a failed inflate or a wrong CRC).
inline QMap<QString, QByteArray> ReadZip(const QByteArray &zip)
{
    QMap<QString, QByteArray> out;
    qsizetype end = -1;
    for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 65535; --i)
        if (U32(zip, i) == 0x06054b50u) {
            end = i;
            break;
        }
    if (end < 0) return {};
    const quint32 count = U16(zip, end + 10);
    qsizetype at = U32(zip, end + 16);
    for (quint32 n = 0; n < count; ++n) {
        if (at + 46 > zip.size() || U32(zip, at) != 0x02014b50u) return {};
        const quint32 method = U16(zip, at + 10), crc = U32(zip, at + 16);
        const quint32 packed = U32(zip, at + 20), size = U32(zip, at + 24);
        const quint32 nameLen = U16(zip, at + 28), extraLen = U16(zip, at + 30), commentLen = U16(zip, at + 32);
        const qsizetype local = U32(zip, at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        at += 46 + nameLen + extraLen + commentLen;
        if (local + 30 > zip.size() || U32(zip, local) != 0x04034b50u) return {};
        const qsizetype data = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
        if (data + qsizetype(packed) > zip.size()) return {};
        QByteArray content;
        if (method == 0) {
            content = zip.mid(data, packed);
        } else if (method == 8) {
            content.resize(size);
            z_stream s{};
            if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return {};
            s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zip.constData() + data));
            s.avail_in = packed;
            s.next_out = reinterpret_cast<Bytef *>(content.data());
            s.avail_out = size;
            const int rc = inflate(&s, Z_FINISH);
            inflateEnd(&s);
            if (rc != Z_STREAM_END || s.total_out != size) return {};
        } else {
            return {};
        }
        if (crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())) != crc) return {};
        out.insert(name, content);
    }
    return out;
}

inline QMap<QString, QByteArray> ReadZipFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return ReadZip(f.readAll());
}

// The cells of a worksheet, row by row: each cell's value as written. `typed` counts cells that
// carry a type (strings, booleans ...): a sheet of plain numbers has none.
struct SheetCells {
    QList<QStringList> rows;
    int typed = 0;
};
inline SheetCells XlsxCells(const QByteArray &sheetXml)
{
    SheetCells out;
    QXmlStreamReader x(sheetXml);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) out.rows.append(QStringList());
        else if (x.name() == QLatin1String("c") && x.attributes().hasAttribute(QStringLiteral("t"))) ++out.typed;
        else if (x.name() == QLatin1String("v") && !out.rows.isEmpty()) out.rows.last() << x.readElementText();
    }
    if (x.hasError()) return {};
    return out;
}

// The table of an OpenDocument text: the number of tables, the declared columns and the text of
// every cell, row by row.
struct DocTable {
    int tables = 0;
    int columns = 0;
    QList<QStringList> rows;
};
inline DocTable OdtTable(const QByteArray &contentXml)
{
    DocTable out;
    QXmlStreamReader x(contentXml);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("table")) {
            ++out.tables;
        } else if (x.name() == QLatin1String("table-column")) {
            const QString repeated = x.attributes().value(QStringLiteral("table:number-columns-repeated")).toString();
            out.columns += repeated.isEmpty() ? 1 : repeated.toInt();
        } else if (x.name() == QLatin1String("table-row")) {
            out.rows.append(QStringList());
        } else if (x.name() == QLatin1String("table-cell") && !out.rows.isEmpty()) {
            out.rows.last() << x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    if (x.hasError()) return {};
    return out;
}

inline QList<QStringList> AsText(const std::vector<std::vector<int>> &table)
{
    QList<QStringList> rows;
    for (const auto &row : table) {
        QStringList r;
        for (int v : row) r << QString::number(v);
        rows << r;
    }
    return rows;
}

} // namespace zipread
