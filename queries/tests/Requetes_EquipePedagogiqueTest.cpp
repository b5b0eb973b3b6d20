// The teaching team of a class, group, class part or pupil.
#include <gtest/gtest.h>

#include "queries/Requetes_EquipePedagogique.h"
#include "queries/tests/ElevesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/meetings/Type_MatiereDuree.h"

namespace Requetes_EquipePedagogiqueTest {

namespace {

constexpr TypeGenreRessource kProfEquipe = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource kClasseEquipe = TypeGenreRessource::Classe;

class TEquipeEssai : public TElevesEssai {
 public:
  TEquipeEssai() {
    TBaseXiTrvEssai& b = *Base;
    Equipe = std::make_unique<TRequetesEquipePedagogique>(
        b.XiProfesseur(), b.XiClasse(), b.XiPartieDeClasse(), b.XiRelationCoursRessource(),
        b.XiRelationRessourceEleve(), b.XiService(), b.ParametresAnnee(), RequetesCours.get(), Eleves.get(),
        Ressource.get(), CoursDeRessource.get());
  }
  ~TEquipeEssai() { Equipe.reset(); }

  uint32_t Matiere(const char16_t* ACode) {
    TypeMatiere matiere{};
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    return CreerLigne(*Base->XiMatiere(), matiere);
  }
  // A weekly course of the subject, taught by the teacher to the resource.
  uint32_t CoursDe(uint32_t APlace, uint32_t AProfesseur, uint32_t AMatiere, TypeGenreRessource AGenre,
                   uint32_t ARessource) {
    const uint32_t cours = Cours(APlace, 2);
    TypeCours record = LireCours(cours);
    record.NumeroMatiere = AMatiere;
    ModifierCours(cours, record);
    Lier(cours, kProfEquipe, AProfesseur, DomaineComplet, AMatiere);
    Lier(cours, AGenre, ARessource);
    return cours;
  }

  std::unique_ptr<TRequetesEquipePedagogique> Equipe;
};

}  // namespace

TEST(Requetes_EquipePedagogique, ListeDesSemainesDejaComptees) {
  TListeCoursProfDomaine liste;
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(1, 2).NombreSemaines(), 0);
  liste.AjouterUnDomaineAuProfPourLeCours(1, 2, SemainesEssai(1, 3));
  liste.AjouterUnDomaineAuProfPourLeCours(1, 2, SemainesEssai(5, 5));
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(1, 2).NombreSemaines(), 4);
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(1, 3).NombreSemaines(), 0);
  liste.Vider();
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(1, 2).NombreSemaines(), 0);
}

TEST(Requetes_EquipePedagogique, ProfesseursPrincipauxSansCours) {
  TEquipeEssai e;
  const uint32_t principal = e.Professeur(u"Principal");
  const uint32_t second = e.Professeur(u"Second");
  TypeClasse classe{};
  classe.Nom = u"A";
  classe.NumeroProfPrincipal = principal;
  classe.NumeroProfPrincipal2 = second;
  const uint32_t a = CreerLigne(*e.Base->XiClasse(), classe);
  const uint32_t partie = e.Partie(a, u"A1");
  TypeEnsembleCardinal profs;
  e.Equipe->EquipeDeRessource(kClasseEquipe, a, DomaineComplet, true, false, false, false, nullptr, profs);
  EXPECT_EQ(profs.Count(), 2);
  e.Equipe->EquipeDeRessource(TypeGenreRessource::PartieDivision, partie, DomaineComplet, true, false, false, false,
                              nullptr, profs);
  EXPECT_EQ(profs.Count(), 2);
  e.Equipe->EquipeDeRessource(kClasseEquipe, a, DomaineComplet, false, false, false, false, nullptr, profs);
  EXPECT_EQ(profs.Count(), 0);
}

TEST(Requetes_EquipePedagogique, DeuxMatieresDansDeuxCours) {
  TEquipeEssai e;
  const uint32_t prof = e.Professeur(u"Prof");
  const uint32_t a = e.Classe(u"A");
  const uint32_t maths = e.Matiere(u"MATHS");
  const uint32_t physique = e.Matiere(u"PHYS");
  e.CoursDe(10, prof, maths, kClasseEquipe, a);
  e.CoursDe(20, prof, physique, kClasseEquipe, a);
  TListeMatiereDureeParRessource matieres;
  TypeEnsembleCardinal profs;
  e.Equipe->EquipeDeRessource(kClasseEquipe, a, DomaineComplet, false, false, true, true, &matieres, profs);
  ASSERT_EQ(profs.Count(), 1);
  EXPECT_EQ(profs.Element(0), prof);
  EXPECT_EQ(matieres.NumerosMatieresDeRessource(prof).Length(), 2);
  EXPECT_GT(static_cast<double>(matieres.DureePourLaRessourceEtLaMatiere(prof, maths)), 0.0);
  EXPECT_GT(static_cast<double>(matieres.DureePourLaRessourceEtLaMatiere(prof, physique)), 0.0);
}

TEST(Requetes_EquipePedagogique, CoursVuParLaClasseEtSaPartieCompteUneFois) {
  double durees[2] = {0, 0};
  for (int avecPartie = 0; avecPartie < 2; ++avecPartie) {
    TEquipeEssai e;
    const uint32_t prof = e.Professeur(u"Prof");
    const uint32_t a = e.Classe(u"A");
    const uint32_t partie = e.Partie(a, u"A1");
    const uint32_t maths = e.Matiere(u"MATHS");
    const uint32_t cours = e.CoursDe(10, prof, maths, kClasseEquipe, a);
    if (avecPartie == 1) e.Lier(cours, TypeGenreRessource::PartieDivision, partie);
    TListeMatiereDureeParRessource matieres;
    TypeEnsembleCardinal profs;
    e.Equipe->EquipeDeRessource(kClasseEquipe, a, DomaineComplet, false, false, true, true, &matieres, profs);
    ASSERT_EQ(profs.Count(), 1);
    durees[avecPartie] = static_cast<double>(matieres.DureePourLaRessourceEtLaMatiere(prof, maths));
  }
  EXPECT_GT(durees[0], 0.0);
  EXPECT_DOUBLE_EQ(durees[0], durees[1]);
}

TEST(Requetes_EquipePedagogique, ProfesseursDesServicesDeNotation) {
  TEquipeEssai e;
  const uint32_t profGroupe = e.Professeur(u"Groupe");
  const uint32_t profClasse = e.Professeur(u"Classe");
  const uint32_t a = e.Classe(u"A");
  const uint32_t g = e.Groupe(u"G");
  TypeService service{};
  service.NumeroProfesseur = profGroupe;
  service.NumeroGroupe = g;
  CreerLigne(*e.Base->XiService(), service);
  service.NumeroProfesseur = profClasse;
  service.NumeroGroupe = 0;
  service.NumeroClasse = a;
  CreerLigne(*e.Base->XiService(), service);
  TypeEnsembleCardinal profs;
  e.Equipe->EquipeDeRessource(TypeGenreRessource::Groupe, g, DomaineComplet, false, false, false, false, nullptr,
                              profs);
  ASSERT_EQ(profs.Count(), 1);
  EXPECT_EQ(profs.Element(0), profGroupe);
  e.Equipe->EquipeDeRessource(kClasseEquipe, a, DomaineComplet, false, false, false, false, nullptr, profs);
  ASSERT_EQ(profs.Count(), 1);
  EXPECT_EQ(profs.Element(0), profClasse);
}

TEST(Requetes_EquipePedagogique, EquipeDUnEleve) {
  TEquipeEssai e;
  const uint32_t profClasse = e.Professeur(u"Classe");
  const uint32_t profGroupe = e.Professeur(u"Groupe");
  const uint32_t profAutre = e.Professeur(u"Autre");
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t g = e.Groupe(u"G");
  const uint32_t maths = e.Matiere(u"MATHS");
  e.CoursDe(10, profClasse, maths, kClasseEquipe, a);
  e.CoursDe(20, profGroupe, maths, TypeGenreRessource::Groupe, g);
  e.CoursDe(30, profAutre, maths, kClasseEquipe, b);
  const uint32_t eleve = e.Eleve(u"Eleve");
  e.Inscrire(eleve, kClasseEquipe, a, e.Debut(), e.Fin());
  e.Inscrire(eleve, TypeGenreRessource::Groupe, g, e.Debut(), e.Fin());
  TListeMatiereDureeParRessource matieres;
  TypeEnsembleCardinal profs;
  e.Equipe->EquipeDEleve(eleve, DomaineComplet, false, true, 0, &matieres, profs);
  EXPECT_EQ(profs.Count(), 2);
  EXPECT_TRUE(profs.Contient(profClasse));
  EXPECT_TRUE(profs.Contient(profGroupe));
  EXPECT_EQ(matieres.NumerosRessource().Length(), 2);
}

}  // namespace Requetes_EquipePedagogiqueTest
