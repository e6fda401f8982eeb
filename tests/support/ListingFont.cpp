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

} // namespace

QFont ListingFont()
{
    QFile file(QStringLiteral(ZM_MAIN_FORM));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the main window's form %s", ZM_MAIN_FORM);
    QXmlStreamReader form(&file);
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
