#pragma once

#include "core/Units.h"
#include "ui/screens/base/AScreen.h"

/// The screen of the action "update": how far the running download of the library's files has come, in
/// files and in megabytes of the whole run, each as a bar and a text; while nothing downloads, or the
/// download is paused, a line that says so.
class UpdateScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool downloading READ isDownloading NOTIFY progressChanged)
    Q_PROPERTY(double filesLoaded READ filesLoaded NOTIFY progressChanged)
    Q_PROPERTY(double filesTotal READ filesTotal NOTIFY progressChanged)
    Q_PROPERTY(double bytesLoaded READ bytesLoaded NOTIFY progressChanged)
    Q_PROPERTY(double bytesTotal READ bytesTotal NOTIFY progressChanged)
    Q_PROPERTY(QString resourcesText READ resourcesText NOTIFY progressChanged)
    Q_PROPERTY(QString resourceText READ resourceText NOTIFY progressChanged)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto ID = "updateScreen";
    /// 35 design pixels on each side, gaps of 17.5, at the dpi scale of the moment.
    static Padding PADDING();

    explicit UpdateScreen(QQuickItem* parent = nullptr);

    /// Bytes as megabytes of 1,000,000 bytes with at most two decimals, a point before them: 1234567
    /// bytes read "1.23".
    static QString prepBytes(double bytes);

    bool isDownloading() const { return _downloading; }
    double filesLoaded() const { return _files.first; }
    double filesTotal() const { return _files.second; }
    double bytesLoaded() const { return _bytes.first; }
    double bytesTotal() const { return _bytes.second; }
    const QString& resourcesText() const { return _resourcesText; }
    const QString& resourceText() const { return _resourceText; }
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

signals:
    void progressChanged();

protected:
    void onReachedStage() override;
    void draw() override;

private:
    void onCacheEvent();

    bool _downloading = false;
    std::pair<double, double> _files;
    std::pair<double, double> _bytes;
    QString _resourcesText;
    QString _resourceText;
};
