#pragma once

#include <string>

#include "catalogue/catalogue_dialogs.h"

class QWidget;

namespace grocella {

class Application;
class Help;
class ItemDialogWindow;
class TypeDialogWindow;

// The item and type dialogs that the catalogue commands open, each made when it is first
// needed and kept, so that it opens where the user last left it.
class CatalogueDialogWindows final : public CatalogueDialogs {
public:
    CatalogueDialogWindows(Application& app, Help& help, QWidget* parent);

    std::string showItemDialog(ItemDialogFields& fields) override;
    std::string showTypeDialog(TypeDialogFields& fields) override;

private:
    Application& m_app;
    Help& m_help;
    QWidget* m_parent;
    ItemDialogWindow* m_itemDialog = nullptr;
    TypeDialogWindow* m_typeDialog = nullptr;
};

} // namespace grocella
