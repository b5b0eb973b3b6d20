#include "web/TraitementRequeteRurovEra.h"

#include "foundation/DictionnaireExtensions.h"
#include "http/BlackListServeurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "web/CryptageInternet.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionErreur.h"
#include "web/TypeHttpErreurRequete.h"

MK_DEFINIR_CLASSE(TTraitementRequeteRurovEra, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteErreurSurPost, TTraitementRequeteRurovEra, nullptr)

bool TTraitementRequeteRurovEra::VerifierBlacklist(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                   TReponseHttp& AReponse) {
  TBlackListServeurHttp* blackList = ServicesEchangeWeb().BlackList;
  if (!blackList || !blackList->EnBlackList(AConnexion)) return true;
  const bool post = AConnexion.Methode == u"POST";
  TSessionErreur erreur;
  if (blackList->EstUnAccesParProxy(TBlackListServeurHttp::ClientDeConnexion(AConnexion))) {
    AConnexion.SuiviConnexion = u"\"0\", \"\", \"\", \"est un proxy\"";
    AReponse.Corps = post ? erreur.RenvoyerErreur(HttpErreurRequete_AccesProxy)
                          : Chaine(u"Vous accédez au site en utilisant un proxy public interdit par le serveur!");
  } else {
    AConnexion.SuiviConnexion = u"\"0\", \"\", \"\", \"en blacklist\"";
    AReponse.Corps = post ? erreur.RenvoyerErreur(HttpErreurRequete_BlackList)
                          : Chaine(u"Votre adresse IP est provisoirement suspendue!");
  }
  return false;
}

bool TTraitementRequeteRurovEra::PublicationActive() {
  const IPtr<IGestionPublicationServeurHttp> publication = GetExtensionTypee<IGestionPublicationServeurHttp>();
  return publication && publication->GetPublicationActive();
}

bool TTraitementRequeteRurovEra::ChiffrementCAS(TMkConnexionHttp& AConnexion, bool AAvecCAS, Chaine& AMotDePasse) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  return AAvecCAS && services.BlackList &&
         services.BlackList->EstUneAdresseProxyCasAutorisee(TBlackListServeurHttp::ClientDeConnexion(AConnexion)) &&
         services.CleChiffrementCAS && services.CleChiffrementCAS(AMotDePasse);
}

Chaine TTraitementRequeteRurovEra::Champ(TMkConnexionHttp& AConnexion, const Chaine& ANom) {
  Chaine valeur;
  AConnexion.LireChampFormulaire(ANom, false, valeur);
  return valeur;
}

TClientConnexionHttp::TClientConnexionHttp(TMkConnexionHttp& AConnexion, TBlackListServeurHttp* ABlackList)
    : FClient(TBlackListServeurHttp::ClientDeConnexion(AConnexion)), FBlackList(ABlackList) {}

Chaine TClientConnexionHttp::AdresseIP() { return TBlackListServeurHttp::CleClient(FClient); }

void TClientConnexionHttp::SignalerEvenement(typeEvenementAccesSurSite AEvenement) {
  if (FBlackList) FBlackList->AjouterEvenementSurBlackList(FClient, AEvenement);
}

bool TTraitementRequeteErreurSurPost::Verifier(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp&) { return true; }

void TTraitementRequeteErreurSurPost::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                      TReponseHttp& AReponse) {
  AReponse.Corps = TSessionErreur().RenvoyerErreur(HttpErreurRequete_PageExpiree_2);
  Chaine parametresCAS;
  AConnexion.LireChampFormulaire(u"parametresCAS", false, parametresCAS);
  Chaine motDePasse;
  const auto& cleCAS = ServicesEchangeWeb().CleChiffrementCAS;
  if (!parametresCAS.empty() && cleCAS && cleCAS(motDePasse))
    AReponse.Corps = TCryptageInternet::FluxCrypteString(AReponse.Corps, motDePasse);
}
