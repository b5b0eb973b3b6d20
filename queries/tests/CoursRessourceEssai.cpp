#include "queries/tests/CoursRessourceEssai.h"

#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"

TCoursRessourceEssai::TCoursRessourceEssai() : Base(NouvelleBaseXiTrvEssai()) {
  TBaseXiTrvEssai& b = *Base;
  Places = std::make_unique<TRequetesPlaces>(b.XiJourFerie(), b.ParametresGrille(), b.ParametresAnnee(),
                                             b.ParametresLibelle());
  Domaines = std::make_unique<TRequetesDomaines>(
      b.XiCalendrier(), b.XiPeriodeCalendrier(), b.XiRelationAlternancePeriodeCalendrierCalendrier(), b.XiJourFerie(),
      b.ParametresAnnee(), b.ParametresGrille(), b.ParametresConfiguration());
  Alternance = std::make_unique<TRequetesAlternance>(b.XiAlternance(), b.XiCalendrier(), b.XiCours(),
                                                     b.XiRelationAlternancePeriodeCalendrierCalendrier());
  Ressource = std::make_unique<TRequetesRessource>(
      b.XiProfesseur(), b.XiGroupe(), b.XiClasse(), b.XiPartieDeClasse(), b.XiSalle(), b.XiRelationGroupeComposante(),
      b.XiRelationPartiesDeClasse(), b.XiRelationSalles(), Domaines.get(), b.AssocParGenreValeurEtTable());
  RequetesCours = std::make_unique<TRequetesCours>(
      b.XiAlternance(), b.XiProfesseur(), b.XiClasse(), b.XiPartieDeClasse(), b.XiSalle(),
      b.XiRelationAlternancePeriodeCalendrierCalendrier(), b.XiCalendrier(), b.XiRelationCoursRessource(), b.XiCours(),
      b.XiMatiere(), b.ParametresGrille(), b.ParametresAnnee(), Alternance.get(), Domaines.get(), Places.get());
  CoursDeRessource = std::make_unique<TRequetesCoursDeRessource>(
      b.XiRelationCoursRessource(), b.XiRelationRessourceEleve(), b.XiRelationGroupeComposante(), b.XiCours(),
      b.XiMatiere(), b.XiAlternance(), b.XiSalle(), b.XiRelationSalles(), b.XiPartieDeClasse(), b.ParametresAnnee(),
      Places.get(), Ressource.get(), RequetesCours.get(), Alternance.get(), Domaines.get());
}

// The queries go before the base they refer to.
TCoursRessourceEssai::~TCoursRessourceEssai() {
  CoursDeRessource.reset();
  RequetesCours.reset();
  Ressource.reset();
  Alternance.reset();
  Domaines.reset();
  Places.reset();
}

uint32_t TCoursRessourceEssai::Professeur(const char16_t* ANom) {
  TypeProfesseur professeur{};
  professeur.Nom = ANom;
  return CreerLigne(*Base->XiProfesseur(), professeur);
}

uint32_t TCoursRessourceEssai::Classe(const char16_t* ANom, uint32_t ACalendrier) {
  TypeClasse classe{};
  classe.Nom = ANom;
  classe.NumeroCalendrier = ACalendrier;
  return CreerLigne(*Base->XiClasse(), classe);
}

uint32_t TCoursRessourceEssai::Partie(uint32_t AClasse, const char16_t* ANom) {
  TypePartieDeClasse partie{};
  partie.Nom = ANom;
  partie.NumeroClasse = AClasse;
  return CreerLigne(*Base->XiPartieDeClasse(), partie);
}

uint32_t TCoursRessourceEssai::Groupe(const char16_t* ANom) {
  TypeGroupe groupe{};
  groupe.NomQEL = ANom;
  groupe.NomVIRAMEL = ANom;
  return CreerLigne(*Base->XiGroupe(), groupe);
}

void TCoursRessourceEssai::Composer(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
  TypeRelationGroupeComposante relation{};
  relation.NumeroGroupe = AGroupe;
  relation.GenreComposante = AGenre;
  relation.NumeroComposante = AComposante;
  CreerLigne(*Base->XiRelationGroupeComposante(), relation);
}

uint32_t TCoursRessourceEssai::Salle(const char16_t* ANom, int32_t AOccurrences) {
  TypeSalle salle{};
  salle.Nom = ANom;
  salle.NombreDOccurences = AOccurrences;
  return CreerLigne(*Base->XiSalle(), salle);
}

void TCoursRessourceEssai::LierSalle(uint32_t AGroupe, uint32_t ASalle) {
  TypeRelationSalles relation{};
  relation.NumeroGroupe = AGroupe;
  relation.NumeroSalle = ASalle;
  CreerLigne(*Base->XiRelationSalles(), relation);
}

void TCoursRessourceEssai::LierParties(uint32_t APartie1, uint32_t APartie2) {
  TypeRelationPartiesDeClasse relation{};
  relation.NumeroPartie1 = APartie1;
  relation.NumeroPartie2 = APartie2;
  CreerLigne(*Base->XiRelationPartiesDeClasse(), relation);
}

uint32_t TCoursRessourceEssai::Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                     TypeGenrePeriode APeriode, TypeEtatCours AEtat, TypeStatutCours AStatut) {
  TypeCours cours{};
  cours.StatutCours = AStatut;
  cours.Place = APlace;
  cours.Duree = ADuree;
  cours.Periode = APeriode;
  cours.DomaineCours = ADomaine;
  cours.DomainePotentiel = ADomaine;
  cours.Parente = CoursSimple;
  cours.Etat = AEtat;
  return CreerLigne(*Base->XiCours(), cours);
}

uint32_t TCoursRessourceEssai::CoursFilsDe(uint32_t APere, uint32_t APlace, uint32_t ADuree,
                                           const TypeDomaine& ADomaine) {
  TypeCours pere = LireCours(APere);
  pere.Parente = CoursPere;
  ModifierCours(APere, pere);
  TypeCours fils{};
  fils.StatutCours = EnseignementNormal;
  fils.Place = APlace;
  fils.Duree = ADuree;
  fils.Periode = SemaineAB;
  fils.DomaineCours = ADomaine;
  fils.DomainePotentiel = ADomaine;
  fils.Parente = CoursFils;
  fils.NumeroCoursPere = APere;
  fils.Etat = TypeEtatCours::Pose;
  return CreerLigne(*Base->XiCours(), fils);
}

uint32_t TCoursRessourceEssai::Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                    const TypeDomaine& ADomaine, uint32_t AMatiere, uint32_t AAlternance) {
  TypeRelationCoursRessource relation{};
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DomaineRelation = ADomaine;
  relation.NumeroMatiere = AMatiere;
  relation.NumeroAlternance = AAlternance;
  return CreerLigne(*Base->XiRelationCoursRessource(), relation);
}

uint32_t TCoursRessourceEssai::CalendrierDePeriodes(std::initializer_list<TypeDomaine> APeriodes) {
  TypeCalendrier calendrier{};
  calendrier.Libelle = u"C" + std::u16string(1, static_cast<char16_t>(u'A' + Base->XiCalendrier()->NbArticles()));
  const uint32_t numero = CreerLigne(*Base->XiCalendrier(), calendrier);
  for (const TypeDomaine& domaine : APeriodes) {
    TypePeriodeCalendrier periode{};
    periode.Libelle = calendrier.Libelle + u"P" +
                      std::u16string(1, static_cast<char16_t>(u'A' + Base->XiPeriodeCalendrier()->NbArticles()));
    periode.DomainePeriode = domaine;
    TypeRelationAlternancePeriodeCalendrierCalendrier relation{};
    relation.NumeroPeriodeCalendrier = CreerLigne(*Base->XiPeriodeCalendrier(), periode);
    relation.NumeroCalendrier = numero;
    CreerLigne(*Base->XiRelationAlternancePeriodeCalendrierCalendrier(), relation);
  }
  return numero;
}

TypeCours TCoursRessourceEssai::LireCours(uint32_t ACours) const {
  TypeCours cours{};
  Base->XiCours()->LireArticle(ACours, cours);
  return cours;
}

void TCoursRessourceEssai::ModifierCours(uint32_t ACours, const TypeCours& ARecord) {
  Base->XiCours()->ModifierArticle(ACours, ARecord);
}
