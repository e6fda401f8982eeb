/*
 * Fills value fields from plain lists, shifting positions to count from 1.
 */
#include "ValueSets.h"

TFeld MakeValues(std::initializer_list<qint32> values)
{
    TFeld feld;
    qint32 pos = 1;
    for (qint32 value : values)
        feld[pos++] = value;
    return feld;
}

ValueSet RunOf(const QList<qint32> &values)
{
    ValueSet run;
    // The list 7, 3 gives Werte[1] = 7, Werte[2] = 3 and a count of 2.
    for (qint32 pos = 1; pos <= values.size(); ++pos)
        run.Werte[pos] = values.at(pos - 1);
    run.AnzWerte = static_cast<qint32>(values.size());
    return run;
}
