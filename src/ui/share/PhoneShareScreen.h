#pragma once

#include "ui/share/AShareScreen.h"

/// The share form of phones, a whole screen of the phone's navigator: the content's title, the fields,
/// and the content's attachments. A content that may not be shared, or an edition that shares nothing,
/// shows only that it cannot be shared. While the suggestions are shown, the header's back arrow returns
/// to the form first.
class PhoneShareScreen : public AShareScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shareable READ isShareable NOTIFY shareableChanged)
    Q_PROPERTY(QString titleLine READ titleLine NOTIFY titleLineChanged)

public:
    static constexpr auto ID = "phoneShareScreen";

    explicit PhoneShareScreen(QQuickItem* parent = nullptr);
    ~PhoneShareScreen() override;

    bool isShareable() const override { return _shareable; }
    const QString& titleLine() const { return _titleLine; }

signals:
    void shareableChanged();
    void titleLineChanged();

protected:
    void fill() override;
    void onRecipientListStateChanged() override;

private:
    void setTitleLine(const QString& title);

    bool _shareable = false;
    QString _titleLine;
};
