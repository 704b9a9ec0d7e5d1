/*
 * Holds a cell's editor open until its text reads. createEditor remembers the editor and its cell,
 * and eventFilter asks openEditorProblem before the base class sees an event that would commit. An
 * event that meets a problem is swallowed, and the rest go on to the base class.
 */
#include "ui/case_cell_delegate.h"

#include "ui/load_case_model.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace zw {

CaseCellDelegate::CaseCellDelegate(const LoadCaseModel &model, QObject *parent)
    : QStyledItemDelegate(parent), model_(model)
{
}

QWidget *CaseCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Null when the base class gives another kind of editor; eventFilter then checks nothing.
    editor_ = qobject_cast<QLineEdit *>(editor);
    editing_ = index;
    emit refused(QString());
    return editor;
}

QString CaseCellDelegate::openEditorProblem() const
{
    // The QPointer clears itself when the editor is deleted, and the persistent index turns
    // invalid when its row is removed.
    if (!editor_ || !editing_.isValid())
        return {};
    const QString why = model_.cellProblem(editing_, editor_->text());
    emit refused(why);
    if (!why.isEmpty()) {
        editor_->setToolTip(why);
        QToolTip::showText(editor_->mapToGlobal(editor_->rect().bottomLeft()), why, editor_);
    }
    return why;
}

bool CaseCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor_) {
        // Each way the base class commits and closes the editor: the text must read first.
        bool commits = event->type() == QEvent::FocusOut;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            commits = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Enter || key == Qt::Key_Return;
        }
        if (commits && !openEditorProblem().isEmpty())
            return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace zw
