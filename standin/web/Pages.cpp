/*
 * Builds HTML pages from templates in the program's resources, setting the named page into a
 * common frame before filling the placeholders, so that these work in both.
 */
#include "standin/web/Pages.h"

#include <QFile>

#include "standin/session/AccountSettings.h"

namespace standin {
namespace {

QString ReadPage(const QString& name) {
    QFile file(":/standin/pages/" + name + ".html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString QuestionOptions() {
    QString options;
    int index = 0;
    // Each option's value is the question's position, counted from 0.
    for (const QString& question : AccountSettings::SecurityQuestions())
        options += QString("<option value=\"%1\">%2</option>").arg(index++).arg(question.toHtmlEscaped());
    return options;
}

}  // namespace

WebReply WebPage(const QString& name, const QString& notice) {
    QString page = ReadPage("frame");
    page.replace("{content}", ReadPage(name));
    page.replace("{questions}", QuestionOptions());
    // Filled last and escaped, so a notice can bring in neither markup nor placeholders.
    page.replace("{notice}", notice.toHtmlEscaped());
    return {page.toUtf8(), "text/html; charset=utf-8"};
}

WebReply MissingPage() {
    WebReply reply = WebPage("home", "There is no such page.");
    reply.status = 404;
    return reply;
}

}  // namespace standin
