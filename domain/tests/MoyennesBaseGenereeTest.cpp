#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/BaseCourante.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/teaching/TableTrv_PeriodeNotation.h"
#include "tables/teaching/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace MoyennesBaseGenereeTest {

namespace M = ServiceTrv_RelationPeriodeNotationService;

// A small generated base read back and made current as base 0.
class BaseGeneree : public ::testing::Test {
 protected:
  void SetUp() override {
    GenerateurBaseScolaire::PreparerProgramme();
    Dossier = std::filesystem::temp_directory_path() / ("moyennes-base-generee-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 1;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((Dossier / "base.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    Relue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, 0);
    std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
    AnciennesBases = bases;
    if (bases.empty()) bases.resize(1, nullptr);
    bases[0] = Relue->Base();
    AncienneBase = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(0);
  }
  void TearDown() override {
    VlmPeriodeNotation::Selection() = TypeSelectionNotation{};
    BaseXiVlm::BasesXiVlm() = AnciennesBases;
    Stockage::ChangerBaseCourante(AncienneBase);
    Relue.reset();
    std::filesystem::remove_all(Dossier);
  }
  TBaseXiVlm& B() { return *Relue->Base(); }

  std::filesystem::path Dossier;
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  std::vector<TBaseXiVlm*> AnciennesBases;
  int32_t AncienneBase = 0;
};

// A numeric average within the default scale, or one of the codes -1 to -7.
::testing::AssertionResult MoyenneValide(TypeNote ANote, TypeNote ABareme) {
  if (!Type_Note::EstNoteNumerique(ANote)) return ::testing::AssertionSuccess();
  if ((ANote & 0x8000) == 0 && (ANote & 0xFF) < 100 && ANote <= ABareme) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "moyenne hors bareme: 0x" << std::hex << ANote;
}

TEST_F(BaseGeneree, ToutesLesMoyennesSontDansLeBaremeEtLesRangsDansLaClasse) {
  const TypeNote bareme = B().RequetesCalculMoyenne()->BaremeParDefaut();
  for (uint32_t trimestre : {pnTrimestre1, pnTrimestre3}) {
    VlmPeriodeNotation::SelectionnerPeriode(
        TypeChoixNotation::NotationParDefaut,
        B().XiPeriodeNotation()->NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(trimestre)));
    const TypePeriodeNotationCalcul& r = VlmPeriodeNotation::PeriodeNotationCalcul();
    int32_t numeriques = 0;
    for (uint32_t classe = 1; classe <= B().XiClasse()->PlusGrandNumero(); ++classe) {
      if (!B().XiClasse()->ArticleExiste(classe)) continue;
      TypeEnsembleCardinal eleves;
      B().RequetesEleve()->ElevesDeClasse(classe, eleves, r.DateDebutNotation, r.DateFinNotation);
      B().XiClasse()->GestionCourant()->Acceder(classe);
      const TypeListeCardinal services = B().XiService()->NumerosServicesMatiereDeClasse(classe, true);
      for (int32_t e = 0; e < eleves.Count(); ++e) {
        const uint32_t eleve = eleves.Element(e);
        TypeNote brute;
        TypeNote nette;
        for (int32_t s = 0; s < services.Count(); ++s) {
          M::CalculerMoyennesServiceDEleve(eleve, services.Element(s), 0, classe, true, true, brute, nette);
          EXPECT_TRUE(MoyenneValide(brute, bareme));
          EXPECT_TRUE(MoyenneValide(nette, bareme));
          if (Type_Note::EstNoteNumerique(nette)) ++numeriques;
        }
        M::CalculerMoyennesGeneralesDEleve(eleve, classe, 0, brute, nette);
        EXPECT_TRUE(MoyenneValide(nette, bareme));
        uint32_t rang;
        M::CalculerMoyennesGeneralesClasse(classe, 0, eleve, nullptr, rang, nette, brute, false);
        EXPECT_LE(rang, static_cast<uint32_t>(eleves.Count()));
        EXPECT_TRUE(MoyenneValide(nette, bareme));
        if (services.Count() > 0) {
          M::CalculerMoyennesClasseService(services.Element(0), eleve, true, nullptr, rang, nette, brute, true);
          EXPECT_LE(rang, static_cast<uint32_t>(eleves.Count()));
        }
      }
      for (int32_t s = 0; s < services.Count(); ++s) {
        B().XiService()->GestionCourant()->Acceder(services.Element(s));
        TypeNote minB, maxB, minN, maxN;
        M::CalculerExtremesService(0, true, true, minB, maxB, minN, maxN);
        for (TypeNote n : {minB, maxB, minN, maxN}) EXPECT_TRUE(MoyenneValide(n, bareme));
      }
    }
    EXPECT_GT(numeriques, 0) << "the generated marks give averages";
  }
  // The yearly general averages of a few pupils.
  for (uint32_t eleve = 1; eleve <= 20 && eleve <= B().XiEleve()->PlusGrandNumero(); ++eleve) {
    if (!B().XiEleve()->ArticleExiste(eleve)) continue;
    TypeNote desBrutes;
    TypeNote brute;
    TypeNote nette;
    M::CalculerMoyennesGeneralesAnnuellesDEleve(
        eleve, 0, B().RequetesEleve()->PremiereClasseDEleveSurAnnee(eleve), nullptr, desBrutes, nette, brute);
    EXPECT_TRUE(MoyenneValide(nette, bareme));
    EXPECT_TRUE(MoyenneValide(desBrutes, bareme));
  }
}

}  // namespace MoyennesBaseGenereeTest
