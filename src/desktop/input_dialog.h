#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grocella {

// The input box: a framed prompt over one line of text, with OK and Cancel. The offered text
// is selected whenever the line gets the focus, so typing replaces it. Closing the box from
// its frame counts as Cancel. It opens centred on the screen; shown again, it keeps the place
// the user left it at.
class InputDialog final : public QDialog {
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);

    void setPrompt(const QString& prompt);
    void setButtonTexts(const QString& okText, const QString& cancelText);
    void setText(const QString& text);
    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_prompt;
    QLineEdit* m_input;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_placed = false;
};

} // namespace grocella
