/*
 * Fills in the facts of a simulated desktop, with storage and documents in separate scratch
 * folders.
 */
#include "support/Devices.h"

#include "support/Test.h"

DeviceFacts desktopFacts()
{
    DeviceFacts facts;
    facts.desktopOs = true;
    facts.os = "Linux 6.1";
    facts.manufacturer = "Linux";
    facts.screenResolution = {1920, 1080};
    facts.stageSize = {1024, 768};
    facts.storageFolder = scratchPath("storage");
    facts.documentsFolder = scratchPath("documents");
    return facts;
}
