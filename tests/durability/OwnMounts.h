#pragma once

#include <QString>

/// Gives the test process mounts of its own, which its child processes share and which end with it:
/// a folder that cannot be written, and a small file system that can be filled. It needs the right to mount,
/// which root has; a user gets it in a namespace of its own (see `runMapped`).
class OwnMounts
{
public:
    OwnMounts();

    /// Why the mounts cannot be had; empty when they can.
    const QString& refusal() const { return _refusal; }

    /// Lets `folder` be read but not written, or written again.
    bool setReadOnly(const QString& folder, bool readOnly);
    /// Lays an empty file system in memory of `bytes` over `folder`, as small as a nearly full disk.
    bool mountSmall(const QString& folder, qint64 bytes);
    /// Takes back what `setReadOnly` or `mountSmall` laid over `folder`.
    static bool unmount(const QString& folder);
    /// Writes the file `path` until its file system has no byte left; the bytes written, or -1 when the
    /// file cannot be made.
    static qint64 fill(const QString& path);

    /// For a user who is not root: runs the test `test` of this program again as root of a namespace of
    /// its own, where it may mount. True when that was done, with `passed` telling how it went; false
    /// when this process is root already, or the system gives no such namespace (then `why` says so).
    static bool runMapped(const QString& test, bool* passed, QString* why);

private:
    QString _refusal;
};
