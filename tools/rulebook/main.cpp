// Prints the rule book's web page as the PDF that comes with the client: tessaran-rulebook PAGE PDF

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QFile page(application.arguments().value(1)), output(application.arguments().value(2));
    if (!page.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        qCritical("Cannot read the page or write the PDF.");
        return 1;
    }

    QTextDocument document;
    document.setDefaultFont(QFont("Open Sans", 11));
    document.setHtml(QString::fromUtf8(page.readAll()));
    QPdfWriter pdf(&output);
    pdf.setTitle("Tessaran rule book");
    document.print(&pdf);
    return 0;
}
