#include "http/TraitementRequeteHttpAvecReponsePrechargee.h"

#include "foundation/FluxTexte.h"
#include "http/ReponseHttp.h"
#include "platform/Encodage.h"
#include "shell/ModulesProgramme.h"

MK_DEFINIR_CLASSE(TTraitementRequeteHttpAvecReponsePrechargee, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource,
                  TTraitementRequeteHttpAvecReponsePrechargee, nullptr)

void TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(TMkConnexionHttp&, THttpGetFlag& AFlag,
                                                                  TReponseHttp& AReponse) {
  AReponse.Corps = FReponse;
  AFlag = hgWillSendMySelf;
}

TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(
    const Chaine& ANomRessource) {
  TRessourceTexte ressource(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()), ANomRessource,
                            u"RCDATA");
  ressource.LireContenu(FReponse, TEncoding::Default());
}
