#pragma once

#include "ui/screens/base/AScreen.h"

#include <QColor>
#include <QStringList>

/// The filter callout: how the content grid and the search results are sorted (by title or date, up or
/// down) and which of the four main content types they show. It shows the process-wide `Filter` as it
/// stands when the callout opens, and every choice afterwards writes the whole of it: the sort key, the
/// direction, then the checked types. Its reset button clears the filter and closes the callout.
class CalloutFilterScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen catalogue makes the filter screen")
    Q_PROPERTY(bool sortByTitle READ sortByTitle NOTIFY choicesChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY choicesChanged)
    // Whether the check box of each type is checked.
    Q_PROPERTY(bool presentationChecked READ presentationChecked NOTIFY choicesChanged)
    Q_PROPERTY(bool movieChecked READ movieChecked NOTIFY choicesChanged)
    Q_PROPERTY(bool pdfChecked READ pdfChecked NOTIFY choicesChanged)
    Q_PROPERTY(bool urlChecked READ urlChecked NOTIFY choicesChanged)
    Q_PROPERTY(QColor lineColor READ lineColor CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double spacer READ spacer CONSTANT)

public:
    static constexpr auto ID = "filterScreen";
    /// The types that have a check box, in the order of the boxes and of the types written.
    static inline const QStringList TYPES = {"presentation", "movie", "pdf", "url"};

    CalloutFilterScreen();

    bool sortByTitle() const { return _sortByTitle; }
    bool ascending() const { return _ascending; }
    bool presentationChecked() const { return _checkedTypes.contains("presentation"); }
    bool movieChecked() const { return _checkedTypes.contains("movie"); }
    bool pdfChecked() const { return _checkedTypes.contains("pdf"); }
    bool urlChecked() const { return _checkedTypes.contains("url"); }
    const QColor& lineColor() const { return _lineColor; }
    double padding() const;
    /// Between the controls: a quarter of the callout padding's vertical gap.
    double gap() const;
    /// Before the second heading and the reset button: the callout padding's vertical gap.
    double spacer() const;

    /// The text of a resource key, for the view's labels.
    Q_INVOKABLE QString label(const QString& key) const;
    /// The user chose a sort key: by title, else by date.
    Q_INVOKABLE void chooseSortByTitle(bool byTitle);
    /// The user chose a direction: ascending, else descending.
    Q_INVOKABLE void chooseAscending(bool ascending);
    Q_INVOKABLE void setTypeChecked(const QString& type, bool checked);
    /// Clears the filter and closes the callout.
    Q_INVOKABLE void resetFilter();

signals:
    void choicesChanged();

protected:
    void onReachedStage() override;

private:
    void writeFilter();

    // The starting choices are date and ascending, with every type checked.
    bool _sortByTitle = false;
    bool _ascending = true;
    QStringList _checkedTypes = TYPES;
    QColor _lineColor;
};
