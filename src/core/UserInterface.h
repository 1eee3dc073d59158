#pragma once

#include "models/PresentationModel.h"
#include "models/SourceModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

/// A text for the user: the resource keys of a dialog's title and description. "{0}", "{1}" and so on in
/// the description's text stand for `arguments`.
struct UserMessage
{
    QString titleKey;
    QString descriptionKey;
    QStringList arguments;
    /// The backdrop hides the app entirely.
    bool opaque = false;
    /// The atlas texture of the dialog's icon; empty for the one of its kind.
    QString icon = {};

    /// A dialog's texts by their resource keys.
    static UserMessage texts(const QString& titleKey, const QString& descriptionKey)
    {
        UserMessage message;
        message.titleKey = titleKey;
        message.descriptionKey = descriptionKey;
        return message;
    }
};

/// Which full-screen viewer shows a content.
enum class ViewerKind {
    Presentation,
    /// Movies and sounds.
    Media,
    /// The viewer of iOS for a cached PDF.
    Pdf,
    /// The system's own PDF viewer on Android, for a cached PDF.
    ExternalPdf,
    /// The desktop's PDF page for a cached PDF.
    WebPdf,
    /// The system's own PDF viewer on Android, for a PDF at an address.
    ExternalRemotePdf,
    /// The desktop's PDF page for a PDF at an address.
    WebRemotePdf,
    WebPage,
};

struct ViewerRequest
{
    ViewerKind kind = ViewerKind::WebPage;
    /// The content that the viewer shows, whose title, share flag and header it takes.
    QString contentId;
    std::variant<PresentationModel, PdfModel, MovieModel, SoundModel, UrlModel> record;
    /// The PDF viewer opens to print its document.
    bool printMode = false;
};

/// The points at which the services reach the user interface: dialogs, the loading indicator, the one
/// full-screen viewer, the named actions, the callout and the desktop menu bar. The shell implements it
/// and installs it at start-up; until then a stand-in traces what it is asked and answers that nothing
/// is open.
class UserInterface
{
public:
    virtual ~UserInterface() = default;
    Q_DISABLE_COPY_MOVE(UserInterface)

    /// Never null.
    static UserInterface& instance();
    /// Null puts the stand-in back. The caller keeps ownership.
    static void install(UserInterface* userInterface);

    /// An alert with an OK button; `ok` runs when the user has answered.
    virtual void showAlert(const UserMessage& message, std::function<void()> ok = {}) = 0;
    /// A question with two buttons; `answer` gets true for OK and false for cancel or Back.
    virtual void showConfirm(const UserMessage& message, const QString& okLabelKey,
                             const QString& cancelLabelKey, std::function<void(bool ok)> answer) = 0;

    /// The app's loading dialog, in place of one that shows already.
    virtual void showLoadingDialog(const QString& titleKey, const QString& messageKey) = 0;
    virtual void hideLoadingDialog() = 0;

    /// Opens the viewer in the one viewer slot, in place of the one open now.
    virtual void openViewer(const ViewerRequest& request) = 0;
    virtual bool isViewerOpen() const = 0;
    /// Closes the open viewer, if there is one.
    virtual void closeViewer() = 0;
    virtual bool isCalloutOpen() const = 0;

    /// Runs a named action: its name, optionally followed by "#" and an argument.
    virtual void runAction(const QString& actionText) = 0;

    /// Takes the desktop menu bar back to its first state.
    virtual void clearMenuBar() = 0;

protected:
    UserInterface() = default;
};
