#include "storage/internships/NetTableTrv_Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

namespace NetTableTrv_StageTest {

using namespace NetTableEssai;

namespace {

// Records the relations asked for; refuses the teacher 0.
class TServiceRelationStageProfesseurEssai : public TObjetInterfacable, public IServiceRelationStageProfesseur {
 public:
  TServiceRelationStageProfesseurEssai() : TObjetInterfacable(true) {}
  IServiceRelationStageProfesseur* CommeInterface() { return this; }
  void Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    FAppels.push_back({ANumeroStage, ANumeroProfesseur});
    if (ANumeroStage == 1) throw Exception(u"refusé");
    ANumeroCree = static_cast<uint32_t>(FAppels.size());
  }
  std::vector<std::pair<uint32_t, uint32_t>> FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationStageProfesseurEssai, IServiceRelationStageProfesseur>(this, AIID,
                                                                                                     AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The rows an internship refers to.
struct TReferencesStageEssai {
  explicit TReferencesStageEssai(TBaseXiTrv* ABase) {
    TypeEleve eleveLigne{};
    Eleve = CreerLigne(*ABase->XiEleve(), eleveLigne);
    IdentEleve = eleveLigne.Ident;
    TypeSessionDeStage session{};
    Session = CreerLigne(*ABase->XiSessionDeStage(), session);
    IdentSession = session.Ident;
    TypeEntreprise entreprise{};
    Entreprise = CreerLigne(*ABase->XiEntreprise(), entreprise);
    IdentEntreprise = entreprise.Ident;
    TypeSujetDeStage sujet{};
    Sujet = CreerLigne(*ABase->XiSujetDeStage(), sujet);
    IdentSujet = sujet.Ident;
  }
  uint32_t Eleve, Session, Entreprise, Sujet;
  uint32_t IdentEleve, IdentSession, IdentEntreprise, IdentSujet;
};

TClass StageClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStage::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"STAGE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Stage, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const TReferencesStageEssai r(base.get());
  auto net = Mapping<TNetStage>(base.get(), base->XiStage(), u"STAGE");
  TypeStage stage{};
  stage.Ident = 5;
  stage.NumeroEleve = r.Eleve;
  stage.NumeroSessionDeStage = r.Session;
  stage.NumeroEntreprise = r.Entreprise;
  stage.NumeroSujetDeStage = r.Sujet;
  stage.SujetDetaille = u"s";
  stage.Etat = ST_Interrompu;
  stage.SignatureConvention = true;
  stage.DateInterruption = 2.0;
  const std::string hexa = "05000000" + Hexa32(r.IdentEleve) + Hexa32(r.IdentSession) + "00000000" +
                           Hexa32(r.IdentEntreprise) + Hexa32(r.IdentSujet) + "01000000" "73" "02000000" "01" +
                           "0000000000000040";
  EXPECT_EQ(Ecrire(*net, stage), hexa);
  const auto lu = Lire<TypeStage>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, r.Eleve);
  EXPECT_EQ(lu.NumeroOffreDeStage, 0u);
  EXPECT_EQ(lu.NumeroSujetDeStage, r.Sujet);
  EXPECT_EQ(lu.Etat, ST_Interrompu);
  EXPECT_EQ(lu.DateInterruption, 2.0);
  // An unknown state is reported; a missing company is a reference error.
  TypeNetStage stocke{};
  stocke.IdentEleve = r.IdentEleve;
  stocke.IdentSessionDeStage = r.IdentSession;
  stocke.IdentSujetDeStage = r.IdentSujet;
  stocke.Etat = 0x104;
  TypeStage article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Etat"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("TXiEntreprise"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Etat, ST_AVenir);
}

TEST(NetTableTrv_Stage, DatesEtElevesHistoriquesDesBasesVLM) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStage::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  auto* net = dynamic_cast<TNetStageVLMAvant12_0_0*>(contexte.Base->GetNetXiParNom(u"STAGE"));
  ASSERT_NE(net, nullptr);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TReferencesStageEssai r(base);
  auto* separation = new TConvertisseurRessourceHistorique();
  separation->AjouterTranslationHistorique(900, 12, true);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationEleveHistoriqueVLM", separation));

  TypeNetStageVLMAvant12_0_0 stocke{};
  stocke.Ident = 40;
  stocke.IdentEleve = r.IdentEleve;
  stocke.IdentSessionDeStage = r.IdentSession;
  stocke.IdentEntreprise = r.IdentEntreprise;
  stocke.IdentSujetDeStage = r.IdentSujet;
  stocke.DateDebut = 10.0;
  stocke.DateFin = 20.0;
  stocke.Etat = ST_Termine;
  TypeStage article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Etat, ST_Termine);
  EXPECT_EQ(article.NumeroEleve, r.Eleve);
  // A pupil gone to history: the internship is abandoned silently.
  stocke.Ident = 41;
  stocke.IdentEleve = 900;
  stocke.IdentEntreprise = 0;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  // A pupil that simply does not exist: no pupil, no error at all.
  stocke.IdentEleve = 901;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroEleve, 0u);

  // Once the base is read, the loaded internship gets its dates row.
  TypeStage charge{};
  charge.Ident = 40;
  const uint32_t numero = base->XiStage()->CreerArticle(charge);
  ConvertisseursNetXiTrv::Dictionnaire(net)->TraiterPostLecture();
  ASSERT_EQ(base->XiDatesStage()->NbArticles(), 1u);
  TDynArray<uint32_t> numeros;
  base->XiDatesStage()->GetNumerosArticles(numeros);
  TypeDatesStage dates;
  base->XiDatesStage()->LireArticle(numeros[0], dates);
  EXPECT_EQ(dates.NumeroStage, numero);
  EXPECT_EQ(dates.DateDebut, 10.0);
  EXPECT_EQ(dates.DateFin, 20.0);
}

TEST(NetTableTrv_Stage, ProfesseursDesStagesAvant11) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStage::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  auto* net = dynamic_cast<TNetStageVLMAvant11_0_0*>(contexte.Base->GetNetXiParNom(u"STAGE"));
  ASSERT_NE(net, nullptr);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  // 56 raw bytes: ident 3, the teacher at offset 48, state 1, signed.
  std::vector<uint8_t> octets(56, 0);
  octets[0] = 3;
  for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(48 + i)] = static_cast<uint8_t>(professeur.Ident >> (8 * i));
  octets[52] = 1;
  octets[53] = 1;
  auto stocke = ChaineCourteEssai::LireStocke<TypeNetStageVLMAvant11_0_0>(&TypeInfo_TypeNetStageVLMAvant11_0_0,
                                                                          Hexa(octets), false);
  TypeStage article{};
  article.DateInterruption = 5.0;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Etat, ST_EnCours);
  EXPECT_TRUE(article.SignatureConvention);
  EXPECT_EQ(article.DateInterruption, 0.0);
  net->ApresLectureArticle(&stocke, 7, erreur, &article);
  EXPECT_FALSE(erreur) << Messages(erreur);
  // Without a teacher nothing is recorded; an unknown teacher is reported.
  stocke.IdentProfesseur = 0;
  net->ApresLectureArticle(&stocke, 8, erreur, &article);
  stocke.IdentProfesseur = 999;
  net->ApresLectureArticle(&stocke, 9, erreur, &article);
  EXPECT_TRUE(erreur);
  stocke.IdentProfesseur = professeur.Ident;
  net->ApresLectureArticle(&stocke, 1, erreur, &article);
  MappingCardinalCardinal& professeurs = NetTableTrv_Stage::ProfesseursDesStages();
  EXPECT_EQ(professeurs.NombreAssocs(), 2);
  EXPECT_EQ(professeurs.Valeur(7), numeroProfesseur);

  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRelationStageProfesseurEssai();
  services.RecenserProxy(IServiceRelationStageProfesseur::IID, service->CommeInterface());
  // The refusal of internship 1 does not stop internship 7.
  TNetStage::CreerRelationsStageProfesseur(base);
  ASSERT_EQ(service->FAppels.size(), 2u);
  EXPECT_EQ(service->FAppels[0], std::make_pair(1u, numeroProfesseur));
  EXPECT_EQ(service->FAppels[1], std::make_pair(7u, numeroProfesseur));
  base->SetServices(nullptr);

  // A new reading of the table starts afresh.
  TContexteStockageEssai autre;
  autre.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStage::Instancier(ANetBase); };
  autre.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  EXPECT_EQ(NetTableTrv_Stage::ProfesseursDesStages().NombreAssocs(), 0);
}

TEST(NetTableTrv_Stage, ChoixDuFormat) {
  EXPECT_EQ(StageClasse(PMK_VIRAMEL, {9, 0, 0, 0}), nullptr);
  EXPECT_EQ(StageClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetStageVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(StageClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetStageVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(StageClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetStageVLMAvantTarvik::StaticClass());
  EXPECT_EQ(StageClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetStage::StaticClass());
  EXPECT_EQ(StageClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(StageClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetStage::StaticClass());
}

}  // namespace NetTableTrv_StageTest
