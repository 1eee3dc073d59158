#pragma once

#include "ui/kit/Look.h"

#include <QHash>
#include <QString>

#include <optional>

/// The theme's table of looks: a control kind and a style name give a look. The app's theme fills it; a
/// kit control takes its look from it once, when it reaches the stage.
class StyleRegistry
{
public:
    // The kinds of the kit's controls. A control of another kind names its own.
    static inline const QString BUTTON = "Button";
    static inline const QString TOGGLE_BUTTON = "ToggleButton";
    static inline const QString CHECK = "Check";
    static inline const QString RADIO = "Radio";
    static inline const QString SLIDER = "Slider";
    static inline const QString TEXT_INPUT = "TextInput";
    static inline const QString LABEL = "Label";
    static inline const QString PICKER_LIST = "PickerList";
    static inline const QString SCROLL_CONTAINER = "ScrollContainer";
    static inline const QString PROGRESS_BAR = "ProgressBar";
    static inline const QString PAGE_INDICATOR = "PageIndicator";
    static inline const QString CALLOUT = "Callout";
    static inline const QString MODAL_OVERLAY = "ModalOverlay";
    static inline const QString DRAWERS = "Drawers";

    static StyleRegistry& instance();

    /// An empty style name gives the kind's look for controls with no style name, or with one that has
    /// no look of its own. A later look for the same pair replaces the earlier one.
    void setLook(const QString& kind, const QString& styleName, const Look& look);
    /// Forgets every look, before a new theme fills the table.
    void clear();

    /// The look of the style name for that kind, else the kind's own look; none for a kind without looks.
    std::optional<Look> lookFor(const QString& kind, const QString& styleName = {}) const;

private:
    StyleRegistry() = default;

    QHash<std::pair<QString, QString>, Look> _looks;
};
