#include "editions/velto/VeltoRegisterDialog.h"

#include "controllers/RegisterController.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "ui/theme/Theme.h"

#include <QFontMetricsF>

VeltoRegisterDialog::VeltoRegisterDialog()
    : RegisterDialog(moduleFile("Kestrova.Editions", "VeltoRegisterDialogView.qml"))
{
    setScreen(Screen::Form);
}

QString VeltoRegisterDialog::pickerPrompt()
{
    // The edition's older texts lack the key: they had the German prompt alone.
    return Resource::string("form_prompt_choose", Environment::overriddenCapabilitiesLanguage(),
                            QStringLiteral("Bitte w\u00e4hlen..."));
}

int VeltoRegisterDialog::phoneHints()
{
    return isDesktop() ? Qt::ImhNone : Qt::ImhDialableCharactersOnly;
}

QRegularExpression VeltoRegisterDialog::phonePattern()
{
    return QRegularExpression(isDesktop() ? QStringLiteral("[0-9]*") : QStringLiteral(".*"));
}

QString VeltoRegisterDialog::pickerPromptFor(const QString& key)
{
    return isPhone() ? label(key) : pickerPrompt();
}

QString VeltoRegisterDialog::requiredLabel(const QString& key)
{
    // Bound to the last word, so that a caption that wraps never leaves its star alone on a line.
    return isPhone() ? label(key) : label(key) + QStringLiteral("\u00a0*");
}

qreal VeltoRegisterDialog::captionWidth(qreal rowWidth, const QFont& font, qreal padding)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const char* key : {"form_label_company", "form_label_choose_industry",
                            "form_label_choose_salutation", "form_label_forename", "form_label_surname",
                            "form_label_email", "form_label_password", "form_label_password_repeat"})
        for (const QString& word : requiredLabel(key).split(' ', Qt::SkipEmptyParts))
            // A line takes a last glyph's overhang beyond its advance too.
            widest = std::max(widest, metrics.horizontalAdvance(word)
                                          + std::max(0.0, -metrics.rightBearing(word.back())));
    return std::max(0.3 * rowWidth, std::min(0.5 * rowWidth, std::ceil(widest) + padding));
}

QStringList VeltoRegisterDialog::entries(const QString& key)
{
    QStringList texts;
    for (const QVariant& entry :
         Resource::collection(key, Environment::overriddenCapabilitiesLanguage()).value_or(QVariantList()))
        texts.append(entry.toString());
    return texts;
}

std::optional<QString> VeltoRegisterDialog::iconFor(Screen screen) const
{
    // Phones show no icon at all here.
    if (Environment::isPhone())
        return QString();
    return RegisterDialog::iconFor(screen);
}

const Padding2& VeltoRegisterDialog::boxPadding() const
{
    return Theme::paddingDialogLess();
}

QString VeltoRegisterDialog::nextField(const QString& field) const
{
    if (field == PASSWORD_REPEAT)
        return PHONE;
    return RegisterDialog::nextField(field);
}

void VeltoRegisterDialog::entered(const QString& field, int keyCode)
{
    Q_UNUSED(keyCode)
    if (screen() != Screen::Form || text(field).isEmpty())
        return;
    if (field == COMPANY) {
        _listOpenedByKey = INDUSTRY;
        emit industryListWanted();
        return;
    }
    if (field == PHONE) {
        submit();
        return;
    }
    if (field == PASSWORD_REPEAT && text(PASSWORD_REPEAT) != text(PASSWORD))
        return;
    if (const QString next = nextField(field); !next.isEmpty())
        emit focusWanted(next);
}

std::optional<RegisterDialog::Refusal> VeltoRegisterDialog::check() const
{
    if (text(COMPANY).isEmpty())
        return Refusal{"form_error_missing_company", COMPANY, fieldSides()};
    if (text(INDUSTRY).isEmpty())
        return Refusal{"form_error_missing_industry", INDUSTRY, fieldSides()};
    if (text(SALUTATION).isEmpty())
        return Refusal{"form_error_missing_salutation", SALUTATION, fieldSides()};
    return checkPerson();
}

QList<std::pair<QString, QVariant>> VeltoRegisterDialog::record() const
{
    return {
        {"company", text(COMPANY)},   {"industry", text(INDUSTRY)}, {"salutation", text(SALUTATION)},
        {"forename", text(FORENAME)}, {"surname", text(SURNAME)},   {"email", text(EMAIL)},
        {"password", text(PASSWORD)}, {"phone", text(PHONE)},
    };
}

void VeltoRegisterDialog::onError()
{
    // The server's own words where it gave some; none is kept from an earlier failure.
    const auto& serverText = RegisterController::instance()->lastRegistrationError();
    setErrorDescription(
        serverText && !serverText->isEmpty() ? *serverText : label("dialog_description_registration_error"));
    RegisterDialog::onError();
}

void VeltoRegisterDialog::pickerKeyPressed()
{
    _listOpenedByKey.clear();
}

bool VeltoRegisterDialog::pickerKeyReleased(const QString& field, int keyCode)
{
    const bool swallow = field == _listOpenedByKey && (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter);
    _listOpenedByKey.clear();
    return swallow;
}

void VeltoRegisterDialog::proceedToLogin()
{
    toLogin();
}
