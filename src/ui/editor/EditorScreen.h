#pragma once

#include "platform/Clock.h"
#include "ui/editor/EditorReplacements.h"
#include "ui/editor/PlaceholderBookkeeping.h"
#include "ui/kit/Tween.h"
#include "ui/screens/base/ASubHeaderNavigatorScreen.h"

#include <QMetaObject>
#include <QPointer>

class EditorHeader;
class EditorPlaceholderList;
class EditorPresentationsMenuScreen;
class EditorSlideList;
class EditorSlidePopUp;
class EditorSlidesMenuScreen;

/// The screen in which the user assembles a presentation of their own: in the column at the left the
/// presentations of the library and then the slides of one of them, and right of it the title and
/// subtitle, the plain placeholders of the slides, and the grid of the slides gathered so far. Slides
/// come into the grid by drag and drop or by a tap in the slide menu; in-page placeholders are filled in
/// the slide preview, which a tap on such a slide opens. The sub header's save button stores the result
/// among the custom presentations.
///
/// The screen opens the presentation that a list preset in `EditorSelection`, to edit it in place or as a
/// copy; without one it starts a new presentation. Whatever the user changes, typing included, counts as
/// unsaved until a save has reached the disk, and the root asks before it leaves the screen then.
class EditorScreen : public ASubHeaderNavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool saveRequired READ saveRequired NOTIFY saveRequiredChanged)
    Q_PROPERTY(bool isPlaceholderEditorOpen READ isPlaceholderEditorOpen NOTIFY placeholderEditorChanged)

public:
    static constexpr auto ID = "editorScreen";
    /// The share of the area under the header that the placeholder list takes.
    static constexpr double EDITOR_PLACEHOLDER_LIST_RATIO = 0.5;
    /// How long the grid takes to uncover or cover the placeholder list.
    static constexpr Clock::Duration PLACEHOLDER_EDITOR_TIME = 750ms;

    /// How the screen came about: a new presentation, a stored one edited in place, or a copy of one.
    enum class Mode { New, Edit, Copy };

    explicit EditorScreen(QQuickItem* parent = nullptr);
    ~EditorScreen() override;

    /// The editor screen alive, or none.
    static EditorScreen* instance();

    bool saveRequired() const override { return _saveRequired; }
    Mode mode() const { return _mode; }
    /// The id under which every save of this screen stores the presentation.
    const QString& customContentId() const { return _customContentId; }

    EditorHeader* editorHeader() const { return _header; }
    EditorPlaceholderList* placeholderList() const { return _placeholderList; }
    EditorSlideList* slidesList() const { return _slidesList; }
    /// The values of the in-page placeholders of the grid's slides, sorted by name.
    const QList<ReplacementModel>& v2Replacements() const { return _v2Replacements; }
    /// The values of the plain placeholders, as the placeholder list holds them now.
    QList<ReplacementModel> plainReplacements() const;
    const PlaceholderLookup& placeholderLookup() const { return _lookup; }
    bool isPlaceholderEditorOpen() const { return _placeholderEditorOpen; }

    /// The sub header's save: stores the presentation as it stands.
    void save();

signals:
    void saveRequiredChanged();
    void placeholderEditorChanged();

protected:
    QString subHeaderContext() const override;
    void onReachedStage() override;
    void commitLayout() override;
    void onNavigatorChange() override;
    void updatePolish() override;

private:
    void openPreset();
    void setSaveRequired(bool required);
    /// The grid's slides changed: the bookkeeping runs once at the next drawing pass, however many
    /// slides came or went before it.
    void scheduleBookkeeping();
    void runBookkeeping();
    void onCollectionEvent();
    void onPresentationPicked(const ContentPtr& presentation);
    void onSlidePicked(const SlideModel& slide);
    void onGridChange(int index, int tapCount);
    void onTrash();
    void onTrashRequested();
    void onMoreRequested();
    void openPlaceholderEditor();
    void closePlaceholderEditor();
    void moveGrid(qreal top);
    void openPreview(int row);
    void onPreviewSave(const QList<ReplacementModel>& replacements);
    void onSaved(bool leave);

    EditorHeader* _header;
    EditorPlaceholderList* _placeholderList;
    EditorSlideList* _slidesList;
    QQuickItem* _gridTouchCatcher;
    QString _customContentId;
    Mode _mode = Mode::New;
    PlaceholderBookkeeping _bookkeeping;
    PlaceholderLookup _lookup;
    QList<ReplacementModel> _v2Replacements;
    QPointer<EditorSlidesMenuScreen> _lastSlideMenuScreen;
    QMetaObject::Connection _slideMenuConnection;
    QPointer<EditorSlidePopUp> _preview;
    Tween _gridTween;
    bool _saveRequired = false;
    bool _bookkeepingDue = false;
    bool _placeholderEditorOpen = false;
};
