// Pupil memberships: classes, groups, intervals and week domains.
#include <gtest/gtest.h>

#include "queries/tests/ElevesEssai.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_EleveTest {

namespace {

constexpr TypeGenreRessource kClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource kGroupe = TypeGenreRessource::Groupe;

TypeEnsembleCardinal EnsembleEleveEssai(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t valeur : AValeurs) ensemble.Ajouter(valeur);
  return ensemble;
}

}  // namespace

TEST(Requetes_Eleve, ChangementDeClasseEnCoursDAnnee) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t eleve = e.Eleve(u"Martin");
  e.Inscrire(eleve, kClasse, a, e.Debut(), EncodeDate(2026, 1, 15));
  e.Inscrire(eleve, kClasse, b, EncodeDate(2026, 1, 16), e.Fin());

  TypeEnsembleCardinal classes;
  e.Eleves->ClassesDEleveSurAnnee(eleve, classes);
  EXPECT_TRUE(classes.EstEgal(EnsembleEleveEssai({a, b})));
  EXPECT_EQ(e.Eleves->DerniereClasseDEleveSurAnnee(eleve), b);
  EXPECT_EQ(e.Eleves->PremiereClasseDEleveSurAnnee(eleve), a);
  EXPECT_EQ(e.Eleves->ClasseDEleveALaDate(eleve, EncodeDate(2026, 1, 10)), a);
  EXPECT_EQ(e.Eleves->ClasseDEleveALaDate(eleve, EncodeDate(2026, 1, 20)), b);
  EXPECT_EQ(e.Eleves->DateFinDerniereClasse(eleve, e.Debut(), EncodeDate(2026, 1, 10)), EncodeDate(2026, 1, 15));
  EXPECT_TRUE(e.Eleves->EstEleveDeClasseALaDate(eleve, a, EncodeDate(2026, 1, 15)));
  EXPECT_FALSE(e.Eleves->EstEleveDeClasseALaDate(eleve, a, EncodeDate(2026, 1, 16)));

  TypeEnsembleCardinal principaux;
  e.Eleves->ElevesDeClassePrincipaleSurAnnee(a, principaux);
  EXPECT_EQ(principaux.Count(), 0);
  e.Eleves->ElevesDeClassePrincipaleSurAnnee(b, principaux);
  EXPECT_TRUE(principaux.EstEgal(EnsembleEleveEssai({eleve})));
  EXPECT_EQ(e.Eleves->NombreElevesDeClasse(a, e.Debut(), e.Fin()), 1);
  EXPECT_TRUE(e.Eleves->ExisteEleveDeClasse(a, EncodeDate(2026, 1, 15), EncodeDate(2026, 1, 15)));
  EXPECT_FALSE(e.Eleves->ExisteEleveDeClasse(a, EncodeDate(2026, 1, 16), e.Fin()));
  EXPECT_TRUE(e.Eleves->ExisteEleveDeClasse(b, EncodeDate(2026, 1, 16), EncodeDate(2026, 1, 16)));
}

TEST(Requetes_Eleve, NumerosSansLigneDonnentDesReponsesVides) {
  TElevesEssai e;
  TypeEnsembleCardinal classes;
  e.Eleves->ClassesDEleveSurAnnee(42, classes);
  EXPECT_EQ(classes.Count(), 0);
  EXPECT_EQ(e.Eleves->ClasseDEleveALaDate(42, e.Debut()), 0u);
  EXPECT_EQ(e.Eleves->DerniereClasseDEleveSurAnnee(42), 0u);
  EXPECT_EQ(e.Eleves->PremiereClasseDEleveSurAnnee(42), 0u);
  EXPECT_EQ(e.Eleves->DateFinDerniereClasse(42, e.Debut(), e.Fin()), 0.0);
  EXPECT_FALSE(e.Eleves->EleveDansGroupeSurAnnee(42, 7));
  TypeListeIntervalDatetime intervalles;
  EXPECT_FALSE(e.Eleves->IntervallesDAppartenance(42, kGroupe, 7, e.Debut(), e.Fin(), true, intervalles));
  EXPECT_FALSE(e.Eleves->IntervallesDAppartenance(42, TypeGenreRessource::Salle, 7, e.Debut(), e.Fin(), true,
                                                   intervalles));
}

TEST(Requetes_Eleve, IntervallesContigusFusionnes) {
  struct Cas {
    const char* nom;
    int secondDebut;
    int nombreAttendu;
  };
  const Cas cas[] = {{"lendemain", 11, 1}, {"trois jours apres", 13, 2}};
  for (const Cas& c : cas) {
    TElevesEssai e;
    const uint32_t g = e.Groupe(u"G");
    const uint32_t eleve = e.Eleve(u"Durand");
    e.Inscrire(eleve, kGroupe, g, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 10));
    e.Inscrire(eleve, kGroupe, g, EncodeDate(2025, 10, c.secondDebut), EncodeDate(2025, 10, 20));
    TypeListeIntervalDatetime intervalles;
    EXPECT_TRUE(e.Eleves->IntervallesDansGroupe(eleve, g, e.Debut(), e.Fin(), false, intervalles)) << c.nom;
    ASSERT_EQ(intervalles.Count(), c.nombreAttendu) << c.nom;
    EXPECT_EQ(intervalles.Element(0).DateDebut, EncodeDate(2025, 10, 1)) << c.nom;
    EXPECT_EQ(intervalles.Element(-1).DateFin, EncodeDate(2025, 10, 20)) << c.nom;
  }
}

TEST(Requetes_Eleve, IntervallesEtBornesBornesALaPeriode) {
  TElevesEssai e;
  const uint32_t g = e.Groupe(u"G");
  const uint32_t eleve = e.Eleve(u"Petit");
  e.Inscrire(eleve, kGroupe, g, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31));
  TypeListeIntervalDatetime intervalles;
  ASSERT_TRUE(e.Eleves->IntervallesDansGroupe(eleve, g, EncodeDate(2025, 10, 10), EncodeDate(2025, 12, 1), true,
                                              intervalles));
  EXPECT_EQ(intervalles.Element(0).DateDebut, EncodeDate(2025, 10, 10));
  EXPECT_EQ(intervalles.Element(0).DateFin, EncodeDate(2025, 10, 31));

  TDateTime debut = 0;
  TDateTime fin = 0;
  EXPECT_TRUE(e.Eleves->BornesDansGroupe(eleve, g, EncodeDate(2025, 10, 10), EncodeDate(2025, 10, 20), true, debut,
                                         fin));
  EXPECT_EQ(debut, EncodeDate(2025, 10, 10));
  EXPECT_EQ(fin, EncodeDate(2025, 10, 20));
  EXPECT_TRUE(e.Eleves->BornesDansGroupe(eleve, g, EncodeDate(2025, 10, 10), EncodeDate(2025, 10, 20), false, debut,
                                         fin));
  EXPECT_EQ(debut, EncodeDate(2025, 10, 1));
  EXPECT_EQ(fin, EncodeDate(2025, 10, 31));
  EXPECT_FALSE(e.Eleves->BornesDansGroupe(eleve, g, EncodeDate(2025, 11, 10), EncodeDate(2025, 11, 20), true, debut,
                                          fin));
  EXPECT_EQ(debut, CDateFinOuverte);
  EXPECT_EQ(fin, 0.0);
}

TEST(Requetes_Eleve, DomaineEnSemainesScolaires) {
  TElevesEssai e;
  const uint32_t g = e.Groupe(u"G");
  const uint32_t eleve = e.Eleve(u"Roux");
  // Monday of week 2 to Friday of week 3.
  e.Inscrire(eleve, kGroupe, g, EncodeDate(2025, 9, 8), EncodeDate(2025, 9, 19));
  TypeDomaine domaine;
  e.Eleves->DomaineDAppartenance(eleve, kGroupe, g, e.Debut(), e.Fin(), true, 0, domaine);
  EXPECT_TRUE(domaine == SemainesEssai(2, 3));
  // Clipped to a period inside week 3.
  e.Eleves->DomaineDansGroupe(eleve, g, EncodeDate(2025, 9, 16), EncodeDate(2025, 9, 30), true, 0, domaine);
  EXPECT_TRUE(domaine == SemainesEssai(3, 3));
}

TEST(Requetes_Eleve, DansLeGroupeUnWeekEndCouvert) {
  TElevesEssai e;
  const uint32_t g = e.Groupe(u"G");
  const uint32_t eleve = e.Eleve(u"Blanc");
  e.Inscrire(eleve, kGroupe, g, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31));
  // Saturday and Sunday: no open day, but the week counts.
  EXPECT_TRUE(e.Eleves->EleveDansGroupe(eleve, g, EncodeDate(2025, 10, 4), EncodeDate(2025, 10, 5)));
  EXPECT_TRUE(e.Eleves->EstEleveDeRessource(eleve, kGroupe, g, EncodeDate(2025, 10, 4), EncodeDate(2025, 10, 5)));
  EXPECT_FALSE(e.Eleves->EleveDansGroupeALaDate(eleve, g, EncodeDate(2025, 11, 4)));
}

TEST(Requetes_Eleve, ElevesDeClasseDansGroupePendantLeurClasse) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t g = e.Groupe(u"G");
  const uint32_t toujours = e.Eleve(u"Toujours");
  const uint32_t parti = e.Eleve(u"Parti");
  const uint32_t autre = e.Eleve(u"Autre");
  e.Inscrire(toujours, kClasse, a, e.Debut(), e.Fin());
  e.Inscrire(toujours, kGroupe, g, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31));
  // In class A until the end of September, in the group from November.
  e.Inscrire(parti, kClasse, a, e.Debut(), EncodeDate(2025, 9, 30));
  e.Inscrire(parti, kGroupe, g, EncodeDate(2025, 11, 3), e.Fin());
  e.Inscrire(autre, kClasse, b, e.Debut(), e.Fin());
  e.Inscrire(autre, kGroupe, g, e.Debut(), e.Fin());

  TypeEnsembleCardinal eleves;
  e.Eleves->ElevesDeClasseDansGroupeSurAnnee(a, g, eleves);
  EXPECT_TRUE(eleves.EstEgal(EnsembleEleveEssai({toujours})));
  EXPECT_EQ(e.Eleves->NombreElevesDeClasseDansGroupeSurAnnee(b, g), 1);
  EXPECT_TRUE(e.Eleves->EstDansClassePendantGroupe(toujours, a, g, e.Debut(), e.Fin()));
  EXPECT_FALSE(e.Eleves->EstDansClassePendantGroupe(parti, a, g, e.Debut(), e.Fin()));

  TypeEnsembleCardinal classes;
  e.Eleves->RessourcesDesElevesDeRessource(kClasse, kGroupe, g, e.Debut(), e.Fin(), classes);
  EXPECT_TRUE(classes.EstEgal(EnsembleEleveEssai({a, b})));
  // Over October only the pupils then in the group count.
  e.Eleves->RessourcesDesElevesDeRessource(kClasse, kGroupe, g, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31),
                                           classes);
  EXPECT_TRUE(classes.EstEgal(EnsembleEleveEssai({a, b})));
  e.Eleves->RessourcesDesElevesDeRessource(kClasse, kGroupe, g, EncodeDate(2025, 11, 3), e.Fin(), classes);
  EXPECT_TRUE(classes.EstEgal(EnsembleEleveEssai({b})));
}

TEST(Requetes_Eleve, FiltreDesGroupesMisAJourAutomatiquement) {
  TElevesEssai e;
  const uint32_t manuel = e.Groupe(u"Manuel");
  TypeGroupe groupe{};
  groupe.NomQEL = u"Auto";
  groupe.MAJAutoDepuisQEL = true;
  const uint32_t automatique = CreerLigne(*e.Base->XiGroupe(), groupe);
  const uint32_t eleve = e.Eleve(u"Noir");
  e.Inscrire(eleve, kGroupe, manuel, e.Debut(), e.Fin());
  e.Inscrire(eleve, kGroupe, automatique, e.Debut(), e.Fin());
  struct Cas {
    int32_t filtre;
    TypeEnsembleCardinal attendus;
  };
  const Cas cas[] = {{0, EnsembleEleveEssai({manuel, automatique})},
                     {1, EnsembleEleveEssai({manuel})},
                     {3, EnsembleEleveEssai({automatique})},
                     {2, EnsembleEleveEssai({manuel, automatique})}};
  for (const Cas& c : cas) {
    TypeEnsembleCardinal groupes;
    e.Eleves->GroupesDEleveSurAnnee(eleve, c.filtre, groupes);
    EXPECT_TRUE(groupes.EstEgal(c.attendus)) << c.filtre;
  }
  TypeEnsembleCardinal groupes;
  e.Eleves->GroupesDEleveToutesDates(eleve, 1, groupes);
  EXPECT_TRUE(groupes.EstEgal(EnsembleEleveEssai({manuel})));
  TypeEnsembleCardinal eleves;
  e.Eleves->ElevesDeRessourceSurAnnee(kGroupe, automatique, 1, eleves);
  EXPECT_TRUE(eleves.EstEgal(EnsembleEleveEssai({eleve})));
  EXPECT_EQ(e.Eleves->NombreElevesDeRessourceSurAnnee(automatique, 0), 1);
}

TEST(Requetes_Eleve, ClasseLieeAuPersonnel) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t eleve = e.Eleve(u"Vert");
  e.Inscrire(eleve, kClasse, a, e.Debut(), e.Fin());
  TypeRelationPersonnelRessource relation{};
  relation.NumeroPersonnel = 5;
  relation.GenreRessource = kClasse;
  relation.NumeroRessource = b;
  CreerLigne(*e.Base->XiRelationPersonnelRessource(), relation);
  EXPECT_FALSE(e.Eleves->ClasseDEleveLieeAPersonnel(eleve, 5, e.Debut(), e.Fin()));
  relation.NumeroRessource = a;
  CreerLigne(*e.Base->XiRelationPersonnelRessource(), relation);
  EXPECT_TRUE(e.Eleves->ClasseDEleveLieeAPersonnel(eleve, 5, e.Debut(), e.Fin()));
}

TEST(Requetes_Eleve, DerniereClasseDansUnNiveauPredefini) {
  TElevesEssai e;
  TypeNiveau niveau{};
  niveau.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_3EME;
  niveau.Libelle = u"3EME";
  const uint32_t troisieme = CreerLigne(*e.Base->XiNiveau(), niveau);
  const uint32_t a = e.ClasseNotee(u"4A", TypeGenreNotation::Trimestrielle, 0);
  const uint32_t b = e.ClasseNotee(u"3B", TypeGenreNotation::Trimestrielle, troisieme);
  const uint32_t eleve = e.Eleve(u"Jaune");
  e.Inscrire(eleve, kClasse, b, e.Debut(), EncodeDate(2025, 12, 31));
  e.Inscrire(eleve, kClasse, a, EncodeDate(2026, 1, 1), e.Fin());
  EXPECT_FALSE(e.Eleves->DerniereClasseDansNiveau(eleve, TypeOrigineCreationNiveau::OCN_Pre_3EME));
  const uint32_t autre = e.Eleve(u"Bleu");
  e.Inscrire(autre, kClasse, b, e.Debut(), e.Fin());
  EXPECT_TRUE(e.Eleves->DerniereClasseDansNiveau(autre, TypeOrigineCreationNiveau::OCN_Pre_3EME));
  EXPECT_FALSE(e.Eleves->DerniereClasseDansNiveau(autre, TypeOrigineCreationNiveau::OCN_Pre_6EME));
  EXPECT_FALSE(e.Eleves->DerniereClasseDansNiveau(99, TypeOrigineCreationNiveau::OCN_Pre_3EME));
}

}  // namespace Requetes_EleveTest
