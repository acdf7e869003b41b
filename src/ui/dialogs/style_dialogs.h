#pragma once

#include <functional>

#include <QColor>
#include <QDialog>
#include <QFont>

class QColorDialog;
class QDialogButtonBox;
class QFontDialog;
class QLabel;
class QVBoxLayout;

namespace grocella {

class Reporter;

// A dialog around one of the desktop's colour or font pickers, with Ok, Cancel and Help
// buttons under it. It opens centred over the main window the first time and where it was
// left after that; F1 opens its help like the Help button.
class StyleDialogFrame : public QDialog {
    Q_OBJECT

protected:
    StyleDialogFrame(const Reporter& reporter, std::function<void()> help, QWidget* parent);
    // Puts picker above the buttons, with stretch as its share of the height.
    void addPicker(QWidget* picker, int stretch);
    // The place of the picker and of what goes under it, above the buttons.
    QVBoxLayout* content() const { return m_content; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_help;
    QDialogButtonBox* m_buttons;
    QVBoxLayout* m_content;
    bool m_placed = false;
};

// The background colour of the display areas.
class AreaColourDialog final : public StyleDialogFrame {
    Q_OBJECT

public:
    AreaColourDialog(const Reporter& reporter, std::function<void()> help, QWidget* parent);
    // Shows the dialog modally on colour; on Ok leaves the choice in colour and returns true.
    bool pick(QColor& colour);

private:
    QColorDialog* m_picker;
};

// The font of the display areas: family, size, bold, italic, strikethrough, underline, and the
// text colour.
class AreaFontDialog final : public StyleDialogFrame {
    Q_OBJECT

public:
    AreaFontDialog(const Reporter& reporter, std::function<void()> help, QWidget* parent);
    // Shows the dialog modally on font and text; on Ok leaves the choice in both and returns
    // true.
    bool pick(QFont& font, QColor& text);

private:
    void showTextColour();

    QFontDialog* m_picker;
    QLabel* m_swatch;
    QColor m_text;
};

} // namespace grocella
