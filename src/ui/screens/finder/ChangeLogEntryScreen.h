#pragma once

#include "ui/screens/base/AScreen.h"

/// One change-log entry on a page of its own: its notice, and a button that opens the content it is
/// about when that content is still in the tree and is a page or has a viewer. It shows a content of
/// type "changeLogEntry" whose payload is the entry; the content's title names it in a callout's header.
class ChangeLogEntryScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen catalogue makes the change log entry screen")
    Q_PROPERTY(QString notice READ notice NOTIFY drawn)
    Q_PROPERTY(bool canOpenContent READ canOpenContent NOTIFY drawn)
    Q_PROPERTY(bool scrolls READ scrolls CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)

public:
    static constexpr auto ID = "changeLogEntryScreen";

    ChangeLogEntryScreen();

    /// The types whose contents the button opens.
    static inline const QStringList OPENABLE_TYPES = {"generic",      "movie", "pdf",
                                                      "presentation", "sound", "url"};

    /// The content the shown entry is about, when it is in the tree.
    ContentPtr entryContent() const;

    const QString& notice() const { return _notice; }
    bool canOpenContent() const { return _canOpen; }
    /// Only phones scroll a long notice; elsewhere the screen is as high as the notice.
    bool scrolls() const;
    double padding() const;
    double gap() const;

    Q_INVOKABLE QString label(const QString& key) const;
    /// The open button: the content's viewer, which closes the callout; a page goes to the main area.
    Q_INVOKABLE void openContent();

signals:
    void drawn();

protected:
    void onReachedStage() override;
    void draw() override;

private:
    QString _notice;
    bool _canOpen = false;
};
