#pragma once
// The load-case table's cell editor: a number that does not read keeps its editor open
// with the text as typed, and the model's reason (LoadCaseModel::cellProblem) is told,
// so that no value is lost and no keystroke lands in another cell. Enter, Tab and a click
// elsewhere in the table commit only a text that reads; Escape gives the edit up.

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

namespace zw {

class LoadCaseModel;

class CaseCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CaseCellDelegate(const LoadCaseModel &model, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Why the open editor's text cannot be taken (empty when it can, or no editor is open);
    // a refusal is also told through `refused`.
    QString openEditorProblem() const;
    // The editor open on a cell, if any.
    QLineEdit *openEditor() const { return editor_; }

signals:
    // A typed text was refused: why, in the window's language; an empty text once it reads.
    void refused(const QString &why) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const LoadCaseModel &model_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex editing_;
};

} // namespace zw
