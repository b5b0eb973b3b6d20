#include "web/TraitementRequeteAppelFonction.h"

#include "foundation/DictionnaireExtensions.h"
#include "http/BlackListServeurHttp.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "platform/Exceptions.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/AnalyseRequeteXML.h"
#include "web/AppelsFonctionSurFils.h"
#include "web/CryptageInternet.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionErreur.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/VlmUtilitairesRequetesHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequeteAppelFonction, TTraitementRequeteRurovEra, nullptr)

namespace {

// Only the low byte of "espace" counts.
TypeGenreEspace LireEspace(TMkConnexionHttp& AConnexion) {
  return static_cast<TypeGenreEspace>(
      _THttpChaine::StringToCardinal(TTraitementRequeteRurovEra::Champ(AConnexion, u"espace")) & 0xFF);
}

}  // namespace

bool TTraitementRequeteAppelFonction::Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                               TReponseHttp& AReponse) {
  if (!TTraitementRequeteHttp::Verifier(AConnexion, AFlag, AReponse)) return false;
  if (!VerifierBlacklist(AConnexion, AFlag, AReponse)) return false;
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  TSessionErreur erreur;
  if (services.ModeExclusifWeb && services.ModeExclusifWeb()) {
    AReponse.Corps = erreur.RenvoyerErreur(HttpErreurRequete_ModeExclusif);
    return false;
  }
  const TypeGenreEspace espace = LireEspace(AConnexion);
  if (!PublicationActive()) {
    AReponse.Corps = erreur.RenvoyerErreur(HttpErreurRequete_Publication);
    return false;
  }
  const IPtr<IGestionPublicationServeurHttp> publication = GetExtensionTypee<IGestionPublicationServeurHttp>();
  if (!publication->EspacePublie(espace)) {
    AReponse.Corps = erreur.RenvoyerErreur(HttpErreurRequete_EspacePublication);
    return false;
  }
  return true;
}

void TTraitementRequeteAppelFonction::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                      TReponseHttp& AReponse) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  Objet_AnalyseRequeteXML* analyse = services.AnalyseRequeteXML;
  if (!analyse) throw Exception(u"La table des sessions n'existe pas");
  if (services.BlackList && services.BlackList->NecessaireEnregistrerEvenementSurDisque())
    services.BlackList->EnregistrementEvenementSurDisque(analyse->RenvoyerListeDesSessionsHTML());

  const uint32_t session = _THttpChaine::StringToCardinal(Champ(AConnexion, u"session"));
  const Chaine cryptage = Champ(AConnexion, u"cryptage");
  const Chaine parametre = Champ(AConnexion, u"parametre");
  Chaine ordre = Champ(AConnexion, u"numeroordrecommunication");
  const Chaine nomFonction = Champ(AConnexion, u"nomdefonction");
  const Chaine idSaisie = Champ(AConnexion, u"IDSaisie");
  const Chaine parametresCAS = Champ(AConnexion, u"parametresCAS");
  const bool avecCAS = !parametresCAS.empty();

  AConnexion.ComposerSuivi(static_cast<int32_t>(session), _THttpChaine::StringToInteger(ordre), Chaine(), nomFonction);
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  uint32_t sessionServie = 0;
  if (nomFonction == u"PageCommune") {
    ordre = u"0";
    if (!services.RenvoyerPageCommune) throw Exception(u"La page commune n'est pas disponible");
    AReponse.Corps = services.RenvoyerPageCommune(parametre);
    sessionServie = analyse->RenvoyerNumeroDerniereSessionConsultePourLog();
  } else if (!JetonDeLaSession(AConnexion, session)) {
    erreur = RefuserJetonEtranger(AConnexion, AReponse);
  } else {
    // Served later, the page built on a request thread: the same steps
    // end it.
    if (AConnexion.Serveur()->DifferementPossible() &&
        analyse->AppelsSurFils().Prendre(
            AConnexion,
            TypeAppelFonctionSession{session, ordre, cryptage, parametre, nomFonction, idSaisie, parametresCAS,
                                     avecCAS, TBlackListServeurHttp::ClientDeConnexion(AConnexion)},
            &TTraitementRequeteAppelFonction::Finir))
      return;
    TClientConnexionHttp client(AConnexion, services.BlackList);
    analyse->Execute(client, session, AReponse.Corps, erreur, parametresCAS, avecCAS, cryptage, idSaisie, parametre,
                     nomFonction, ordre);
    sessionServie = analyse->RenvoyerNumeroDerniereSessionConsultePourLog();
  }
  const TypeAppelFonctionSession servi{session, ordre, Chaine(), Chaine(), nomFonction, Chaine(), Chaine(), avecCAS, {}};
  Finir(AConnexion, AReponse, servi, sessionServie, erreur);
}

void TTraitementRequeteAppelFonction::Finir(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                            const TypeAppelFonctionSession& AAppel, uint32_t ASessionServie,
                                            TypeHttpErreurRequete AErreur) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  AConnexion.ComposerSuivi(static_cast<int32_t>(ASessionServie), _THttpChaine::StringToInteger(AAppel.Ordre),
                           LibelleErreurRequete(AErreur), AAppel.NomFonction);
  if (AErreur == HttpErreurRequete_ChiffrementRessourceIncorrect && services.BlackList)
    services.BlackList->AjouterEvenementSurBlackList(AConnexion, E_A_ChiffrementRessourceIncorrect);
  Chaine motDePasse;
  if (ChiffrementCAS(AConnexion, AAppel.AvecCAS, motDePasse))
    AReponse.Corps = TCryptageInternet::FluxCrypteString(AReponse.Corps, motDePasse);
  // An input this request queued starts at once.
  if (THttpThreadSaisieClientLeger* thread = TSaisieClientLeger::Thread()) thread->Reveiller();
}
