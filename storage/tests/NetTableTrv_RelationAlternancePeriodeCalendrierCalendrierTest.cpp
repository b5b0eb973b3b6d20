#include "storage/timetable/NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierTest {

using namespace NetTableEssai;

namespace {

class TServiceRAPCCEssai : public TObjetInterfacable, public IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  explicit TServiceRAPCCEssai(TXiRelationAlternancePeriodeCalendrierCalendrier* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeOrigineCreationRAPCC AOrigine, uint32_t ANumeroAlternance, uint32_t ANumeroPeriode,
             uint32_t ANumeroCalendrier, uint32_t& ANumero) override {
    ++FCreations;
    if (FEchec) throw Exception(u"refus");
    TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
    lien.OrigineCreation = AOrigine;
    lien.NumeroAlternance = ANumeroAlternance;
    lien.NumeroPeriodeCalendrier = ANumeroPeriode;
    lien.NumeroCalendrier = ANumeroCalendrier;
    ANumero = CreerLigne(*FTable, lien);
  }
  void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) override {
    ++FAnnuelles;
    FCalendrier = ANumeroCalendrier;
    if (FEchec) throw Exception(u"refus");
  }
  TXiRelationAlternancePeriodeCalendrierCalendrier* FTable;
  int FCreations = 0;
  int FAnnuelles = 0;
  uint32_t FCalendrier = 99;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRAPCCEssai, IServiceRelationAlternancePeriodeCalendrierCalendrier>(this, AIID,
                                                                                                         AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TClass RAPCCEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  return net != nullptr ? net->ClassType() : nullptr;
}

uint32_t RAPCCEssaiAlternance(TBaseXiTrv* ABase, TypeOrigineCreationAlternance AOrigine, TypeAlternance& AAlternance) {
  AAlternance.OrigineCreation = AOrigine;
  AAlternance.Code = AOrigine == OCA_Vide ? u"V" : u"H";
  return CreerLigne(*ABase->XiAlternance(), AAlternance);
}

uint32_t RAPCCEssaiPeriode(TBaseXiTrv* ABase, TypeOrigineCreationPeriodeCalendrier AOrigine,
                           TypePeriodeCalendrier& APeriode) {
  APeriode.OrigineCreation = AOrigine;
  APeriode.Libelle = AOrigine == OCPC_Pre_AnneeComplete ? u"Annee" : u"Semestre";
  return CreerLigne(*ABase->XiPeriodeCalendrier(), APeriode);
}

}  // namespace

TEST(NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeAlternance alternance{};
  const uint32_t numeroAlternance = RAPCCEssaiAlternance(base.get(), OCA_Pre_H, alternance);
  TypePeriodeCalendrier periode{};
  const uint32_t numeroPeriode = RAPCCEssaiPeriode(base.get(), OCPC_Pre_AnneeComplete, periode);
  auto net = Mapping<TNetRelationAlternancePeriodeCalendrierCalendrier>(
      base.get(), base->XiRelationAlternancePeriodeCalendrierCalendrier(),
      u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
  lien.Ident = 3;
  lien.OrigineCreation = OCRAPCC_Expl_AltAnnuellesPeAnnuelle;
  lien.NumeroAlternance = numeroAlternance;
  lien.NumeroPeriodeCalendrier = numeroPeriode;
  lien.NumeroCalendrier = 0;
  const std::string hexa = "03000000" "04" + Hexa32(alternance.Ident) + Hexa32(periode.Ident) + "00000000";
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  EXPECT_EQ(lu.NumeroAlternance, numeroAlternance);
  EXPECT_EQ(lu.NumeroPeriodeCalendrier, numeroPeriode);
  EXPECT_EQ(lu.NumeroCalendrier, 0u);
  // An unknown origin is reported and read as a user link; a missing
  // calendar is reported.
  TypeNetRelationAlternancePeriodeCalendrierCalendrier stocke{};
  stocke.Ident = 4;
  stocke.OrigineCreation = 12;
  stocke.IdentAlternance = alternance.Ident;
  stocke.IdentPeriode = periode.Ident;
  stocke.IdentCalendrier = 555;
  TypeRelationAlternancePeriodeCalendrierCalendrier ligne{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ligne, erreur, 0);
  EXPECT_EQ(ligne.OrigineCreation, OCRAPCC_Utilisateur);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("12"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiCalendrier - IDENT = 555"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier, OrigineDesAnciensLiens) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeAlternance vide{};
  const uint32_t numeroVide = RAPCCEssaiAlternance(base.get(), OCA_Vide, vide);
  TypeAlternance hebdo{};
  const uint32_t numeroH = RAPCCEssaiAlternance(base.get(), OCA_Pre_H, hebdo);
  TypePeriodeCalendrier annee{};
  const uint32_t numeroAnnee = RAPCCEssaiPeriode(base.get(), OCPC_Pre_AnneeComplete, annee);
  TypePeriodeCalendrier semestre{};
  const uint32_t numeroSemestre = RAPCCEssaiPeriode(base.get(), OCPC_Expl_Semestriel, semestre);
  TypeCalendrier calendrier{};
  calendrier.ModeleCalendrier = TypeModeleCalendrier::Semestriel;
  calendrier.Rang = 1;
  const uint32_t numeroCalendrier = CreerLigne(*base->XiCalendrier(), calendrier);
  TypeCalendrier trimestriel{};
  trimestriel.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  trimestriel.Rang = 2;
  const uint32_t numeroTrimestriel = CreerLigne(*base->XiCalendrier(), trimestriel);
  ASSERT_TRUE(numeroVide && numeroH && numeroAnnee && numeroSemestre && numeroCalendrier && numeroTrimestriel);
  struct Cas {
    uint32_t alternance, periode, calendrier;
    TypeOrigineCreationRAPCC attendu;
  };
  const Cas cas[] = {
      {numeroVide, numeroAnnee, 0, OCRAPCC_Vide},
      {numeroVide, numeroAnnee, numeroCalendrier, OCRAPCC_Pre_AltVidePeAnnuelle},
      {numeroVide, numeroSemestre, numeroCalendrier, OCRAPCC_Expl_Semestrielles},
      {numeroVide, numeroSemestre, numeroTrimestriel, OCRAPCC_Pre_AltVidePeriode},
      {numeroVide, numeroSemestre, 0, OCRAPCC_Utilisateur},
      {numeroVide, numeroSemestre, 4040, OCRAPCC_Utilisateur},
      {numeroH, numeroAnnee, numeroCalendrier, OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
      {numeroH, numeroSemestre, 0, OCRAPCC_Utilisateur},
      {0, numeroAnnee, 0, OCRAPCC_Utilisateur},
      {numeroVide, 3030, 0, OCRAPCC_Utilisateur},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier::OrigineDeLien(base.get(), c.alternance,
                                                                                        c.periode, c.calendrier),
              c.attendu)
        << c.alternance << " " << c.periode << " " << c.calendrier;
  }
  // Through the old record: the references first, then the origin.
  auto ancien = Mapping<TNetRelationAlternancePeriodeCalendrierQELAvant1600>(
      base.get(), base->XiRelationAlternancePeriodeCalendrierCalendrier(),
      u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  const std::string hexa = "05000000" + Hexa32(vide.Ident) + Hexa32(semestre.Ident) + Hexa32(calendrier.Ident);
  const auto lu = Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(*ancien, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.NumeroCalendrier, numeroCalendrier);
  EXPECT_EQ(lu.OrigineCreation, OCRAPCC_Expl_Semestrielles);
  const std::string sansCalendrier = "06000000" + Hexa32(vide.Ident) + Hexa32(semestre.Ident) + "00000000";
  EXPECT_EQ(Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(*ancien, sansCalendrier).OrigineCreation,
            OCRAPCC_Utilisateur);
}

TEST(NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier, LienVideEtLiensAnnuels) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRAPCCEssai(base->XiRelationAlternancePeriodeCalendrierCalendrier());
  services.RecenserProxy(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
                         &static_cast<IServiceRelationAlternancePeriodeCalendrierCalendrier&>(*service));
  TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier gestionnaire(base.get(), false);
  // A server copy only looks up.
  gestionnaire.InitialiserArticlesSpeciaux(true);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FCreations, 0);
  EXPECT_EQ(service->FAnnuelles, 0);
  EXPECT_EQ(base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide(), 0u);
  // A new base creates the empty link once.
  gestionnaire.InitialiserArticlesSpeciaux(false);
  const uint32_t vide = base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide();
  EXPECT_NE(vide, 0u);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  EXPECT_EQ(base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide(), vide);
  EXPECT_EQ(service->FCreations, 1);
  gestionnaire.InitialiserArticlesSpeciaux(true);
  EXPECT_EQ(base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide(), vide);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAnnuelles, 1);
  EXPECT_EQ(service->FCalendrier, 0u);
  // The yearly links' failure reaches the caller.
  service->FEchec = true;
  EXPECT_THROW(gestionnaire.InitialiserArticlesPredefinis(false), Exception);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier, ServiceAbsent) {
  EXPECT_EQ(VersUtf8(GUIDToString(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID)),
            "{EDC1E850-3839-4614-AC12-4756319F6289}");
  auto base = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier gestionnaire(base.get(), false);
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesSpeciaux(false));
  EXPECT_EQ(base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide(), 0u);
}

TEST(NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier, ChoixDuFormat) {
  EXPECT_EQ(RAPCCEssaiClasse(PMK_QEL, 15), TNetRelationAlternancePeriodeCalendrierQELAvant1600::StaticClass());
  EXPECT_EQ(RAPCCEssaiClasse(PMK_QEL, 16), TNetRelationAlternancePeriodeCalendrierCalendrier::StaticClass());
  EXPECT_EQ(RAPCCEssaiClasse(PMK_VIRAMEL, 9), TNetRelationAlternancePeriodeCalendrierCalendrier::StaticClass());
  EXPECT_EQ(RAPCCEssaiClasse(PMK_TARVIK, 20), TNetRelationAlternancePeriodeCalendrierCalendrier::StaticClass());
}

}  // namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierTest
