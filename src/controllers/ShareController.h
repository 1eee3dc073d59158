#pragma once

#include "controllers/AController.h"

#include <QStringList>

class IReducible;

/// Shares a content by e-mail through the server, and remembers the recipients for the share forms'
/// suggestions.
class ShareController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/share";

    static ShareController* instance();

    /// Posts the share and tracks it, whatever its outcome. `content` is the content's node.
    void share(const QStringList& recipients, const QString& subject, const QString& message,
               const IReducible& content, bool copySelf);

protected:
    /// Refuses an answer that is no object, carries an error text or a `success` that is not true.
    std::optional<Refusal> parse(const QVariant& result) override;
    bool onCompleteHandled() override;
    bool onErrorHandled(const std::optional<QString>& message) override;

private:
    ShareController();

    void rememberRecipients();

    std::optional<QStringList> _recipients;
};
