#pragma once
// TApplicationVlmeBase: the grades product family's application layer. Over
// the event journals of the layer below it keeps the product's global table
// pointers up to date through the list of open bases, and registers the
// parameter persistence (the program's parameter file, found through the
// configuration locator). Main thread only.
#include "shell/ApplicationVlme.h"

class TApplicationVlmeBase : public TApplicationVlme {
  MK_CLASSE(TApplicationVlmeBase);

 public:
  // The layer below's, then: the list of open bases gets a
  // TMajGlobalesTablesXiViramel; the parameter persistence is registered
  // under IPersistanceParametresApplicatif (its file is read here). A
  // program started without a parameter file writes it at once.
  void Initialiser() override;
  // The list of open bases loses its updater; the persistence is removed;
  // then the layer below's.
  void Arreter() override;
};
