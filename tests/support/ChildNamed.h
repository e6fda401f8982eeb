#pragma once

#include "CallTreeView.h"
#include "ListingView.h"
#include "SurfaceView.h"
#include "UpDown.h"
#include "ValueGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// The control or layout named `name` inside the window `form`, found as a
// learner and a screen reader find it: by its name, not through the form's
// own members. A name the window lacks ends the test program, since every
// later step would read a null pointer.
template<class Child> Child *ChildNamed(const QObject &form, const char *name)
{
    auto *child = form.findChild<Child *>(QLatin1String(name));
    if (!child)
        qFatal("%s has no %s named %s", form.metaObject()->className(),
               Child::staticMetaObject.className(), name);
    return child;
}
