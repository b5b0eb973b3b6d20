#include "storage/marks/NetTableTrv_PeriodeNotation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/marks/TableTrv_Bulletin.h"

namespace NetTableTrv_PeriodeNotationTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerPeriodesNotation(TNetBase* ANetBase) { TInstanciateurPeriodeNotation::Instancier(ANetBase); }

class TServicePeriodeNotationEssai : public TObjetInterfacable, public IServicePeriodeNotation {
 public:
  explicit TServicePeriodeNotationEssai(TXiPeriodeNotation* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, const Chaine& AAbreviation, TypeGenreNotation AGenreNotation,
             TypeNotationTrimestrielle ANotationTrimestrielle, TypeNotationSemestrielle ANotationSemestrielle,
             bool AModifiable, uint32_t& ANumeroCree) override {
    TypePeriodeNotation periode;
    FTable->InitialiserArticle(periode);
    periode.Ident = FProchainIdent++;
    periode.Libelle = ALibelle;
    periode.Abreviation = AAbreviation;
    periode.InfosPeriodeNotation = {AGenreNotation, ANotationTrimestrielle, ANotationSemestrielle};
    periode.Modifiable = AModifiable;
    ANumeroCree = FTable->CreerArticle(periode);
  }
  void ModifierLibelle(uint32_t ANumero, const Chaine& ALibelle) override {
    TypePeriodeNotation periode;
    FTable->LireArticle(ANumero, periode);
    periode.Libelle = ALibelle;
    if (!FTable->Modifier(ANumero, periode)) throw Exception(u"refus");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePeriodeNotationEssai, IServicePeriodeNotation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPeriodeNotation* FTable;
  uint32_t FProchainIdent = 100;
};

uint32_t CreerPeriodeNotationEssai(TXiPeriodeNotation* ATable, const Chaine& ALibelle,
                                   TypeOrigineCreationPeriodeNotation AOrigine = OCPN_Utilisateur) {
  TypePeriodeNotation periode;
  ATable->InitialiserArticle(periode);
  periode.Libelle = ALibelle;
  periode.OrigineCreation = AOrigine;
  periode.Ident = 50 + ATable->NbArticles();
  periode.Modifiable = true;
  return ATable->CreerArticle(periode);
}

// A test base with the period service in its list and a manager over it.
struct TContextePeriodesNotationEssai {
  explicit TContextePeriodesNotationEssai(bool ABaseAncienne) : Base(NouvelleBaseXiTrvEssai()) {
    Table = Base->XiPeriodeNotation();
    IServicePeriodeNotation& service = *new TServicePeriodeNotationEssai(Table);
    IInterface& proxy = service;
    Services.RecenserProxy(IServicePeriodeNotation::IID, &proxy);
    Gestionnaire.reset(new TGestionnaireArticlesInitiauxPeriodeNotation(Base.get(), false));
    Gestionnaire->FBaseAncienne = ABaseAncienne;
  }
  ~TContextePeriodesNotationEssai() { Base->SetServices(nullptr); }
  // The manager's steps as the base object runs them.
  void Executer(bool AServeur) {
    Base->SetServices(&Services);
    const uint32_t avant = Table->NbArticles();
    Gestionnaire->PreparerArticlesInitiaux(AServeur);
    Gestionnaire->CreerArticlesInitiaux(AServeur);
    if (!AServeur) Gestionnaire->CompleterArticlesInitiaux(avant);
    Base->SetServices(nullptr);
  }
  TypePeriodeNotation Periode(uint32_t ANumero) const {
    TypePeriodeNotation periode;
    Table->LireArticle(ANumero, periode);
    return periode;
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TXiPeriodeNotation* Table = nullptr;
  TListeProxiesServicesInvocables Services;
  std::unique_ptr<TGestionnaireArticlesInitiauxPeriodeNotation> Gestionnaire;
};

// The bookkeeping manager of the report cards: counts its runs.
class TGestionnaireBulletinsPeriodeNotationEssai : public TGestionnaireArticlesInitiauxTarvik {
 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override {
    ++Executions;
    Serveur = AServeur;
  }
  int32_t Executions = 0;
  bool Serveur = true;
};

struct CasClassePeriodeNotation {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

struct CasOriginePeriodeNotation {
  const char16_t* Libelle;
  TypeOrigineCreationPeriodeNotation OrigineVLM;
  TypeOrigineCreationPeriodeNotation OrigineQEL;
};

const std::string cUnPeriodeNotation = "000000000000F03F";    // 1.0
const std::string cDeuxPeriodeNotation = "0000000000000040";  // 2.0

}  // namespace

TEST(NetTableTrv_PeriodeNotation, ClasseSelonProduitEtVersion) {
  const CasClassePeriodeNotation cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetPeriodeNotation"},
      {PMK_QEL, {10}, "TNetPeriodeNotationQELAvantTarvik"},
      {PMK_QEL, {19, 9}, "TNetPeriodeNotationQELAvantTarvik"},
      {PMK_QEL, {20}, "TNetPeriodeNotation"},
      {PMK_VIRAMEL, {10}, "TNetPeriodeVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetPeriodeNotationVLMAvantTarvik"},
      {PMK_VIRAMEL, {19}, "TNetPeriodeNotationVLMAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0}, "TNetPeriodeNotation"},
  };
  for (const CasClassePeriodeNotation& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerPeriodesNotation);
    EXPECT_EQ(contexte.ClasseNetXi(u"PERIODENOTATION"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_PeriodeNotation, OrigineDuLibelleSelonProduit) {
  const CasOriginePeriodeNotation cas[] = {
      {u"Trimestre 1", OCPN_Pre_Trimestre1, OCPN_Utilisateur},
      {u"trimestre 2", OCPN_Pre_Trimestre2, OCPN_Utilisateur},
      {u"TRIMESTRE 3", OCPN_Pre_Trimestre3, OCPN_Utilisateur},
      {u"Semestre 1", OCPN_Pre_Semestre1, OCPN_Utilisateur},
      {u"semestre 2", OCPN_Pre_Semestre2, OCPN_Utilisateur},
      {u"Annuelle", OCPN_Pre_Annuelle, OCPN_Utilisateur},
      {u"Année continue", OCPN_Utilisateur, OCPN_Utilisateur},
      {u"bac blanc", OCPN_Expl_BacBlanc, OCPN_Utilisateur},
      {u"Brevet Blanc", OCPN_Expl_BrevetBlanc, OCPN_Utilisateur},
      {u"HORS PÉRIODE", OCPN_Expl_HorsPeriode, OCPN_Utilisateur},
      {u"t1 TRIMESTRE 1", OCPN_Utilisateur, OCPN_Pre_Trimestre1},
      {u"T2 trimestre 2", OCPN_Utilisateur, OCPN_Pre_Trimestre2},
      {u"T3 trimestre 3", OCPN_Utilisateur, OCPN_Pre_Trimestre3},
      {u"S1 semestre 1", OCPN_Utilisateur, OCPN_Pre_Semestre1},
      {u"S2 semestre 2", OCPN_Utilisateur, OCPN_Pre_Semestre2},
      {u"CC CONTRÔLE CONTINU", OCPN_Utilisateur, OCPN_Pre_Annuelle},
      {u"Trimestre 1 ", OCPN_Utilisateur, OCPN_Utilisateur},
      {u"", OCPN_Utilisateur, OCPN_Utilisateur},
  };
  for (const CasOriginePeriodeNotation& c : cas) {
    EXPECT_EQ(NetTableTrv_PeriodeNotation::OrigineDeLibelleVLM(c.Libelle), c.OrigineVLM) << VersUtf8(c.Libelle);
    EXPECT_EQ(NetTableTrv_PeriodeNotation::OrigineDeLibelleQEL(c.Libelle), c.OrigineQEL) << VersUtf8(c.Libelle);
  }
}

TEST(NetTableTrv_PeriodeNotation, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPeriodesNotation);
  TypePeriodeNotation periode{};
  periode.Ident = 7;
  periode.OrigineCreation = OCPN_Pre_Semestre2;
  periode.Libelle = u"S2x";
  periode.Abreviation = u"S2";
  periode.InfosPeriodeNotation = {TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre1,
                                  TypeNotationSemestrielle::Semestre2};
  periode.Modifiable = false;
  periode.DateDebut = 1.0;
  periode.DateFin = 2.0;
  const std::string hex = contexte.Ecrire(u"PERIODENOTATION", &periode);
  EXPECT_EQ(hex, "07000000" "05" "03000000533278" "020000005332" "020001" "00" + cUnPeriodeNotation +
                     cDeuxPeriodeNotation);
  TypePeriodeNotation lu{};
  contexte.Lire(u"PERIODENOTATION", hex, &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.OrigineCreation, OCPN_Pre_Semestre2);
  EXPECT_EQ(lu.Libelle, u"S2x");
  EXPECT_EQ(lu.Abreviation, u"S2");
  EXPECT_EQ(lu.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(lu.InfosPeriodeNotation.NotationSemestrielle, TypeNotationSemestrielle::Semestre2);
  EXPECT_FALSE(lu.Modifiable);
  EXPECT_DOUBLE_EQ(lu.DateDebut, 1.0);
  EXPECT_DOUBLE_EQ(lu.DateFin, 2.0);
}

TEST(NetTableTrv_PeriodeNotation, ValeursInconnuesSignalees) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPeriodesNotation);
  TypePeriodeNotation lu{};
  const std::string fin = "00" + cUnPeriodeNotation + cUnPeriodeNotation;
  // Origin 10, then a marking kind 5, then a semester 2.
  EXPECT_THROW(contexte.Lire(u"PERIODENOTATION", "01000000" "0A" "00000000" "00000000" "000000" + fin, &lu),
               Exception);
  EXPECT_THROW(contexte.Lire(u"PERIODENOTATION", "01000000" "00" "00000000" "00000000" "050000" + fin, &lu),
               Exception);
  EXPECT_THROW(contexte.Lire(u"PERIODENOTATION", "01000000" "00" "00000000" "00000000" "010002" + fin, &lu),
               Exception);
}

TEST(NetTableTrv_PeriodeNotation, NotesAvantOnzeOctetPartage) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerPeriodesNotation);
  // Label at 4, kind and shared byte at 25, Modifiable at 27, four padding
  // bytes, the dates at 32 and 40.
  const std::string hex = "02000000" + HexCourteAnsi("trimestre 3", 20) + "0102" "01" "00000000" +
                          cUnPeriodeNotation + cDeuxPeriodeNotation;
  ASSERT_EQ(hex.size(), 2 * sizeof(TypeNetPeriodeVLMAvant11_0_0));
  TypePeriodeNotation lu{};
  contexte.Lire(u"PERIODENOTATION", hex, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.Libelle, u"trimestre 3");
  EXPECT_EQ(lu.OrigineCreation, OCPN_Pre_Trimestre3);
  EXPECT_EQ(lu.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(static_cast<int>(lu.InfosPeriodeNotation.NotationTrimestrielle), 2);
  EXPECT_EQ(static_cast<int>(lu.InfosPeriodeNotation.NotationSemestrielle), 2);
  EXPECT_TRUE(lu.Modifiable);
  EXPECT_DOUBLE_EQ(lu.DateDebut, 1.0);
  EXPECT_DOUBLE_EQ(lu.DateFin, 2.0);
}

TEST(NetTableTrv_PeriodeNotation, NotesAvantVingtChaineCourte) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), DeclarerPeriodesNotation);
  TypePeriodeNotation lu{};
  lu.Abreviation = u"avant";
  contexte.Lire(u"PERIODENOTATION",
                "03000000" + HexCourte("ANNUELLE", 20) + "030000" "00" + cDeuxPeriodeNotation + cUnPeriodeNotation,
                &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"ANNUELLE");
  EXPECT_EQ(lu.OrigineCreation, OCPN_Pre_Annuelle);
  EXPECT_EQ(lu.Abreviation, u"avant");
  EXPECT_EQ(lu.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Annuelle);
  EXPECT_FALSE(lu.Modifiable);
  EXPECT_DOUBLE_EQ(lu.DateDebut, 2.0);
  EXPECT_DOUBLE_EQ(lu.DateFin, 1.0);
  // Any other label is a user's period.
  contexte.Lire(u"PERIODENOTATION", "03000000" + HexCourte("Trimestre 1x", 20) + "010000" "00" +
                                         cDeuxPeriodeNotation + cUnPeriodeNotation,
                &lu);
  EXPECT_EQ(lu.OrigineCreation, OCPN_Utilisateur);
}

TEST(NetTableTrv_PeriodeNotation, LibelleTropLongRefuse) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerPeriodesNotation);
  std::string hex = "04000000" + HexCourte("T1 trimestre 1", 20);
  hex.replace(8, 4, "1500");  // 21 characters announced
  TypePeriodeNotation lu{};
  EXPECT_THROW(contexte.Lire(u"PERIODENOTATION", hex, &lu), Exception);
}

TEST(NetTableTrv_PeriodeNotation, EmploiDuTempsIdentEtLibelleSeulement) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerPeriodesNotation);
  TypePeriodeNotation lu{};
  lu.Modifiable = true;
  lu.DateDebut = 5.0;
  lu.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Multiple;
  contexte.Lire(u"PERIODENOTATION", "04000000" + HexCourte("T1 trimestre 1", 20), &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Libelle, u"T1 trimestre 1");
  EXPECT_EQ(lu.OrigineCreation, OCPN_Pre_Trimestre1);
  EXPECT_TRUE(lu.Modifiable);
  EXPECT_DOUBLE_EQ(lu.DateDebut, 5.0);
  EXPECT_EQ(lu.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Multiple);
}

TEST(NetTableTrv_PeriodeNotation, EmploiDuTempsPrepareLesBulletinsAvantLecture) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerPeriodesNotation);
  auto* gestionnaire = new TGestionnaireBulletinsPeriodeNotationEssai(contexte.BaseXi.get());
  contexte.BaseXi->DeclarerGestionnaireArticlesInitiaux(TXiBulletin::StaticClass(), gestionnaire);
  IPtr<IResultat> erreur;
  contexte.NetXi(u"PERIODENOTATION")->AvantLecture(erreur);
  EXPECT_EQ(gestionnaire->Executions, 1);
  EXPECT_FALSE(gestionnaire->Serveur);
}

TEST(NetTableTrv_PeriodeNotation, AncienFormatNEcritPas) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), DeclarerPeriodesNotation);
  TypePeriodeNotation periode{};
  EXPECT_THROW(contexte.Ecrire(u"PERIODENOTATION", &periode), Exception);
}

TEST(NetTableTrv_PeriodeNotation, NouvelleBaseNeufPeriodes) {
  TContextePeriodesNotationEssai c(false);
  c.Executer(false);
  EXPECT_EQ(c.Table->NbArticles(), 9u);
  const char16_t* libelles[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                u"Semestre 1",  u"Semestre 2",  u"Année continue"};
  const char16_t* abreviations[] = {u"T1", u"T2", u"T3", u"S1", u"S2", u"AC"};
  for (int32_t i = 0; i < 6; ++i) {
    const uint32_t numero = c.Table->NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(i));
    ASSERT_NE(numero, 0u) << i;
    const TypePeriodeNotation p = c.Periode(numero);
    EXPECT_EQ(p.Libelle, libelles[i]);
    EXPECT_EQ(p.Abreviation, abreviations[i]);
    EXPECT_EQ(p.OrigineCreation, static_cast<TypeOrigineCreationPeriodeNotation>(i + 1));
    EXPECT_FALSE(p.Modifiable);
    EXPECT_FALSE(c.Table->EstModifiable(numero));
  }
  const TypePeriodeNotation s2 = c.Periode(c.Table->NumeroPeriodePredefinie(pnSemestre2));
  EXPECT_EQ(s2.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(s2.InfosPeriodeNotation.NotationSemestrielle, TypeNotationSemestrielle::Semestre2);
  const uint32_t brevet = c.Table->NumeroPeriodeDeLibelle(u"Brevet blanc");
  ASSERT_NE(brevet, 0u);
  const TypePeriodeNotation b = c.Periode(brevet);
  EXPECT_EQ(b.OrigineCreation, OCPN_Expl_BrevetBlanc);
  EXPECT_TRUE(b.Modifiable);
  EXPECT_EQ(b.Abreviation, u"");
  EXPECT_EQ(b.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Aucun);
  EXPECT_NE(c.Table->NumeroPeriodeDeLibelle(u"Hors période"), 0u);
  EXPECT_NE(c.Table->NumeroPeriodeDeLibelle(u"Bac blanc"), 0u);
}

TEST(NetTableTrv_PeriodeNotation, TableNonVideSansPeriodesDeTravail) {
  TContextePeriodesNotationEssai c(false);
  const uint32_t adoptee = CreerPeriodeNotationEssai(c.Table, u"Trimestre 1");
  c.Executer(false);
  EXPECT_EQ(c.Table->NbArticles(), 6u);
  // A user's period of the label becomes the predefined one.
  EXPECT_EQ(c.Table->NumeroPeriodePredefinie(pnTrimestre1), adoptee);
  EXPECT_EQ(c.Periode(adoptee).OrigineCreation, OCPN_Pre_Trimestre1);
  EXPECT_EQ(c.Table->NumeroPeriodeDeLibelle(u"Bac blanc"), 0u);
}

TEST(NetTableTrv_PeriodeNotation, BaseAncienneReetiquetteEtEcarteLeDoublon) {
  TContextePeriodesNotationEssai c(true);
  const uint32_t ancienne = CreerPeriodeNotationEssai(c.Table, u"T1 trimestre 1", OCPN_Pre_Trimestre1);
  const uint32_t utilisateur = CreerPeriodeNotationEssai(c.Table, u"Trimestre 1");
  c.Executer(false);
  EXPECT_EQ(c.Table->NumeroPeriodePredefinie(pnTrimestre1), ancienne);
  const TypePeriodeNotation p = c.Periode(ancienne);
  EXPECT_EQ(p.Libelle, u"Trimestre 1");
  EXPECT_EQ(p.Abreviation, u"T1");
  const Chaine renommee = c.Periode(utilisateur).Libelle;
  ASSERT_GT(renommee.size(), std::u16string(u"Trimestre 1 old").size());
  EXPECT_EQ(renommee.substr(0, 15), u"Trimestre 1 old");
  const int nombre = std::stoi(VersUtf8(renommee.substr(15)));
  EXPECT_GE(nombre, 0);
  EXPECT_LE(nombre, 99);
  EXPECT_EQ(c.Periode(utilisateur).OrigineCreation, OCPN_Utilisateur);
}

TEST(NetTableTrv_PeriodeNotation, BaseRecenteGardeSesLibelles) {
  TContextePeriodesNotationEssai c(false);
  const uint32_t ancienne = CreerPeriodeNotationEssai(c.Table, u"Premier trimestre", OCPN_Pre_Trimestre1);
  c.Executer(false);
  EXPECT_EQ(c.Table->NumeroPeriodePredefinie(pnTrimestre1), ancienne);
  EXPECT_EQ(c.Periode(ancienne).Libelle, u"Premier trimestre");
}

TEST(NetTableTrv_PeriodeNotation, CopieDuServeurNeCreeRien) {
  TContextePeriodesNotationEssai c(true);
  const uint32_t utilisateur = CreerPeriodeNotationEssai(c.Table, u"Trimestre 2");
  const uint32_t predefinie = CreerPeriodeNotationEssai(c.Table, u"S1 semestre 1", OCPN_Pre_Semestre1);
  c.Executer(true);
  EXPECT_EQ(c.Table->NbArticles(), 2u);
  EXPECT_EQ(c.Periode(utilisateur).OrigineCreation, OCPN_Utilisateur);
  EXPECT_EQ(c.Periode(predefinie).Libelle, u"S1 semestre 1");
  // The numbers found are still recorded, 0 where missing.
  EXPECT_EQ(c.Table->NumeroPeriodePredefinie(pnSemestre1), predefinie);
  EXPECT_EQ(c.Table->NumeroPeriodePredefinie(pnTrimestre1), 0u);
}

TEST(NetTableTrv_PeriodeNotation, SansServicePeriodesManquantes) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  std::unique_ptr<TGestionnaireArticlesInitiauxPeriodeNotation> gestionnaire(
      new TGestionnaireArticlesInitiauxPeriodeNotation(base.get(), false));
  EXPECT_NO_THROW(gestionnaire->CreerArticlesInitiaux(false));
  EXPECT_NO_THROW(gestionnaire->CompleterArticlesInitiaux(0));
  EXPECT_EQ(base->XiPeriodeNotation()->NbArticles(), 0u);
  EXPECT_EQ(base->XiPeriodeNotation()->NumeroPeriodePredefinie(pnAnnuelle), 0u);
}

}  // namespace NetTableTrv_PeriodeNotationTest
