#include "web/PublicationEspaces.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeNetBases.h"
#include "foundation/BaseCourante.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/I_InformationApplicationJV.h"
#include "http/FiltreFailleXSS.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "platform/Chaines.h"
#include "queries/Requetes_EtablissementBase.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "web/GettersServeurHttp.h"
#include "web/RessourcesWeb.h"
#include "web/VlmUtilitairesRequetesHttp.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

namespace {

// The loaded base of the current base number; nil when there is none.
TBaseXiTrv* BaseXiPubliee() {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (!liste->NetBaseChargee(Stockage::BaseCourante)) return nullptr;
  return dynamic_cast<TBaseXiTrv*>(liste->GetBaseXi(Stockage::BaseCourante));
}

}  // namespace

namespace PublicationEspaces {

bool PublicationActive() {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return publication && publication->GetPublicationActive();
}

bool EspacePublie(TypeGenreEspace AGenreEspace) {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return publication && publication->EspacePublie(AGenreEspace);
}

bool ControleNavigateur() {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return !publication || publication->GetControleNavigateur();
}

int32_t NombreEspacesPublies() {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return publication ? publication->NombreEspacesPublies() : 0;
}

TypeGenreEspace EspaceUniquePublie() {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return publication ? publication->EspaceUniquePublie() : Espace_Commun;
}

Chaine NomPageEspace(TypeGenreEspace AGenreEspace) {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return publication ? publication->NomPageEspace(AGenreEspace) : Chaine();
}

Chaine NomEtablissement() {
  Chaine nom;
  if (TBaseXiTrv* base = BaseXiPubliee(); base && base->RequetesEtablissementBase())
    base->RequetesEtablissementBase()->NomEtablissementPrincipal(nom);
  return nom;
}

uint32_t ThemeDEspace(TypeGenreEspace AGenreEspace) {
  TBaseXiTrv* base = BaseXiPubliee();
  if (!base || !base->XiPublicationSurInternet()) return 0;
  return base->XiPublicationSurInternet()->GetTheme(EspaceMobileToEspace(AGenreEspace));
}

Chaine TexteVersionApplication() {
  IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  IPtr<IInformationApplicationJV> informationJV = I_InformationApplicationJV::InformationApplicationJV();
  if (!information || !informationJV) return Chaine();
  TypeVersion version;
  information->GetVersion(version);
  Chaine texte;
  informationJV->GetTexteVersionComplet(version, false, 4, false, texte);
  return texte;
}

Chaine TitrePage() {
  return StringReplace(LoadResString(rsWebTitrePage), u"%etablissement",
                       TFiltreFailleXSS::HTMLEncode(NomEtablissement()), true, false);
}

Chaine LigneCopyright() {
  return StringReplace(LoadResString(rsWebLigneCopyright), u"%version", TexteVersionApplication(), true, false);
}

void AjouterVersion(const IXMLNode& APere) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerString(APere, u"LienSiteMorvaneKelsa", LoadResString(VlmHttpDonneesLienSiteMorvaneKelsa));
  produit.CreerString(
      APere, u"Version",
      StringReplace(LoadResString(VlmHttpDonneesTitrePourLien), u"%version", TexteVersionApplication(), true, false));
}

}  // namespace PublicationEspaces
