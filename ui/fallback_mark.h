#pragma once
// The mark of a field whose text is not a number and so is computed with the field's
// default: a frame around the field, which keeps its own colours, and the default named
// in the field's tooltip after its own hint. It stays until the text is a number again.

#include <QString>

class QFrame;
class QLineEdit;

namespace zw {

class FallbackMark {
public:
    // A hidden frame beside the field; the field's tooltip at this moment is its own hint.
    explicit FallbackMark(QLineEdit *field);

    // Marks the field as computed with `defaultText` (as a field shows it), in the
    // language `jezyk` (0 Polish, 1 English); without a default the mark is removed.
    void set(const QString &defaultText, int jezyk);
    bool shown() const;

private:
    QLineEdit *field_;
    QFrame *frame_;
    QString hint_;
};

} // namespace zw
