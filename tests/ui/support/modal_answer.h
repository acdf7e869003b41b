#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// The one way the widget tests answer a modal window: the answer waits until the window is up
// (the active modal widget, visible and exposed), so that it never lands before the window or
// in a window the program has not finished showing, and a window that does not come up, or
// does not close after its answer, fails the test loudly instead of leaving it waiting in
// exec() until the test runner gives up.
namespace grocella::test {

// Far beyond what a loaded machine needs to show or close a window, far below a hang.
inline constexpr int kModalWaitMs = 20000;

namespace modal_answer_detail {

// One answer, from the moment the test asks for it until its window has closed.
struct Answer {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
    QString what;     // the window, for the failure message
    QByteArray owner; // the test function and data row that asked for it
    int waitMs = kModalWaitMs;
    QDeadlineTimer deadline;
    QPointer<QWidget> answered;
    QPointer<QObject> hideWatch;
    bool hasAnswered = false;
    bool acting = false;
    bool closed = false;
};

inline QByteArray currentTest() {
    const char* function = QTest::currentTestFunction();
    const char* tag = QTest::currentDataTag();
    return QByteArray(function ? function : "") + '/' + QByteArray(tag ? tag : "");
}

// Up as a person sees it: the window that takes the input, shown and on the screen.
inline bool isUp(QWidget* window) {
    return window && window == QApplication::activeModalWidget() && window->isVisible() &&
           window->windowHandle() && window->windowHandle()->isExposed();
}

// Ends the exec() of a window that holds the test: rejected as Escape would.
inline void closeStuck(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else if (window)
        window->close();
}

inline void fail(const Answer& answer, const QByteArray& what) {
    const QByteArray message = "modal window " + answer.what.toUtf8() + " " + what;
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

// Notes when the answered window hides.
class HideWatch final : public QObject {
public:
    HideWatch(QWidget* window, std::shared_ptr<Answer> answer)
        : QObject(window), m_answer(std::move(answer)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == parent())
            m_answer->closed = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<Answer> m_answer;
};

// One look at the windows; false once the answer is over.
inline bool step(const std::shared_ptr<Answer>& answer) {
    if (answer->acting)
        return true; // the answer itself is serving events
    if (currentTest() != answer->owner) {
        // Its test has ended: it answers nothing in a later one.
        if (!answer->hasAnswered)
            qWarning("modal window %s, awaited by %s, never came up", qPrintable(answer->what),
                     answer->owner.constData());
        return false;
    }
    if (!answer->hasAnswered) {
        QWidget* modal = QApplication::activeModalWidget();
        if (isUp(modal) && answer->matches(modal)) {
            answer->answered = modal;
            answer->hasAnswered = true;
            answer->acting = true;
            answer->act(modal);
            answer->acting = false;
            if (!answer->answered || !answer->answered->isVisible())
                return false;
            // Still open: it has to close within the wait, or the answer missed it.
            answer->deadline = QDeadlineTimer(answer->waitMs);
            answer->hideWatch = new HideWatch(answer->answered, answer);
            return true;
        }
        if (!answer->deadline.hasExpired())
            return true;
        fail(*answer, "did not come up within " + QByteArray::number(answer->waitMs) + " ms");
        closeStuck(modal);
        return false;
    }
    if (!answer->answered || answer->closed)
        return false;
    if (!answer->deadline.hasExpired())
        return true;
    fail(*answer, "was still open " + QByteArray::number(answer->waitMs) + " ms after its answer");
    closeStuck(answer->answered);
    return false;
}

inline void start(std::shared_ptr<Answer> answer) {
    answer->owner = currentTest();
    answer->deadline = QDeadlineTimer(answer->waitMs);
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (step(answer))
            return;
        timer->stop();
        timer->deleteLater();
        if (answer->hideWatch)
            answer->hideWatch->deleteLater();
    });
    // Every pass of the event loop looks, so that even a window shown only while the program
    // serves a few events for it is answered.
    timer->start(0);
}

} // namespace modal_answer_detail

// Runs act on the modal window named name once it is up; waitMs bounds the wait for it to
// come up and then to close after act.
inline void whenModalShows(const QString& name, std::function<void(QWidget*)> act,
                           int waitMs = kModalWaitMs) {
    auto answer = std::make_shared<modal_answer_detail::Answer>();
    answer->matches = [name](QWidget* window) { return window->objectName() == name; };
    answer->act = std::move(act);
    answer->what = name;
    answer->waitMs = waitMs;
    modal_answer_detail::start(std::move(answer));
}

// Runs act on the modal window of type Window once it is up.
template <typename Window>
void whenModalShows(std::function<void(Window*)> act, int waitMs = kModalWaitMs) {
    auto answer = std::make_shared<modal_answer_detail::Answer>();
    answer->matches = [](QWidget* window) { return qobject_cast<Window*>(window) != nullptr; };
    answer->act = [act = std::move(act)](QWidget* window) { act(qobject_cast<Window*>(window)); };
    answer->what = QString::fromLatin1(Window::staticMetaObject.className());
    answer->waitMs = waitMs;
    modal_answer_detail::start(std::move(answer));
}

} // namespace grocella::test
