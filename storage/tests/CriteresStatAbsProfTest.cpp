#include <gtest/gtest.h>

#include "base/BaseXiVlm.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "storage/school-life/CriteresStatAbsProf.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace CriteresStatAbsProfTest {

namespace {

// Makes ABase the current base (number 0) for the test's lifetime.
class TBaseCouranteStatAbsProf {
 public:
  explicit TBaseCouranteStatAbsProf(TBaseXiVlm* ABase) : FAnciennes(BaseXiVlm::BasesXiVlm()) {
    BaseXiVlm::BasesXiVlm() = {ABase};
  }
  ~TBaseCouranteStatAbsProf() { BaseXiVlm::BasesXiVlm() = FAnciennes; }

 private:
  std::vector<TBaseXiVlm*> FAnciennes;
};

TypeEnsembleCardinal EnsembleStatAbsProf(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t valeur : AValeurs) ensemble.Ajouter(valeur);
  return ensemble;
}

}  // namespace

TEST(CriteresStatAbsProf, MatieresEtProfesseursSaufLesVides) {
  auto base = NouvelleBaseXiTrvEssai();
  TBaseCouranteStatAbsProf courante(base.get());
  TypeMatiere matiere{};
  const uint32_t vide = CreerLigne(*base->XiMatiere(), matiere);
  base->XiMatiere()->SetNumeroMatiereVide(vide);
  matiere.Libelle = u"FRANCAIS";
  const uint32_t francais = CreerLigne(*base->XiMatiere(), matiere);
  matiere.Libelle = u"ANGLAIS";
  const uint32_t anglais = CreerLigne(*base->XiMatiere(), matiere);
  TypeProfesseur professeur{};
  const uint32_t sansNom = CreerLigne(*base->XiProfesseur(), professeur);
  base->XiProfesseur()->SetNumeroProfesseurVide(sansNom);
  professeur.Nom = u"MARTIN";
  const uint32_t martin = CreerLigne(*base->XiProfesseur(), professeur);

  TypeCriteresSelectionStatAbsProf criteres;
  criteres.TabMatieres.Ajouter(999);
  CriteresStatAbsProf::Initialiser(criteres);
  EXPECT_TRUE(criteres.TabMatieres.EstEgal(EnsembleStatAbsProf({francais, anglais})));
  EXPECT_TRUE(criteres.TabProfesseurs.EstEgal(EnsembleStatAbsProf({martin})));

  CriteresStatAbsProf::Vider(criteres);
  EXPECT_EQ(criteres.TabMatieres.Count(), 0);
  EXPECT_EQ(criteres.TabProfesseurs.Count(), 0);
}

TEST(CriteresStatAbsProf, SeuleLaMatiereVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TBaseCouranteStatAbsProf courante(base.get());
  TypeMatiere matiere{};
  base->XiMatiere()->SetNumeroMatiereVide(CreerLigne(*base->XiMatiere(), matiere));
  TypeCriteresSelectionStatAbsProf criteres;
  CriteresStatAbsProf::Initialiser(criteres);
  EXPECT_EQ(criteres.TabMatieres.Count(), 0);
  EXPECT_EQ(criteres.TabProfesseurs.Count(), 0);
}

TEST(CriteresStatAbsProf, SansBaseCouranteEtValeurDuProgramme) {
  const std::vector<TBaseXiVlm*> anciennes = BaseXiVlm::BasesXiVlm();
  BaseXiVlm::BasesXiVlm().clear();
  TypeCriteresSelectionStatAbsProf criteres;
  criteres.TabProfesseurs.Ajouter(3);
  CriteresStatAbsProf::Initialiser(criteres);
  EXPECT_EQ(criteres.TabProfesseurs.Count(), 0);
  BaseXiVlm::BasesXiVlm() = anciennes;
  // The program-wide value is one and the same record.
  CriteresStatAbsProf::Criteres().TabMatieres.Ajouter(4);
  EXPECT_TRUE(CriteresStatAbsProf::Criteres().TabMatieres.Contient(4));
  CriteresStatAbsProf::Vider(CriteresStatAbsProf::Criteres());
  EXPECT_EQ(CriteresStatAbsProf::Criteres().TabMatieres.Count(), 0);
}

}  // namespace CriteresStatAbsProfTest
