#include "ValueSets.h"

TFeld MakeValues(std::initializer_list<qint32> values)
{
    TFeld feld;
    qint32 pos = 1;
    for (qint32 value : values)
        feld[pos++] = value;
    return feld;
}
