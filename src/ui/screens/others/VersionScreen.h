#pragma once

#include "ui/screens/base/AScreen.h"

/// The screen of the action "version": the app's version and a button that asks the server for the
/// newest one, then opens its download page, or tells that this one is the newest. No check starts while
/// the library's files download; closing the screen drops a pending check.
class VersionScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto ID = "versionScreen";

    explicit VersionScreen(QQuickItem* parent = nullptr);
    ~VersionScreen() override;

    /// "v." and the app's version.
    static QString versionText();
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

    Q_INVOKABLE static QString text(const QString& key);
    Q_INVOKABLE void onUpdateButtonTriggered();

protected:
    void onReachedStage() override;
    void draw() override;

private:
    void onAppUpdateComplete();
    void onAppUpdateError();
    void stopListening();

    QList<QMetaObject::Connection> _listening;
};
