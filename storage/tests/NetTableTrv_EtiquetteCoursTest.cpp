#include "storage/timetable/NetTableTrv_EtiquetteCours.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EtiquetteCoursTest {

using namespace NetTableEssai;

namespace {

// Works directly on the table and records the calls.
class TServiceEtiquetteCoursEssai : public TObjetInterfacable, public IServiceEtiquetteCours {
 public:
  explicit TServiceEtiquetteCoursEssai(TXiEtiquetteCours* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void ModifierRaison(uint32_t ANumero, const Chaine& ARaison) override {
    FAppels += "M" + std::to_string(ANumero) + ";";
    TypeEtiquetteCours etiquette;
    FTable->LireArticle(ANumero, etiquette);
    etiquette.Raison = ARaison;
    FTable->Modifier(ANumero, etiquette);
  }
  void CreerSurModele(TypeEtiquetteCours& AModele, uint32_t& ANumeroCree) override {
    FAppels += "C" + std::to_string(AModele.OrigineCreation) + ";";
    TypeEtiquetteCours etiquette = AModele;
    ANumeroCree = CreerLigne(*FTable, etiquette);
  }
  void Supprimer(uint32_t ANumero) override {
    FAppels += "S" + std::to_string(ANumero) + ";";
    FTable->Supprimer(ANumero);
  }
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtiquetteCoursEssai, IServiceEtiquetteCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiEtiquetteCours* FTable;
};

struct TContexteEtiquettesEssai {
  TContexteEtiquettesEssai() : Base(NouvelleBaseXiTrvEssai()) {
    Base->SetServices(&Services);
    Service = new TServiceEtiquetteCoursEssai(Base->XiEtiquetteCours());
    IServiceEtiquetteCours& interfaceService = *Service;
    Services.RecenserProxy(IServiceEtiquetteCours::IID, &interfaceService);
  }
  ~TContexteEtiquettesEssai() { Base->SetServices(nullptr); }
  TListeProxiesServicesInvocables Services;
  std::unique_ptr<TBaseXiTrvEssai> Base;
  TServiceEtiquetteCoursEssai* Service;
};

TypeEtiquetteCours EtiquetteEssaiAncienne(const Chaine& ALibelle, const Chaine& ACode = Chaine()) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtiquetteCoursAvantTarvik>(base.get(), base->XiEtiquetteCours(), u"ETIQUETTECOURS");
  TypeNetEtiquetteCoursAvantTarvik stocke{};
  stocke.Ident = 3;
  stocke.Libelle = ALibelle;
  stocke.Code = ACode;
  TypeEtiquetteCours etiquette{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, etiquette, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(etiquette.Ident, 3u);
  return etiquette;
}

TClass EtiquetteEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEtiquetteCours::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ETIQUETTECOURS");
  return net != nullptr ? net->ClassType() : nullptr;
}

std::string EtiquetteEssaiTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

constexpr size_t cEssaiProfesseur = 0, cEssaiGroupe = 1, cEssaiClasse = 2, cEssaiPartie = 3, cEssaiSalle = 4;

}  // namespace

TEST(NetTableTrv_EtiquetteCours, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtiquetteCours>(base.get(), base->XiEtiquetteCours(), u"ETIQUETTECOURS");
  TypeEtiquetteCours etiquette{};
  etiquette.Ident = 2;
  etiquette.OrigineCreation = OCEC_Pre_Deplace;
  etiquette.Raison = u"R";
  etiquette.Code = u"DP";
  etiquette.Libelles = {u"p", u"g", u"c", u"d", u"s"};
  const std::string hexa = "02000000" "07000000" + EtiquetteEssaiTexte("R") + EtiquetteEssaiTexte("DP") +
                           EtiquetteEssaiTexte("p") + EtiquetteEssaiTexte("g") + EtiquetteEssaiTexte("c") +
                           EtiquetteEssaiTexte("d") + EtiquetteEssaiTexte("s");
  EXPECT_EQ(Ecrire(*net, etiquette), hexa);
  const auto lu = Lire<TypeEtiquetteCours>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCEC_Pre_Deplace);
  EXPECT_EQ(lu.Raison, u"R");
  EXPECT_EQ(lu.Code, u"DP");
  EXPECT_EQ(lu.Libelles[cEssaiPartie], u"d");
  EXPECT_EQ(lu.Libelles[cEssaiSalle], u"s");
  // Only the low byte of the stored origin counts; an unknown one is reported.
  TypeNetEtiquetteCours stocke{};
  stocke.OrigineCreation = 0x0100 + 6;
  TypeEtiquetteCours autre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, autre, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(autre.OrigineCreation, OCEC_Pre_Annule);
  stocke.OrigineCreation = 18;
  net->ConvertirDepuisNet(stocke, autre, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("OrigineCreation"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(autre.OrigineCreation, OCEC_Utilisateur);
}

TEST(NetTableTrv_EtiquetteCours, AncienneCoursAnnule) {
  const TypeEtiquetteCours etiquette = EtiquetteEssaiAncienne(u"Cours annulé", u"XX");
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_Annule);
  EXPECT_EQ(etiquette.Raison, u"Annulation de séance");
  EXPECT_EQ(etiquette.Code, u"CA");
  for (size_t genre : {cEssaiProfesseur, cEssaiGroupe, cEssaiClasse, cEssaiPartie, cEssaiSalle})
    EXPECT_EQ(etiquette.Libelles[genre], u"Cours annulé");
}

TEST(NetTableTrv_EtiquetteCours, AncienneAbsenceResteUtilisateur) {
  const TypeEtiquetteCours etiquette = EtiquetteEssaiAncienne(u"Absence", u"AB");
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(etiquette.Raison, u"Absence");
  EXPECT_EQ(etiquette.Code, u"");
  EXPECT_EQ(etiquette.Libelles[cEssaiPartie], u"Absence");
}

TEST(NetTableTrv_EtiquetteCours, AncienneParRaisonSansCasse) {
  TypeEtiquetteCours etiquette = EtiquetteEssaiAncienne(u"permanence", u"pe");
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_Permanence);
  EXPECT_EQ(etiquette.Code, u"PM");
  EXPECT_EQ(etiquette.Raison, u"Permanence");
  EXPECT_EQ(etiquette.Libelles[cEssaiGroupe], u"permanence");
  etiquette = EtiquetteEssaiAncienne(u"Autres", u"zz");
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_ATraiter);
  EXPECT_EQ(etiquette.Code, u"?");
  EXPECT_EQ(etiquette.Libelles[cEssaiProfesseur], u"?");
  // Accented letters are upper-cased too.
  etiquette = EtiquetteEssaiAncienne(u"RÉSERVATION DE SALLE", u"rs");
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_ReservationSalle);
  etiquette = EtiquetteEssaiAncienne(u"Sortie", u"SO");
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(etiquette.Code, u"SO");
  EXPECT_EQ(etiquette.Raison, u"Sortie");
}

TEST(NetTableTrv_EtiquetteCours, TextesItaliens) {
  TypeEtiquetteCours etiquette{};
  EXPECT_TRUE(NetTableTrv_EtiquetteCours::EtiquetteDeRaisonAncienne(u"Assenza", etiquette, 1));
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Utilisateur);
  EXPECT_TRUE(NetTableTrv_EtiquetteCours::EtiquetteDeRaisonAncienne(u"Straordinaria", etiquette, 1));
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_Exceptionnel);
  EXPECT_FALSE(NetTableTrv_EtiquetteCours::EtiquetteDeRaisonAncienne(u"Absence", etiquette, 1));
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(etiquette.Raison, u"Absence");
  EXPECT_TRUE(NetTableTrv_EtiquetteCours::EtiquetteDeRaisonAncienne(u"Permanence", etiquette, 1));
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_Permanence);
}

TEST(NetTableTrv_EtiquetteCours, AncienneGrades) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtiquetteCoursVLMAvant11_0_0>(base.get(), base->XiEtiquetteCours(), u"ETIQUETTECOURS");
  // Ident 5, code "RP", label "Remplacement" in the system code page.
  std::string hexa = "05000000" "02" "5250" "0C" "52656D706C6163656D656E74";
  hexa += std::string(2 * (41 - 13), '0');
  ASSERT_EQ(hexa.size(), 96u);
  const auto relu = ChaineCourteEssai::LireStocke<TypeNetEtiquetteCoursVLMAvant11_0_0>(
      &TypeInfo_TypeNetEtiquetteCoursVLMAvant11_0_0, hexa, false);
  TypeEtiquetteCours etiquette{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(relu, etiquette, erreur, 0);
  EXPECT_EQ(etiquette.Ident, 5u);
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_Remplacement);
  EXPECT_EQ(etiquette.Code, u"RP");
}

TEST(NetTableTrv_EtiquetteCours, ChaineTropLongueArreteLaLecture) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtiquetteCoursAvantTarvik>(base.get(), base->XiEtiquetteCours(), u"ETIQUETTECOURS");
  TypeNetEtiquetteCoursAvantTarvik stocke{};
  stocke.Libelle.FLongueur = 41;
  TypeEtiquetteCours etiquette{};
  IPtr<IResultat> erreur;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, etiquette, erreur, 0), Exception);
}

TEST(NetTableTrv_EtiquetteCours, GestionnaireCreeEtProtege) {
  TContexteEtiquettesEssai contexte;
  TXiEtiquetteCours* table = contexte.Base->XiEtiquetteCours();
  // A user's label of reason "Report" is found by its reason and kept.
  TypeEtiquetteCours report{};
  report.Raison = u"Report";
  const uint32_t numeroReport = CreerLigne(*table, report);
  // A built-in label whose reason was changed gets it back.
  TypeEtiquetteCours annule = NetTableTrv_EtiquetteCours::EtiquettePredefinie(OCEC_Pre_Annule);
  annule.Raison = u"Autre raison";
  const uint32_t numeroAnnule = CreerLigne(*table, annule);
  TGestionnaireArticlesInitiauxEtiquetteCours gestionnaire(contexte.Base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(table->NbArticles(), 17u);
  EXPECT_NE(contexte.Service->FAppels.find("M" + std::to_string(numeroAnnule) + ";"), std::string::npos);
  EXPECT_EQ(contexte.Service->FAppels.find("C15;"), std::string::npos);
  EXPECT_NE(contexte.Service->FAppels.find("C1;"), std::string::npos);
  TypeEtiquetteCours lu;
  table->LireArticle(numeroReport, lu);
  EXPECT_EQ(lu.OrigineCreation, OCEC_Utilisateur);
  EXPECT_TRUE(table->EstEtiquetteProtegee(numeroReport));
  table->LireArticle(numeroAnnule, lu);
  EXPECT_EQ(lu.Raison, u"Annulation de séance");
  const uint32_t numeroConseil = table->NumeroEtiquetteDOrigine(OCEC_Pre_AnnuleParConseil);
  ASSERT_NE(numeroConseil, 0u);
  table->LireArticle(numeroConseil, lu);
  EXPECT_EQ(lu.Code, u"CC");
  EXPECT_EQ(lu.Libelles[cEssaiProfesseur], u"Conseil de classe");
  EXPECT_EQ(lu.Libelles[cEssaiGroupe], u"");
  EXPECT_TRUE(table->EstEtiquetteProtegee(numeroConseil));
}

TEST(NetTableTrv_EtiquetteCours, GestionnaireLectureSeule) {
  TContexteEtiquettesEssai contexte;
  TXiEtiquetteCours* table = contexte.Base->XiEtiquetteCours();
  TypeEtiquetteCours annule = NetTableTrv_EtiquetteCours::EtiquettePredefinie(OCEC_Pre_Annule);
  annule.Raison = u"Autre raison";
  const uint32_t numeroAnnule = CreerLigne(*table, annule);
  TGestionnaireArticlesInitiauxEtiquetteCours gestionnaire(contexte.Base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(contexte.Service->FAppels, "");
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_TRUE(table->EstEtiquetteProtegee(numeroAnnule));
}

TEST(NetTableTrv_EtiquetteCours, AncienneBaseSupprimeLesObsoletes) {
  TContexteEtiquettesEssai contexte;
  TXiEtiquetteCours* table = contexte.Base->XiEtiquetteCours();
  NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Vider();
  TypeEtiquetteCours absence{};
  absence.Raison = u"Absence";
  const uint32_t numeroAbsence = CreerLigne(*table, absence);
  TypeEtiquetteCours sortie{};
  sortie.Raison = u"Sortie";
  const uint32_t numeroSortie = CreerLigne(*table, sortie);
  TGestionnaireArticlesInitiauxEtiquetteCoursAvantTarvik gestionnaire(contexte.Base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_TRUE(NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Contient(numeroAbsence));
  EXPECT_FALSE(NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Contient(numeroSortie));
  EXPECT_EQ(NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Count(), 1);
  contexte.Service->FAppels.clear();
  TNetEtiquetteCours::SupprimerEtiquettesObsoletes(contexte.Base.get());
  EXPECT_EQ(contexte.Service->FAppels, "S" + std::to_string(numeroAbsence) + ";");
  EXPECT_FALSE(table->ArticleExiste(numeroAbsence));
  NetTableTrv_EtiquetteCours::EtiquettesASupprimer().Vider();
}

TEST(NetTableTrv_EtiquetteCours, ChoixDuFormat) {
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetEtiquetteCoursVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetEtiquetteCoursAvantTarvik::StaticClass());
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetEtiquetteCours::StaticClass());
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetEtiquetteCoursAvantTarvik::StaticClass());
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetEtiquetteCours::StaticClass());
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_QEL, {13, 0, 0, 0}), nullptr);
  EXPECT_EQ(EtiquetteEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetEtiquetteCours::StaticClass());
}

}  // namespace NetTableTrv_EtiquetteCoursTest
