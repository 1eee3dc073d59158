#include "ui/AppStage.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "platform/Clock.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/store/SecretStore.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"
#include "ui/kit/StyleRegistry.h"

#include <QDir>
#include <QFontDatabase>

namespace {

Look textLook(const QString& formatKey)
{
    Look look;
    const auto format = Resource::format(formatKey);
    EXPECT_TRUE(format) << formatKey.toStdString();
    if (!format)
        return look;
    look.text = look.textDown = look.textChecked = QColor::fromRgb(format->color);
    look.textDisabled = QColor::fromRgb(format->color).lighter(160);
    look.font.setFamily(format->font);
    look.font.setPixelSize(int(format->size));
    look.font.setBold(format->bold());
    look.font.setItalic(format->italic());
    look.accent = QColor::fromRgb(Resource::color("default_button_up"));
    return look;
}

} // namespace

AppStage::AppStage(const QString& device)
{
    const QString storage = scratchPath("storage");
    QDir().mkpath(storage);
    _runtime = std::make_unique<Runtime>(AppDescriptor{"com.kestrova", "2.4.1"}, KESTROVA_APP_FOLDER,
                                         SimulatedDevice::create(device, storage));
    Environment::preInit();
    Environment::init();
    EXPECT_TRUE(waitUntil([] { return Environment::secrets()->state() == SecretStore::State::Ready; }));
    bool loaded = false;
    Assets::instance()->load(Environment::assetFolder(), [&](double progress) { loaded = progress >= 1; });
    EXPECT_TRUE(waitUntil([&] { return loaded; }));
    Resource::init(
        Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap().value("resources").toList());
    for (const char* face : {"KRVFont-Regular.ttf", "KRVFont-Bold.ttf", "KRVFont-Italic.ttf"})
        QFontDatabase::addApplicationFont(QDir(KESTROVA_APP_FOLDER "/fonts").filePath(face));
    fillEditionTheme();

    _scene = std::make_unique<QuickScene>(_runtime->device().facts().stageSize);
    _runtime->keys().setAliases(_runtime->device().facts().keyAliases);
    _runtime->keys().watch(&_scene->window());
    _scene->load("import Kestrova.Kit\nStage {}\n");
    Clock::instance()->freeze();
}

AppStage::~AppStage()
{
    _scene.reset();
    runPendingEvents();
}

void AppStage::advance(std::chrono::milliseconds duration)
{
    Clock::instance()->advance(duration);
    settle();
}

void AppStage::settle()
{
    runPendingEvents();
    // Grabbing the window polishes its items and draws it, now.
    _scene->grab();
    runPendingEvents();
}

void fillEditionTheme()
{
    SampleTheme::fill();
    StyleRegistry& registry = StyleRegistry::instance();
    for (const auto& [style, format] : {std::pair{"dialogTitle", "dialog_title"},
                                        {"dialogDescription", "dialog_description"},
                                        {"defaultSmallText", "default_small_text"},
                                        {"defaultMediumText", "default_medium_text"},
                                        {"defaultBigText", "default_big_text"},
                                        {"defaultBigCenteredText", "default_big_text"}})
        registry.setLook(StyleRegistry::LABEL, style, textLook(format));

    Look button = textLook("default_button_up");
    button.background = QColor::fromRgb(Resource::color("default_button_up"));
    button.backgroundDown = button.backgroundChecked =
        QColor::fromRgb(Resource::color("default_button_down"));
    button.backgroundDisabled = button.background.lighter(150);
    button.focus = QColor::fromRgb(Resource::format("dialog_title")->color);
    button.radius = dip(8);
    button.paddingTop = button.paddingBottom = dip(4);
    button.paddingLeft = button.paddingRight = dip(16);
    button.minWidth = dip(128);
    button.minHeight = dip(64);
    registry.setLook(StyleRegistry::TOGGLE_BUTTON, "defaultButton", button);

    Look input = registry.lookFor(StyleRegistry::TEXT_INPUT).value_or(Look());
    input.font = textLook("default_medium_text").font;
    input.text = textLook("default_medium_text").text;
    input.minHeight = dip(72);
    input.paddingLeft = input.paddingRight = dip(16);
    registry.setLook(StyleRegistry::TEXT_INPUT, {}, input);
    registry.setLook("FixedTextInput", {}, input);
}
