#include "RecordingShellRoot.h"

RecordingShellRoot::RecordingShellRoot()
{
    ShellRoot::install(this);
}

RecordingShellRoot::~RecordingShellRoot()
{
    if (ShellRoot::instance() == this)
        ShellRoot::install(nullptr);
}

Callout* RecordingShellRoot::delegateContent(const ContentPtr& content, const Delegation& how)
{
    delegations.append({content, how});
    return nullptr;
}

bool RecordingShellRoot::closeCallout()
{
    ++calloutClosings;
    return false;
}
