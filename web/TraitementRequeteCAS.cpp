#include "web/TraitementRequeteCAS.h"

#include "http/BlackListServeurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "shell/I_GestionParametresENT.h"
#include "web/GestionnaireCAS.h"

MK_DEFINIR_CLASSE(TTraitementRequeteCAS, TTraitementRequeteRurovEra, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteInitCAS, TTraitementRequeteCAS, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteProxyCAS, TTraitementRequeteCAS, nullptr)

void TTraitementRequeteCAS::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  AReponse.Corps.clear();
  const IPtr<IGestionnaireCAS> gestionnaire = GestionnaireCAS();
  if (!gestionnaire) throw Exception(u"Le gestionnaire CAS n'existe pas");
  const Chaine adresse = TBlackListServeurHttp::ClientDeConnexion(AConnexion).AdressePair;
  const IPtr<IGestionParametresENT> ent = GestionParametresENT();
  const bool actif = ent && ent->GetActivationCAS();
  Chaine reponse;
  if (!actif)
    gestionnaire->ReponseServiceInactif(adresse, reponse);
  else if (!gestionnaire->AdresseProxyAutorisee(AConnexion, actif))
    gestionnaire->ReponseAdresseNonAutorisee(adresse, reponse);
  else
    Traiter(*gestionnaire, AConnexion, Champ(AConnexion, u"ParametresProxyCAS"), adresse, reponse);
  AReponse.Corps = reponse;
}

void TTraitementRequeteInitCAS::Traiter(IGestionnaireCAS& AGestionnaire, TMkConnexionHttp&, const Chaine& AMessage,
                                        const Chaine& AAdresseClient, Chaine& AReponse) {
  AGestionnaire.TraiterInitialisation(AMessage, AAdresseClient, AReponse);
}

void TTraitementRequeteProxyCAS::Traiter(IGestionnaireCAS& AGestionnaire, TMkConnexionHttp& AConnexion,
                                         const Chaine& AMessage, const Chaine& AAdresseClient, Chaine& AReponse) {
  AGestionnaire.TraiterRequeteProxy(AMessage, AAdresseClient, AReponse, AConnexion.XForwardedFor);
}
