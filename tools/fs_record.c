// A preloaded library that records the file-system calls a program makes in one folder, for
// the crash-state explorer (tests/crash). The program calls grocella_record_begin(folder) and
// grocella_record_end() around the write it wants recorded, found with dlsym; the record goes
// to the file named by GROCELLA_FS_RECORD, one call a line, fields separated by tabs:
//
//   dir    <name>                   a folder in the folder when the record began
//   file   <inode> <name> <bytes>   a file in the folder when the record began
//   final  <inode> <name> <bytes>   a file in the folder when it ended
//   create <inode> <name>           a name made for a new file (open with O_CREAT, mkstemp)
//   open   <inode> <name>           an existing file opened
//   write  <inode> <offset> <bytes>
//   trunc  <inode> <length>         ftruncate, or open with O_TRUNC
//   sync   <inode>                  fsync or fdatasync of a file
//   syncdir <name>                  fsync of a folder ("." for the folder itself)
//   rename <inode> <from> <to>
//   link   <inode> <from> <to>
//   unlink <inode> <name>
//   mkdir  <name>
//   close  <inode>
//
// Names are relative to the folder, bytes are in hex; only calls that succeeded are recorded,
// and only those that touch the folder.

#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The folder's path as realpath gives it: absolute, free of links and without a trailing slash.
// relativeName compares paths with it as text.
static char g_root[PATH_MAX];
static size_t g_rootLength;
// Open from a successful begin until the end, and NULL otherwise, so it also serves as the switch
// that turns recording on.
static FILE* g_out;
static int g_busy; // set while the recorder itself calls the file system

// RTLD_NEXT looks past this library to the next definition, normally the C library's. Calling the
// plain name would reach the wrapper here again and never return. The pointer's type comes from
// the header's declaration.
#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

// Writes two digits a byte, the high half first, so a newline becomes "0a". File contents can
// therefore never put a tab or a line break into the record.
static void putHex(const void* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    const unsigned char* p = bytes;
    for (size_t i = 0; i < size; ++i) {
        fputc(digits[p[i] >> 4], g_out);
        fputc(digits[p[i] & 15], g_out);
    }
}

// The name of path relative to the folder, or NULL when it lies outside. dirfd is the folder
// a relative path starts from.
static const char* relativeName(int dirfd, const char* path, char* buffer) {
    // Twice the limit, to hold a starting folder and a relative path joined together.
    char absolute[PATH_MAX * 2];
    if (path[0] == '/') {
        snprintf(absolute, sizeof absolute, "%s", path);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                return NULL;
        } else {
            char link[64];
            // Linux shows what a descriptor is open on as a link in /proc, which gives the
            // folder's path back from its number.
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t n = readlink(link, base, sizeof base - 1);
            if (n < 0)
                return NULL;
            // readlink does not end the text itself; one byte was kept free for this.
            base[n] = '\0';
        }
        snprintf(absolute, sizeof absolute, "%s/%s", base, path);
    }
    // Collapse doubled separators and a trailing one.
    size_t out = 0;
    // Skips a separator that follows another: "/data//a/" becomes "/data/a/" here, and the loop
    // after this one drops the last "/".
    for (size_t i = 0; absolute[i] && out < PATH_MAX - 1; ++i) {
        if (absolute[i] == '/' && out > 0 && buffer[out - 1] == '/')
            continue;
        buffer[out++] = absolute[i];
    }
    // Stops at one character, so that the root "/" is not reduced to an empty name.
    while (out > 1 && buffer[out - 1] == '/')
        --out;
    buffer[out] = '\0';
    // With the folder "/tmp/a", "/tmp/ab" passes this comparison as well. The character after the
    // prefix decides: an end means the folder itself, "/" something inside it, and the "b" here a
    // neighbour outside.
    if (strncmp(buffer, g_root, g_rootLength) != 0)
        return NULL;
    if (buffer[g_rootLength] == '\0')
        return ".";
    if (buffer[g_rootLength] != '/')
        return NULL;
    // The result points into the caller's buffer and is good only as long as that buffer is.
    return buffer + g_rootLength + 1;
}

// The name of the file open on fd, relative to the folder, or NULL.
static const char* nameOfFd(int fd, char* buffer) {
    char link[64];
    char target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    // Pipes and sockets have a text such as "pipe:[123]" here, without a leading "/", and so are
    // no file of the folder.
    if (n <= 0 || target[0] != '/')
        return NULL;
    target[n] = '\0';
    // The path is absolute, so the starting folder given is not used.
    return relativeName(AT_FDCWD, target, buffer);
}

// The wrappers ask this first and, when it is false, hand the call straight on. g_busy makes it
// false for calls made by the recorder itself, which would otherwise be recorded as the program's.
static int recording(void) {
    return g_out != NULL && !g_busy;
}

// Adds no tab or line break of its own, so one line of the record can be put together from several
// calls.
static void line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vfprintf(g_out, format, args);
    va_end(args);
}

// Writes the files under the folder, and at the beginning its folders, with names relative
// to it; inside is the name of the folder being listed ("" for the folder itself).
static void snapshotOf(const char* tag, const char* inside) {
    char folder[PATH_MAX * 2];
    // The separator is left out for the folder itself, where inside is empty.
    snprintf(folder, sizeof folder, "%s%s%s", g_root, *inside ? "/" : "", inside);
    DIR* dir = opendir(folder);
    if (!dir)
        return;
    const struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        // Following these two would list the same folders without end.
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        char name[PATH_MAX];
        snprintf(name, sizeof name, "%s%s%s", inside, *inside ? "/" : "", entry->d_name);
        char path[PATH_MAX * 2];
        snprintf(path, sizeof path, "%s/%s", g_root, name);
        struct stat info;
        // lstat does not follow a symbolic link, so a link is seen as neither folder nor regular
        // file and is left out. The walk cannot leave the folder through one.
        if (lstat(path, &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            // Folders are listed only in the beginning's snapshot. Each comes before its contents,
            // so a reader knows a folder before the files in it.
            if (strcmp(tag, "file") == 0)
                line("dir\t%s\n", name);
            snapshotOf(tag, name);
            continue;
        }
        if (!S_ISREG(info.st_mode))
            continue;
        // The contents follow on the same line, read piece by piece; an empty file leaves the last
        // field empty.
        line("%s\t%lu\t%s\t", tag, (unsigned long)info.st_ino, name);
        FILE* in = fopen(path, "rb");
        if (in) {
            char chunk[4096];
            size_t got;
            while ((got = fread(chunk, 1, sizeof chunk, in)) > 0)
                putHex(chunk, got);
            fclose(in);
        }
        line("\n");
    }
    closedir(dir);
}

static void snapshot(const char* tag) {
    snapshotOf(tag, "");
}

// Returns 0 when recording has begun and -1 otherwise. The folder must exist, or realpath fails.
// Without GROCELLA_FS_RECORD no file is opened, g_out stays NULL and the program's calls simply
// pass through.
int grocella_record_begin(const char* folder) {
    g_busy = 1;
    const char* out = getenv("GROCELLA_FS_RECORD");
    int ok = out != NULL && realpath(folder, g_root) != NULL;
    if (ok) {
        g_rootLength = strlen(g_root);
        // Opened for writing from the start, so an earlier record in that file is replaced.
        g_out = fopen(out, "w");
        ok = g_out != NULL;
    }
    if (ok)
        snapshot("file");
    // The program's own calls are recorded from here on, after the starting state is written.
    g_busy = 0;
    return ok ? 0 : -1;
}

// Returns 0 only when the record was closed without an error. Closing writes out what is still
// buffered, so a full disk can show up here. Without a begin before it the result is -1.
int grocella_record_end(void) {
    g_busy = 1;
    if (g_out)
        snapshot("final");
    const int result = g_out != NULL && fclose(g_out) == 0 ? 0 : -1;
    // Cleared before g_busy, so that recording is off by the time the recorder is no longer busy.
    g_out = NULL;
    g_busy = 0;
    return result;
}

// Asks the descriptor and not a name, so the answer holds even after the file was renamed or
// unlinked. Returns 0 for what is neither a regular file nor a folder, such as a pipe.
static int inodeOf(int fd, unsigned long* inode, int* isFolder) {
    struct stat info;
    if (fstat(fd, &info) != 0)
        return 0;
    *inode = (unsigned long)info.st_ino;
    *isFolder = S_ISDIR(info.st_mode);
    return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

// Looks at a symbolic link itself, not at its target, as rename and unlink act on the link too.
static int inodeOfName(int dirfd, const char* path, unsigned long* inode) {
    struct stat info;
    if (fstatat(dirfd, path, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    *inode = (unsigned long)info.st_ino;
    return 1;
}

// Records an open that returned fd; existed says whether the name was there before.
static void noteOpen(int dirfd, const char* path, int flags, int fd, int existed) {
    char buffer[PATH_MAX];
    const char* name = relativeName(dirfd, path, buffer);
    unsigned long inode;
    int isFolder;
    // Opening a folder, as is done before syncing it, leaves no line; the sync itself is recorded
    // by the folder's name.
    if (!name || !inodeOf(fd, &inode, &isFolder) || isFolder)
        return;
    line("%s\t%lu\t%s\n", existed ? "open" : "create", inode, name);
    // A file just made is empty already, so only an existing one gets the extra line. Opening
    // inode 7 with O_WRONLY and O_TRUNC gives an "open" line and then a "trunc" line with length
    // 0.
    if (existed && (flags & O_TRUNC) && (flags & O_ACCMODE) != O_RDONLY)
        line("trunc\t%lu\t0\n", inode);
}

// The common way of all the open and creat wrappers. The real function is looked up on the first
// call and kept for the later ones.
static int openIn(int dirfd, const char* path, int flags, mode_t mode) {
    static int (*realOpenat)(int, const char*, int, ...);
    if (!realOpenat)
        realOpenat = dlsym(RTLD_NEXT, "openat");
    if (!recording())
        return realOpenat(dirfd, path, flags, mode);
    g_busy = 1;
    struct stat before;
    // Must be asked before the real call: once O_CREAT has made the file, every name would seem to
    // have existed. Links are followed here, as open follows them.
    const int existed = fstatat(dirfd, path, &before, 0) == 0;
    const int fd = realOpenat(dirfd, path, flags, mode);
    // Noting the call may itself change errno, and the program must find the value its own call
    // left.
    const int saved = errno;
    if (fd >= 0)
        noteOpen(dirfd, path, flags, fd, existed);
    g_busy = 0;
    errno = saved;
    return fd;
}

// A caller passes a mode only when a file may be made; reading one that was not passed is
// undefined. O_TMPFILE contains the bit of O_DIRECTORY, so the whole mask is compared: opening a
// plain folder must not count as making a file.
static mode_t modeArgument(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openIn(AT_FDCWD, path, flags, mode);
}

// Programs built for large files may call the names ending in 64, so those are wrapped as well.
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openIn(AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openIn(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openIn(dirfd, path, flags, mode);
}

// creat is defined as an open with these three flags, so it takes the same way and yields the same
// lines.
int creat(const char* path, mode_t mode) {
    return openIn(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode) {
    return openIn(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

// mkstemp opens its file inside the C library, out of sight of open above.
static int noteTemporary(char* pattern, int fd) {
    // The real call has returned by now and filled in the pattern, so it holds the file's actual
    // name. These functions only ever make new files, hence existed is 0.
    if (fd >= 0 && recording()) {
        const int saved = errno;
        g_busy = 1;
        noteOpen(AT_FDCWD, pattern, O_CREAT, fd, 0);
        g_busy = 0;
        errno = saved;
    }
    return fd;
}

int mkstemp(char* pattern) {
    return noteTemporary(pattern, REAL(mkstemp)(pattern));
}

int mkstemp64(char* pattern) {
    return noteTemporary(pattern, REAL(mkstemp64)(pattern));
}

int mkostemp(char* pattern, int flags) {
    return noteTemporary(pattern, REAL(mkostemp)(pattern, flags));
}

// Where the next write on fd lands, and the file's inode; 0 when fd is no file in the folder.
static int writePlace(int fd, unsigned long* inode, off_t* offset) {
    char buffer[PATH_MAX];
    int isFolder;
    if (!nameOfFd(fd, buffer) || !inodeOf(fd, inode, &isFolder) || isFolder)
        return 0;
    // In append mode a write lands at the end wherever the position is: in a file of 100 bytes
    // with the position at 0, the place is 100. Otherwise the current position counts.
    if (fcntl(fd, F_GETFL) & O_APPEND) {
        struct stat info;
        *offset = fstat(fd, &info) == 0 ? info.st_size : 0;
    } else {
        *offset = lseek(fd, 0, SEEK_CUR);
    }
    // A failed lseek gives -1, and the write then has no place to record.
    return *offset >= 0;
}

// Takes the count that the call returned and not the size asked for: when 4096 bytes were asked
// for and 1000 written, only those 1000 are recorded.
static void noteWrite(unsigned long inode, off_t offset, const void* bytes, ssize_t written) {
    line("write\t%lu\t%lld\t", inode, (long long)offset);
    putHex(bytes, (size_t)written);
    line("\n");
}

ssize_t write(int fd, const void* bytes, size_t size) {
    static ssize_t (*realWrite)(int, const void*, size_t);
    if (!realWrite)
        realWrite = dlsym(RTLD_NEXT, "write");
    if (!recording())
        return realWrite(fd, bytes, size);
    g_busy = 1;
    unsigned long inode;
    off_t offset;
    // Found before the write, which moves the position: after 10 bytes written at 0, lseek would
    // answer 10.
    const int inFolder = writePlace(fd, &inode, &offset);
    const ssize_t written = realWrite(fd, bytes, size);
    const int saved = errno;
    if (inFolder && written > 0)
        noteWrite(inode, offset, bytes, written);
    g_busy = 0;
    errno = saved;
    return written;
}

static ssize_t pwriteAt(int fd, const void* bytes, size_t size, off_t offset) {
    static ssize_t (*realPwrite)(int, const void*, size_t, off_t);
    if (!realPwrite)
        realPwrite = dlsym(RTLD_NEXT, "pwrite");
    if (!recording())
        return realPwrite(fd, bytes, size, offset);
    g_busy = 1;
    unsigned long inode;
    // writePlace serves here only to tell whether fd is a file in the folder; the offset recorded
    // is the one the caller gave.
    off_t ignored;
    const int inFolder = writePlace(fd, &inode, &ignored);
    const ssize_t written = realPwrite(fd, bytes, size, offset);
    const int saved = errno;
    if (inFolder && written > 0)
        noteWrite(inode, offset, bytes, written);
    g_busy = 0;
    errno = saved;
    return written;
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    return pwriteAt(fd, bytes, size, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off_t offset) {
    return pwriteAt(fd, bytes, size, offset);
}

// Folders are recorded by name and only when synced; other calls on them, such as close, leave no
// line. For files, extraFormat brings its own leading tab and adds one more field.
static void record(const char* what, unsigned long inode, int isFolder, const char* name,
                   const char* extraFormat, long long extra) {
    if (strcmp(what, "sync") == 0 && isFolder) {
        line("syncdir\t%s\n", name);
        return;
    }
    if (isFolder)
        return;
    line("%s\t%lu", what, inode);
    if (extraFormat)
        line(extraFormat, extra);
    line("\n");
}

// Runs a call on fd and, when it succeeded on a file of the folder, records it as
// "<what>\t<inode>" followed by extra.
#define FD_CALL(call, what, extraFormat, extraValue)                                               \
    do {                                                                                           \
        if (!recording())                                                                          \
            return call;                                                                           \
        g_busy = 1;                                                                                \
        char buffer[PATH_MAX];                                                                     \
        unsigned long inode = 0;                                                                   \
        int isFolder = 0;                                                                          \
        const char* name = nameOfFd(fd, buffer);                                                   \
        const int known = name && inodeOf(fd, &inode, &isFolder);                                  \
        char folderName[PATH_MAX];                                                                 \
        if (name)                                                                                  \
            snprintf(folderName, sizeof folderName, "%s", name);                                   \
        const int result = call;                                                                   \
        const int saved = errno;                                                                   \
        if (known && result == 0)                                                                  \
            record(what, inode, isFolder, folderName, extraFormat, extraValue);                    \
        g_busy = 0;                                                                                \
        errno = saved;                                                                             \
        return result;                                                                             \
    } while (0)

// FD_CALL makes up the whole body and uses the parameter fd by its name. The real call appears in
// it twice, but only one of the two is run.
int fsync(int fd) {
    FD_CALL(REAL(fsync)(fd), "sync", NULL, 0LL);
}

// Recorded just like fsync, so the record does not tell the two apart.
int fdatasync(int fd) {
    FD_CALL(REAL(fdatasync)(fd), "sync", NULL, 0LL);
}

// ftruncate to 10 bytes on inode 7 gives "trunc", 7 and 10.
int ftruncate(int fd, off_t length) {
    FD_CALL(REAL(ftruncate)(fd, length), "trunc", "\t%lld", (long long)length);
}

int ftruncate64(int fd, off_t length) {
    FD_CALL(REAL(ftruncate64)(fd, length), "trunc", "\t%lld", (long long)length);
}

// The name and inode have to be found before the call, as FD_CALL does: once closed, fd no longer
// leads to the file.
int close(int fd) {
    FD_CALL(REAL(close)(fd), "close", NULL, 0LL);
}

// Records a call that moves or adds a name: "<what>\t<inode of from>\t<from>\t<to>".
static int twoNames(const char* what, int fromDir, const char* from, int toDir, const char* to,
                    int result, unsigned long inode, int known) {
    // The real call was made while the arguments were worked out, so errno still belongs to it and
    // is saved before anything else can change it.
    const int saved = errno;
    char fromBuffer[PATH_MAX];
    char toBuffer[PATH_MAX];
    // Names are worked out from the text of the paths alone, so from can still be named although
    // the file has moved.
    const char* fromName = relativeName(fromDir, from, fromBuffer);
    const char* toName = relativeName(toDir, to, toBuffer);
    if (result == 0 && known && fromName && toName)
        line("%s\t%lu\t%s\t%s\n", what, inode, fromName, toName);
    // The caller set g_busy before its real call; it is released here, on success and on failure
    // alike.
    g_busy = 0;
    errno = saved;
    return result;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    static int (*realRenameat2)(int, const char*, int, const char*, unsigned int);
    if (!realRenameat2)
        realRenameat2 = dlsym(RTLD_NEXT, "renameat2");
    if (!recording())
        return realRenameat2(fromDir, from, toDir, to, flags);
    g_busy = 1;
    unsigned long inode = 0;
    // Looked up before the call, since afterwards the name from no longer leads to the file.
    const int known = inodeOfName(fromDir, from, &inode);
    return twoNames("rename", fromDir, from, toDir, to,
                    realRenameat2(fromDir, from, toDir, to, flags), inode, known);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static int (*realRenameat)(int, const char*, int, const char*);
    if (!realRenameat)
        realRenameat = dlsym(RTLD_NEXT, "renameat");
    if (!recording())
        return realRenameat(fromDir, from, toDir, to);
    g_busy = 1;
    unsigned long inode = 0;
    const int known = inodeOfName(fromDir, from, &inode);
    return twoNames("rename", fromDir, from, toDir, to, realRenameat(fromDir, from, toDir, to),
                    inode, known);
}

int rename(const char* from, const char* to) {
    static int (*realRename)(const char*, const char*);
    if (!realRename)
        realRename = dlsym(RTLD_NEXT, "rename");
    if (!recording())
        return realRename(from, to);
    // Set before the real call, so if the C library carried it out through another function
    // wrapped here, it would still be recorded only once.
    g_busy = 1;
    unsigned long inode = 0;
    const int known = inodeOfName(AT_FDCWD, from, &inode);
    return twoNames("rename", AT_FDCWD, from, AT_FDCWD, to, realRename(from, to), inode, known);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    static int (*realLinkat)(int, const char*, int, const char*, int);
    if (!realLinkat)
        realLinkat = dlsym(RTLD_NEXT, "linkat");
    if (!recording())
        return realLinkat(fromDir, from, toDir, to, flags);
    g_busy = 1;
    unsigned long inode = 0;
    // The old and the new name share this inode afterwards, which is how a reader knows them for
    // one file.
    const int known = inodeOfName(fromDir, from, &inode);
    return twoNames("link", fromDir, from, toDir, to, realLinkat(fromDir, from, toDir, to, flags),
                    inode, known);
}

int link(const char* from, const char* to) {
    static int (*realLink)(const char*, const char*);
    if (!realLink)
        realLink = dlsym(RTLD_NEXT, "link");
    if (!recording())
        return realLink(from, to);
    g_busy = 1;
    unsigned long inode = 0;
    const int known = inodeOfName(AT_FDCWD, from, &inode);
    return twoNames("link", AT_FDCWD, from, AT_FDCWD, to, realLink(from, to), inode, known);
}

// Finishes both unlink wrappers as twoNames finishes the renames: it gets the result of a call
// already made, notes it if it succeeded and releases g_busy.
static int removeName(int dirfd, const char* path, int result, unsigned long inode, int known) {
    const int saved = errno;
    char buffer[PATH_MAX];
    const char* name = relativeName(dirfd, path, buffer);
    if (result == 0 && known && name)
        line("unlink\t%lu\t%s\n", inode, name);
    g_busy = 0;
    errno = saved;
    return result;
}

int unlinkat(int dirfd, const char* path, int flags) {
    static int (*realUnlinkat)(int, const char*, int);
    if (!realUnlinkat)
        realUnlinkat = dlsym(RTLD_NEXT, "unlinkat");
    if (!recording())
        return realUnlinkat(dirfd, path, flags);
    g_busy = 1;
    unsigned long inode = 0;
    // Asked first, because the name is gone after the call. The inode tells which file lost a
    // name; the file may live on under another one or while it is open.
    const int known = inodeOfName(dirfd, path, &inode);
    return removeName(dirfd, path, realUnlinkat(dirfd, path, flags), inode, known);
}

int unlink(const char* path) {
    static int (*realUnlink)(const char*);
    if (!realUnlink)
        realUnlink = dlsym(RTLD_NEXT, "unlink");
    if (!recording())
        return realUnlink(path);
    g_busy = 1;
    unsigned long inode = 0;
    const int known = inodeOfName(AT_FDCWD, path, &inode);
    return removeName(AT_FDCWD, path, realUnlink(path), inode, known);
}

// Needs no inode, since folders are recorded by name. A folder that already exists makes the call
// fail and leaves no line.
static int makeFolder(int dirfd, const char* path, int result) {
    const int saved = errno;
    char buffer[PATH_MAX];
    const char* name = relativeName(dirfd, path, buffer);
    if (result == 0 && name)
        line("mkdir\t%s\n", name);
    g_busy = 0;
    errno = saved;
    return result;
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    static int (*realMkdirat)(int, const char*, mode_t);
    if (!realMkdirat)
        realMkdirat = dlsym(RTLD_NEXT, "mkdirat");
    if (!recording())
        return realMkdirat(dirfd, path, mode);
    // Released in makeFolder, which must therefore follow on this path.
    g_busy = 1;
    return makeFolder(dirfd, path, realMkdirat(dirfd, path, mode));
}

int mkdir(const char* path, mode_t mode) {
    static int (*realMkdir)(const char*, mode_t);
    if (!realMkdir)
        realMkdir = dlsym(RTLD_NEXT, "mkdir");
    if (!recording())
        return realMkdir(path, mode);
    g_busy = 1;
    // A relative path is taken from the current folder, as mkdir itself takes it.
    return makeFolder(AT_FDCWD, path, realMkdir(path, mode));
}
