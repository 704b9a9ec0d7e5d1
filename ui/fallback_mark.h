#pragma once
// The mark of a field whose text is not a number and so is computed with the field's
// default: a frame around the field, which keeps its own colours, and the default named
// in the field's tooltip after its own hint. It stays until the text is a number again.
// Its texts are in the installed language.

#include <QString>

class QFrame;
class QLineEdit;

namespace zw {

class FallbackMark {
public:
    // A hidden frame beside the field.
    explicit FallbackMark(QLineEdit *field);

    // Gives the field its `hint` and marks it as computed with `defaultText` (as a field
    // shows it); without a default the mark is removed.
    void set(const QString &hint, const QString &defaultText);
    bool shown() const;

private:
    QLineEdit *field_;
    QFrame *frame_;
};

} // namespace zw
