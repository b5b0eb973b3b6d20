#include "storage/common/ConvertisseurEleveCompetenceAvantVlm12.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"

namespace ConvertisseurEleveCompetenceAvantVlm12Test {

namespace {

class TServiceEvaluationsConvertisseurEssai : public TObjetInterfacable, public IServiceRelationEleveCompetence {
 public:
  TServiceEvaluationsConvertisseurEssai() : TObjetInterfacable(true) {}
  void ModifierNiveauDAcquisition(uint32_t ANumero, uint32_t ANiveau) override {
    if (ANumero == FEchecPour) throw Exception(u"refus");
    FNiveaux.push_back({ANumero, ANiveau});
  }
  void ModifierDateEvaluation(uint32_t ANumero, TDateTime ADate) override { FDates.push_back({ANumero, ADate}); }
  std::vector<std::pair<uint32_t, uint32_t>> FNiveaux;
  std::vector<std::pair<uint32_t, TDateTime>> FDates;
  uint32_t FEchecPour = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEvaluationsConvertisseurEssai, IServiceRelationEleveCompetence>(this, AIID,
                                                                                                      AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A period of the second trimester, recorded as a main period of the year.
uint32_t ConvertisseurEleveCompetenceTrimestre2(TBaseXiTrv* ABase) {
  TypePeriodeNotation periode{};
  periode.Libelle = u"T2";
  periode.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Trimestrielle;
  periode.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre2;
  const uint32_t numero = CreerLigne(*ABase->XiPeriodeNotation(), periode);
  ABase->XiPeriodeNotation()->AjouterPeriodePrincipale(numero);
  return numero;
}

}  // namespace

TEST(ConvertisseurEleveCompetenceAvantVlm12, LaPeriodeLaPlusRecenteOuSansPeriodeGagne) {
  auto base = NouvelleBaseXiTrvEssai();
  base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue, 45100.0);
  base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, 45000.0);
  TConvertisseurEleveCompetenceAvantVlm12 convertisseur(base.get());
  TDateTime date = -1.0;
  uint32_t niveau = 77;
  EXPECT_FALSE(convertisseur.GetEvaluation(1, 2, 3, date, niveau));
  EXPECT_EQ(niveau, 77u);
  // Periods 4, 9 and 6, each with a level: period 9 wins; a level of 0 and
  // an older period change nothing.
  convertisseur.AjouterEvaluation(1, 2, 40, 4, 3);
  convertisseur.AjouterEvaluation(1, 2, 90, 9, 3);
  convertisseur.AjouterEvaluation(1, 2, 60, 6, 3);
  convertisseur.AjouterEvaluation(1, 2, 0, 12, 3);
  ASSERT_TRUE(convertisseur.GetEvaluation(1, 2, 3, date, niveau));
  EXPECT_EQ(niveau, 90u);
  // Period 9 is no main period of the year: the end of the year.
  EXPECT_EQ(date, 45100.0);
  // Without period: wins for good.
  convertisseur.AjouterEvaluation(1, 2, 20, 0, 3);
  convertisseur.AjouterEvaluation(1, 2, 30, 15, 3);
  ASSERT_TRUE(convertisseur.GetEvaluation(1, 2, 3, date, niveau));
  EXPECT_EQ(niveau, 20u);
  EXPECT_EQ(date, 45100.0);
  // A key first met without a level keeps it until a level comes.
  convertisseur.AjouterEvaluation(5, 2, 0, 0, 3);
  convertisseur.AjouterEvaluation(5, 2, 0, 8, 3);
  ASSERT_TRUE(convertisseur.GetEvaluation(5, 2, 3, date, niveau));
  EXPECT_EQ(niveau, 0u);
  // An official period gives its own end date.
  const uint32_t trimestre2 = ConvertisseurEleveCompetenceTrimestre2(base.get());
  convertisseur.AjouterEvaluation(6, 2, 50, trimestre2, 3);
  ASSERT_TRUE(convertisseur.GetEvaluation(6, 2, 3, date, niveau));
  EXPECT_EQ(niveau, 50u);
  EXPECT_EQ(date, 45000.0);
}

TEST(ConvertisseurEleveCompetenceAvantVlm12, ApresLectureNiveauEtDateParLeService) {
  auto base = NouvelleBaseXiTrvEssai();
  base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue, 45100.0);
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceEvaluationsConvertisseurEssai();
  services.RecenserProxy(IServiceRelationEleveCompetence::IID,
                         &static_cast<IServiceRelationEleveCompetence&>(*service));
  base->SetServices(&services);
  TXiRelationEleveCompetence* evaluations = base->XiRelationEleveCompetence();
  auto evaluation = [&](uint32_t AEleve, TDateTime ADate) {
    TypeRelationEleveCompetence ligne{};
    ligne.NumeroEleve = AEleve;
    ligne.NumeroCompetence = 2;
    ligne.NumeroRelationElevePilier = 3;
    ligne.DateEvaluation = ADate;
    return CreerLigne(*evaluations, ligne);
  };
  const uint32_t sansDate = evaluation(1, 0.0);
  const uint32_t datee = evaluation(4, 12.0);
  const uint32_t refusee = evaluation(5, 0.0);
  const uint32_t inconnue = evaluation(7, 0.0);
  ASSERT_TRUE(sansDate && datee && refusee && inconnue);
  service->FEchecPour = refusee;
  TConvertisseurEleveCompetenceAvantVlm12 convertisseur(base.get());
  convertisseur.AjouterEvaluation(1, 2, 40, 0, 3);
  convertisseur.AjouterEvaluation(5, 2, 50, 0, 3);
  convertisseur.AjouterEvaluation(4, 2, 60, 0, 3);
  IConvertisseurPostLecture& postLecture = convertisseur;
  EXPECT_NO_THROW(postLecture.TraiterPostLecture());
  // In article-number order; the refused one is passed over, the one never
  // collected is left alone, a dated one keeps its date.
  using Niveau = std::pair<uint32_t, uint32_t>;
  EXPECT_EQ(service->FNiveaux, (std::vector<Niveau>{{sansDate, 40}, {datee, 60}}));
  using Date = std::pair<uint32_t, TDateTime>;
  EXPECT_EQ(service->FDates, (std::vector<Date>{{sansDate, 45100.0}}));
  base->SetServices(nullptr);
}

}  // namespace ConvertisseurEleveCompetenceAvantVlm12Test
