#include "http/TraitementRequeteHttp.h"

#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequeteHttp, TObject, nullptr)

TTraitementRequeteHttp::~TTraitementRequeteHttp() = default;

void TTraitementRequeteHttp::DefinirIpsAutorisees(ChaineVue ATexte) {
  if (!FIpsAutorisees) FIpsAutorisees = std::make_unique<TPlagesAdressesIp>();
  if (!ATexte.empty()) FIpsAutorisees->Initialiser(ATexte);
}

bool TTraitementRequeteHttp::Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  if (!FIpsAutorisees) return true;
  const std::optional<TIPAddress> client = AConnexion.AdresseClient();
  if (client && FIpsAutorisees->Contient(&*client)) return true;
  AReponse.Forbidden();
  return false;
}

Chaine TTraitementRequeteHttp::AssemblerMessage(const Chaine& AChaine1, const Chaine& AChaine2) {
  return AChaine1 + u"<BR>" + AChaine2;
}

void TTraitementRequeteHttp::VerifierEtComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                       TReponseHttp& AReponse) {
  if (Verifier(AConnexion, AFlag, AReponse)) ComposerReponse(AConnexion, AFlag, AReponse);
}
