#include "ListingFont.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Reads on to the start of the next `element` whose attribute "name" is `name`.
bool ReadOnTo(QXmlStreamReader &form, QStringView element, QStringView name)
{
    while (!form.atEnd()) {
        if (form.readNext() == QXmlStreamReader::StartElement && form.name() == element
            && form.attributes().value(QLatin1StringView("name")) == name)
            return true;
    }
    return false;
}

// Inside a <font> element: its face and point size.
QFont ReadFont(QXmlStreamReader &form)
{
    QFont font;
    while (form.readNextStartElement()) {
        if (form.name() == u"family")
            font.setFamilies({form.readElementText()});
        else if (form.name() == u"pointsize")
            font.setPointSize(form.readElementText().toInt());
        else
            form.skipCurrentElement();
    }
    return font;
}

QFile &MainForm()
{
    static QFile file(QStringLiteral(ZM_MAIN_FORM));
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        qFatal("cannot read the main window's form %s", ZM_MAIN_FORM);
    file.seek(0);
    return file;
}

} // namespace

QFont ListingFont()
{
    QXmlStreamReader form(&MainForm());
    if (ReadOnTo(form, u"widget", u"lbxQuickSource")) {
        // The widget's own properties, not those of its items.
        while (form.readNextStartElement()) {
            if (form.name() == u"property"
                && form.attributes().value(QLatin1StringView("name")) == u"font"
                && form.readNextStartElement() && form.name() == u"font")
                return ReadFont(form);
            form.skipCurrentElement();
        }
    }
    qFatal("no font for lbxQuickSource in %s", ZM_MAIN_FORM);
}

QStringList ListingLines()
{
    QXmlStreamReader form(&MainForm());
    if (!ReadOnTo(form, u"widget", u"lbxQuickSource"))
        qFatal("no lbxQuickSource in %s", ZM_MAIN_FORM);
    QStringList lines;
    int depth = 0;
    // The text of each <item> of the widget, until the widget ends.
    while (!form.atEnd() && depth >= 0) {
        const QXmlStreamReader::TokenType token = form.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token != QXmlStreamReader::StartElement)
            continue;
        else if (form.name() == u"string" && depth == 2)
            lines.append(form.readElementText());
        else
            ++depth;
    }
    return lines;
}
