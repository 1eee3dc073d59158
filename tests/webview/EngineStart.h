#pragma once

/// Lets the web engine's word that it draws in software pass; call it before the first web view.
void allowSoftwareDrawing();
