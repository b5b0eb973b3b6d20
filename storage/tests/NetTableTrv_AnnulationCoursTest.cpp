#include "storage/timetable/NetTableTrv_AnnulationCours.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace NetTableTrv_AnnulationCoursTest {

using namespace NetTableEssai;

namespace {

class TServiceEtiquetteAnnulationEssai : public TObjetInterfacable, public IServiceRelationCoursEtiquette {
 public:
  TServiceEtiquetteAnnulationEssai() : TObjetInterfacable(true) {}
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override {
    FCours.push_back(ANumeroCours);
    FDomaine = ADomaine;
  }
  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServiceRelationCoursEtiquette::IID, static_cast<IServiceRelationCoursEtiquette*>(this));
  }
  std::vector<uint32_t> FCours;
  TypeDomaine FDomaine;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtiquetteAnnulationEssai, IServiceRelationCoursEtiquette>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TClass AnnulationCoursEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAnnulationCours::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ANNULATIONCOURS");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_AnnulationCours, EnregistrementCourant) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
  auto net = Mapping<TNetAnnulationCours>(base.get(), base->XiAnnulationCours(), u"ANNULATIONCOURS");
  TypeAnnulationCours annulation{};
  annulation.Ident = 8;
  annulation.NumeroCours = numeroCours;
  annulation.GenreCauseAnnulation = cacJourFerie;
  annulation.NumeroCauseAnnulation = 55;
  annulation.DomaineAnnulation = TypeDomaine::DepuisImage(0x2E);
  // A public holiday has no cause row: ident 0.
  const std::string hexa = "08000000" + Hexa32(cours.Ident) + "07" "00000000" "2E00000000000000";
  EXPECT_EQ(Ecrire(*net, annulation), hexa);
  const auto lu = Lire<TypeAnnulationCours>(*net, hexa);
  EXPECT_EQ(lu.GenreCauseAnnulation, cacJourFerie);
  EXPECT_EQ(lu.NumeroCauseAnnulation, 0u);
  EXPECT_EQ(lu.DomaineAnnulation.Image(), 0x2Eu);
  // An absence needs its cause when written.
  annulation.GenreCauseAnnulation = cacAbsence;
  annulation.NumeroCauseAnnulation = 0;
  TypeNetAnnulationCours stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(annulation, stocke, erreur, 0, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiAbsenceRessource"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_AnnulationCours, CausesCodeesDesAnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* etiquettes = new TServiceEtiquetteAnnulationEssai();
  etiquettes->Recenser(services);
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
  TypeAbsenceRessource absence{};
  absence.Ident = 17;
  const uint32_t numeroAbsence = base->XiAbsenceRessource()->CreerArticle(absence);
  auto qel = Mapping<TNetAnnulationCoursQELAvant1600>(base.get(), base->XiAnnulationCours(), u"ANNULATIONCOURS");
  TypeNetAnnulationCoursQELAvant1600 ancien{};
  ancien.Ident = 1;
  ancien.IdentCours = cours.Ident;
  struct Cas {
    int32_t cause;
    TypeCauseAnnulationCours attendu;
    uint32_t numero;
  };
  const Cas cas[] = {{-2, cacTemporaire, 0}, {17, cacAbsence, numeroAbsence}, {0, cacManuelle, 0},
                     {-1, cacPourFairePlace, 0}, {-3, cacSubstitut, 0}, {-9, cacSubstitut, 0}};
  for (const Cas& c : cas) {
    ancien.IdentCauseAnnulation = c.cause;
    TypeAnnulationCours lu{};
    lu.GenreCauseAnnulation = cacSubstitut;  // stands for the new row's cause
    IPtr<IResultat> erreur;
    qel->ConvertirDepuisNet(ancien, lu, erreur, 0);
    EXPECT_FALSE(erreur) << c.cause << Messages(erreur);
    EXPECT_EQ(lu.GenreCauseAnnulation, c.attendu) << c.cause;
    EXPECT_EQ(lu.NumeroCauseAnnulation, c.numero) << c.cause;
    EXPECT_EQ(lu.NumeroCours, numeroCours);
  }
  EXPECT_TRUE(etiquettes->FCours.empty());
  // Grades product below 11: -3 is manual and labels the course for a
  // council on the cancelled weeks (the 7-byte set, FEmpty 0).
  auto vlm = Mapping<TNetAnnulationCoursVLMAvant11_0_0>(base.get(), base->XiAnnulationCours(), u"ANNULATIONCOURS");
  TypeNetAnnulationCoursVLMAvant11_0_0 note{};
  note.Ident = 2;
  note.IdentCours = cours.Ident;
  note.IdentCauseAnnulation = -3;
  note.Domaine.Octets[0] = 0x06;
  note.Remplissage[0] = 0xFF;
  TypeAnnulationCours lu{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(note, lu, erreur, 0);
  EXPECT_EQ(lu.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(lu.DomaineAnnulation.Image(), 0x06u);
  ASSERT_EQ(etiquettes->FCours.size(), 1u);
  EXPECT_EQ(etiquettes->FCours[0], numeroCours);
  EXPECT_EQ(etiquettes->FDomaine.Image(), 0x06u);
  // Timetable product from 16: the old causes by name.
  auto qel20 = Mapping<TNetAnnulationCoursQELAvantTarvik>(base.get(), base->XiAnnulationCours(), u"ANNULATIONCOURS");
  TypeNetAnnulationCoursQELAvantTarvik recent{};
  recent.IdentCours = cours.Ident;
  recent.GenreCauseAnnulation = 3;
  recent.IdentCauseAnnulation = 17;
  qel20->ConvertirDepuisNet(recent, lu, erreur, 0);
  EXPECT_EQ(lu.GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(lu.NumeroCauseAnnulation, numeroAbsence);
  recent.GenreCauseAnnulation = 0;
  qel20->ConvertirDepuisNet(recent, lu, erreur, 0);
  EXPECT_EQ(lu.GenreCauseAnnulation, cacTemporaire);
  EXPECT_EQ(lu.NumeroCauseAnnulation, 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_AnnulationCours, ChoixDuFormat) {
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_VIRAMEL, {8, 0, 0, 0}), nullptr);
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_VIRAMEL, {8, 0, 1, 0}), TNetAnnulationCoursVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetAnnulationCoursVLMAvantTarvik::StaticClass());
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetAnnulationCoursQELAvant1600::StaticClass());
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetAnnulationCoursQELAvantTarvik::StaticClass());
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetAnnulationCours::StaticClass());
  EXPECT_EQ(AnnulationCoursEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_AnnulationCoursTest
