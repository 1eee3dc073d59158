#pragma once

#include "controllers/AController.h"

class IReducible;

/// Sends one content that the user saved on the device, such as a presentation of their own, to the
/// server at once. Nobody waits for the answer: the content is marked unsynced and goes up with the next
/// login in any case.
class SyncContentController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/sync";

    static SyncContentController* instance();

    /// Posts the content's plain form for the active user; nothing without one. `content` is the
    /// content's node.
    void sync(const IReducible& content);

protected:
    /// Accepts any object.
    std::optional<Refusal> parse(const QVariant& result) override;

private:
    SyncContentController() = default;
};
