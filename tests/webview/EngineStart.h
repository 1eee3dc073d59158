#pragma once

#include <QString>

#include <optional>

class WebView;

/// Lets the web engine's word that it draws in software pass; call it before the first web view.
void allowSoftwareDrawing();

/// Runs a script expression in the page and waits for its value, which the page sends back through the
/// bridge as the call "probe"; none when the page never answers.
std::optional<QString> evaluateInPage(WebView* page, const QString& expression);
