#pragma once

#include <QObject>

/// The system's own progress dialog: a spinner with a title and a message, which the user cannot cancel.
class ProgressDialog : public QObject
{
    Q_OBJECT

public:
    /// Shows the dialog with this id, or gives the shown one new texts.
    virtual void show(int id, const QString& title, const QString& message) = 0;
    virtual void dismiss(int id) = 0;

protected:
    using QObject::QObject;
};
