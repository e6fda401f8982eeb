#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QWidget;

namespace FormFonts {

// Gives a window built from its form description, and each of its controls
// that sets a font of its own, the stand-in face at the pixel height it was
// laid out for (see LegacyFonts).
//
// Each font is replaced the moment the form description sets it, before any
// text is measured in it, so a face the window never shows is never loaded:
// neither the faces the form was laid out for, nor, while the form is being
// built, the application's default face, in which Qt lays out a new line
// edit's empty text before the edit takes its own font. For that time the
// application's font is the window's; it is given back afterwards.
//
// Create it on the window right before setupUi; the window and every control
// created while it lives are watched until it goes.
class WhileBuilding : public QObject
{
public:
    explicit WhileBuilding(QWidget *window);
    ~WhileBuilding() override;

    WhileBuilding(const WhileBuilding &) = delete;
    WhileBuilding &operator=(const WhileBuilding &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Watch(QObject *object);
    void LendToApplication(const QFont &windowFont);

    QWidget *const window;
    std::vector<QPointer<QObject>> watched;
    std::optional<QFont> applicationFont;
};

} // namespace FormFonts
