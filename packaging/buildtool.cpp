// Build-time helper: turns the Markdown manual into a PDF and draws the icon as PNGs.
//   drawmancer-buildtool manual IN.md OUT.pdf   prints the number of pages written
//   drawmancer-buildtool icon SIZE OUT.png
//   drawmancer-buildtool pages FILE.pdf MIN     exit 0 when the PDF has at least MIN pages
// Runs under the offscreen platform; needs only Qt Gui.
#include "gui/appicon.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

int WriteManual(const QString &in, const QString &out)
{
    QFile src(in);
    if (!src.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(in), qPrintable(src.errorString()));
        return 1;
    }
    QTextDocument doc;
    QFont body(QStringLiteral("DejaVu Sans"), 10);
    doc.setDefaultFont(body);
    doc.setDefaultStyleSheet(QStringLiteral("pre, code { font-family: 'DejaVu Sans Mono'; }"
                                            "table { border-collapse: collapse; }"
                                            "td, th { padding: 3px; }"));
    doc.setMarkdown(QString::fromUtf8(src.readAll()));
    doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Drawmancer. Manual"));

    QPdfWriter writer(out + QStringLiteral(".part")); // renamed by the caller once complete
    writer.setTitle(QStringLiteral("Drawmancer. Manual"));
    writer.setCreator(QStringLiteral("Drawmancer"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);
    doc.print(&writer);
    return 0;
}

// The pages of a written PDF: its page objects ("/Type /Page", not "/Pages").
int CountPdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("manual")) {
        const QString out = args[3];
        const QString part = out + QStringLiteral(".part");
        QFile::remove(part);
        if (WriteManual(args[2], out) != 0) return 1; // the writer has finished the file here
        const int pages = CountPdfPages(part);
        if (pages <= 0) {
            std::fprintf(stderr, "no pages written to %s\n", qPrintable(part));
            return 1;
        }
        QFile::remove(out);
        if (!QFile::rename(out + QStringLiteral(".part"), out)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
        std::printf("%s: %d pages\n", qPrintable(out), pages);
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("icon")) {
        const int size = args[2].toInt();
        if (size < 8 || size > 1024) return 2;
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        PaintAppIcon(p, size);
        p.end();
        return img.save(args[3], "PNG") ? 0 : 1;
    }
    if (args.size() == 4 && args[1] == QLatin1String("pages")) {
        const int pages = CountPdfPages(args[2]);
        std::printf("%s: %d pages\n", qPrintable(args[2]), pages);
        return pages >= args[3].toInt() && pages > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: drawmancer-buildtool manual IN.md OUT.pdf | icon SIZE OUT.png | pages FILE.pdf MIN\n");
    return 2;
}
