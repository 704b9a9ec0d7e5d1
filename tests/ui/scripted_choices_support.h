#pragma once
// A scripted stand-in for the person at the screen: it records every message box and
// dialog the program opens and answers file and print dialogs from queues the test
// fills beforehand. Installed for as long as it lives.

#include "platform/qt/choices.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

class ScriptedChoices : public zw::Choices {
public:
    struct Message {
        QString caption;
        QString text;
    };

    ScriptedChoices() { zw::setChoices(this); }
    ~ScriptedChoices() override { zw::setChoices(nullptr); }
    ScriptedChoices(const ScriptedChoices &) = delete;
    ScriptedChoices &operator=(const ScriptedChoices &) = delete;

    void message(QWidget *, const QString &caption, const QString &text) override { messages.append({caption, text}); }

    struct Question {
        QString caption;
        QString text;
        QStringList answers;
    };

    // Answers with the next queued index, or as if the box were closed when none is queued.
    int ask(QWidget *, const QString &caption, const QString &text, const QStringList &answers,
            int escapeAnswer) override
    {
        questions.append({caption, text, answers});
        if (askAnswers.empty())
            return escapeAnswer;
        const int answer = askAnswers.front();
        askAnswers.pop_front();
        return answer;
    }

    // Answers with the next queued file; an empty file name, or none queued, cancels.
    std::optional<zw::FileChoice> chooseFile(QWidget *, const zw::FileDialogSettings &settings) override
    {
        fileDialogs.append(settings);
        if (fileAnswers.empty())
            return std::nullopt;
        const zw::FileChoice answer = fileAnswers.front();
        fileAnswers.pop_front();
        if (answer.fileName.isEmpty())
            return std::nullopt;
        return answer;
    }

    // Answers with the next queued decision, or as if cancelled when none is queued.
    bool choosePrinter(QWidget *, QPrinter &) override
    {
        ++printDialogs;
        if (printAnswers.empty())
            return false;
        const bool answer = printAnswers.front();
        printAnswers.pop_front();
        return answer;
    }

    QList<Message> messages;
    QList<Question> questions;
    std::deque<int> askAnswers;
    QList<zw::FileDialogSettings> fileDialogs;
    std::deque<zw::FileChoice> fileAnswers;
    int printDialogs = 0;
    std::deque<bool> printAnswers;
};
