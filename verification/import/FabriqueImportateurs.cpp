#include "verification/import/FabriqueImportateurs.h"

#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursAppreciations.h"
#include "verification/import/ImportateursDevoirsNotes.h"
#include "verification/import/ImportateursEleveProfesseurService.h"
#include "verification/import/ImportateursReference.h"

namespace {

// Each family of importers: its factory (nullptr for a table it does not
// handle) and the tables it handles.
struct TFamilleImportateursFabrique {
  TImportTessarinTable* (*Creer)(const Chaine&, TNetXi*, TComparateurBasesImportTessarin*);
  std::vector<Chaine> (*Classes)();
};

const TFamilleImportateursFabrique cFamillesImportateurs[] = {
    {&CreerImportateurReference, &ClassesTablesImportReference},
    {&CreerImportateurEleveProfesseurService, &ClassesTablesImportEleveProfesseurService},
    {&CreerImportateurDevoirsNotes, &ClassesTablesImportDevoirsNotes},
    {&CreerImportateurAppreciations, &ClassesTablesImportAppreciations},
};

}  // namespace

TImportTessarinTable* CreerImportateurTessarin(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                               TComparateurBasesImportTessarin* AComparateurBases) {
  for (const TFamilleImportateursFabrique& famille : cFamillesImportateurs)
    if (TImportTessarinTable* importateur = famille.Creer(ANomClasseTable, ANetXi, AComparateurBases))
      return importateur;
  return nullptr;
}

std::vector<Chaine> ClassesTablesImportTessarin() {
  std::vector<Chaine> classes;
  for (const TFamilleImportateursFabrique& famille : cFamillesImportateurs)
    for (const Chaine& classe : famille.Classes()) classes.push_back(classe);
  return classes;
}
