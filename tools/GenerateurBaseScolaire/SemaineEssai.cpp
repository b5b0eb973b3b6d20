#include "tools/GenerateurBaseScolaire/SemaineEssai.h"

#include "queries/Requetes_Domaines.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"

#include <algorithm>
#include <initializer_list>

#include "base/BaseXiVlm.h"
#include "datacore/Xi.h"
#include "platform/Ressources.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_Places.h"
#include "storage/timetable/NetTableTrv_EtiquetteCours.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace GenerateurBaseScolaire {

namespace {

// The week and its days.
constexpr uint8_t kSemaine = 11;
constexpr uint8_t kSemainePrecedente = 10;
TDateTime Lundi() { return EncodeDate(2025, 11, 10); }
// Day 0 is Monday.
TDateTime Jour(int32_t AJour) { return Lundi() + AJour; }
constexpr int32_t kLundi = 0, kMercredi = 2, kJeudi = 3, kVendredi = 4;
// The sequences of a day (an hour each): 0 to 3 in the morning, 4 lunch, 5
// to 8 in the afternoon.
constexpr uint32_t kMatin = 0, kApresMidi = 5;

// Subjects by index in the generator's list.
constexpr size_t kFrancais = 0, kMathematiques = 1, kSport = 8;

class TSemaineEssai {
 public:
  explicit TSemaineEssai(const TBaseSemaineEssai& ADonnees) : D(ADonnees), B(*ADonnees.Base) {}

  void Ajouter();

 private:
  // The place of sequence ASequence of day AJour in the grid week, and in
  // the year's grid during the fixture week.
  uint32_t PlaceSemaine(int32_t AJour, uint32_t ASequence) const {
    return static_cast<uint32_t>(AJour) * D.PlacesParJour + ASequence * D.PlacesParHeure;
  }
  uint32_t PlaceAnnee(int32_t AJour, uint32_t ASequence) const {
    return B.RequetesPlaces()->PlaceDeDate(Jour(AJour)) + ASequence * D.PlacesParHeure;
  }
  static TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
    TypeDomaine domaine;
    for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
    return domaine;
  }

  void Profil();
  void Personnel();
  void Publication();
  void EtiquettesCours();
  void JoursFeries();
  void Groupes();
  void ProfesseurPrincipal();
  uint32_t Groupe(const char16_t* ANom, const std::vector<uint32_t>& AEleves);
  uint32_t ServiceDeGroupe(uint32_t AGroupe, size_t AMatiere, uint32_t AProfesseur);
  uint32_t Cours(TypeStatutCours AStatut, int32_t AJour, uint32_t ASequence, const TypeDomaine& ADomaine,
                 size_t AMatiere, std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources);
  // The places of the fixture week that its school life names (a lateness,
  // an exclusion, a lesson whose teacher notes an absence).
  bool EstPlaceDeLaVieScolaire(uint32_t APlace) const;
  // 6A's lessons of the subject on Wednesday afternoon, AHeures of them,
  // take the places of as many of its generated lessons of every week:
  // those on Tuesday first (a holiday in the fixture week), then from the
  // end of the week, never at a place of the week's school life. The
  // generated lessons that give way, chosen before the week's are made.
  std::vector<uint32_t> CoursCedes(size_t AMatiere, uint32_t AHeures) const;
  // Deletes them once the week's lessons are made (so that those stand
  // after the generated ones, as without them); what they cannot take, 6A's
  // service of the subject declares on top of its hours.
  void Ceder(size_t AMatiere, uint32_t AHeures, const std::vector<uint32_t>& ACedes);
  void EmploiDuTemps();
  void CahierDeTextes();
  uint32_t Entree(uint32_t ACours, uint8_t ASemaine, bool APublie);
  // The element AElement of kind AGenre placed in the entry AEntree (none
  // for 0), from the folder element AElementProgression (0 for none).
  void ElementDEntree(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre,
                      uint32_t AElementProgression);
  uint32_t Contenu(uint32_t AEntree, int32_t AOrdre, uint32_t ACategorie, const char16_t* ATitre,
                   const char16_t* ALibelle, uint32_t AElementProgression = 0);
  uint32_t Travail(uint32_t AEntree, int32_t AOrdre, TypeGenreTravailAFaire AGenre, TDateTime APourLe,
                   const char16_t* ATitre, const char16_t* ALibelle, const std::vector<uint32_t>& AEleves);
  uint32_t Document(TypeNatureLienExterne ANature, const char16_t* ALibelle, const char16_t* AAdresse,
                    uint32_t AFichier);
  void Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement);
  uint32_t Categorie(TypeOrigineCreationCategorieCahierDeTexte AOrigine, const Chaine& ALibelle);
  void Progressions();
  uint32_t ElementDeDossier(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre);
  // The course of 6A at sequence ASequence of day AJour in the fixture
  // week (0 when none) and its first teacher.
  uint32_t CoursDeLaClasse(int32_t AJour, uint32_t ASequence) const;
  uint32_t ProfesseurDeCours(uint32_t ACours) const;
  void VieScolaire();
  uint32_t Nature(TypeOrigineCreationNaturePunition AOrigine, const TResourceString& ALibelle, TypeGenrePunition AGenre);
  void Stages();

  const TBaseSemaineEssai& D;
  TBaseXiVlm& B;
  uint32_t FProfesseur = 0;         // ESSAI.PROF
  uint32_t FProfesseurMaths = 0;    // the mathematics teacher of 6A
  uint32_t FCoEnseignant = 0;       // the second teacher of the shared progression
  uint32_t FSoutien = 0;            // group "6A-6B Soutien"
  uint32_t FAtelier = 0;            // group "6A Atelier"
  uint32_t FCoursFrancais = 0;      // Wednesday 13:00, 6A, French
  uint32_t FCoursSoutien = 0;       // Wednesday 14:00, the support group
  uint32_t FCoursRemplace = 0;      // Wednesday 15:00, 6A, replaced in the week
  uint32_t FCoursRemplacement = 0;  // its replacement
  uint32_t FEntreeFrancais = 0;     // the entries of the week and of the week before
  uint32_t FEntreeFrancaisAvant = 0;
  uint32_t FEntreeSoutien = 0;
  uint32_t FEntreeRemplacement = 0;
  uint32_t FCategorieMethode = 0;
  uint32_t FElementFable = 0;  // folder-element rows of the shared progression
  uint32_t FElementLecture = 0;
};

void TSemaineEssai::Ajouter() {
  const TClasseEssai& classe = D.Classes[0];
  if (classe.Eleves.size() < 6 || D.Classes[1].Eleves.size() < 4 || classe.Professeurs.size() <= kSport ||
      classe.Professeurs[kFrancais] == 0 || classe.Professeurs[kMathematiques] == 0 || D.Salles.size() < 4)
    throw Exception(u"La base est trop petite pour la semaine d'essai");
  FProfesseur = classe.Professeurs[kFrancais];
  FProfesseurMaths = classe.Professeurs[kMathematiques];
  FCoEnseignant = D.Classes[1].Professeurs[kFrancais] != FProfesseur ? D.Classes[1].Professeurs[kFrancais]
                                                                      : FProfesseurMaths;
  Profil();
  Personnel();
  Publication();
  EtiquettesCours();
  JoursFeries();
  Groupes();
  ProfesseurPrincipal();
  EmploiDuTemps();
  CahierDeTextes();
  Progressions();
  VieScolaire();
  Stages();
}

void TSemaineEssai::Profil() {
  // The teacher's profile: the calendar export, three earlier days of roll
  // call, punishments other than exclusions.
  TypeProfesseur professeur;
  B.XiProfesseur()->LireArticle(FProfesseur, professeur);
  TypeAutorisationProfesseur profil;
  B.XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
  profil.AutInternet.AccesExportICAL = true;
  profil.AutInternet.AutAbsence.SaisieNbJoursAvant = 3;
  profil.AutInternet.AutAbsence.SaisieAutrePunition = true;
  B.XiAutorisationProfesseur()->Modifier(professeur.NumeroAutorisation, profil);
}

void TSemaineEssai::Personnel() {
  // The school-life staff linked to 6A consult its absences and lateness.
  const TypeEnsembleCardinal personnels =
      B.XiRelationPersonnelRessource()->GetPersonnelsDeRessource(D.Classes[0].Numero, TypeGenreRessource::Classe);
  for (int32_t i = 0; i < personnels.Count(); ++i) {
    TypePersonnel personnel;
    if (!B.XiPersonnel()->TryLireArticle(personnels.Element(i), personnel)) continue;
    TypeAutorisationPersonnel profil;
    if (!B.XiAutorisationPersonnel()->TryLireArticle(personnel.NumeroAutorisation, profil)) continue;
    profil.Autorisations[MCP_Net].AutAbsence.ConsulterAbsence = true;
    B.XiAutorisationPersonnel()->Modifier(personnel.NumeroAutorisation, profil);
  }
}

void TSemaineEssai::EtiquettesCours() {
  // The built-in course labels of a base of the main server, which the
  // timetables show on a cancelled or a replacement course.
  TXiEtiquetteCours& etiquettes = *B.XiEtiquetteCours();
  for (int o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o) {
    const auto origine = static_cast<TypeOrigineCreationEtiquetteCours>(o);
    if (etiquettes.NumeroEtiquetteDOrigine(origine) != 0) continue;
    const TypeEtiquetteCours predefinie = NetTableTrv_EtiquetteCours::EtiquettePredefinie(origine);
    if (etiquettes.NumeroEtiquetteDeRaison(predefinie.Raison) != 0) continue;
    TypeEtiquetteCours etiquette;
    etiquettes.InitialiserArticle(etiquette);
    etiquette.OrigineCreation = predefinie.OrigineCreation;
    etiquette.Raison = predefinie.Raison;
    etiquette.Code = predefinie.Code;
    etiquette.Libelles = predefinie.Libelles;
    etiquettes.Creer(etiquette);
  }
}

void TSemaineEssai::Publication() {
  // The school publishes the lesson book (the calendar files of the pupils
  // stay off, as a new base has them).
  TXiPublicationSurInternet& publication = *B.XiPublicationSurInternet();
  for (uint32_t numero = 1; numero <= publication.PlusGrandNumero(); ++numero) {
    TypePublicationSurInternet noeud;
    if (!publication.TryLireArticle(numero, noeud) || noeud.Nom != u"PublierCahierDeTextes") continue;
    noeud.Valeur = u"true";
    noeud.ValeurModifie = true;
    publication.Modifier(numero, noeud);
  }
}

void TSemaineEssai::JoursFeries() {
  struct TFerie {
    TDateTime Debut, Fin;
    const char16_t* Libelle;
  };
  const TFerie feries[] = {
      {EncodeDate(2025, 11, 11), EncodeDate(2025, 11, 11), u"Armistice"},
      {EncodeDate(2025, 12, 20), EncodeDate(2026, 1, 4), u"Vacances de Noël"},
  };
  for (const TFerie& ferie : feries) {
    TypeJourFerie ligne;
    B.XiJourFerie()->InitialiserArticle(ligne);
    ligne.DateDebut = ferie.Debut;
    ligne.DateFin = ferie.Fin;
    ligne.Libelle = ferie.Libelle;
    B.XiJourFerie()->Creer(ligne);
  }
}

uint32_t TSemaineEssai::Groupe(const char16_t* ANom, const std::vector<uint32_t>& AEleves) {
  TypeGroupe groupe;
  B.XiGroupe()->InitialiserArticle(groupe);
  groupe.NomQEL = ANom;
  groupe.NomVIRAMEL = ANom;
  groupe.NumeroNiveau = D.NiveauSixieme;
  groupe.Effectif = static_cast<uint32_t>(AEleves.size());
  groupe.Visible = true;
  const uint32_t numero = B.XiGroupe()->Creer(groupe);
  for (const uint32_t eleve : AEleves) {
    TypeRelationRessourceEleve membre;
    B.XiRelationRessourceEleve()->InitialiserArticle(membre);
    membre.GenreRessource = TypeGenreRessource::Groupe;
    membre.NumeroRessource = numero;
    membre.NumeroEleve = eleve;
    membre.DateDebut = EncodeDate(2025, 9, 1);
    membre.DateFin = EncodeDate(2026, 7, 3);
    B.XiRelationRessourceEleve()->Creer(membre);
  }
  return numero;
}

uint32_t TSemaineEssai::ServiceDeGroupe(uint32_t AGroupe, size_t AMatiere, uint32_t AProfesseur) {
  return CreerServiceEssai<TXiService, TypeService>(*B.XiService(), [&](TypeService& AService) {
    AService.GenreService = GS_Matiere;
    AService.NumeroMatiere = D.Matieres[AMatiere];
    AService.NumeroGroupe = AGroupe;
    AService.NumeroProfesseur = AProfesseur;
    AService.VolumeHoraire = 2;
  });
}

void TSemaineEssai::Groupes() {
  // The pupils of 6A of even rank (ESSAI.ELEVE first) with the first four
  // of 6B in support lessons; those of odd rank in a mathematics workshop at
  // the same time.
  const TClasseEssai& a = D.Classes[0];
  const TClasseEssai& b = D.Classes[1];
  std::vector<uint32_t> soutien;
  std::vector<uint32_t> atelier;
  for (size_t i = 0; i < a.Eleves.size(); ++i) (i % 2 == 0 ? soutien : atelier).push_back(a.Eleves[i]);
  soutien.insert(soutien.end(), b.Eleves.begin(), b.Eleves.begin() + 4);
  FSoutien = Groupe(u"6A-6B Soutien", soutien);
  FAtelier = Groupe(u"6A Atelier", atelier);
  ServiceDeGroupe(FSoutien, kFrancais, FProfesseur);
  ServiceDeGroupe(FAtelier, kMathematiques, FProfesseurMaths);
}

void TSemaineEssai::ProfesseurPrincipal() {
  // ESSAI.PROF is the principal teacher of 6A.
  TypeClasse classe;
  B.XiClasse()->LireArticle(D.Classes[0].Numero, classe);
  classe.NumeroProfPrincipal = FProfesseur;
  B.XiClasse()->Modifier(D.Classes[0].Numero, classe);
}

uint32_t TSemaineEssai::Cours(TypeStatutCours AStatut, int32_t AJour, uint32_t ASequence,
                              const TypeDomaine& ADomaine, size_t AMatiere,
                              std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources) {
  const uint32_t numero = CreerCours(B, AStatut, PlaceSemaine(AJour, ASequence), D.PlacesParHeure, ADomaine,
                                     SemaineAB, D.Matieres[AMatiere], D.DateModification);
  for (const auto& [genre, ressource] : ARessources) LierRessource(B, numero, genre, ressource, ADomaine);
  return numero;
}

bool TSemaineEssai::EstPlaceDeLaVieScolaire(uint32_t APlace) const {
  for (const uint32_t place : {PlaceSemaine(kLundi, kApresMidi), PlaceSemaine(kLundi, kApresMidi + 1),
                               PlaceSemaine(kMercredi, kMatin), PlaceSemaine(kMercredi, kMatin + 1),
                               PlaceSemaine(kMercredi, kMatin + 2)})
    if (APlace == place) return true;
  return false;
}

std::vector<uint32_t> TSemaineEssai::CoursCedes(size_t AMatiere, uint32_t AHeures) const {
  const TClasseEssai& classe = D.Classes[0];
  // Tuesday, then Friday, Thursday, Monday, Wednesday morning; the latest
  // lesson of a day first.
  static constexpr int32_t kOrdreJours[] = {1, 4, 3, 0, 2};
  const auto rang = [&](uint32_t APlace) {
    const int32_t jour = static_cast<int32_t>(APlace / D.PlacesParJour);
    int32_t position = 0;
    while (position < 5 && kOrdreJours[position] != jour) ++position;
    return position * static_cast<int32_t>(D.PlacesParJour) - static_cast<int32_t>(APlace % D.PlacesParJour);
  };
  std::vector<std::pair<int32_t, uint32_t>> candidats;
  for (const uint32_t numero : *B.XiCours()) {
    TypeCours cours{};
    if (!B.XiCours()->TryLireArticle(numero, cours) || cours.StatutCours != EnseignementNormal ||
        cours.Periode != SemaineAB || cours.NumeroMatiere != D.Matieres[AMatiere] ||
        cours.Duree != D.PlacesParHeure || !(cours.DomaineCours == D.DomaineAnnee) ||
        EstPlaceDeLaVieScolaire(cours.Place) ||
        B.XiRelationCoursRessource()->NumeroRelationCoursRessource(numero, TypeGenreRessource::Classe, classe.Numero) == 0)
      continue;
    candidats.emplace_back(rang(cours.Place), numero);
  }
  std::sort(candidats.begin(), candidats.end());
  std::vector<uint32_t> cedes;
  for (const auto& [ordre, numero] : candidats)
    if (cedes.size() < AHeures) cedes.push_back(numero);
  return cedes;
}

void TSemaineEssai::Ceder(size_t AMatiere, uint32_t AHeures, const std::vector<uint32_t>& ACedes) {
  for (const uint32_t numero : ACedes) {
    const TypeListeCardinal liens = B.XiRelationCoursRessource()->NumerosRelationsDeCours(numero);
    for (int32_t i = 0; i < liens.Count(); ++i) B.XiRelationCoursRessource()->Supprimer(liens.Element(i));
    B.XiCours()->Supprimer(numero);
  }
  const uint32_t restantes = AHeures - static_cast<uint32_t>(ACedes.size());
  if (restantes == 0) return;
  ModifierLigneEssai<TXiService, TypeService>(*B.XiService(), D.Classes[0].Services[AMatiere],
                                              [&](TypeService& AService) {
                                                AService.VolumeHoraire += restantes * D.PlacesParHeure;
                                              });
}

void TSemaineEssai::EmploiDuTemps() {
  // Wednesday afternoon, which the generated timetable leaves to the
  // options and groups, every week of the year: two French lessons and a
  // mathematics lesson of 6A among its weekly hours, the groups' lessons.
  using G = TypeGenreRessource;
  const uint32_t a = D.Classes[0].Numero;
  const std::vector<uint32_t> cedesFrancais = CoursCedes(kFrancais, 2);
  const std::vector<uint32_t> cedesMathematiques = CoursCedes(kMathematiques, 1);
  FCoursFrancais = Cours(EnseignementNormal, kMercredi, kApresMidi, D.DomaineAnnee, kFrancais,
                         {{G::Classe, a}, {G::Professeur, FProfesseur}, {G::Salle, D.Salles[0]}});
  FCoursSoutien = Cours(EnseignementNormal, kMercredi, kApresMidi + 1, D.DomaineAnnee, kFrancais,
                        {{G::Groupe, FSoutien}, {G::Professeur, FProfesseur}, {G::Salle, D.Salles[1]}});
  Cours(EnseignementNormal, kMercredi, kApresMidi + 1, D.DomaineAnnee, kMathematiques,
        {{G::Groupe, FAtelier}, {G::Professeur, FProfesseurMaths}, {G::Salle, D.Salles[2]}});
  // At 15:00 the French lesson is replaced in the fixture week by a lesson
  // of the same teacher in another room.
  FCoursRemplace = Cours(EnseignementNormal, kMercredi, kApresMidi + 2, D.DomaineAnnee, kFrancais,
                         {{G::Classe, a}, {G::Professeur, FProfesseur}, {G::Salle, D.Salles[0]}});
  const TypeDomaine semaine = Semaines({kSemaine});
  FCoursRemplacement = Cours(EnseignementRemplacement, kMercredi, kApresMidi + 2, semaine, kFrancais,
                             {{G::Classe, a}, {G::Professeur, FProfesseur}, {G::Salle, D.Salles[3]}});
  TypeRelationCoursSubstitut substitution;
  B.XiRelationCoursSubstitut()->InitialiserArticle(substitution);
  substitution.NumeroCoursNormal = FCoursRemplace;
  substitution.NumeroCoursSubstitut = FCoursRemplacement;
  substitution.Domaine = semaine;
  B.XiRelationCoursSubstitut()->Creer(substitution);
  // At 16:00 mathematics, cancelled in the fixture week without replacement.
  const uint32_t annule = Cours(EnseignementNormal, kMercredi, kApresMidi + 3, D.DomaineAnnee, kMathematiques,
                                {{G::Classe, a}, {G::Professeur, FProfesseurMaths}, {G::Salle, D.Salles[2]}});
  TypeAnnulationCours annulation;
  B.XiAnnulationCours()->InitialiserArticle(annulation);
  annulation.NumeroCours = annule;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation = semaine;
  B.XiAnnulationCours()->Creer(annulation);
  // The roll call of the 13:00 lesson was made in the fixture week and the
  // week before.
  TypeCours cours;
  B.XiCours()->LireArticle(FCoursFrancais, cours);
  cours.DomaineAppel = Semaines({kSemainePrecedente, kSemaine});
  B.XiCours()->Modifier(FCoursFrancais, cours);
  Ceder(kFrancais, 2, cedesFrancais);
  Ceder(kMathematiques, 1, cedesMathematiques);
}

uint32_t TSemaineEssai::Entree(uint32_t ACours, uint8_t ASemaine, bool APublie) {
  TypeCahierDeTexte entree;
  B.XiCahierDeTexte()->InitialiserArticle(entree);
  entree.NumeroCours = ACours;
  entree.Domaine = Semaines({ASemaine});
  entree.Publie = APublie;
  entree.CommentairePrive = u"Note pour moi : revoir le rythme.";
  return B.XiCahierDeTexte()->Creer(entree);
}

void TSemaineEssai::ElementDEntree(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre,
                                   uint32_t AElementProgression) {
  if (AEntree == 0) return;
  TypeRelationCahierDeTexteElement element;
  B.XiRelationCahierDeTexteElement()->InitialiserArticle(element);
  element.NumeroCahierDeTexte = AEntree;
  element.GenreElementCDT = AGenre;
  element.NumeroElementCDT = AElement;
  element.Ordre = AOrdre;
  element.NumeroRelationDossierProgressionElement = AElementProgression;
  B.XiRelationCahierDeTexteElement()->Creer(element);
}

uint32_t TSemaineEssai::Contenu(uint32_t AEntree, int32_t AOrdre, uint32_t ACategorie, const char16_t* ATitre,
                                const char16_t* ALibelle, uint32_t AElementProgression) {
  TypeContenuDeCours contenu;
  B.XiContenuDeCours()->InitialiserArticle(contenu);
  contenu.NumeroCategorie = ACategorie;
  contenu.Titre = ATitre;
  contenu.Libelle = ALibelle;
  const uint32_t numero = B.XiContenuDeCours()->Creer(contenu);
  ElementDEntree(AEntree, tGECDT_ContenuDeCours, numero, AOrdre, AElementProgression);
  return numero;
}

uint32_t TSemaineEssai::Travail(uint32_t AEntree, int32_t AOrdre, TypeGenreTravailAFaire AGenre, TDateTime APourLe,
                                const char16_t* ATitre, const char16_t* ALibelle,
                                const std::vector<uint32_t>& AEleves) {
  TypeTravailAFaire travail;
  B.XiTravailAFaire()->InitialiserArticle(travail);
  travail.Date = APourLe;
  travail.Libelle = ALibelle;
  travail.GenreTAF = AGenre;
  travail.Titre = ATitre;
  const uint32_t numero = B.XiTravailAFaire()->Creer(travail);
  ElementDEntree(AEntree, tGECDT_TravailAFaire, numero, AOrdre, 0);
  for (const uint32_t eleve : AEleves) {
    TypeRelationTravailAFaireEleve pour;
    B.XiRelationTravailAFaireEleve()->InitialiserArticle(pour);
    pour.NumeroEleve = eleve;
    pour.NumeroTravailAFaire = numero;
    B.XiRelationTravailAFaireEleve()->Creer(pour);
  }
  return numero;
}

uint32_t TSemaineEssai::Document(TypeNatureLienExterne ANature, const char16_t* ALibelle, const char16_t* AAdresse,
                                 uint32_t AFichier) {
  TypeDocumentJoint document;
  B.XiDocumentJoint()->InitialiserArticle(document);
  document.LienExterne.NatureDocument = ANature;
  document.LienExterne.LibellePublie = ALibelle;
  document.LienExterne.AdressePhysique = AAdresse;
  document.LienExterne.NumeroFichierExterne = AFichier;
  document.NumeroProfesseur = FProfesseur;
  return B.XiDocumentJoint()->Creer(document);
}

void TSemaineEssai::Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
  TypeRelationDocumentJointTAF lien;
  B.XiRelationDocumentJointTAF()->InitialiserArticle(lien);
  lien.NumeroDocumentJoint = ADocument;
  lien.GenreElementCDT = AGenre;
  lien.NumeroElementCDT = AElement;
  B.XiRelationDocumentJointTAF()->Creer(lien);
}

uint32_t TSemaineEssai::Categorie(TypeOrigineCreationCategorieCahierDeTexte AOrigine, const Chaine& ALibelle) {
  TXiCategorieCahierDeTexte& table = *B.XiCategorieCahierDeTexte();
  // A built-in category the base already has is taken as it is.
  if (AOrigine != OCCCDT_Utilisateur)
    for (uint32_t numero = 1; numero <= table.PlusGrandNumero(); ++numero) {
      TypeCategorieCahierDeTexte ligne;
      if (table.TryLireArticle(numero, ligne) && ligne.OrigineCreation == AOrigine) return numero;
    }
  TypeCategorieCahierDeTexte ligne;
  table.InitialiserArticle(ligne);
  ligne.OrigineCreation = AOrigine;
  ligne.Libelle = ALibelle;
  return table.Creer(ligne);
}

void TSemaineEssai::CahierDeTextes() {
  const TClasseEssai& a = D.Classes[0];
  // Two built-in categories and two of the teachers, one of which no
  // content uses.
  const uint32_t cours = Categorie(OCCCDT_Pre_Cours, LoadResString(rsStockageCategorieCahierDeTexteCours));
  Categorie(OCCCDT_Pre_Devoir, LoadResString(rsStockageCategorieCahierDeTexteDevoir));
  FCategorieMethode = Categorie(OCCCDT_Utilisateur, u"Méthodologie");
  Categorie(OCCCDT_Utilisateur, u"Sortie scolaire");

  // The documents of the teacher: a file among the base's external files
  // and a web link.
  uint32_t fichier = 0;
  TXiFichierExterne& fichiers = *B.XiFichierExterne();
  for (uint32_t numero = 1; numero <= fichiers.PlusGrandNumero() && fichier == 0; ++numero) {
    TypeFichierExterne ligne;
    if (fichiers.TryLireArticle(numero, ligne) && ligne.Genre == 1 &&
        ligne.CheminRelatif == u"Francais/Lecture_Le_Petit_Prince.txt")
      fichier = numero;
  }
  if (fichier == 0) throw Exception(u"La base n'a pas le fichier joint de la semaine d'essai");
  const uint32_t documentFichier = Document(DJ_Fichier, u"Le Petit Prince, chapitre 1",
                                            u"Lecture_Le_Petit_Prince.txt", fichier);
  const uint32_t documentLien = Document(DJ_URL, u"Les fables en ligne",
                                         u"https://fr.wikisource.org/wiki/Fables_de_La_Fontaine", 0);

  // The week before: the 13:00 lesson, published, with homework due on the
  // Friday of the fixture week.
  FEntreeFrancaisAvant = Entree(FCoursFrancais, kSemainePrecedente, true);
  Contenu(FEntreeFrancaisAvant, 1, cours, u"Lecture suivie", u"<p>Lecture des chapitres 1 et 2.</p>");
  Travail(FEntreeFrancaisAvant, 1, G2_AFaire, Jour(kVendredi) + EncodeTime(8, 0, 0, 0), u"Fiche de lecture",
          u"<p>Remplir la fiche de lecture des chapitres 1 et 2.</p>", {});

  // The fixture week. 13:00, over before the clock's 14:30, not published:
  // the pupils see it all the same.
  FEntreeFrancais = Entree(FCoursFrancais, kSemaine, false);
  Contenu(FEntreeFrancais, 1, cours, u"La fable", u"<p>Le corbeau et le renard : lecture et <b>morale</b>.</p>");
  Contenu(FEntreeFrancais, 2, FCategorieMethode, u"Prendre des notes", u"");
  const uint32_t pourTous =
      Travail(FEntreeFrancais, 1, G2_AFaire, Jour(kVendredi) + EncodeTime(8, 0, 0, 0), u"Exercices",
              u"<p>Exercices 3 et 4 page 42.</p>", {});
  Joindre(documentFichier, tGECDT_TravailAFaire, pourTous);
  Joindre(documentLien, tGECDT_TravailAFaire, pourTous);
  // For two pupils only, ESSAI.ELEVE among them.
  Travail(FEntreeFrancais, 2, G1_AApprendre, Jour(kJeudi) + EncodeTime(8, 0, 0, 0), u"Récitation",
          u"<p>Apprendre la fable.</p>", {a.Eleves[0], a.Eleves[2]});

  // 14:00, the support group, under way at the clock's time, published;
  // homework for its pupils of 6A only, due on Friday.
  FEntreeSoutien = Entree(FCoursSoutien, kSemaine, true);
  Contenu(FEntreeSoutien, 1, cours, u"Conjugaison", u"<p>Le présent de l'indicatif.</p>");
  std::vector<uint32_t> soutien6A;
  for (size_t i = 0; i < a.Eleves.size(); i += 2) soutien6A.push_back(a.Eleves[i]);
  Travail(FEntreeSoutien, 1, G2_AFaire, Jour(kVendredi) + EncodeTime(8, 0, 0, 0), u"Conjugaison",
          u"<p>Conjuguer <i>finir</i> et <i>prendre</i>.</p>", soutien6A);

  // 15:00, the replacement lesson, after the clock's time, not published:
  // the pupils do not see it yet.
  FEntreeRemplacement = Entree(FCoursRemplacement, kSemaine, false);
  Contenu(FEntreeRemplacement, 1, cours, u"Contrôle de lecture", u"<p>Questions sur les chapitres 1 et 2.</p>");
}

uint32_t TSemaineEssai::ElementDeDossier(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement,
                                         int32_t AOrdre) {
  TypeRelationDossierProgressionElement ligne;
  B.XiRelationDossierProgressionElement()->InitialiserArticle(ligne);
  ligne.NumeroDossierProgression = ADossier;
  ligne.GenreElementCDT = AGenre;
  ligne.NumeroElementCDT = AElement;
  ligne.Ordre = AOrdre;
  ligne.EstPublic = true;
  return B.XiRelationDossierProgressionElement()->Creer(ligne);
}

void TSemaineEssai::Progressions() {
  auto progression = [&](const char16_t* ATitre, std::initializer_list<uint32_t> AProfesseurs) {
    TypeProgression ligne;
    B.XiProgression()->InitialiserArticle(ligne);
    ligne.Titre = ATitre;
    ligne.NumeroNiveau = D.NiveauSixieme;
    ligne.NumeroMatiere = D.Matieres[kFrancais];
    const uint32_t numero = B.XiProgression()->Creer(ligne);
    for (const uint32_t professeur : AProfesseurs) {
      TypeRelationProgressionProfesseur relation;
      B.XiRelationProgressionProfesseur()->InitialiserArticle(relation);
      relation.NumeroProgression = numero;
      relation.NumeroProfesseur = professeur;
      B.XiRelationProgressionProfesseur()->Creer(relation);
    }
    return numero;
  };
  auto dossier = [&](uint32_t AProgression, const char16_t* ATitre, int32_t AOrdre) {
    TypeDossierProgression ligne;
    B.XiDossierProgression()->InitialiserArticle(ligne);
    ligne.NumeroProgression = AProgression;
    ligne.Titre = ATitre;
    ligne.Ordre = AOrdre;
    return B.XiDossierProgression()->Creer(ligne);
  };

  // Shared by the two teachers: a sequence holding a sub-folder (of order 0,
  // so only reached through its parent), a content and a homework.
  const uint32_t partagee = progression(u"Les fables", {FProfesseur, FCoEnseignant});
  const uint32_t sequence = dossier(partagee, u"Séquence 1 : la fable", 1);
  const uint32_t lectures = dossier(partagee, u"Lectures", 0);
  TypeRelationDossierProgression imbrication;
  B.XiRelationDossierProgression()->InitialiserArticle(imbrication);
  imbrication.NumeroPere = sequence;
  imbrication.NumeroFils = lectures;
  imbrication.Ordre = 1;
  B.XiRelationDossierProgression()->Creer(imbrication);
  FElementFable = ElementDeDossier(
      sequence, tGECDT_ContenuDeCours,
      Contenu(0, 0, FCategorieMethode, u"Le corbeau et le renard", u"<p>Lecture, vocabulaire, morale.</p>"), 1);
  ElementDeDossier(sequence, tGECDT_TravailAFaire,
                   Travail(0, 0, G1_AApprendre, 0, u"Récitation", u"<p>Apprendre la fable.</p>", {}), 2);
  FElementLecture = ElementDeDossier(
      lectures, tGECDT_ContenuDeCours, Contenu(0, 0, 0, u"Lecture suivie", u"<p>Un chapitre par semaine.</p>"), 1);
  // The teacher's own.
  const uint32_t propre = progression(u"Romans d'aventure", {FProfesseur});
  ElementDeDossier(dossier(propre, u"Jules Verne", 1), tGECDT_ContenuDeCours,
                   Contenu(0, 0, 0, u"Le tour du monde en 80 jours", u"<p>Présentation.</p>"), 1);

  // Assigned: the fable to the 13:00 lesson of the fixture week and to the
  // support group's lesson, the reading to the lesson of the week before.
  Contenu(FEntreeFrancais, 3, FCategorieMethode, u"Le corbeau et le renard", u"<p>Lecture, vocabulaire, morale.</p>",
          FElementFable);
  Contenu(FEntreeSoutien, 2, FCategorieMethode, u"Le corbeau et le renard", u"<p>Lecture, vocabulaire, morale.</p>",
          FElementFable);
  Contenu(FEntreeFrancaisAvant, 2, 0, u"Lecture suivie", u"<p>Un chapitre par semaine.</p>", FElementLecture);
}

uint32_t TSemaineEssai::Nature(TypeOrigineCreationNaturePunition AOrigine, const TResourceString& ALibelle,
                               TypeGenrePunition AGenre) {
  TXiNaturePunition& table = *B.XiNaturePunition();
  for (uint32_t numero = 1; numero <= table.PlusGrandNumero(); ++numero) {
    TypeNaturePunition ligne;
    if (table.TryLireArticle(numero, ligne) && ligne.OrigineCreation == AOrigine) return numero;
  }
  TypeNaturePunition ligne;
  table.InitialiserArticle(ligne);
  ligne.OrigineCreation = AOrigine;
  ligne.Libelle = LoadResString(ALibelle);
  ligne.GenrePunition = AGenre;
  return table.Creer(ligne);
}

uint32_t TSemaineEssai::CoursDeLaClasse(int32_t AJour, uint32_t ASequence) const {
  const uint32_t place = PlaceSemaine(AJour, ASequence);
  for (const uint32_t numero : *B.XiCours()) {
    TypeCours cours{};
    if (B.XiCours()->TryLireArticle(numero, cours) && cours.Place == place && cours.StatutCours == EnseignementNormal &&
        cours.DomaineCours.Contient(kSemaine) &&
        B.XiRelationCoursRessource()->PremiereClasseDeCours(numero) == D.Classes[0].Numero)
      return numero;
  }
  return 0;
}

uint32_t TSemaineEssai::ProfesseurDeCours(uint32_t ACours) const {
  if (ACours == 0) return 0;
  const TypeEnsembleCardinal professeurs = B.XiRelationCoursRessource()->NumerosProfesseursDeCours(ACours);
  return professeurs.Count() > 0 ? professeurs.Element(0) : 0;
}

void TSemaineEssai::VieScolaire() {
  const TClasseEssai& a = D.Classes[0];
  const uint32_t eleve = a.Eleves[0];
  // The generated absences and lateness of 6A and 6B in the week make room
  // for the fixture's.
  const uint32_t debutSemaine = PlaceAnnee(kLundi, 0);
  const uint32_t finSemaine = B.RequetesPlaces()->PlaceDeDate(Jour(7));
  std::vector<uint32_t> eleves = a.Eleves;
  eleves.insert(eleves.end(), D.Classes[1].Eleves.begin(), D.Classes[1].Eleves.end());
  std::sort(eleves.begin(), eleves.end());
  auto deLaClasse = [&](uint32_t AEleve) { return std::binary_search(eleves.begin(), eleves.end(), AEleve); };
  TXiAbsenceEleve& absences = *B.XiAbsenceEleve();
  for (uint32_t numero = 1; numero <= absences.PlusGrandNumero(); ++numero) {
    TypeAbsenceEleve ligne;
    if (absences.TryLireArticle(numero, ligne) && deLaClasse(ligne.NumeroEleve) && ligne.PlaceDebut < finSemaine &&
        ligne.PlaceFin >= debutSemaine)
      absences.Supprimer(numero);
  }
  TXiRetard& retards = *B.XiRetard();
  for (uint32_t numero = 1; numero <= retards.PlusGrandNumero(); ++numero) {
    TypeRetard ligne;
    if (retards.TryLireArticle(numero, ligne) && deLaClasse(ligne.NumeroEleve) && ligne.Place >= debutSemaine &&
        ligne.Place < finSemaine)
      retards.Supprimer(numero);
  }
  auto premier = [](TXi& ATable) {
    for (uint32_t numero = 1; numero <= ATable.PlusGrandNumero(); ++numero)
      if (ATable.ArticleExiste(numero)) return numero;
    return 0u;
  };

  // ESSAI.ELEVE: absent on Monday morning (closed, with a reason), late on
  // Monday at 13:00, excluded from the 14:00 lesson on Monday, absent from
  // both meals on Monday, and absent since Wednesday 10:00 (open: at the
  // clock's 14:30 it runs on through the afternoon's lessons). Report-card
  // half-days are counted in hundredths.
  TypeAbsenceEleve absence;
  absences.InitialiserArticle(absence);
  absence.NumeroEleve = eleve;
  absence.PlaceDebut = PlaceAnnee(kLundi, kMatin);
  absence.PlaceFin = PlaceAnnee(kLundi, 4) - 1;
  absence.NumeroMotif = premier(*B.XiMotifAbsenceEleve());
  absence.MotifRecevable = true;
  absence.Reglee = true;
  absence.DemiJourneesBulletin = 100;
  absences.Creer(absence);
  absences.InitialiserArticle(absence);
  absence.NumeroEleve = eleve;
  absence.PlaceDebut = PlaceAnnee(kMercredi, kMatin + 2);
  absence.PlaceFin = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
  absence.NumeroProfesseur = ProfesseurDeCours(CoursDeLaClasse(kMercredi, kMatin + 2));
  absence.DemiJourneesBulletin = 100;
  absences.Creer(absence);
  // Another pupil of 6A absent all Thursday (closed, no reason).
  absences.InitialiserArticle(absence);
  absence.NumeroEleve = a.Eleves[1];
  absence.PlaceDebut = PlaceAnnee(kJeudi, kMatin);
  absence.PlaceFin = PlaceAnnee(kJeudi, kApresMidi + 4) - 1;
  absence.DemiJourneesBulletin = 200;
  absences.Creer(absence);

  TypeRetard retard;
  retards.InitialiserArticle(retard);
  retard.NumeroEleve = eleve;
  retard.Place = PlaceAnnee(kLundi, kApresMidi);
  retard.NumeroMotif = premier(*B.XiMotifRetard());
  retard.Duree = 10;
  retard.Regle = true;
  retards.Creer(retard);
  // 6A's fourth pupil late on Wednesday at 8:00, for the roll call of the
  // day.
  retards.InitialiserArticle(retard);
  retard.NumeroEleve = a.Eleves[3];
  retard.Place = PlaceAnnee(kMercredi, kMatin);
  retard.NumeroMotif = premier(*B.XiMotifRetard());
  retard.Duree = 5;
  retards.Creer(retard);

  const uint32_t exclusion =
      Nature(OCNP_Pre_ExclusionCours, rsStockageNaturePunitionExclusionCours, GP_ExclusionCours);
  const uint32_t retenue = Nature(OCNP_Pre_Retenue, rsStockageNaturePunitionRetenue, GP_Retenues);
  TypePunition punition;
  B.XiPunition()->InitialiserArticle(punition);
  punition.NumeroEleve = eleve;
  punition.NumeroNaturePunition = exclusion;
  punition.DateDemande = Jour(kLundi) + EncodeTime(14, 30, 0, 0);
  punition.NumeroProfesseurDemandeur = FProfesseur;
  punition.Circonstance = u"Bavardages répétés";
  punition.PlaceExclusion = PlaceAnnee(kLundi, kApresMidi + 1);
  punition.NumeroMatiere = D.Matieres[kFrancais];
  punition.DureePunition = D.PlacesParHeure;
  B.XiPunition()->Creer(punition);
  // 6A's sixth pupil excluded from its Wednesday 9:00 lesson by its teacher.
  const uint32_t coursExclusion = CoursDeLaClasse(kMercredi, kMatin + 1);
  TypeCours cours{};
  B.XiCours()->TryLireArticle(coursExclusion, cours);
  B.XiPunition()->InitialiserArticle(punition);
  punition.NumeroEleve = a.Eleves[5];
  punition.NumeroNaturePunition = exclusion;
  punition.DateDemande = Jour(kMercredi) + EncodeTime(9, 20, 0, 0);
  punition.NumeroProfesseurDemandeur = ProfesseurDeCours(coursExclusion);
  punition.Circonstance = u"Refus de travailler";
  punition.PlaceExclusion = PlaceAnnee(kMercredi, kMatin + 1);
  punition.NumeroMatiere = cours.NumeroMatiere;
  punition.DureePunition = D.PlacesParHeure;
  B.XiPunition()->Creer(punition);
  // A detention the teacher gave on Wednesday during the 13:00 lesson.
  B.XiPunition()->InitialiserArticle(punition);
  punition.NumeroEleve = a.Eleves[4];
  punition.NumeroNaturePunition = retenue;
  punition.DateDemande = Jour(kMercredi) + EncodeTime(13, 30, 0, 0);
  punition.NumeroProfesseurDemandeur = FProfesseur;
  punition.CommentaireDemande = u"Travail non fait";
  punition.DureePunition = 60;
  B.XiPunition()->Creer(punition);

  TypeAbsenceRepas repas;
  B.XiAbsenceRepas()->InitialiserArticle(repas);
  repas.NumeroEleve = eleve;
  repas.DateRepas = Jour(kLundi);
  repas.GenreAbsenceRepas[0].Inclure(EAR_Validee);
  repas.GenreAbsenceRepas[1].Inclure(EAR_Validee);
  B.XiAbsenceRepas()->Creer(repas);

  // Exempted from sport for the month of November.
  TypeDispense dispense;
  B.XiDispense()->InitialiserArticle(dispense);
  dispense.NumeroEleve = eleve;
  dispense.NumeroMatiere = D.Matieres[kSport];
  dispense.DateDebut = EncodeDate(2025, 11, 3);
  dispense.DateFin = EncodeDate(2025, 11, 28);
  dispense.Commentaire = u"Entorse de la cheville";
  B.XiDispense()->Creer(dispense);
}

void TSemaineEssai::Stages() {
  // The internship of the supervisor's intern of 6A (its third pupil) runs
  // from Wednesday to Friday of the fixture week; ESSAI.ELEVE has one of his
  // own from Monday to Wednesday of the week after.
  const TClasseEssai& a = D.Classes[0];
  TXiStage& stages = *B.XiStage();
  uint32_t stageStagiaire = 0;
  TypeStage stage;
  for (uint32_t numero = 1; numero <= stages.PlusGrandNumero() && stageStagiaire == 0; ++numero)
    if (stages.TryLireArticle(numero, stage) && stage.NumeroEleve == a.Eleves[2]) stageStagiaire = numero;
  if (stageStagiaire == 0) throw Exception(u"La base n'a pas le stage du stagiaire de 6A");
  auto dates = [&](uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage ligne;
    B.XiDatesStage()->InitialiserArticle(ligne);
    ligne.NumeroStage = AStage;
    ligne.DateDebut = ADebut;
    ligne.DateFin = AFin;
    B.XiDatesStage()->Creer(ligne);
  };
  dates(stageStagiaire, Jour(kMercredi), Jour(kVendredi));
  TypeStage sien;
  stages.InitialiserArticle(sien);
  sien.NumeroEleve = a.Eleves[0];
  sien.NumeroSessionDeStage = stage.NumeroSessionDeStage;
  sien.NumeroEntreprise = stage.NumeroEntreprise;
  sien.NumeroSujetDeStage = stage.NumeroSujetDeStage;
  dates(stages.Creer(sien), Jour(7), Jour(7 + kMercredi));
}

}  // namespace

uint32_t CreerCours(TBaseXiVlm& ABase, TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                    const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t AMatiere,
                    TDateTime AModification) {
  TypeCours cours;
  ABase.XiCours()->InitialiserArticle(cours);
  cours.StatutCours = AStatut;
  cours.Place = APlace;
  cours.Duree = ADuree;
  cours.Periode = APeriode;
  cours.DomaineCours = ADomaine;
  cours.DomainePotentiel = ADomaine;
  cours.Parente = CoursSimple;
  cours.Etat = TypeEtatCours::Pose;
  cours.NumeroMatiere = AMatiere;
  // The calendar its classes follow: the school's one, the first in rank
  // (none in a base without calendars).
  cours.NumeroCalendrier = ABase.XiCalendrier()->NumeroCalendrierParDefaut();
  cours.DerniereModif = AModification;
  // A course of its own, as the course rules make every course: the
  // fractions a split makes of it share its identifier, and only those.
  cours.IdentifiantCours = ABase.XiCours()->NouvelIdentifiantCours();
  return ABase.XiCours()->Creer(cours);
}

void LierRessource(TBaseXiVlm& ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                   const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource relation;
  ABase.XiRelationCoursRessource()->InitialiserArticle(relation);
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  // A resource is tied to a course over whole periods of the course's
  // calendar (the whole domain for a link over the year), as the timetable
  // ties it; the course's own weeks say when it takes place.
  TypeCours cours;
  ABase.XiCours()->LireArticle(ACours, cours);
  relation.DomaineRelation = ABase.RequetesDomaines()->EtendreAuxPeriodes(ADomaine, cours.NumeroCalendrier);
  ABase.XiRelationCoursRessource()->Creer(relation);
}

void AjouterSemaineEssai(const TBaseSemaineEssai& ABase) { TSemaineEssai(ABase).Ajouter(); }

}  // namespace GenerateurBaseScolaire
