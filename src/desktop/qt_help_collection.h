#pragma once

#include <QString>

namespace grocella {

// The help collection's file name; the compiled topics it registers sit beside it.
inline constexpr char kHelpCollectionName[] = "grocella.qhc";

// The collection the help engine is to open. The engine keeps its search index in a folder
// beside the collection, so the collection in the help folder is used only when that folder
// is writable; an installed program's folder is not, and then a copy in cacheFolder is used.
// Returns an empty text when the help folder holds no collection.
QString writableHelpCollection(const QString& helpFolder, const QString& cacheFolder);

// Copies the collection into cacheFolder and returns the copy's path, or an empty text when
// the copy fails. The copy finds the same topics, where they are beside the original; an
// existing copy is kept unless the original is newer.
QString copyHelpCollection(const QString& collection, const QString& cacheFolder);

} // namespace grocella
