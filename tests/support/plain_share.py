#!/usr/bin/python3
# Test support: a pass-through FUSE file system like the folders a desktop mounts for phones and
# network shares: it has no hard links (link() fails with "Operation not permitted") and, being
# built on the FUSE 2 interface, no rename flags (RENAME_NOREPLACE and RENAME_EXCHANGE fail with
# EINVAL). Usage: plain_share.py BACKING_FOLDER MOUNT_POINT [STALL_NAME SECONDS [folder]] (runs
# until unmounted). With STALL_NAME, every read of a file of that name first waits SECONDS, as a
# stalled network share does; the share answers nothing else meanwhile (one thread). With
# "folder", STALL_NAME is a folder instead: the first look-up of it and of each path inside it
# waits SECONDS (so every new name asked for there stalls once).
import errno
import os
import sys
import time

import fusepy


class PlainShare(fusepy.Operations):
    def __init__(self, backing, stall_name=None, stall_seconds=0.0, stall_folder=False):
        self.backing = backing
        self.stall_name = stall_name
        self.stall_seconds = stall_seconds
        self.stall_folder = stall_folder
        self.stalled_paths = set()

    def _real(self, path):
        return os.path.join(self.backing, path.lstrip("/"))

    def getattr(self, path, fh=None):
        if (self.stall_folder and self.stall_name in path.strip("/").split("/")
                and path not in self.stalled_paths):
            self.stalled_paths.add(path)
            time.sleep(self.stall_seconds)
        info = os.lstat(self._real(path))
        keys = ("st_mode", "st_nlink", "st_uid", "st_gid", "st_size", "st_atime", "st_mtime",
                "st_ctime", "st_ino")
        attributes = {key: getattr(info, key) for key in keys}
        for key in ("st_atime", "st_mtime", "st_ctime"):
            attributes[key] = getattr(info, key + "_ns") / 1e9
        return attributes

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._real(path))

    def readlink(self, path):
        return os.readlink(self._real(path))

    def access(self, path, mode):
        if not os.access(self._real(path), mode):
            raise fusepy.FuseOSError(errno.EACCES)

    def open(self, path, flags):
        return os.open(self._real(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self._real(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        if (self.stall_name is not None and not self.stall_folder
                and os.path.basename(path) == self.stall_name):
            time.sleep(self.stall_seconds)
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        os.truncate(self._real(path), length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        return 0

    def release(self, path, fh):
        os.close(fh)

    def unlink(self, path):
        os.unlink(self._real(path))

    def rename(self, old, new):
        os.rename(self._real(old), self._real(new))

    def link(self, target, source):
        raise fusepy.FuseOSError(errno.EPERM)

    def symlink(self, target, source):
        os.symlink(source, self._real(target))

    def mkdir(self, path, mode):
        os.mkdir(self._real(path), mode)

    def rmdir(self, path):
        os.rmdir(self._real(path))

    def chmod(self, path, mode):
        os.chmod(self._real(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._real(path), uid, gid)

    def utimens(self, path, times=None):
        os.utime(self._real(path), times)

    def statfs(self, path):
        info = os.statvfs(self._real(path))
        keys = ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
                "f_flag", "f_frsize", "f_namemax")
        return {key: getattr(info, key) for key in keys}


if __name__ == "__main__":
    stall = (sys.argv[3], float(sys.argv[4])) if len(sys.argv) >= 5 else (None, 0.0)
    stall += (len(sys.argv) >= 6 and sys.argv[5] == "folder",)
    fusepy.FUSE(PlainShare(sys.argv[1], *stall), sys.argv[2], foreground=True, nothreads=True)
