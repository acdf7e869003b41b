#include "desktop/qt_help_collection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>

namespace grocella {

QString writableHelpCollection(const QString& helpFolder, const QString& cacheFolder) {
    const QString collection = QDir(helpFolder).filePath(QString::fromLatin1(kHelpCollectionName));
    if (!QFileInfo::exists(collection))
        return {};
    if (QFileInfo(helpFolder).isWritable() || cacheFolder.isEmpty())
        return collection;
    const QString copy = copyHelpCollection(collection, cacheFolder);
    return copy.isEmpty() ? collection : copy;
}

QString copyHelpCollection(const QString& collection, const QString& cacheFolder) {
    const QFileInfo original(collection);
    const QString copyPath = QDir(cacheFolder).filePath(original.fileName());
    const QFileInfo copy(copyPath);
    if (copy.exists() && copy.lastModified() >= original.lastModified())
        return copyPath;

    QHelpEngineCore source(collection);
    if (!source.setupData() || !QDir().mkpath(cacheFolder))
        return {};
    QFile::remove(copyPath);
    // A file copy would lose the topics, which the collection names relative to its own
    // folder, and the engine's copyCollectionFile() leaves out the tables that find a topic
    // by its id. So the copy is a new collection that registers the same compiled topics.
    bool copied = true;
    {
        QHelpEngineCore target(copyPath);
        target.setReadOnly(false);
        copied = target.setupData();
        for (const QString& name : source.registeredDocumentations())
            copied = copied && target.registerDocumentation(source.documentationFileName(name));
    }
    if (!copied) {
        QFile::remove(copyPath);
        return {};
    }
    return copyPath;
}

} // namespace grocella
