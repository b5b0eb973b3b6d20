#include "verification/import/FabriqueImportateurs.h"

#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursEleveProfesseurService.h"
#include "verification/import/ImportateursReference.h"

TImportTessarinTable* CreerImportateurTessarin(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                               TComparateurBasesImportTessarin* AComparateurBases) {
  if (TImportTessarinTable* importateur = CreerImportateurReference(ANomClasseTable, ANetXi, AComparateurBases))
    return importateur;
  return CreerImportateurEleveProfesseurService(ANomClasseTable, ANetXi, AComparateurBases);
}

std::vector<Chaine> ClassesTablesImportTessarin() {
  std::vector<Chaine> classes = ClassesTablesImportReference();
  for (const Chaine& classe : ClassesTablesImportEleveProfesseurService()) classes.push_back(classe);
  return classes;
}
