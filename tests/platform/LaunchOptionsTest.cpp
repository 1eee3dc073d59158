/*
 * Checks how command lines become LaunchOptions, where the default folders lie and how an
 * application's descriptor.json is read. LaunchOptions::parse() and AppDescriptor::read() return
 * either the value or a LaunchError, so the tests first check which of the two a variant holds and
 * then read it. Tables of cases pair an input with its expected values or with a part of the
 * error's text.
 */
#include "platform/runtime/LaunchOptions.h"

#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/AppDescriptor.h"
#include "support/Test.h"

#include <QDir>
#include <QStandardPaths>

using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// The members have defaults, so a case names just what its command line sets. An option that was
// not given stays nullopt, which differs from an empty text.
struct Expected
{
    std::optional<QString> appFolder = {};
    std::optional<QString> appId = {};
    std::optional<QString> storageFolder = {};
    QString device = {};
    QStringList invocation = {};
};

// Resolves against the folder the test runs in, as the parser is expected to do with relative
// folders, and removes "." and ".." parts.
QString here(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

TEST(LaunchOptions, GoodCommandLinesGiveTheirValues)
{
    // Folders come back absolute and tidy: "edition/../app" becomes the same as "app", and
    // "/data/k/" loses its last slash. "--data-dir=a=b" is split at the first "=", leaving "a=b"
    // as the value. After "--" everything belongs to the invocation, even "--device".
    const QList<std::pair<QStringList, Expected>> cases{
        {{}, {.device = "desktop"}},
        {{"--app-dir", "edition/../app", "--app-id", "com.kestrova.dev", "--data-dir=/data/k/", "--device",
          "ios-phone", "kestrova://open?content=3", "second"},
         {here("app"), "com.kestrova.dev", "/data/k", "ios-phone", {"kestrova://open?content=3", "second"}}},
        // Options may follow the invocation; "=" may stand in a value.
        {{"kestrova://?action=update", "--data-dir=a=b", "--device=android-tablet"},
         {.storageFolder = here("a=b"),
          .device = "android-tablet",
          .invocation = {"kestrova://?action=update"}}},
        {{"--", "--device", "-"}, {.device = "desktop", .invocation = {"--device", "-"}}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto parsed = LaunchOptions::parse(arguments, SimulatedDevice::names());
        // The streamed message is evaluated only when the assertion fails. On a good result
        // std::get<LaunchError> would throw.
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed))
            << std::get<LaunchError>(parsed).message.toStdString();
        const auto& options = std::get<LaunchOptions>(parsed);
        EXPECT_EQ(options.appFolder, expected.appFolder);
        EXPECT_EQ(options.appId, expected.appId);
        EXPECT_EQ(options.storageFolder, expected.storageFolder);
        EXPECT_EQ(options.device, expected.device);
        EXPECT_THAT(options.invocation, ElementsAreArray(expected.invocation));
    }
}

TEST(LaunchOptions, BadCommandLinesGiveAOneLineError)
{
    // Both spellings count as the same option, so "--device ios-phone --device=mac" is given
    // twice, and "--data-dir=" is as much without a value as a bare "--app-dir". An id with a path
    // or an empty part is refused; the id also names the storage folder, as the next test shows.
    const QList<std::pair<QStringList, QString>> cases{
        {{"--bogus"}, "Unknown option --bogus"},
        {{"-d", "desktop"}, "Unknown option -d"},
        {{"--app-dir"}, "Option --app-dir needs a value"},
        {{"--data-dir="}, "Option --data-dir needs a value"},
        {{"--device", "ios-phone", "--device=mac"}, "Option --device is given twice"},
        {{"--device", "pear"}, "Unknown device \"pear\"; choose one of desktop, mac, ios-phone"},
        {{"--app-id", "../com.kestrova"}, "\"../com.kestrova\" is no application id"},
        {{"--app-id", "com..kestrova"}, "is no application id"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto parsed = LaunchOptions::parse(arguments, SimulatedDevice::names());
        ASSERT_TRUE(std::holds_alternative<LaunchError>(parsed));
        const QString message = std::get<LaunchError>(parsed).message;
        // Compares a part of the message, so a case may leave out its beginning, as the last one
        // does, or the rest of the device list.
        EXPECT_THAT(message.toStdString(), HasSubstr(error.toStdString()));
        EXPECT_FALSE(message.contains('\n'));
    }
}

TEST(LaunchOptions, DefaultFoldersLieWhereAnInstallPutsThem)
{
    // The folder is found from that of the program: one level up from "bin", then
    // "share/kestrova".
    EXPECT_EQ(LaunchOptions::defaultAppFolder("/opt/kestrova/bin"), "/opt/kestrova/share/kestrova");

    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(LaunchOptions::defaultStorageFolder("com.kestrova", "desktop", true),
              data.filePath("com.kestrova"));
    // A phone shown on the desktop keeps its data apart from the desktop's.
    EXPECT_EQ(LaunchOptions::defaultStorageFolder("com.kestrova", "ios-phone", false),
              data.filePath("com.kestrova-ios-phone"));
}

TEST(AppDescriptor, GivesIdAndVersionOrSaysWhatIsWrong)
{
    // An empty second value marks the good descriptor. Broken JSON and valid JSON that is no
    // object get different messages, and a version must be a text: the number 1 is refused like a
    // missing one.
    const QList<std::pair<QByteArray, QString>> cases{
        {R"({"id": "com.ondrix.velto", "version": "2.4.1", "name": "Velto"})", {}},
        {R"({"id": "com.kestrova", "version": )", "is broken"},
        {R"(["com.kestrova", "1.0"])", "is broken: no object"},
        {R"({"version": "1.0"})", "has no valid \"id\""},
        {R"({"id": "com/../kestrova", "version": "1.0"})", "has no valid \"id\""},
        {R"({"id": "com.kestrova"})", "has no \"version\" text"},
        {R"({"id": "com.kestrova", "version": 1})", "has no \"version\" text"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text.toStdString());
        // A folder of its own for each text, so that no case reads the descriptor of another.
        const QString folder = scratchPath(QString::number(qHash(text)));
        writeFile(folder + "/descriptor.json", text);
        const auto read = AppDescriptor::read(folder);
        if (error.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<AppDescriptor>(read));
            EXPECT_EQ(std::get<AppDescriptor>(read).id, "com.ondrix.velto");
            EXPECT_EQ(std::get<AppDescriptor>(read).version, "2.4.1");
        } else {
            ASSERT_TRUE(std::holds_alternative<LaunchError>(read));
            EXPECT_THAT(std::get<LaunchError>(read).message.toStdString(), HasSubstr(error.toStdString()));
        }
    }

    // Nothing was written to this folder, so the error must be about reading the file, not about
    // its content.
    const auto missing = AppDescriptor::read(scratchPath("nothing"));
    ASSERT_TRUE(std::holds_alternative<LaunchError>(missing));
    EXPECT_THAT(std::get<LaunchError>(missing).message.toStdString(), HasSubstr("Cannot read"));
}
