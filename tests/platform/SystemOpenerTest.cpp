/*
 * Checks which addresses SystemOpener passes on to QDesktopServices and which it refuses. A
 * Receiver registers itself as the handler of each scheme used here, so an address that is let
 * through lands in its list and can be compared with the opened signal.
 */
#include "platform/system/SystemOpener.h"

#include "support/Test.h"

#include <QDesktopServices>
#include <QSignalSpy>

namespace {

/// Stands in for the browser, mail and phone apps, so that the test launches nothing.
class Receiver : public QObject
{
    Q_OBJECT

public:
    Receiver()
    {
        // QDesktopServices calls the handler by its slot name, so "take" must match the slot
        // below.
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "take");
    }
    // The handlers are registered for the whole process and must go before the object they point
    // to does.
    ~Receiver() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Includes schemes that must be refused: if one got through, it would show in taken.
    const QStringList schemes{"http", "https", "mailto", "tel", "file", "ftp", "javascript", "smb"};
    QList<QUrl> taken;

public slots:
    void take(const QUrl& url) { taken.append(url); }
};

} // namespace

TEST(SystemOpener, HandsWebMailAndPhoneAddressesToTheSystem)
{
    Receiver system;
    QSignalSpy opened(SystemOpener::instance(), &SystemOpener::opened);
    const QStringList addresses{
        "https://example.com/legal_notices?lang=de",
        "http://cdn.localhost:8080/a b.pdf",
        "mailto:anna@example.com?subject=Hello%20there",
        "MAILTO:BERT@EXAMPLE.COM",
        "tel:+49 30 1234567",
    };

    for (const QString& address : addresses)
        EXPECT_TRUE(SystemOpener::instance()->open(address)) << address.toStdString();

    ASSERT_EQ(system.taken.size(), addresses.size());
    ASSERT_EQ(opened.size(), addresses.size());
    for (int i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(system.taken[i], QUrl(addresses[i]));
        EXPECT_EQ(opened[i][0].toUrl(), system.taken[i]);
    }
    EXPECT_EQ(system.taken[1].toEncoded(), "http://cdn.localhost:8080/a%20b.pdf");
    // QUrl lowers the case of the scheme, which finds the "mailto" handler, but leaves that of the
    // path alone.
    EXPECT_EQ(system.taken[3].path(), "BERT@EXAMPLE.COM");
}

TEST(SystemOpener, RefusesEveryOtherKindOfAddress)
{
    Receiver system;
    QSignalSpy opened(SystemOpener::instance(), &SystemOpener::opened);

    // The later entries have an allowed scheme but no host, recipient or number, or have no scheme
    // at all.
    for (const QString address :
         {"file:///etc/passwd", "ftp://example.com/file", "javascript:alert(1)", "smb://server/share",
          "/home/anna/file.pdf", "example.com", "https://", "http:relative", "mailto:", "tel:", ""})
        EXPECT_FALSE(SystemOpener::instance()->open(address)) << address.toStdString();

    EXPECT_TRUE(system.taken.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

#include "SystemOpenerTest.moc"
