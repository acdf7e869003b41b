/*
 * Undoes and redoes a command that changed which file the list belongs to: the base step puts back
 * lines and state, then the file's path, title and header follow.
 */
#include "shopping/list_file_step.h"

#include <utility>

#include "shopping/list_files.h"

namespace grocella {

ListFileIdentity ListFileIdentity::of(const ListFiles& files) {
    return {files.ListFile, files.ListTitle, files.header};
}

void ListFileIdentity::restore(ListFiles& files) const {
    files.ListFile = ListFile;
    files.ListTitle = ListTitle;
    files.header = header;
}

// The after identity is read here, so the step must be built once the command has set the new
// file.
ListFileStep::ListFileStep(ShoppingList& list, ListChange change, int name, std::string detail,
                           ListFiles& files, ListFileIdentity before)
    : ListStep(list, std::move(change), name, std::move(detail)), m_files(files),
      m_before(std::move(before)), m_after(ListFileIdentity::of(files)) {}

void ListFileStep::undo() {
    ListStep::undo();
    m_before.restore(m_files);
}

void ListFileStep::redo() {
    ListStep::redo();
    m_after.restore(m_files);
}

std::size_t ListFileStep::bytes() const {
    const auto paths = [](const ListFileIdentity& identity) {
        return identity.ListFile.capacity() + identity.ListTitle.capacity();
    };
    // Swaps the base object's size for the whole object's, so the base part is not counted twice.
    return ListStep::bytes() - sizeof(ListStep) + sizeof(ListFileStep) + paths(m_before) +
           paths(m_after);
}

} // namespace grocella
