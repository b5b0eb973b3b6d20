// The product base's after-reading step calls the registered corrections
// once, with the version of the data read and the base; over a generated
// base read as the web server reads the published base, the default
// criteria select every named class, the regimes in use and the pupils'
// birth years.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/CriteresExtraction.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_RegimeEleve.h"
#include "storage/bases/CorrectionsApresChargementBase.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace ChargementBaseGenereeTest {

class TCorrectionsNoteesCBG final : public TObjetInterfacable, public ICorrectionsApresChargement {
 public:
  TCorrectionsNoteesCBG() : TObjetInterfacable(true) {}
  void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression) override {
    Versions.push_back(AVersion);
    NetBases.push_back(ANetBase);
    Progressions.push_back(AProgression);
  }
  std::vector<TypeVersion> Versions;
  std::vector<TNetBase*> NetBases;
  std::vector<IProgression*> Progressions;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCorrectionsNoteesCBG, ICorrectionsApresChargement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(ChargementBaseGeneree, CorrectionsParLeCrochetPuisCriteres) {
  GenerateurBaseScolaire::PreparerProgramme();
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "mk-chargement-base-generee";
  std::filesystem::create_directories(dossier);
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 3;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
  GenerateurBaseScolaire::Generer(options);

  auto relue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, 0);

  // The product base's after-reading step calls the registered corrections
  // once, with the version read and the base.
  {
    IPtr<TCorrectionsNoteesCBG> corrections(new TCorrectionsNoteesCBG());
    TSingletonDictionnaireExtensions::AjouterExtension(ICorrectionsApresChargement::IID,
                                                       IPtr<IInterface>(corrections->CommeInterface()));
    std::unique_ptr<TBaseXiVlm> baseXi(TBaseXi::Creer<TBaseXiVlm>(7));
    baseXi->InitialiserParametres();
    TNetBaseClientServeurVLM netBase(7, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
    netBase.TraitementApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({20, 0, 0, 1}), true, nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(ICorrectionsApresChargement::IID);
    ASSERT_EQ(corrections->Versions.size(), 1u);
    EXPECT_EQ(corrections->NetBases[0], &netBase);
    EXPECT_EQ(corrections->Progressions[0], nullptr);
    EXPECT_TRUE(Type_ProduitMorvaneKelsa::VersionsEgales(corrections->Versions[0],
                                                         Type_ProduitMorvaneKelsa::CreerVersion({20, 0, 0, 1})));
  }

  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  const std::vector<TBaseXiVlm*> anciennes = bases;
  if (bases.empty()) bases.resize(1, nullptr);
  bases[0] = relue->Base();
  const int32_t ancienneCourante = Stockage::BaseCourante;
  Stockage::ChangerBaseCourante(0);

  CriteresExtraction::InitialiserAuDemarrage();
  CriteresExtraction::RecalculerCriteresElevesEtCourriers();
  TBaseXiVlm& base = *relue->Base();
  const TypeCritereExtractionEleve& criteres = CriteresExtraction::CritereEleve();
  int32_t classesNommees = 0;
  for (uint32_t classe = 1; classe <= base.XiClasse()->PlusGrandNumero(); ++classe) {
    TypeClasse record;
    if (!base.XiClasse()->TryLireArticle(classe, record)) continue;
    EXPECT_EQ(criteres.ListeClasse.Contient(classe), !record.Nom.empty()) << classe;
    if (!record.Nom.empty()) ++classesNommees;
  }
  EXPECT_EQ(criteres.ListeClasse.Count(), classesNommees);
  EXPECT_GT(classesNommees, 0);
  TypeListeCardinal regimes;
  base.RequetesRegimeEleve()->RegimesUtilises(true, regimes);
  ASSERT_EQ(criteres.ListeRegime.Count(), regimes.Count());
  for (int32_t i = 0; i < regimes.Count(); ++i) EXPECT_TRUE(criteres.ListeRegime.Contient(regimes.Element(i)));
  uint16_t anneeMin = 2100, anneeMax = 1900;
  for (uint32_t eleve = 1; eleve <= base.XiEleve()->PlusGrandNumero(); ++eleve) {
    TypeEleve record;
    if (!base.XiEleve()->TryLireArticle(eleve, record)) continue;
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(record.InfoNaissance.Date, annee, mois, jour);
    anneeMin = std::min(anneeMin, annee);
    anneeMax = std::max(anneeMax, annee);
  }
  EXPECT_EQ(criteres.AnneeDebutMin, anneeMin);
  EXPECT_EQ(criteres.AnneeFinMax, anneeMax);

  bases = anciennes;
  Stockage::ChangerBaseCourante(ancienneCourante);
  relue.reset();
  std::filesystem::remove_all(dossier);
}

}  // namespace ChargementBaseGenereeTest
