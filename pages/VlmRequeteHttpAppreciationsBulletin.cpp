#include "pages/VlmRequeteHttpAppreciationsBulletin.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmEleve.h"
#include "domain/VlmService.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpListeServices.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpAppreciationsBulletin, TRequeteHttpConsultation, nullptr)

namespace {

// The title of the class council's block; the client puts the class and
// the service in place of its markers.
constexpr char16_t cTitreAppreciationClasse[] = u"Appréciation générale de la classe #1 pour le service #2";
// The class council's appreciation of a service.
constexpr uint32_t cRangConseilDeClasse = 9;

}  // namespace

TUtilitaireHttpBulletinEtReleve& TRequeteHttpAppreciationsBulletin::Bulletin() const {
  return *Utilitaires()->UtilitaireBulletinEtReleve();
}

TRequeteHttpAppreciationsBulletin::TypeContexte TRequeteHttpAppreciationsBulletin::LireContexte(
    const TypeParametresHttpConsultation& AParametres) const {
  TypeContexte contexte;
  const IXMLNode parametres = AParametres.NoeudParametres;
  TypeHttpRessource genre = HttpRessource_Aucune;
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(contexte.Ressource, genre, parametres, u"Ressource");
  if (genre == HttpRessource_Classe)
    contexte.GenreRessource = 1;
  else if (genre == HttpRessource_Groupe)
    contexte.GenreRessource = 2;
  else
    contexte.Ressource = 0;
  contexte.Service = XmlLecture::Article(*FXmlDonnee->FService, parametres, u"Service").value_or(0);
  FXmlDonnee->FPeriodeNotation->GetNumeroEtGenre(contexte.Periode, contexte.Choix, parametres, u"Periode");
  if (contexte.Service == 0 || contexte.Ressource == 0)
    TExceptionLectureXmlHttp::Declencher(ClassName() + u" - service ou ressource inexistant");

  // The page is the teacher's: he teaches the service, or he is a principal
  // teacher of its class (of one of its child services' classes for a
  // group's), as the service list offers it.
  TXiService& services = *FBaseXiVlm->XiService();
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  const uint32_t classe = services.NumeroClasseDeService(contexte.Service);
  const bool autorise =
      services.NumerosProfesseursDeService(contexte.Service).Contient(utilisateur) ||
      (classe != 0 && FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(classe, utilisateur, 0)) ||
      (classe == 0 && Utilitaires()->UtilitaireListeServices()->EstProfesseurPrincipalDUnFils(contexte.Service,
                                                                                            utilisateur));
  if (!autorise) TExceptionLectureXmlHttp::Declencher(u"l'utilisateur n'a pas acces au service");
  return contexte;
}

TypeListeCardinal TRequeteHttpAppreciationsBulletin::SousServicesActifs(uint32_t AService) const {
  TypeListeCardinal sousServices;
  FBaseXiVlm->RequetesServiceNotation()->SousServicesSelectionnes(
      AService, VlmPeriodeNotation::SelectionPourRequetes(VlmPeriodeNotation::PeriodeNotationCalcul()), sousServices);
  return sousServices;
}

bool TRequeteHttpAppreciationsBulletin::AppreciationsCloturees(uint32_t AService) const {
  const uint32_t classe = FBaseXiVlm->XiService()->NumeroClasseDeService(AService);
  return classe != 0 && FBaseXiVlm->XiRelationPeriodeNotationClasse()->AppreciationsCloturees(
                            VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation, classe);
}

void TRequeteHttpAppreciationsBulletin::AjouterLignes(const IXMLNode& APere, const TypeContexte& AContexte) const {
  TypeListeCardinal servicesLignes;
  if (AContexte.GenreRessource == 2)
    servicesLignes = FBaseXiVlm->XiService()->NumerosServicesFils(AContexte.Service);
  else
    servicesLignes.Ajouter(AContexte.Service);
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  for (int32_t i = 0; i < servicesLignes.Count(); ++i) {
    const uint32_t service = servicesLignes.Element(i);
    const TypeListeCardinal eleves =
        TEleve::ListeElevesDuServiceNumero(service, selection.DateDebutNotation, selection.DateFinNotation);
    for (int32_t j = 0; j < eleves.Count(); ++j) AjouterLigne(APere, eleves.Element(j), service);
  }
}

IXMLNode TRequeteHttpAppreciationsBulletin::AjouterEnteteLigne(const IXMLNode& APere, uint32_t AEleve,
                                                               uint32_t AService, bool AServiceAvantClasse) const {
  TXiService& services = *FBaseXiVlm->XiService();
  TypeService service;
  if (!services.TryLireArticle(AService, service)) return IXMLNode();
  // The pupil's reading errors go to the page frame.
  TypeEleve eleve;
  FBaseXiVlm->XiEleve()->LireArticle(AEleve, eleve);
  const IXMLNode ligne = FXmlDonnee->FEleve->CreerNoeud(APere, u"Eleve", AEleve, -1, u"", true, true);
  const uint32_t classe = service.NumeroClasse;
  const auto classeEtGenre = [&] {
    if (classe != 0) {
      FXmlDonnee->FClasse->CreerNoeud(ligne, u"Classe", classe, -1, u"", false, true);
      XmlLecture::Lecteur().CreerCardinal(
          ligne, u"GenreNotation", static_cast<uint32_t>(FBaseXiVlm->XiClasse()->GetGenreNotation(classe)));
    } else {
      XmlLecture::Lecteur().CreerCardinal(
          ligne, u"GenreNotation",
          static_cast<uint32_t>(FBaseXiVlm->XiGroupe()->GetGenreNotation(service.NumeroGroupe)));
    }
  };
  if (!AServiceAvantClasse) classeEtGenre();
  FXmlDonnee->FService->CreerNoeud(ligne, u"Service", AService, -1, u"", false, true);
  if (AServiceAvantClasse) classeEtGenre();
  if (!TableTrv_Service::EstServiceMatiere(service))
    FXmlDonnee->FSousMatiere->CreerNoeud(ligne, u"SousMatiere", service.NumeroMatiere, -1, u"", true, true);
  return ligne;
}

uint32_t TRequeteHttpAppreciationsBulletin::ServiceDeReference(uint32_t AService) const {
  TXiService* services = FBaseXiVlm->XiService();
  TypeService service;
  if (!services->TryLireArticle(AService, service)) return 0;
  uint32_t reference = AService;
  if (!TableTrv_Service::EstServiceMatiere(service)) {
    if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) {
      TGardeCurseurSurArticle courant(services, AService);
      TService::AccederServiceMatiereDePartie();
      reference = OutilsCurseur::NumeroCourant(services);
    }
    TypeService atteint;
    if (services->TryLireArticle(reference, atteint) && (atteint.NumeroClasse == 0 || atteint.NumeroGroupe == 0)) {
      const uint32_t pere = services->NumeroServicePere(reference);
      if (pere != 0) reference = pere;
    }
  }
  const uint32_t rattachement = services->NumeroServiceRattachement(reference);
  return rattachement != 0 ? rattachement : reference;
}

bool TRequeteHttpAppreciationsBulletin::LigneEditable(uint32_t AService, uint32_t AEleve) const {
  TXiService* services = FBaseXiVlm->XiService();
  TGardeCurseurSurArticle courantService(services, AService);
  TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), AEleve);
  if (!Bulletin().AutoriseSaisieECTS(AService, AEleve)) return false;
  TypeService service;
  if (!services->TryLireArticle(AService, service)) return false;
  if (TableTrv_Service::EstServiceMatiere(service) && service.IdentServiceRattachement == 0) return true;
  TypeService reference;
  return services->TryLireArticle(ServiceDeReference(AService), reference) && reference.AfficherSousMatiere &&
         reference.AppreciationParSousService;
}

void TRequeteHttpAppreciationsBulletin::AjouterLigne(const IXMLNode& APere, uint32_t AEleve,
                                                     uint32_t AService) const {
  const IXMLNode ligne = AjouterEnteteLigne(APere, AEleve, AService, false);
  if (!ligne) return;
  TUtilitaireHttpBulletinEtReleve& bulletin = Bulletin();
  TypeService service;
  FBaseXiVlm->XiService()->TryLireArticle(AService, service);
  const uint32_t classe = service.NumeroClasse;
  const uint32_t periode = VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation;
  const uint32_t numeroBulletin = FBaseXiVlm->XiRelationPeriodeNotationClasse()->NumeroBulletin(classe, periode);
  bulletin.AjouterNombreDevoirs(ligne, AService, false, classe, AEleve);
  bulletin.AjouterMoyenneEleve(ligne, bulletin.CalculerMoyenneEleve(AService, AEleve, false, classe), false);
  bulletin.AjouterAppreciationsBulletin(ligne, AService, 3, 1, numeroBulletin, classe, AEleve);
  TypeBulletin modele;
  if (numeroBulletin != 0 && FBaseXiVlm->XiBulletin()->TryLireArticle(numeroBulletin, modele) && modele.AfficherECTS)
    bulletin.AjouterECTS(ligne, AService, periode, AEleve);
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerBoolean(ligne, u"Editable", LigneEditable(AService, AEleve));
  produit.CreerBoolean(ligne, u"Cloture", AppreciationsCloturees(AService));
  // Sub-services taking their own appreciations: their lines inside the
  // pupil's.
  if (TableTrv_Service::EstServiceMatiere(service) && service.AfficherSousMatiere &&
      service.AppreciationParSousService) {
    const TypeListeCardinal sousServices = SousServicesActifs(AService);
    for (int32_t i = 0; i < sousServices.Count(); ++i) AjouterLigne(ligne, AEleve, sousServices.Element(i));
  }
}

bool TRequeteHttpAppreciationsBulletin::AvecCalculAutoECTS(uint32_t AUtilisateur, uint32_t AService,
                                                           uint32_t APeriode) const {
  TXiService& services = *FBaseXiVlm->XiService();
  if (AService == 0 || !services.EstServiceDeMatiere(AService) ||
      !services.NumerosProfesseursDeService(AService).Contient(AUtilisateur))
    return false;
  TXiRelationPeriodeNotationService* liens = FBaseXiVlm->XiRelationPeriodeNotationService();
  TypeRelationPeriodeNotationService lien;
  const uint32_t numero = liens->NumeroRelation(APeriode, AService);
  return numero != 0 && liens->TryLireArticle(numero, lien) && lien.NombreECTS > 0;
}

void TRequeteHttpAppreciationsBulletin::AjouterAppreciationClasse(const IXMLNode& APere,
                                                                  const TypeContexte& AContexte) const {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode bloc = produit.CreerNoeud(APere, u"AppreciationClasse", -1, u"");
  const uint32_t classe = AContexte.GenreRessource == 1 ? AContexte.Ressource : 0;
  const uint32_t periode = VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation;
  produit.CreerString(bloc, u"Titre", cTitreAppreciationClasse);
  Chaine texte;
  Bulletin().TexteAppreciation(AContexte.Service, 0, texte, periode, classe, cRangConseilDeClasse);
  produit.CreerString(bloc, u"Appreciation", texte);
  bool editable = false;
  {
    TGardeCurseurSurArticle courantService(FBaseXiVlm->XiService(), AContexte.Service);
    editable = VlmEleve::PeutSaisirAppreciationServiceDeClasse(classe);
  }
  produit.CreerBoolean(bloc, u"Editable", editable);
  produit.CreerBoolean(bloc, u"Cloture",
                       classe != 0 && FBaseXiVlm->XiRelationPeriodeNotationClasse()->AppreciationsCloturees(periode,
                                                                                                             classe));
}

void TRequeteHttpAppreciationsBulletin::Traiter(TypeParametresHttpConsultation& AParametres) {
  VlmPeriodeNotation::TGardeSelection selection;
  const VlmEleve::TGardeProfesseurCourant professeur(AParametres.NumeroUtilisateur, RendProfesseurPrecedent());
  const TypeContexte contexte = LireContexte(AParametres);
  VlmPeriodeNotation::SelectionnerPeriode(contexte.Choix, contexte.Periode);

  const IXMLNode racine = AParametres.Noeud;
  AjouterLignes(racine, contexte);
  TUtilitaireHttpBulletinEtReleve& bulletin = Bulletin();
  const uint32_t classe = FBaseXiVlm->XiService()->NumeroClasseDeService(contexte.Service);
  uint32_t rang = 0;
  bulletin.AjouterMoyenneClasse(
      racine, bulletin.CalculerMoyenneClasse(contexte.Service, 0, nullptr, rang, true, false, classe));
  bulletin.AjouterMoyennesInfSup(racine, contexte.Service, true);
  AjouterFin(racine, contexte, AParametres.NumeroUtilisateur);
}

void TRequeteHttpAppreciationsBulletin::AjouterFin(const IXMLNode& ARacine, const TypeContexte& AContexte,
                                                   uint32_t AUtilisateur) const {
  TUtilitaireHttpBulletinEtReleve& bulletin = Bulletin();
  const TypeListeCardinal bulletins = bulletin.ListeBulletins(AContexte.GenreRessource, AContexte.Ressource);
  bulletin.AjouterIntitulesAppreciations(ARacine, bulletins, true);
  AjouterAppreciationClasse(ARacine, AContexte);
  bool avecECTS = false;
  for (int32_t i = 0; i < bulletins.Count() && !avecECTS; ++i) {
    TypeBulletin modele;
    avecECTS = FBaseXiVlm->XiBulletin()->TryLireArticle(bulletins.Element(i), modele) && modele.AfficherECTS;
  }
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerBoolean(ARacine, u"AvecECTS", avecECTS);
  const bool calculAuto = AvecCalculAutoECTS(AUtilisateur, AContexte.Service, AContexte.Periode);
  produit.CreerBoolean(ARacine, u"AvecCalculAutoECTS", calculAuto);
  if (calculAuto) bulletin.AjouterNbECTSService(ARacine, AContexte.Service, AContexte.Periode);
}
