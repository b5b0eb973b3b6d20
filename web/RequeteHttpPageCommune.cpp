#include "web/RequeteHttpPageCommune.h"

#include "base/BaseXiVlm.h"
#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/XmlDonnees.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "platform/Exceptions.h"
#include "queries/RequetesVisu_PublicationSurInternet.h"
#include "queries/Requetes_EtablissementBase.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/PublicationEspaces.h"
#include "web/RessourcesWeb.h"
#include "web/VlmUtilitairesRequetesHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpPageCommune, TRequeteHttpConsultation, nullptr)

namespace {

Chaine RepertoireRequetes() {
  return TPath::Make(TPath::Make(DisqueVolumeInformations::RepertoireApplication(), u"wwwroot"), u"requetes") + u"/";
}

// The request the browser sent; a parameter that does not decipher or
// parse is a request without content, the common page reading nothing of
// it.
IXMLDocument DocumentRequete(const Chaine& AParametre) {
  const Chaine clair = DecrypterSelonGenreCryptage(AParametre, Chaine(), false, GenreCryptage_Leger);
  if (!clair.empty()) {
    try {
      IXMLDocument document = TXmlDonnees::Creer(clair, Chaine(), true);
      IXMLNode racine;
      // GetRacine answers false when the document has its root.
      if (!TXmlDonnees::GetRacine(document, racine)) return document;
    } catch (const Exception&) {
      // Unreadable: served as an empty request below.
    }
  }
  IXMLDocument document = TXmlDonnees::Creer(Chaine(), Chaine(), true);
  TXmlDonnees::CreerRacine(document, u"PageCommune");
  return document;
}

}  // namespace

void TRequeteHttpPageCommune::Traiter(TypeParametresHttpConsultation& AParametres) {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode& reponse = AParametres.Noeud;
  Chaine etablissement;
  FBaseXiVlm->RequetesEtablissementBase()->NomEtablissementPrincipal(etablissement);
  utilitaire.CreerString(reponse, u"NomEtablissement", etablissement);
  PublicationEspaces::AjouterVersion(reponse);
  utilitaire.CreerString(
      reponse, u"AnneeScolaire",
      LoadResString(rsWebAnneeScolaire) + u" : " + FBaseXiVlm->ParametresAnnee()->GetAnneeScolaire());
  const IPtr<IGestionPublicationServeurHttp> publication = GetExtensionTypee<IGestionPublicationServeurHttp>();
  if (!publication) return;
  for (int32_t bouton = 1; bouton <= NombreBoutonsEspace(); ++bouton) {
    const TypeGenreEspace espace = GenreEspaceDuBouton(bouton);
    if (!publication->EspacePublie(espace)) continue;
    const IXMLNode noeud = utilitaire.CreerNoeud(
        reponse, u"BoutonEspace", -1, FBaseXiVlm->RequetesVisuPublicationSurInternet()->LibelleEspace(espace));
    utilitaire.CreerString(noeud, u"Url", publication->NomPageEspace(espace));
    utilitaire.CreerCardinal(noeud, u"Theme", FBaseXiVlm->XiPublicationSurInternet()->GetTheme(espace));
  }
}

Chaine Objet_SessionPageCommune::RenvoyerPageCommune(const Chaine& AParametre) {
  const IXMLDocument requete = DocumentRequete(AParametre);
  IXMLNode racineRequete;
  TXmlDonnees::GetRacine(requete, racineRequete);
  const IXMLDocument reponse = TXmlDonnees::Creer(Chaine(), Chaine(), true);
  const IXMLNode racineReponse = TXmlDonnees::CreerRacine(reponse, u"PageCommuneReponse");
  if (GOptionsApplicationServeurHttp.Debug) TXmlDonnees::Sauver(requete, RepertoireRequetes());
  if (TGestionnaireRequetesHttp* registre = TGestionnaireRequetesHttp::DeBaseCourante())
    if (auto* page = dynamic_cast<TRequeteHttpConsultation*>(registre->GetRequete(u"PageCommune").get()))
      page->Executer(racineReponse, racineRequete, TCallBackChiffrementUrl(), 0, 0, Espace_Commun);
  const Chaine corps = CrypterSelonGenreCryptage(TXmlDonnees::Str(reponse), Chaine(), false, GenreCryptage_Leger);
  Buffer = u"1__" + CrypterSelonGenreCryptage(u"0", Chaine(), false, GenreCryptage_AES) + u"&&" + corps;
  if (GOptionsApplicationServeurHttp.Debug) TXmlDonnees::Sauver(reponse, RepertoireRequetes());
  return Buffer;
}
