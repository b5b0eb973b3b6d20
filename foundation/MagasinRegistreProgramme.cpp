#include "foundation/MagasinRegistreProgramme.h"

#include "foundation/Repertoire.h"

TMagasinRegistre MagasinRegistreProgramme() {
  return TMagasinRegistre(TDirectory::RacineDonnees() + u"registre/registre.mkreg");
}
