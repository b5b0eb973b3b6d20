#include "pages/VlmRequeteHttpFicheScolaire.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmRelationClasseEleve.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Conversions.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/VlmHttpChaine.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpFicheScolaire, TRequeteHttpConsultation, nullptr)

namespace {

const TResourceString VlmHttpFicheScolaireTrimestre{"pages.VlmHttpFicheScolaireTrimestre", u"Trim"};
const TResourceString VlmHttpFicheScolaireSemestre{"pages.VlmHttpFicheScolaireSemestre", u"Sem"};
const TResourceString VlmHttpFicheScolaireAnnuelle{"pages.VlmHttpFicheScolaireAnnuelle", u"Annuelle"};

// The separator that follows each average of "TabDesMoyennes".
constexpr char16_t cSeparateurMoyennes[] = u"#|#";
// The rank of a service without grouping order.
constexpr uint32_t cSansRang = 0xFFFFFFFF;

namespace RPNS = ServiceTrv_RelationPeriodeNotationService;

constexpr uint8_t cParDefaut = static_cast<uint8_t>(TypeChoixNotation::NotationParDefaut);

}  // namespace

namespace VlmRequeteHttpFicheScolaire {

std::vector<TypeGenrePeriodeNotation> PeriodesDesServices(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return {pnTrimestre1, pnTrimestre2, pnTrimestre3};
    case TypeGenreNotation::Semestrielle: return {pnSemestre1, pnSemestre2};
    default: return {pnAnnuelle};
  }
}

std::vector<TypeGenrePeriodeNotation> PeriodesDuGeneral(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
    case TypeGenreNotation::Semestrielle: return PeriodesDesServices(AGenre);
    case TypeGenreNotation::Annuelle: return {pnAnnuelle};
    default: return {};
  }
}

Chaine LibellePeriode(TypeGenrePeriodeNotation AGenre) {
  switch (AGenre) {
    case pnTrimestre1:
    case pnTrimestre2:
    case pnTrimestre3: return LoadResString(VlmHttpFicheScolaireTrimestre) + IntToStr(AGenre - pnTrimestre1 + 1);
    case pnSemestre1:
    case pnSemestre2: return LoadResString(VlmHttpFicheScolaireSemestre) + IntToStr(AGenre - pnSemestre1 + 1);
    case pnAnnuelle: return LoadResString(VlmHttpFicheScolaireAnnuelle);
    default: return Chaine();
  }
}

Chaine TexteDesMoyennes(const TypeTableauDeNotes& AMoyennes) {
  Chaine texte;
  for (int32_t i = 1; i <= AMoyennes.NombreTotalNotes; ++i)
    texte += THttpChaine::TypeNoteToString(AMoyennes.Note(i)) + cSeparateurMoyennes;
  return texte;
}

TypeRepartition Repartition(const TRequetesCalculMoyenne& ACalcul, const TypeTableauDeNotes& AMoyennes) {
  const TypeNote bareme = ACalcul.BaremeParDefaut();
  const TypeNote deuxCinquiemes = ACalcul.DeuxCinquiemesBaremeParDefaut();
  const TypeNote troisCinquiemes = ACalcul.TroisCinquiemesBaremeParDefaut();
  // Both bounds of a band count: the stored word just below a bound closes
  // the band before it, no real mark lying between the two.
  TypeRepartition repartition;
  repartition.Inf8 = ACalcul.PourcentageNotesEntre(AMoyennes, 0, static_cast<TypeNote>(deuxCinquiemes - 1), 1);
  repartition.Entre8Et12 =
      ACalcul.PourcentageNotesEntre(AMoyennes, deuxCinquiemes, static_cast<TypeNote>(troisCinquiemes - 1), 1);
  repartition.Sup12 = ACalcul.PourcentageNotesEntre(AMoyennes, troisCinquiemes, bareme, 1);
  return repartition;
}

}  // namespace VlmRequeteHttpFicheScolaire

using namespace VlmRequeteHttpFicheScolaire;

// What every line of one answer shares.
struct TRequeteHttpFicheScolaire::TContexte {
  uint32_t Classe = 0;
  uint32_t Eleve = 0;
  // Class mode: the class's values; pupil mode: the pupil's.
  bool ModeClasse = false;
  uint32_t Utilisateur = 0;
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
};

bool TRequeteHttpFicheScolaire::EstServiceAvecLigne(uint32_t AService) const {
  TypeService service{};
  if (AService == 0 || !FBaseXiVlm->XiService()->TryLireArticle(AService, service)) return false;
  return service.Visible && service.GenreService == GS_Matiere &&
         FBaseXiVlm->RequetesServiceNotation()->NombrePeriodesPredefiniesActives(AService) > 0;
}

std::vector<uint32_t> TRequeteHttpFicheScolaire::ServicesVisibles(const std::vector<uint32_t>& AServices,
                                                                  uint32_t AClasse, uint32_t AProfesseur) const {
  const bool principal = FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(AClasse, AProfesseur, 0);
  std::vector<uint32_t> services;
  TypeEnsembleCardinal vus;
  for (const uint32_t service : AServices) {
    if (vus.Contient(service)) continue;
    if (!principal && !RPNS::EstProfesseurDuServiceOuCourant(service, AProfesseur)) continue;
    vus.Ajouter(service);
    services.push_back(service);
  }
  return services;
}

int32_t TRequeteHttpFicheScolaire::NombreElevesDuService(uint32_t AService, uint32_t AClasse, TDateTime ADebut,
                                                         TDateTime AFin) const {
  TypeService service{};
  FBaseXiVlm->XiService()->TryLireArticle(AService, service);
  TRequetesEleve& eleves = *FBaseXiVlm->RequetesEleve();
  if (service.NumeroGroupe != 0) return eleves.NombreElevesDeGroupe(service.NumeroGroupe, 0, ADebut, AFin);
  return eleves.NombreElevesDeClasse(service.NumeroClasse != 0 ? service.NumeroClasse : AClasse, ADebut, AFin);
}

void TRequeteHttpFicheScolaire::AjouterValeursClasse(const IXMLNode& ANoeud, TypeNote AMoyenne,
                                                     const TypeTableauDeNotes& AMoyennes,
                                                     int32_t ANombreEleves) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  utilitaire.CreerNote(ANoeud, u"MoyNetteClasse", AMoyenne);
  utilitaire.CreerString(ANoeud, u"TabDesMoyennes", TexteDesMoyennes(AMoyennes));
  const TypeRepartition repartition = Repartition(*FBaseXiVlm->RequetesCalculMoyenne(), AMoyennes);
  utilitaire.CreerDouble(ANoeud, u"Inf8", repartition.Inf8);
  utilitaire.CreerDouble(ANoeud, u"Entre8Et12", repartition.Entre8Et12);
  utilitaire.CreerDouble(ANoeud, u"Sup12", repartition.Sup12);
  if (ANombreEleves >= 0) utilitaire.CreerCardinal(ANoeud, u"NbrTotalEleves", static_cast<uint32_t>(ANombreEleves));
}

void TRequeteHttpFicheScolaire::AjouterAppreciations(const TContexte& AContexte, const IXMLNode& ANoeud,
                                                     uint32_t AService, uint32_t APeriode) const {
  Chaine texte;
  const uint32_t maquette = FBaseXiVlm->XiRelationPeriodeNotationClasse()->NumeroBulletin(AContexte.Classe, APeriode);
  TypeBulletin bulletin;
  if (maquette != 0 && FBaseXiVlm->XiBulletin()->TryLireArticle(maquette, bulletin)) {
    // The general part has no service; a service showing appreciations by
    // sub-service adds those of its sub-services.
    std::vector<uint32_t> services{AService};
    if (AService != 0 && FBaseXiVlm->XiService()->EstAppreciationParSousService(AService)) {
      const TypeEnsembleCardinal sousServices = FBaseXiVlm->XiService()->NumerosSousServices(AService);
      for (int32_t i = 0; i < sousServices.Count(); ++i) services.push_back(sousServices.Element(i));
    }
    const uint32_t nombre = AService == 0 ? bulletin.NombreAppreciationsGenerales : bulletin.NombreAppreciations;
    TXiAppreciation& appreciations = *FBaseXiVlm->XiAppreciation();
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
      for (const uint32_t service : services) {
        TypeAppreciation appreciation;
        if (appreciations.TryLireArticle(
                appreciations.NumeroAppreciation(AContexte.Eleve, AContexte.Classe, service, APeriode, rang),
                appreciation))
          texte += appreciation.Intitule + u" ";
      }
    }
  }
  FXmlDonnee->Utilitaire()->CreerString(ANoeud, u"Appreciations", texte);
}

void TRequeteHttpFicheScolaire::AjouterAppreciationAnnuelle(const TContexte& AContexte, const IXMLNode& ANoeud,
                                                            uint32_t AService) const {
  TypeClasse classe{};
  FBaseXiVlm->XiClasse()->TryLireArticle(AContexte.Classe, classe);
  const uint32_t numero = FBaseXiVlm->XiAppreciationAnnuelle()->NumeroAppreciationAnnuelle(
      AContexte.Eleve, classe.NumeroNiveau, FBaseXiVlm->XiService()->NumeroMetaMatiereDeService(AService), AService);
  const IXMLNode noeud =
      numero != 0
          ? FXmlDonnee->FAppreciationAnnuelle->CreerNoeud(ANoeud, u"AppreciationAnnuelle", numero, -1, u"", false, true)
          : FXmlDonnee->Utilitaire()->CreerNoeud(ANoeud, u"AppreciationAnnuelle", -1, u"");
  // The entry right reads the current teacher (the user) on the current
  // service, for the class.
  bool editable = false;
  {
    TGardeCurseurSurArticle courantService(FBaseXiVlm->XiService(), AService);
    editable = VlmEleve::PeutSaisirAppreciationServiceDeClasse(AContexte.Classe);
  }
  FXmlDonnee->Utilitaire()->CreerBoolean(noeud, u"Editable", editable);
}

void TRequeteHttpFicheScolaire::AjouterLigneService(const TContexte& AContexte, const IXMLNode& AListe,
                                                    uint32_t AService) const {
  TypeService service{};
  if (!FBaseXiVlm->XiService()->TryLireArticle(AService, service)) return;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode ligne = FXmlDonnee->FService->CreerNoeud(AListe, u"Service", AService, -1, u"", false, true);
  TypeMatiere matiere{};
  FBaseXiVlm->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere);
  FXmlDonnee->FMatiere->CreerNoeud(ligne, u"Matiere", service.NumeroMatiere, -1, matiere.Libelle, false, true);
  FXmlDonnee->FProfesseur->CreerNoeud(
      ligne, u"Professeur", service.NumeroProfesseur, -1,
      FBaseXiVlm->RequetesVisuProfesseur()->NomProfesseurDeNumero(service.NumeroProfesseur, MNP_Civ_Nom), false, true);
  if (!AContexte.ModeClasse) {
    utilitaire.CreerCardinal(ligne, u"RangRegroupement",
                             service.OrdreRegroupement != 0 ? service.OrdreRegroupement : cSansRang);
    utilitaire.CreerCardinal(ligne, u"RangDansRegroupement",
                             service.OrdreDansRegroupement != 0 ? service.OrdreDansRegroupement : cSansRang);
  }

  TXiPeriodeNotation& periodes = *FBaseXiVlm->XiPeriodeNotation();
  TypeNote nette = cNoteIndefinie;
  TypeNote brute = cNoteIndefinie;
  for (const auto& [genre, noeud] : AjouterPeriodes(ligne, PeriodesDesServices(AContexte.GenreNotation))) {
    const uint32_t periode = periodes.NumeroPeriodePredefinie(genre);
    if (!FBaseXiVlm->RequetesServiceNotation()->EstPeriodeActiveDuService(periode, AService)) continue;
    if (AContexte.ModeClasse) {
      AjouterValeursClasseDuService(AContexte, noeud, service, AService, periode,
                                    periodes.DateDebutPeriodePredefinie(genre), periodes.DateFinPeriodePredefinie(genre));
    } else {
      RPNS::CalculerMoyennesServiceDEleveParPeriode(AContexte.Eleve, AService, periode, cParDefaut, 0,
                                                    AContexte.Classe, brute, nette);
      utilitaire.CreerNote(noeud, u"MoyNetteEleve", nette);
      AjouterAppreciations(AContexte, noeud, AService, periode);
    }
  }

  const IXMLNode annuel = utilitaire.CreerNoeud(ligne, u"Annuel", -1, u"");
  if (AContexte.ModeClasse) {
    const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
    AjouterValeursClasseDuService(AContexte, annuel, service, AService, 0, annee.GetPremiereDate(),
                                  annee.GetDerniereDate());
  } else {
    RPNS::CalculerMoyennesAnnuellesDEleve(AContexte.Eleve, AService, 0, AContexte.Classe, nullptr, nette, brute);
    utilitaire.CreerNote(annuel, u"MoyNetteEleve", nette);
    AjouterAppreciationAnnuelle(AContexte, annuel, AService);
    // The year values hold the appreciations of the year period's report
    // card as the periods hold theirs: empty when the class has none.
    AjouterAppreciations(AContexte, annuel, AService, periodes.NumeroPeriodePredefinie(pnAnnuelle));
  }
}

std::vector<std::pair<TypeGenrePeriodeNotation, IXMLNode>> TRequeteHttpFicheScolaire::AjouterPeriodes(
    const IXMLNode& APere, const std::vector<TypeGenrePeriodeNotation>& AGenres) const {
  std::vector<std::pair<TypeGenrePeriodeNotation, IXMLNode>> noeuds;
  for (const TypeGenrePeriodeNotation genre : AGenres) {
    const uint32_t periode = FBaseXiVlm->XiPeriodeNotation()->NumeroPeriodePredefinie(genre);
    if (periode != 0)
      noeuds.emplace_back(genre, FXmlDonnee->FPeriodeNotation->CreerNoeud(APere, u"Periode", periode, -1,
                                                                          LibellePeriode(genre), false, true));
  }
  return noeuds;
}

void TRequeteHttpFicheScolaire::AjouterValeursClasseDuService(const TContexte& AContexte, const IXMLNode& ANoeud,
                                                              const TypeService& AService, uint32_t ANumeroService,
                                                              uint32_t APeriode, TDateTime ADebut,
                                                              TDateTime AFin) const {
  // A group's service over its group, any other over its class.
  TypeTableauDeNotes moyennes;
  moyennes.Reinitialiser();
  uint32_t rang = 0;
  TypeNote nette = cNoteIndefinie;
  TypeNote brute = cNoteIndefinie;
  const uint32_t classe = AService.NumeroClasse != 0 ? AService.NumeroClasse : AContexte.Classe;
  if (AService.NumeroGroupe != 0 && APeriode != 0)
    RPNS::CalculerMoyennesGroupeServicePeriode(AService.NumeroGroupe, ANumeroService, APeriode, 0, true, true,
                                               &moyennes, rang, nette, brute);
  else if (AService.NumeroGroupe != 0)
    RPNS::CalculerMoyennesGroupeServiceAnnee(AService.NumeroGroupe, ANumeroService, 0, true, true, &moyennes, rang,
                                             nette, brute);
  else if (APeriode != 0)
    RPNS::CalculerMoyennesClasseDeClasseService(classe, ANumeroService, APeriode, cParDefaut, 0, true, true,
                                                &moyennes, rang, nette, brute);
  else
    RPNS::CalculerMoyennesClasseDeClasseServiceAnnee(classe, ANumeroService, 0, true, true, &moyennes, rang, nette,
                                                     brute);
  AjouterValeursClasse(ANoeud, nette, moyennes, NombreElevesDuService(ANumeroService, AContexte.Classe, ADebut, AFin));
}

void TRequeteHttpFicheScolaire::AjouterLignesServices(const TContexte& AContexte, const IXMLNode& APere,
                                                      const std::vector<uint32_t>& AServices) const {
  const IXMLNode liste = FXmlDonnee->Utilitaire()->CreerNoeud(APere, u"ListeServices", -1, u"");
  for (const uint32_t service : ServicesVisibles(AServices, AContexte.Classe, AContexte.Utilisateur))
    if (EstServiceAvecLigne(service)) AjouterLigneService(AContexte, liste, service);
}

void TRequeteHttpFicheScolaire::AjouterGeneral(const TContexte& AContexte, const IXMLNode& APere) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode general = utilitaire.CreerNoeud(APere, u"General", -1, u"");
  TXiPeriodeNotation& periodes = *FBaseXiVlm->XiPeriodeNotation();
  TypeTableauDeNotes moyennes;
  uint32_t rang = 0;
  TypeNote nette = cNoteIndefinie;
  TypeNote brute = cNoteIndefinie;
  for (const auto& [genre, noeud] : AjouterPeriodes(general, PeriodesDuGeneral(AContexte.GenreNotation))) {
    const uint32_t periode = periodes.NumeroPeriodePredefinie(genre);
    if (AContexte.ModeClasse) {
      moyennes.Reinitialiser();
      RPNS::CalculerMoyennesGeneralesClassePeriode(AContexte.Classe, periode, 0, 0, &moyennes, rang, nette, brute);
      AjouterValeursClasse(noeud, nette, moyennes, -1);
    } else {
      RPNS::CalculerMoyennesGeneralesDEleveParPeriode(AContexte.Eleve, periode, AContexte.Classe, 0, brute, nette);
      utilitaire.CreerNote(noeud, u"MoyNetteEleve", nette);
      AjouterAppreciations(AContexte, noeud, 0, periode);
    }
  }
  const IXMLNode annuel = utilitaire.CreerNoeud(general, u"Annuel", -1, u"");
  if (AContexte.ModeClasse) {
    moyennes.Reinitialiser();
    RPNS::CalculerMoyennesGeneralesClasseAnnee(AContexte.Classe, 0, 0, &moyennes, rang, nette, brute);
    AjouterValeursClasse(annuel, nette, moyennes, -1);
  } else {
    TypeNote desBrutes = cNoteIndefinie;
    RPNS::CalculerMoyennesGeneralesAnnuellesDEleve(AContexte.Eleve, 0, AContexte.Classe, nullptr, desBrutes, nette,
                                                   brute);
    utilitaire.CreerNote(annuel, u"MoyNetteEleve", nette);
    AjouterAppreciations(AContexte, annuel, 0, periodes.NumeroPeriodePredefinie(pnAnnuelle));
  }
}

void TRequeteHttpFicheScolaire::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  TContexte contexte;
  FXmlDonnee->FClasse->GetNumeroNoeud(contexte.Classe, parametres, u"Classe");
  FXmlDonnee->FEleve->GetNumeroNoeud(contexte.Eleve, parametres, u"Eleve");
  bool avecDonneesClasse = false;
  FXmlDonnee->Utilitaire()->GetBoolean(avecDonneesClasse, parametres, u"AvecDonneesClasse");
  if (contexte.Classe == 0 || !FBaseXiVlm->XiClasse()->ArticleExiste(contexte.Classe)) return;
  contexte.Utilisateur = AParametres.NumeroUtilisateur;
  contexte.GenreNotation = FBaseXiVlm->XiClasse()->GetGenreNotation(contexte.Classe);

  // The selection, with its marking kind, and the current teacher are
  // given back whatever happens; the current teacher is the user, whose
  // rights the annual appreciations' entry reads.
  VlmPeriodeNotation::TGardeSelection selection(true);
  VlmEleve::TGardeProfesseurCourant professeur(contexte.Utilisateur, false);
  TGardeCurseurSurArticle courantClasse(FBaseXiVlm->XiClasse(), contexte.Classe);
  VlmPeriodeNotation::Selection().GenreNotationSelection = contexte.GenreNotation;

  if (avecDonneesClasse) {
    const IXMLNode noeud = FXmlDonnee->FClasse->CreerNoeud(AParametres.Noeud, u"Classe", contexte.Classe, -1, u"",
                                                           false, true);
    const TypeListeCardinal numeros = FBaseXiVlm->XiService()->NumerosServicesDeClasse(contexte.Classe, true);
    std::vector<uint32_t> services;
    for (int32_t i = 0; i < numeros.Count(); ++i) services.push_back(numeros.Element(i));
    contexte.ModeClasse = true;
    AjouterLignesServices(contexte, noeud, services);
    AjouterGeneral(contexte, noeud);
  }

  if (contexte.Eleve == 0 || !FBaseXiVlm->XiEleve()->ArticleExiste(contexte.Eleve)) return;
  // The record is the class's: a pupil who was never in it is not shown,
  // or a principal teacher of one class would read every service of any
  // pupil of the school.
  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  const TypeListeCardinal classes = TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(
      contexte.Eleve, annee.GetPremiereDate(), annee.GetDerniereDate());
  bool dansLaClasse = false;
  for (int32_t i = 0; i < classes.Count() && !dansLaClasse; ++i) dansLaClasse = classes.Element(i) == contexte.Classe;
  if (!dansLaClasse) return;
  TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), contexte.Eleve);
  const IXMLNode noeud =
      FXmlDonnee->FEleve->CreerNoeud(AParametres.Noeud, u"Eleve", contexte.Eleve, -1, u"", false, true);
  TypeEnsembleCardinal ensemble;
  FBaseXiVlm->RequetesServiceNotation()->ServicesDEleve(contexte.Eleve, false, annee.GetPremiereDate(),
                                                        annee.GetDerniereDate(), ensemble);
  std::vector<uint32_t> services;
  for (int32_t i = 0; i < ensemble.Count(); ++i) services.push_back(ensemble.Element(i));
  contexte.ModeClasse = false;
  AjouterLignesServices(contexte, noeud, services);
  AjouterGeneral(contexte, noeud);
}
