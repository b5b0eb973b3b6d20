#include "storage/marks/NetTableTrv_NiveauDAcquisition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_NiveauDAcquisitionTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_NiveauDAcquisitionDeclarer(TNetBase* ANetBase) {
  TInstanciateurNiveauDAcquisition::Instancier(ANetBase);
}

// Creates and changes levels in the table; refuses everything when asked.
class TServiceNiveauDAcquisitionEssai : public TObjetInterfacable, public IServiceNiveauDAcquisition {
 public:
  explicit TServiceNiveauDAcquisitionEssai(TXiNiveauDAcquisition* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeNiveauDAcquisition& ANiveau, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FRefuser) throw Exception(u"refusé");
    ANiveau.Ident = FTable->NouvelIdent();
    ANumeroCree = FTable->CreerArticle(ANiveau);
  }
  void ModifierActifPour(uint32_t ANumero, TypeChoixValidationCompetence AActifPour) override {
    ++FAppels;
    if (FRefuser) throw Exception(u"refusé");
    TypeNiveauDAcquisition niveau;
    FTable->LireArticle(ANumero, niveau);
    niveau.ActifPour = AActifPour;
    FTable->Modifier(ANumero, &niveau);
  }

  bool FRefuser = false;
  int FAppels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNiveauDAcquisitionEssai, IServiceNiveauDAcquisition>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiNiveauDAcquisition* FTable;
};

// A test base whose service list holds the test service.
struct TNiveauxDAcquisitionEssai {
  TNiveauxDAcquisitionEssai() : Base(NouvelleBaseXiTrvEssai()) {
    Service = new TServiceNiveauDAcquisitionEssai(Base->XiNiveauDAcquisition());
    IServiceNiveauDAcquisition& interface = *Service;
    IInterface& proxy = interface;
    Services.RecenserProxy(IServiceNiveauDAcquisition::IID, &proxy);
    Base->SetServices(&Services);
  }
  ~TNiveauxDAcquisitionEssai() { Base->SetServices(nullptr); }
  void Initialiser(bool AServeur, bool ALectureSeule = false) {
    std::unique_ptr<TGestionnaireArticlesInitiauxNiveauDAcquisition> gestionnaire(
        new TGestionnaireArticlesInitiauxNiveauDAcquisition(Base.get(), false));
    gestionnaire->CreerArticlesInitiaux(AServeur || ALectureSeule);
  }
  TXiNiveauDAcquisition* Table() const { return Base->XiNiveauDAcquisition(); }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  TServiceNiveauDAcquisitionEssai* Service = nullptr;
};

}  // namespace

TEST(NetTableTrv_NiveauDAcquisition, EnregistrementEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({20, 0, 0, 0}), NetTableTrv_NiveauDAcquisitionDeclarer);
  TypeNiveauDAcquisition niveau{};
  niveau.Ident = 2;
  niveau.OrigineCreation = OCNDA_Absent;
  niveau.Ordre = 7;
  niveau.Abreviation = u"Abs";
  niveau.Libelle = u"Absent";
  niveau.Couleur = 0x0000FF;
  niveau.ActifPour = TypeChoixValidationCompetence{tGVC_Item, tGVC_Competence};
  niveau.Modifiable = false;
  const std::string hex = contexte.Ecrire(u"NIVEAUDACQUISITION", &niveau);
  EXPECT_EQ(hex, "02000000" "07" "07000000" "03000000" "416273" "06000000" "416273656E74" "FF000000" "06" "00");
  TypeNiveauDAcquisition lu{};
  contexte.Lire(u"NIVEAUDACQUISITION", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCNDA_Absent);
  EXPECT_EQ(lu.Ordre, 7);
  EXPECT_EQ(lu.Abreviation, u"Abs");
  EXPECT_EQ(lu.Libelle, u"Absent");
  EXPECT_EQ(lu.Couleur, 0x0000FF);
  EXPECT_TRUE(lu.ActifPour == niveau.ActifPour);
  EXPECT_FALSE(lu.Modifiable);
  // An unknown origin is reported (and raised by this reader).
  EXPECT_THROW(contexte.Lire(u"NIVEAUDACQUISITION",
                             "02000000" "09" "07000000" "00000000" "00000000" "00000000" "00" "00", &lu),
               Exception);
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({19}), NetTableTrv_NiveauDAcquisitionDeclarer)
                .ClasseNetXi(u"NIVEAUDACQUISITION"),
            "nil");
}

TEST(NetTableTrv_NiveauDAcquisition, NiveauxPredefinisCreesUneFois) {
  TNiveauxDAcquisitionEssai essai;
  // A level of origin Absent already there, whatever its label, is kept.
  TypeNiveauDAcquisition absent;
  essai.Table()->InitialiserArticle(absent);
  absent.Ident = essai.Table()->NouvelIdent();
  absent.OrigineCreation = OCNDA_Absent;
  absent.Libelle = u"Manquant";
  absent.Ordre = 42;
  const uint32_t numeroAbsent = essai.Table()->CreerArticle(absent);
  essai.Initialiser(false);
  EXPECT_EQ(essai.Table()->NbArticles(), 8u);
  EXPECT_EQ(essai.Table()->NumeroNiveauDOrigine(OCNDA_Absent), numeroAbsent);
  const uint32_t expert = essai.Table()->NumeroNiveauDOrigine(OCNDA_Expert);
  ASSERT_NE(expert, 0u);
  TypeNiveauDAcquisition lu;
  essai.Table()->LireArticle(expert, lu);
  EXPECT_EQ(lu.Ordre, 1);
  EXPECT_EQ(lu.Libelle, u"Expert");
  EXPECT_EQ(lu.Abreviation, u"A+");
  EXPECT_EQ(lu.Couleur, 0x008000);
  EXPECT_TRUE(lu.ActifPour == TypeChoixValidationCompetence{tGVC_Evaluation});
  EXPECT_TRUE(lu.Modifiable);
  essai.Table()->LireArticle(essai.Table()->NumeroNiveauDOrigine(OCNDA_NonEvalue), lu);
  EXPECT_EQ(lu.Ordre, 8);
  EXPECT_EQ(lu.Libelle, u"Non évalué");
  EXPECT_EQ(lu.Abreviation, u"Ne");
  EXPECT_EQ(lu.Couleur, 0xFFFFFF);
  EXPECT_TRUE(lu.ActifPour == TypeChoixValidationCompetence{tGVC_Competence});
  EXPECT_FALSE(lu.Modifiable);
  // Run again: nothing more.
  essai.Initialiser(false);
  EXPECT_EQ(essai.Table()->NbArticles(), 8u);
}

TEST(NetTableTrv_NiveauDAcquisition, RienSansCreationNiSiLeServiceRefuse) {
  TNiveauxDAcquisitionEssai essai;
  essai.Initialiser(true);
  EXPECT_EQ(essai.Table()->NbArticles(), 0u);
  EXPECT_EQ(essai.Service->FAppels, 0);
  essai.Service->FRefuser = true;
  EXPECT_NO_THROW(essai.Initialiser(false));
  EXPECT_EQ(essai.Table()->NbArticles(), 0u);
  EXPECT_EQ(essai.Service->FAppels, 8);
  // Without a service list either.
  essai.Base->SetServices(nullptr);
  EXPECT_NO_THROW(essai.Initialiser(false));
  EXPECT_EQ(essai.Table()->NbArticles(), 0u);
}

TEST(ConvertisseurTypeEvaluationCompetenceAvantTarvik, NiveauDuTypeEtActivation) {
  TNiveauxDAcquisitionEssai essai;
  essai.Initialiser(false);
  TXiNiveauDAcquisition* table = essai.Table();
  using C = TConvertisseurTypeEvaluationCompetenceAvantTarvik;
  struct Cas {
    uint8_t Valeur;
    TypeOrigineCreationNiveauDAcquisition Origine;
  };
  const Cas cas[] = {
      {TEC_NonRempli, OCNDA_Utilisateur},     {TEC_Acquis, OCNDA_Acquis},
      {TEC_NonAcquis, OCNDA_NonAcquis},       {TEC_Absent, OCNDA_Absent},
      {TEC_NonEvalue, OCNDA_NonEvalue},       {TEC_DebutAcquisition, OCNDA_DebutAcquisition},
      {TEC_EnCoursAcquisition, OCNDA_EnCoursAcquisition}, {TEC_PresqueAcquis, OCNDA_PresqueAcquis},
      {TEC_ValMultiple, OCNDA_Utilisateur},   {0x81, OCNDA_Acquis},
      {0x88, OCNDA_Utilisateur},              {9, OCNDA_Utilisateur},
  };
  for (const Cas& c : cas) {
    const uint32_t attendu = c.Origine == OCNDA_Utilisateur ? 0 : table->NumeroNiveauDOrigine(c.Origine);
    EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluation(essai.Base.get(),
                                                          static_cast<TypeEvaluationCompetenceAvantTarvik>(c.Valeur)),
              attendu)
        << int(c.Valeur);
  }
  EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluation(nullptr, TEC_Acquis), 0u);
  const int appelsAvant = essai.Service->FAppels;
  EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(essai.Base.get(), TEC_ValMultiple), 0u);
  EXPECT_EQ(essai.Service->FAppels, appelsAvant);

  // "Non évalué" is for competences only: each variant widens it its way.
  const uint32_t nonEvalue = table->NumeroNiveauDOrigine(OCNDA_NonEvalue);
  EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(essai.Base.get(), TEC_NonEvalue), nonEvalue);
  EXPECT_TRUE(table->GetActifPour(nonEvalue) == TypeChoixValidationCompetence{tGVC_Competence});
  EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(essai.Base.get(), TEC_NonEvalue), nonEvalue);
  EXPECT_TRUE(table->GetActifPour(nonEvalue) == (TypeChoixValidationCompetence{tGVC_Competence, tGVC_Item}));
  EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(essai.Base.get(), TEC_NonEvalue), nonEvalue);
  EXPECT_TRUE(table->GetActifPour(nonEvalue) ==
              (TypeChoixValidationCompetence{tGVC_Competence, tGVC_Item, tGVC_Evaluation}));
  // Already active: no call.
  const int appels = essai.Service->FAppels;
  C::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(essai.Base.get(), TEC_NonEvalue);
  EXPECT_EQ(essai.Service->FAppels, appels);
  // A refusing service leaves the level inactive but still converts.
  essai.Service->FRefuser = true;
  const uint32_t expert = table->NumeroNiveauDOrigine(OCNDA_PresqueAcquis);
  EXPECT_EQ(C::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(essai.Base.get(), TEC_PresqueAcquis), expert);
  EXPECT_TRUE(table->GetActifPour(expert) == TypeChoixValidationCompetence{tGVC_Evaluation});
}

}  // namespace NetTableTrv_NiveauDAcquisitionTest
