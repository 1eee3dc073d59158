#pragma once

#include "ui/kit/Look.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;

/// Gives a control written in QML its look: the control names its kind and its owner a style name, and
/// when the control first reaches the stage, complete and in a window, it takes the registry's look
/// once. Later changes of the registry or of the style name leave it as it is.
///
///     T.Button { Styled.kind: "Button"; Styled.styleName: styleName; color: Styled.look.background }
class Styled : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Styled is an attached property")
    QML_ATTACHED(Styled)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(Look look READ look NOTIFY lookChanged)
    /// Whether the look was taken yet.
    Q_PROPERTY(bool isStyled READ isStyled NOTIFY lookChanged)

public:
    explicit Styled(QObject* control);

    static Styled* qmlAttachedProperties(QObject* control);

    const QString& kind() const { return _kind; }
    void setKind(const QString& kind);
    const QString& styleName() const { return _styleName; }
    void setStyleName(const QString& styleName);
    const Look& look() const { return _look; }
    bool isStyled() const { return _isStyled; }

signals:
    void kindChanged();
    void styleNameChanged();
    void lookChanged();

private slots:
    void complete();

private:
    void styleIfOnStage();

    QPointer<QQuickItem> _item;
    bool _isComplete = false;
    QString _kind;
    QString _styleName;
    Look _look;
    bool _isStyled = false;
};
