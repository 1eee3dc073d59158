#pragma once

#include "controllers/AController.h"

/// Binds a presentation to a remote-control token, or releases the token, so that a remote can turn the
/// presentation's slides.
class RemoteController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/remoteControl/setPresentation";

    static RemoteController* instance();

    /// Without a presentation the token is released.
    void setPresentation(const QString& token, const std::optional<QString>& presentationId);

protected:
    std::optional<Refusal> parse(const QVariant& result) override;

private:
    RemoteController() = default;
};
