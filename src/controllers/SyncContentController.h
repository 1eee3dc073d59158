#pragma once

#include "controllers/AController.h"

class IReducible;

/// Sends one content that the user saved on the device, such as a presentation of their own, to the
/// server at once. Nobody waits for the answer: the content is marked unsynced and goes up with the next
/// login in any case.
///
/// One upload runs at a time and the next waits for its answer: a request abandoned on the device may
/// still be handled by the server after the one that replaced it, and an older save would win there.
class SyncContentController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/sync";

    static SyncContentController* instance();

    /// Posts the content's plain form for the active user; nothing without one. `content` is the
    /// content's node. While an upload runs it waits, in place of an earlier save of the same content.
    void sync(const IReducible& content);

protected:
    /// Accepts any object.
    std::optional<Refusal> parse(const QVariant& result) override;
    bool onCompleteHandled() override;
    bool onErrorHandled(const std::optional<QString>& message) override;

private:
    struct Upload
    {
        QString contentId;
        FormFields fields;
    };

    SyncContentController() = default;
    /// Sends the upload that waited longest, once none runs.
    void sendNext();

    QList<Upload> _waiting;
};
