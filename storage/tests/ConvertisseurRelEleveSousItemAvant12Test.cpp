#include "storage/marks/ConvertisseurRelEleveSousItemAvant12.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace ConvertisseurRelEleveSousItemAvant12Test {

namespace {

struct TypeCreationSousItemEssai {
  uint32_t Eleve, SousItem, Validation, Niveau;
  TDateTime Date;
  TypeGenreIndividu Genre;
  uint32_t Individu;
};

// Records what the converter asks of the two services.
class TServicesRelEleveSousItemEssai : public TObjetInterfacable,
                                       public IServiceRelationEleveSousItem,
                                       public IServicePilierDeCompetence {
 public:
  TServicesRelEleveSousItemEssai() : TObjetInterfacable(false) {}
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem, uint32_t ANumeroRelationElevePilier,
             uint32_t ANumeroNiveauDAcquisition, TDateTime ADate, TypeGenreIndividu AGenreIndividu,
             uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override {
    Creations.push_back({ANumeroEleve, ANumeroSousItem, ANumeroRelationElevePilier, ANumeroNiveauDAcquisition, ADate,
                         AGenreIndividu, ANumeroIndividu});
    ANumeroCree = static_cast<uint32_t>(Creations.size());
  }
  void Creer(const Chaine&, const Chaine&, const Chaine&, int32_t, TypeOrigineCreationPilier, bool,
             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void ModifierLibelleCourt(uint32_t, const Chaine&) override {}
  void ModifierOrdre(uint32_t, int32_t) override {}
  void Supprimer(uint32_t ANumeroPilier) override { PiliersSupprimes.push_back(ANumeroPilier); }

  std::vector<TypeCreationSousItemEssai> Creations;
  std::vector<uint32_t> PiliersSupprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesRelEleveSousItemEssai, IServiceRelationEleveSousItem,
                              IServicePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ConvertisseurRelEleveSousItemAvant12, CreeLesEvaluationsDeSousItemsEtSupprimeLesPiliersB2I) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TServicesRelEleveSousItemEssai services;
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceRelationEleveSousItem::IID, static_cast<IServiceRelationEleveSousItem*>(&services));
  liste.RecenserProxy(IServicePilierDeCompetence::IID, static_cast<IServicePilierDeCompetence*>(&services));
  base->SetServices(&liste);

  const uint32_t avecItem = CreerLigneAvec(*base->XiCompetence(), &TypeCompetence::IdCompetence, Chaine(u"C23"));
  const uint32_t sansItem = CreerLigneAvec(*base->XiCompetence(), &TypeCompetence::IdCompetence, Chaine(u"C24"));
  const uint32_t sansId = CreerLigneAvec(*base->XiCompetence(), &TypeCompetence::IdCompetence, Chaine());
  const uint32_t item = CreerLigneAvec(*base->XiSousItem(), &TypeSousItem::IdSousItem, Chaine(u"C23"));
  CreerLigneAvec(*base->XiSousItem(), &TypeSousItem::IdSousItem, Chaine(u"autre"));
  TypeRelationEleveCompetence evaluation{};
  evaluation.NumeroEleve = 11;
  evaluation.NumeroCompetence = avecItem;
  evaluation.NumeroRelationElevePilier = 12;
  evaluation.NumeroNiveauDAcquisition = 13;
  evaluation.DateEvaluation = 3.5;
  evaluation.GenreIndividu = tGI_Personnel;
  evaluation.NumeroIndividu = 14;
  CreerLigne(*base->XiRelationEleveCompetence(), evaluation);
  for (const uint32_t competence : {sansItem, sansId}) {
    TypeRelationEleveCompetence autre = evaluation;
    autre.NumeroCompetence = competence;
    CreerLigne(*base->XiRelationEleveCompetence(), autre);
  }
  const uint32_t college =
      CreerLigneAvec(*base->XiPilierDeCompetence(), &TypePilierDeCompetence::Code, Chaine(u"b2i college"));
  CreerLigneAvec(*base->XiPilierDeCompetence(), &TypePilierDeCompetence::Code, Chaine(u"B2I Primaire"));

  TConvertisseurRelEleveSousItemAvant12 convertisseur(base.get());
  EXPECT_TRUE(Supports<IConvertisseurPostLecture>(&convertisseur));
  // The reference file is not beside the test program: its importer fails
  // last, after everything else is done.
  EXPECT_ANY_THROW(convertisseur.TraiterPostLecture());
  ASSERT_EQ(services.Creations.size(), 1u);
  const TypeCreationSousItemEssai& cree = services.Creations[0];
  EXPECT_EQ(cree.Eleve, 11u);
  EXPECT_EQ(cree.SousItem, item);
  EXPECT_EQ(cree.Validation, 12u);
  EXPECT_EQ(cree.Niveau, 13u);
  EXPECT_EQ(cree.Date, 3.5);
  EXPECT_EQ(cree.Genre, tGI_Personnel);
  EXPECT_EQ(cree.Individu, 14u);
  // Codes compared without case nor accents.
  EXPECT_EQ(services.PiliersSupprimes, std::vector<uint32_t>{college});
  base->SetServices(nullptr);
}

TEST(ConvertisseurRelEleveSousItemAvant12, UnServiceManquantArreteLaConversion) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables liste;
  base->SetServices(&liste);
  const uint32_t competence = CreerLigneAvec(*base->XiCompetence(), &TypeCompetence::IdCompetence, Chaine(u"C1"));
  CreerLigneAvec(*base->XiSousItem(), &TypeSousItem::IdSousItem, Chaine(u"C1"));
  CreerLigneAvec(*base->XiRelationEleveCompetence(), &TypeRelationEleveCompetence::NumeroCompetence, competence);
  TConvertisseurRelEleveSousItemAvant12 convertisseur(base.get());
  EXPECT_ANY_THROW(convertisseur.TraiterPostLecture());
  base->SetServices(nullptr);
}

}  // namespace ConvertisseurRelEleveSousItemAvant12Test
