#pragma once

#include "core/AsyncIterator.h"
#include "platform/Timer.h"
#include "ui/screens/base/AScreen.h"

#include <QFileInfoList>

#include <memory>
#include <optional>

/// The screen of the action "diskUsage": how many megabytes the signed-in user's downloaded files take,
/// against the space left free, as a text and a bar. The sum starts a second after the screen is first
/// drawn and adds the files of the user's folder a slice at a time.
class DiskUsageScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label NOTIFY usageChanged)
    Q_PROPERTY(double maximum READ maximum NOTIFY usageChanged)
    Q_PROPERTY(double value READ value NOTIFY usageChanged)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto ID = "diskUsageScreen";
    static constexpr Clock::Duration START_DELAY = 1000ms;

    explicit DiskUsageScreen(QQuickItem* parent = nullptr);
    ~DiskUsageScreen() override;

    /// Bytes as the screen writes them: megabytes of 1,000,000 bytes as the app's language writes numbers,
    /// with at most one fractional digit.
    static QString prepBytes(qint64 bytes);

    const QString& label() const { return _label; }
    double maximum() const { return _maximum; }
    double value() const { return _value; }
    /// The bytes of the user's files; none until the sum is done.
    const std::optional<qint64>& usedSpace() const { return _usedSpace; }
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

signals:
    void usageChanged();

protected:
    void onReachedStage() override;
    void draw() override;

private:
    void calculateUsedSpace();
    void onDirectoryListing(const QFileInfoList& entries);
    void showUsage();

    QString _label;
    double _maximum = 100;
    double _value = 0;
    std::optional<qint64> _usedSpace;
    qint64 _sum = 0;
    bool _drawn = false;
    Timer _delayedCall;
    std::unique_ptr<AsyncIterator> _iterator;
};
