#pragma once

#include "ui/common/IDeferredImageListRenderer.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/kit/TypedListModel.h"

#include <QUrl>

/// A row of the sample list: what a screen's model would hold of a content.
struct SampleRecord
{
    QString title;
    /// A picture file; none for a row without one.
    QString picture;

    bool operator==(const SampleRecord&) const = default;
};
Q_DECLARE_METATYPE(SampleRecord)

class SampleModel : public TypedListModel<SampleRecord>
{
    Q_OBJECT
};

/// The renderer of the sample list, written as a list screen's renderer would be: it derives what it shows
/// from its record when the data is drawn, and asks for its picture only once it may make images. It
/// logs the hooks of its drawing passes, so that the tests see their order.
class SampleRenderer : public SimpleListRenderer, public IDeferredImageListRenderer
{
    Q_OBJECT
    Q_INTERFACES(IDeferredImageListRenderer)
    Q_PROPERTY(QString title READ title NOTIFY dataDrawn)
    Q_PROPERTY(QUrl picture READ picture NOTIFY dataDrawn)
    Q_PROPERTY(bool down READ isDown NOTIFY stateDrawn)
    Q_PROPERTY(bool allowImageCreation READ allowImageCreation WRITE setAllowImageCreation NOTIFY
                   allowImageCreationChanged)

public:
    static inline int made = 0;
    /// Of every renderer, in order: "data", "styles", "state", "layout", each with the renderer's row.
    static inline QStringList passes;

    explicit SampleRenderer(QQuickItem* parent = nullptr);

    const QString& title() const { return _title; }
    const QUrl& picture() const { return _picture; }
    bool isDown() const { return _down; }
    bool allowImageCreation() const override { return _allowImageCreation; }
    void setAllowImageCreation(bool allow) override;

signals:
    void dataDrawn();
    void stateDrawn();
    void allowImageCreationChanged();

protected:
    void commitData() override;
    void commitStyles() override;
    void commitState() override;
    void layout() override;

private:
    void log(const QString& pass);

    QString _title;
    QUrl _picture;
    bool _down = false;
    bool _allowImageCreation = false;
};

/// Registers the sample list's types with QML as Kestrova.Sample.
void registerSampleList();
