#include "shell/SuppressionFichierJournal.h"

#include "foundation/Fichier.h"
#include "foundation/Repertoire.h"
#include "platform/OperationsFichiers.h"

bool SupprimerFichierJournal(const Chaine& ANom) {
  if (TFile::Delete(ANom)) return true;
  return TDirectory::Exists(ANom) && SupprimerRepertoire(ANom);
}
