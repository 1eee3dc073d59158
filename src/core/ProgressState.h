#pragma once

/// How far a piece of work has come: what is done and what there is in all.
struct ProgressState
{
    double loaded = 0;
    double total = 0;

    void reset() { loaded = total = 0; }
    bool operator==(const ProgressState&) const = default;
};
