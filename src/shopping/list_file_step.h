#pragma once

#include <string>

#include "shopping/list_file_format.h"
#include "shopping/list_step.h"

namespace grocella {

class ListFiles;

// The file the list is known by: where the next save writes it, and its header.
struct ListFileIdentity {
    std::string ListFile;
    std::string ListTitle;
    SlHeaderRec header;

    static ListFileIdentity of(const ListFiles& files);
    void restore(ListFiles& files) const;
};

// A new list, a fetch or a merge as an undo step: the list's change and the file it came from,
// so that a save after the undo writes the list back to the file it was known by.
class ListFileStep : public ListStep {
public:
    ListFileStep(ShoppingList& list, ListChange change, int name, std::string detail,
                 ListFiles& files, ListFileIdentity before);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;

private:
    ListFiles& m_files;
    ListFileIdentity m_before;
    ListFileIdentity m_after;
};

} // namespace grocella
