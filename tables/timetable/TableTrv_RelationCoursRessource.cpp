#include "tables/timetable/TableTrv_RelationCoursRessource.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TXiRelationCoursRessource_Base, TXiClientServeur<TypeRelationCoursRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationCoursRessource, TXiRelationCoursRessource_Base, nullptr)

void ViderEnsemblesParGenre(TypeEnsemblesParGenreRessource& AEnsembles) {
  for (TypeEnsembleCardinal& ensemble : AEnsembles.Ensembles) ensemble.Vider();
}

void ViderListesParGenre(TypeListesParGenreRessource& AListes) {
  for (TypeListeCardinal& liste : AListes.Listes) liste.Vider();
}

void RetirerEnsemblesParGenre(TypeEnsemblesParGenreRessource& A, const TypeEnsemblesParGenreRessource& B) {
  for (int32_t genre = 0; genre < cNbGenresRessource; ++genre) A.Ensembles[genre].Difference(B.Ensembles[genre]);
}

namespace {

// The course's record; EExceptionArticleInexistant when it does not exist.
// Records keep their address for the life of the article.
const TypeCours& CoursExistant(const TXiCours& ACours, uint32_t ANumero) {
  ACours.VerifierArticleExiste(ANumero, false);
  return *static_cast<const TypeCours*>(ACours.RecordDeNumero(ANumero));
}

}  // namespace

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses,
                                                               TXiCours* ACours, TXiGroupe* AGroupes,
                                                               TXiMatiere* AMatieres,
                                                               TXiPartieDeClasse* APartiesDeClasse,
                                                               TXiPonderation* APonderations,
                                                               TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FAlternances(AAlternances),
      FClasses(AClasses),
      FCours(ACours),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FPartiesDeClasse(APartiesDeClasse),
      FPonderations(APonderations),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  MK_ASSERT(AAlternances != nullptr && ACours != nullptr && AMatieres != nullptr && ASalles != nullptr,
            LoadResString(rsRelationsCoursRessourceSansTableLiee));
  FIndexRessourceCours = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroCours"});
  FIndexCoursRessource = DeclarerIndex(false, {u"NumeroCours", u"GenreRessource", u"NumeroRessource"});
  FIndexGenreMatiere = DeclarerIndex(false, {u"GenreRessource", u"NumeroMatiere"});
  FIndexNomGroupe = DeclarerIndex(false, {u"NomGroupe"});
  FIndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  FIndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
}

void TXiRelationCoursRessource_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationCoursRessource>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternance", FAlternances, false);
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessource, false, false, u"GenreRessource", u"NumeroRessource");
}

TXiRelationCoursRessource::TXiRelationCoursRessource(TXiAlternance* AAlternances, TXiClasse* AClasses,
                                                     TXiCours* ACours, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                                     TXiPartieDeClasse* APartiesDeClasse,
                                                     TXiPonderation* APonderations, TXiProfesseur* AProfesseurs,
                                                     TXiSalle* ASalles)
    : TXiRelationCoursRessource_Base(AAlternances, AClasses, ACours, AGroupes, AMatieres, APartiesDeClasse,
                                     APonderations, AProfesseurs, ASalles) {}

void TXiRelationCoursRessource::InitialiserArticle(TypeRelationCoursRessource& AArticle) {
  TXiRelationCoursRessource_Base::InitialiserArticle(AArticle);
  AArticle.GenreRessource = TypeGenreRessource::Professeur;
  AArticle.DomaineRelation = DomaineComplet;
  AArticle.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  AArticle.NumeroMatiere = FMatieres->GetNumeroMatiereVide();
  AArticle.RessourceObligatoire = true;
}

const TypeRelationCoursRessource& TXiRelationCoursRessource::Relation(uint32_t ANumero) const {
  return *static_cast<const TypeRelationCoursRessource*>(RecordDeNumero(ANumero));
}

TypeListeCardinal TXiRelationCoursRessource::RelationsDansDomaine(const TypeListeCardinal& ARelations,
                                                                  const TypeDomaine& ADomaine) const {
  TypeListeCardinal liste;
  for (int32_t i = 0; i < ARelations.Count(); ++i) {
    const uint32_t relation = ARelations.Element(i);
    if (SeRencontrent(Relation(relation).DomaineRelation, ADomaine)) liste.Ajouter(relation);
  }
  return liste;
}

bool TXiRelationCoursRessource::RelationRetenue(const TypeRelationCoursRessource& ARelation,
                                                const TypeDomaine& ADomaine, bool ATousDomaines,
                                                bool AAvecDomaineVide) const {
  return ATousDomaines || SeRencontrent(ARelation.DomaineRelation, ADomaine) ||
         (AAvecDomaineVide && ARelation.DomaineRelation == DomaineVide);
}

// ---- Links of a course

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeCours(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexCoursRessource, {ACours});
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeCoursDansDomaine(uint32_t ACours,
                                                                               const TypeDomaine& ADomaine) {
  return RelationsDansDomaine(NumerosRelationsDeCours(ACours), ADomaine);
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeCoursEtGenre(uint32_t ACours,
                                                                           TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexCoursRessource, {ACours, AGenre});
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeCoursEtGenreDansDomaine(uint32_t ACours,
                                                                                      TypeGenreRessource AGenre,
                                                                                      const TypeDomaine& ADomaine) {
  return RelationsDansDomaine(NumerosRelationsDeCoursEtGenre(ACours, AGenre), ADomaine);
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsCoursRessource(uint32_t ACours,
                                                                           TypeGenreRessource AGenre,
                                                                           uint32_t ANumeroRessource) {
  return ListeNumerosDeCle(FIndexCoursRessource, {ACours, AGenre, ANumeroRessource});
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsCoursRessourceDansDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
  return RelationsDansDomaine(NumerosRelationsCoursRessource(ACours, AGenre, ANumeroRessource), ADomaine);
}

uint32_t TXiRelationCoursRessource::NumeroRelationCoursRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                 uint32_t ANumeroRessource) {
  return NumeroDeCle(FIndexCoursRessource, {ACours, AGenre, ANumeroRessource});
}

bool TXiRelationCoursRessource::RelationsANomGroupeCommun(uint32_t ACours, TypeEnsembleCardinal& ARelations) {
  ARelations.Vider();
  const TypeListeCardinal relations = NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const Chaine& nom = Relation(relations.Element(i)).NomGroupe;
    if (nom.empty()) continue;
    for (int32_t j = i + 1; j < relations.Count(); ++j) {
      if (Relation(relations.Element(j)).NomGroupe == nom) {
        ARelations.Ajouter(relations.Element(i));
        ARelations.Ajouter(relations.Element(j));
      }
    }
  }
  return ARelations.Count() > 0;
}

// ---- Resources of a course

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosRessourcesDeCours(uint32_t ACours, TypeGenreRessource AGenre) {
  TypeEnsembleCardinal ressources;
  const TypeListeCardinal relations = NumerosRelationsDeCoursEtGenre(ACours, AGenre);
  for (int32_t i = 0; i < relations.Count(); ++i) ressources.Ajouter(Relation(relations.Element(i)).NumeroRessource);
  return ressources;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosProfesseursDeCours(uint32_t ACours) {
  return NumerosRessourcesDeCours(ACours, TypeGenreRessource::Professeur);
}

// Index 2 orders a course's links of one kind by resource number.
uint32_t TXiRelationCoursRessource::PremiereRessourceDeCours(uint32_t ACours, TypeGenreRessource AGenre) {
  const uint32_t relation = NumeroDeCle(FIndexCoursRessource, {ACours, AGenre});
  return relation != 0 ? Relation(relation).NumeroRessource : 0;
}

uint32_t TXiRelationCoursRessource::PremiereClasseDeCours(uint32_t ACours) {
  return PremiereRessourceDeCours(ACours, TypeGenreRessource::Classe);
}

uint32_t TXiRelationCoursRessource::PremierGroupeDeCours(uint32_t ACours) {
  return PremiereRessourceDeCours(ACours, TypeGenreRessource::Groupe);
}

Chaine TXiRelationCoursRessource::NomPremiereSalleDeCours(uint32_t ACours) {
  const uint32_t salle = PremiereRessourceDeCours(ACours, TypeGenreRessource::Salle);
  if (salle == 0 || !FSalles->ArticleExiste(salle)) return Chaine();
  return static_cast<const TypeSalle*>(FSalles->RecordDeNumero(salle))->Nom;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosRessourcesDeCoursDansDomaine(uint32_t ACours,
                                                                                   TypeGenreRessource AGenre,
                                                                                   const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal ressources;
  const TypeListeCardinal relations = NumerosRelationsDeCoursEtGenreDansDomaine(ACours, AGenre, ADomaine);
  for (int32_t i = 0; i < relations.Count(); ++i) ressources.Ajouter(Relation(relations.Element(i)).NumeroRessource);
  return ressources;
}

int32_t TXiRelationCoursRessource::NbRessourcesDeCoursDansDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                                  const TypeDomaine& ADomaine) {
  return NumerosRessourcesDeCoursDansDomaine(ACours, AGenre, ADomaine).Count();
}

void TXiRelationCoursRessource::RessourcesDeCoursDansDomaineParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                     TypeEnsemblesParGenreRessource& AEnsembles) {
  EnsemblesRessourcesDeCours(ACours, ADomaine, false, false, AEnsembles);
}

void TXiRelationCoursRessource::EnsemblesRessourcesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                           bool ATousDomaines, bool AAvecDomaineVide,
                                                           TypeEnsemblesParGenreRessource& AEnsembles) {
  ViderEnsemblesParGenre(AEnsembles);
  const TypeListeCardinal relations = NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource& relation = Relation(relations.Element(i));
    if (RelationRetenue(relation, ADomaine, ATousDomaines, AAvecDomaineVide))
      AEnsembles[relation.GenreRessource].Ajouter(relation.NumeroRessource);
  }
}

void TXiRelationCoursRessource::ListeRessourcesDeCours(uint32_t ACours, bool ATousDomaines, bool AAvecDomaineVide,
                                                       bool AAvecDoublons, const TypeDomaine& ADomaine,
                                                       TypeListeGenreRessourceEtNumero& AListe) {
  AListe.Vider();
  const TypeListeCardinal relations = NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource& relation = Relation(relations.Element(i));
    if (!RelationRetenue(relation, ADomaine, ATousDomaines, AAvecDomaineVide)) continue;
    const TypeGenreRessourceEtNumero paire = CreerGenreRessourceEtNumero(relation.GenreRessource, relation.NumeroRessource);
    if (AAvecDoublons || !AListe.Contient(paire)) AListe.Ajouter(paire);
  }
}

Chaine TXiRelationCoursRessource::NomGroupeDeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  const TypeListeCardinal relations =
      NumerosRelationsDeCoursEtGenreDansDomaine(ACours, TypeGenreRessource::Professeur, ADomaine);
  if (relations.Count() != 1) return Chaine();
  return Relation(relations.Element(0)).NomGroupe;
}

TypeDomaine TXiRelationCoursRessource::DomaineDeRessourceDansCours(TypeGenreRessource AGenre,
                                                                   uint32_t ANumeroRessource, uint32_t ACours,
                                                                   const TypeDomaine& ADomaine) {
  TypeDomaine domaine = DomaineVide;
  const TypeListeCardinal relations =
      NumerosRelationsCoursRessourceDansDomaine(ACours, AGenre, ANumeroRessource, ADomaine);
  for (int32_t i = 0; i < relations.Count(); ++i)
    domaine = domaine + (ADomaine * Relation(relations.Element(i)).DomaineRelation);
  return domaine;
}

uint32_t TXiRelationCoursRessource::MatiereDeRelation(uint32_t ARelation) {
  VerifierArticleExiste(ARelation, false);
  const TypeRelationCoursRessource& relation = Relation(ARelation);
  if (relation.GenreRessource == TypeGenreRessource::Professeur &&
      relation.NumeroMatiere != FMatieres->GetNumeroMatiereVide())
    return relation.NumeroMatiere;
  return CoursExistant(*FCours, relation.NumeroCours).NumeroMatiere;
}

uint32_t TXiRelationCoursRessource::NumeroCoursDeRelation(uint32_t ARelation) {
  return ArticleExiste(ARelation) ? Relation(ARelation).NumeroCours : 0;
}

uint32_t TXiRelationCoursRessource::RelationHomologueDansCours(uint32_t ARelation, uint32_t ACours) {
  VerifierArticleExiste(ARelation, false);
  const TypeRelationCoursRessource& relation = Relation(ARelation);
  TDynArray<uint32_t> siennes;
  GetNumerosDeCle(FIndexRessourceCours, {relation.GenreRessource, relation.NumeroRessource, relation.NumeroCours},
                  siennes);
  int32_t rang = 0;
  while (rang < siennes.Length() && siennes[rang] != ARelation) ++rang;
  TDynArray<uint32_t> autres;
  GetNumerosDeCle(FIndexRessourceCours, {relation.GenreRessource, relation.NumeroRessource, ACours}, autres);
  return rang < autres.Length() ? autres[rang] : 0;
}

// ---- Links and courses of a resource

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeRessource(uint32_t ANumeroRessource,
                                                                        TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexRessourceCours, {AGenre, ANumeroRessource});
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDAlternance(uint32_t AAlternance) {
  return ListeNumerosDeCle(FIndexAlternance, {AAlternance});
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeRessourceFiltrees(TypeGenreRessource AGenre,
                                                                                uint32_t ANumeroRessource,
                                                                                TypeEnsembleStatutsCours AStatuts,
                                                                                const TypeDomaine& ADomaine,
                                                                                bool ATousDomaines) {
  TypeListeCardinal liste;
  const TypeListeCardinal relations = NumerosRelationsDeRessource(ANumeroRessource, AGenre);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t numero = relations.Element(i);
    const TypeRelationCoursRessource& relation = Relation(numero);
    if (!ATousDomaines && !SeRencontrent(relation.DomaineRelation, ADomaine)) continue;
    if (AStatuts.Contient(CoursExistant(*FCours, relation.NumeroCours).StatutCours)) liste.Ajouter(numero);
  }
  return liste;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeRessourceFiltres(
    TypeGenreRessource AGenre, uint32_t ANumeroRessource, TypeEnsembleStatutsCours AStatuts,
    const TypeDomaine& ADomaine, TypeEnsembleParentesCours AParentesExclues, bool ATousDomaines) {
  TypeEnsembleCardinal cours;
  const TypeListeCardinal relations = NumerosRelationsDeRessource(ANumeroRessource, AGenre);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource& relation = Relation(relations.Element(i));
    if (!ATousDomaines && !SeRencontrent(relation.DomaineRelation, ADomaine)) continue;
    if (!FCours->ArticleExiste(relation.NumeroCours)) continue;
    const auto* unCours = static_cast<const TypeCours*>(FCours->RecordDeNumero(relation.NumeroCours));
    if (AStatuts.Contient(unCours->StatutCours) && !AParentesExclues.Contient(unCours->Parente))
      cours.Ajouter(relation.NumeroCours);
  }
  return cours;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeRessource(uint32_t ANumeroRessource,
                                                                       TypeGenreRessource AGenre) {
  TypeEnsembleCardinal cours;
  const TypeListeCardinal relations = NumerosRelationsDeRessource(ANumeroRessource, AGenre);
  for (int32_t i = 0; i < relations.Count(); ++i) cours.Ajouter(Relation(relations.Element(i)).NumeroCours);
  return cours;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeProfesseur(uint32_t ANumero) {
  return NumerosCoursDeRessource(ANumero, TypeGenreRessource::Professeur);
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeGroupe(uint32_t ANumero) {
  return NumerosCoursDeRessource(ANumero, TypeGenreRessource::Groupe);
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeClasse(uint32_t ANumero) {
  return NumerosCoursDeRessource(ANumero, TypeGenreRessource::Classe);
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosClassesDeProfesseur(uint32_t AProfesseur) {
  TypeEnsembleCardinal classes;
  const TypeEnsembleCardinal cours = NumerosCoursDeProfesseur(AProfesseur);
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const uint32_t classe = PremiereClasseDeCours(cours.Element(i));
    if (classe != 0) classes.Ajouter(classe);
  }
  return classes;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosGroupesDeProfesseur(uint32_t AProfesseur) {
  TypeEnsembleCardinal groupes;
  const TypeEnsembleCardinal cours = NumerosCoursDeProfesseur(AProfesseur);
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const uint32_t groupe = PremierGroupeDeCours(cours.Element(i));
    if (groupe != 0) groupes.Ajouter(groupe);
  }
  return groupes;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosMatieresDeProfesseur(uint32_t AProfesseur,
                                                                           TypeEnsembleStatutsCours AStatuts,
                                                                           const TypeDomaine& ADomaine,
                                                                           bool ATousDomaines) {
  TypeEnsembleCardinal matieres;
  const TypeListeCardinal relations = NumerosRelationsDeRessourceFiltrees(TypeGenreRessource::Professeur, AProfesseur,
                                                                          AStatuts, ADomaine, ATousDomaines);
  for (int32_t i = 0; i < relations.Count(); ++i) matieres.Ajouter(MatiereDeRelation(relations.Element(i)));
  return matieres;
}

TypeEnsembleCardinal TXiRelationCoursRessource::CoursDeProfesseurMatiereEtPremiere(
    uint32_t AProfesseur, uint32_t AMatiere, uint32_t APremiere, TypeGenreRessource AGenrePremiere,
    TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine, bool ATousDomaines) {
  TypeEnsembleCardinal cours;
  if (AProfesseur == 0 || AMatiere == 0 || APremiere == 0) return cours;
  const TypeListeCardinal relations = NumerosRelationsDeRessourceFiltrees(TypeGenreRessource::Professeur, AProfesseur,
                                                                          AStatuts, ADomaine, ATousDomaines);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t numero = relations.Element(i);
    if (!ArticleExiste(numero) || MatiereDeRelation(numero) != AMatiere) continue;
    const uint32_t numeroCours = Relation(numero).NumeroCours;
    if (PremiereRessourceDeCours(numeroCours, AGenrePremiere) == APremiere) cours.Ajouter(numeroCours);
  }
  return cours;
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeProfesseurMatiereEtClasse(
    uint32_t AProfesseur, uint32_t AMatiere, uint32_t AClasse, TypeEnsembleStatutsCours AStatuts,
    const TypeDomaine& ADomaine, bool ATousDomaines) {
  return CoursDeProfesseurMatiereEtPremiere(AProfesseur, AMatiere, AClasse, TypeGenreRessource::Classe, AStatuts,
                                            ADomaine, ATousDomaines);
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeProfesseurMatiereEtGroupe(
    uint32_t AProfesseur, uint32_t AMatiere, uint32_t AGroupe, TypeEnsembleStatutsCours AStatuts,
    const TypeDomaine& ADomaine, bool ATousDomaines) {
  return CoursDeProfesseurMatiereEtPremiere(AProfesseur, AMatiere, AGroupe, TypeGenreRessource::Groupe, AStatuts,
                                            ADomaine, ATousDomaines);
}

void TXiRelationCoursRessource::CoursEtDomainesDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                           TypeEnsembleStatutsCours AStatuts,
                                                           const TypeDomaine& ADomaine,
                                                           TypeListeNumerosEtDomaines& AListe) {
  AListe.FNbItems = 0;
  const TypeListeCardinal relations =
      NumerosRelationsDeRessourceFiltrees(AGenre, ANumeroRessource, AStatuts, ADomaine, false);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource& relation = Relation(relations.Element(i));
    AListe.Ajouter(relation.NumeroCours, relation.DomaineRelation, 0);
  }
}

TypeEnsembleCardinal TXiRelationCoursRessource::NumerosCoursDeRessourceSurPlace(
    TypeGenreRessource AGenre, uint32_t ANumeroRessource, TypeEnsembleStatutsCours AStatuts,
    const TypePlaceEtDuree& APlaceEtDuree) {
  TypeEnsembleCardinal cours;
  const TypeListeCardinal relations =
      NumerosRelationsDeRessourceFiltrees(AGenre, ANumeroRessource, AStatuts, DomaineComplet, false);
  // Places and durations are added in 64 bits: a course at the end of the
  // grid must not wrap round to its start.
  const uint64_t debut = APlaceEtDuree.Place;
  const uint64_t fin = debut + APlaceEtDuree.Duree;
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource& relation = Relation(relations.Element(i));
    if (!FCours->ArticleExiste(relation.NumeroCours)) continue;
    const TypeCours& unCours = *static_cast<const TypeCours*>(FCours->RecordDeNumero(relation.NumeroCours));
    if (unCours.Parente == CoursPere) continue;
    const uint64_t place = FCours->PlaceReelle(unCours);
    if (!(place < fin && debut < place + unCours.Duree)) continue;
    if (SeRencontrent(APlaceEtDuree.Domaine * unCours.DomaineCours, relation.DomaineRelation))
      cours.Ajouter(relation.NumeroCours);
  }
  return cours;
}
