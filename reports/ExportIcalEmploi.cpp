#include "reports/ExportIcalEmploi.h"

#include "base/BaseXiTrv.h"
#include "domain/OutilsAbsences.h"
#include "domain/VlmCours.h"
#include "foundation/DictionnaireExtensions.h"
#include "platform/Format.h"
#include "platform/FuseauHoraire.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/RequetesVisu_Individu.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_Ressource.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_Places.h"
#include "reports/TexteICalendar.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

MK_DEFINIR_CLASSE(TExportIcalEmploi, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TFabriqueExportIcalEmploi, TObjetInterfacable, nullptr)

namespace {

using namespace TexteICalendar;

constexpr char16_t kProduit[] = u"-//Morvane Kelsa//Emploi du temps//FR";
constexpr char16_t kSeparateurListe[] = u", ";

void Ajouter(std::vector<Chaine>& ATextes, const Chaine& ATexte) {
  if (!ATexte.empty()) ATextes.push_back(ATexte);
}

Chaine Joindre(const std::vector<Chaine>& ATextes, ChaineVue ASeparateur) {
  Chaine resultat;
  for (const Chaine& texte : ATextes) {
    if (!resultat.empty()) resultat += ASeparateur;
    resultat += texte;
  }
  return resultat;
}

// The name form that shows the parts of the teacher's name asked for.
TypeModeNomEtPrenom ModeNomProfesseur(const TRenduCoursTRV& ARendu) {
  if (ARendu.ProfesseurAvecPrenom && !ARendu.ProfesseurAvecNom) return MNP_Prenom;
  if (ARendu.ProfesseurAvecPrenom) return ARendu.ProfesseurAvecCivilite ? MNP_Civ_Nom_Prenom : MNP_Nom_Prenom;
  return ARendu.ProfesseurAvecCivilite ? MNP_Civ_Nom : MNP_Nom;
}

// The VTIMEZONE component's lines, folded as every other line.
void AjouterLignes(ChaineVue ALignes, Chaine& ATexte) {
  size_t debut = 0;
  while (debut < ALignes.size()) {
    size_t fin = ALignes.find(u'\n', debut);
    if (fin == ChaineVue::npos) fin = ALignes.size();
    ChaineVue ligne = ALignes.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == u'\r') ligne.remove_suffix(1);
    if (!ligne.empty()) ATexte += LigneContenu(ligne);
    debut = fin + 1;
  }
}

void Propriete(ChaineVue ANom, const Chaine& AValeurTexte, Chaine& ATexte) {
  ATexte += LigneContenu(Chaine(ANom) + u":" + EchapperTexte(AValeurTexte));
}

}  // namespace

struct TExportIcalEmploi::TypeEvenement {
  uint32_t IdentCours = 0;
  uint32_t Semaine = 0;
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  bool Annule = false;
  Chaine Resume;
  Chaine Lieu;
  Chaine Description;
};

TExportIcalEmploi::TExportIcalEmploi(const TRenduCoursTRV& ARendu, const TypeDomaine& ADomaine, bool AAvecCoursAnnules,
                                     bool AGestionFuseauHoraire, TDateTime ADateCreation, const Chaine& AFuseau)
    : TObjetInterfacable(true),
      FRendu(ARendu),
      FDomaine(ADomaine * DomaineComplet),
      FAvecCoursAnnules(AAvecCoursAnnules),
      FGestionFuseauHoraire(AGestionFuseauHoraire),
      FDateCreation(ADateCreation),
      FFuseau(AFuseau.empty() ? FuseauHoraire::FuseauSysteme() : AFuseau) {}

bool TExportIcalEmploi::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TExportIcalEmploi, IExportIcalEmploi>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TExportIcalEmploi::GenererFluxICAL(TypeRessourceExportICal AGenre, uint32_t ARessource, uint8_t AFiltre,
                                        std::vector<Chaine>& AFlux) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const bool professeur = AGenre == TypeRessourceExportICal::Professeur;
  const bool existe =
      professeur ? base.XiProfesseur()->ArticleExiste(ARessource) : base.XiEleve()->ArticleExiste(ARessource);
  if (ARessource == 0 || !existe) return;

  // The places from the first slot of the weeks' first day to the last slot
  // of their last day.
  TDateTime premiereDate = 0, derniereDate = 0;
  base.ParametresAnnee()->GetDatesDeDomaine(FDomaine, premiereDate, derniereDate);
  const uint32_t placeDebut = base.RequetesPlaces()->PlaceDeDate(premiereDate);
  const uint32_t placeFin = base.RequetesPlaces()->PlaceDeDate(derniereDate) + OutilsAbsences::PlacesParJour(base) - 1;
  const MappingCardinalDomaine cours =
      professeur ? TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(ARessource, placeDebut, placeFin,
                                                                           FAvecCoursAnnules)
                 : TCours::GetListeArticleDomaineDELeveSurLaPeriode(ARessource, placeDebut, placeFin,
                                                                     FAvecCoursAnnules);

  const TDateTime horodatage = FuseauHoraire::LocaleVersUTC(FDateCreation != 0 ? FDateCreation : Now(), FFuseau);
  Chaine texte;
  texte += LigneContenu(u"BEGIN:VCALENDAR");
  texte += LigneContenu(u"VERSION:2.0");
  texte += LigneContenu(Chaine(u"PRODID:") + kProduit);
  texte += LigneContenu(u"CALSCALE:GREGORIAN");
  texte += LigneContenu(u"METHOD:PUBLISH");
  if (FGestionFuseauHoraire)
    AjouterLignes(FuseauHoraire::DefinitionVTimezone(FFuseau, FuseauHoraire::LocaleVersUTC(premiereDate, FFuseau)),
                  texte);
  for (const uint32_t numero : cours.Clefs(false, false)) {
    const TypeDomaine semaines = cours.Valeur(numero) * FDomaine;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
      TypeEvenement evenement;
      if (semaines.Contient(semaine) &&
          LireEvenement(base, AGenre, ARessource, AFiltre, numero, semaine, evenement))
        EcrireEvenement(evenement, horodatage, texte);
    }
  }
  texte += LigneContenu(u"END:VCALENDAR");
  AFlux.push_back(texte);
}

bool TExportIcalEmploi::LireEvenement(TBaseXiTrv& ABase, TypeRessourceExportICal AGenre, uint32_t ARessource,
                                      uint8_t AFiltre, uint32_t ACours, uint32_t ASemaine,
                                      TypeEvenement& AEvenement) {
  const TypeCours* cours = RecordSiExiste(*ABase.XiCours(), ACours);
  if (cours == nullptr) return false;
  const TDateTime debut = ABase.RequetesCours()->DateDeCours(ACours, static_cast<int32_t>(ASemaine), false, true);
  if (debut <= 0) return false;
  // No lesson on a public holiday nor outside the school year.
  const TDateTime jour = DateOf(debut);
  if (ABase.XiJourFerie()->EstJourFerie(jour) || !ABase.ParametresAnnee()->EstDansAnneeScolaire(jour)) return false;
  if (AGenre == TypeRessourceExportICal::Eleve &&
      !ABase.RequetesCoursDEleve()->EleveDansCoursALaDate(ARessource, ACours, debut))
    return false;
  const TypeStatutCours genre = VlmCours::StatutCoursDansSemaine(ACours, ASemaine);
  if (genre == EnseignementAnnule && !FAvecCoursAnnules) return false;
  if ((AFiltre & (1u << (static_cast<uint32_t>(genre) + 1))) == 0) return false;

  AEvenement.IdentCours = cours->Ident;
  AEvenement.Semaine = ASemaine;
  AEvenement.Debut = debut;
  AEvenement.Fin = ABase.RequetesCours()->DateDeCours(ACours, static_cast<int32_t>(ASemaine), true, true);
  AEvenement.Annule = genre == EnseignementAnnule;

  TXiRelationCoursRessource* liens = ABase.XiRelationCoursRessource();
  TRequetesVisuRessource* noms = ABase.RequetesVisuRessource();
  TypeDomaine domaineSemaine;
  domaineSemaine.Inclure(static_cast<uint8_t>(ASemaine));

  std::vector<Chaine> resume;
  if (FRendu.AvecMatiere) Ajouter(resume, ABase.XiMatiere()->GetLibelle(cours->NumeroMatiere));
  if (FRendu.AvecLibelleCours) {
    Chaine libelle;
    ABase.RequetesVisuEtiquetteCours()->TexteEtiquetteCoursSemaine(
        ACours, domaineSemaine,
        AGenre == TypeRessourceExportICal::Professeur ? TypeGenreRessource::Professeur : TypeGenreRessource::Classe,
        false, libelle);
    Ajouter(resume, libelle);
  }
  AEvenement.Resume = Joindre(resume, u" - ");

  // The rooms, then the course's site, or else that of its first room.
  std::vector<Chaine> lieu;
  const TypeEnsembleCardinal salles = liens->NumerosRessourcesDeCours(ACours, TypeGenreRessource::Salle);
  if (FRendu.AvecSalle) {
    std::vector<Chaine> nomsSalles;
    for (int32_t i = 0; i < salles.Count(); ++i) Ajouter(nomsSalles, noms->NomSalle(salles.Element(i)));
    Ajouter(lieu, Joindre(nomsSalles, kSeparateurListe));
  }
  if (FRendu.AvecSite) {
    uint32_t site = cours->NumeroSite;
    if (site == 0 && salles.Count() > 0)
      if (const TypeSalle* salle = RecordSiExiste(*ABase.XiSalle(), salles.Element(0))) site = salle->NumeroSite;
    if (const TypeSite* fiche = RecordSiExiste(*ABase.XiSite(), site)) Ajouter(lieu, fiche->Nom);
  }
  AEvenement.Lieu = Joindre(lieu, u" - ");

  std::vector<Chaine> description;
  if (FRendu.AvecProfesseur) {
    std::vector<Chaine> professeurs;
    const TypeEnsembleCardinal numeros = liens->NumerosProfesseursDeCours(ACours);
    const TypeModeNomEtPrenom mode = ModeNomProfesseur(FRendu);
    for (int32_t i = 0; i < numeros.Count(); ++i)
      Ajouter(professeurs, ABase.RequetesVisuProfesseur()->NomProfesseurDeNumero(numeros.Element(i), mode));
    Ajouter(description, Joindre(professeurs, kSeparateurListe));
  }
  // The course's classes, then groups, then class parts: the first one
  // named is its main audience, the classes and groups after it the others.
  std::vector<Chaine> auditoire;
  for (const TypeGenreRessource genreRessource : {TypeGenreRessource::Classe, TypeGenreRessource::Groupe}) {
    const TypeEnsembleCardinal numeros = liens->NumerosRessourcesDeCours(ACours, genreRessource);
    for (int32_t i = 0; i < numeros.Count(); ++i)
      Ajouter(auditoire, genreRessource == TypeGenreRessource::Classe ? noms->NomClasse(numeros.Element(i))
                                                                      : noms->NomGroupe(numeros.Element(i)));
  }
  const size_t classesEtGroupes = auditoire.size();
  const TypeEnsembleCardinal parties = liens->NumerosRessourcesDeCours(ACours, TypeGenreRessource::PartieDivision);
  for (int32_t i = 0; i < parties.Count(); ++i)
    if (const TypePartieDeClasse* partie = RecordSiExiste(*ABase.XiPartieDeClasse(), parties.Element(i)))
      Ajouter(auditoire, partie->Nom);
  if (FRendu.AvecClasseGroupePartie && !auditoire.empty()) description.push_back(auditoire.front());
  if (FRendu.AvecAutresClassesEtGroupes && classesEtGroupes > 1)
    description.push_back(
        Joindre(std::vector<Chaine>(auditoire.begin() + 1, auditoire.begin() + classesEtGroupes), kSeparateurListe));
  if (FRendu.AvecGroupe) Ajouter(description, liens->NomGroupeDeCours(ACours, domaineSemaine));
  AEvenement.Description = Joindre(description, u"\n");
  return true;
}

void TExportIcalEmploi::EcrireEvenement(const TypeEvenement& AEvenement, TDateTime AHorodatage,
                                        Chaine& ATexte) const {
  ATexte += LigneContenu(u"BEGIN:VEVENT");
  // The course's ident is the one the main server knows it by; with the
  // week and the day the identifier stays the same from one export to the
  // next, and differs from one school year to the next.
  ATexte += LigneContenu(Format(u"UID:%u-%u-%s", {static_cast<long long>(AEvenement.IdentCours),
                                                  static_cast<long long>(AEvenement.Semaine),
                                                  DateHeureLocale(DateOf(AEvenement.Debut)).substr(0, 8)}));
  ATexte += LigneContenu(u"DTSTAMP:" + DateHeureUTC(AHorodatage));
  if (FGestionFuseauHoraire) {
    const Chaine fuseau = u";TZID=" + FFuseau + u":";
    ATexte += LigneContenu(u"DTSTART" + fuseau + DateHeureLocale(AEvenement.Debut));
    ATexte += LigneContenu(u"DTEND" + fuseau + DateHeureLocale(AEvenement.Fin));
  } else {
    ATexte += LigneContenu(u"DTSTART:" + DateHeureUTC(FuseauHoraire::LocaleVersUTC(AEvenement.Debut, FFuseau)));
    ATexte += LigneContenu(u"DTEND:" + DateHeureUTC(FuseauHoraire::LocaleVersUTC(AEvenement.Fin, FFuseau)));
  }
  Propriete(u"SUMMARY", AEvenement.Resume, ATexte);
  if (!AEvenement.Lieu.empty()) Propriete(u"LOCATION", AEvenement.Lieu, ATexte);
  if (!AEvenement.Description.empty()) Propriete(u"DESCRIPTION", AEvenement.Description, ATexte);
  ATexte += LigneContenu(AEvenement.Annule ? u"STATUS:CANCELLED" : u"STATUS:CONFIRMED");
  ATexte += LigneContenu(u"END:VEVENT");
}

TFabriqueExportIcalEmploi::TFabriqueExportIcalEmploi(const Chaine& AFuseau)
    : TObjetInterfacable(true), FFuseau(AFuseau) {}

bool TFabriqueExportIcalEmploi::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueExportIcalEmploi, IFabriqueExportIcalEmploi>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

IPtr<IExportIcalEmploi> TFabriqueExportIcalEmploi::CreerExportIcalEmploi(const TRenduCoursTRV& ARendu,
                                                                       const TypeDomaine& ADomaine,
                                                                       bool AAvecCoursAnnules,
                                                                       bool AGestionFuseauHoraire,
                                                                       TDateTime ADateCreation) {
  return IPtr<IExportIcalEmploi>(
      new TExportIcalEmploi(ARendu, ADomaine, AAvecCoursAnnules, AGestionFuseauHoraire, ADateCreation, FFuseau));
}

void EnregistrerExportIcalEmploi(const Chaine& AFuseau) {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueExportIcalEmploi::IID,
      IPtr<IInterface>(static_cast<IFabriqueExportIcalEmploi*>(new TFabriqueExportIcalEmploi(AFuseau))));
}

void RetirerExportIcalEmploi() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueExportIcalEmploi::IID); }
