#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/CheminFichier.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Palier.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "storage/marks/ImportateurCompetences.h"
#include "tables/reference/tests/LignesEssai.h"

namespace ImportateurCompetencesTest {

namespace {

// The six services of the reference, writing straight into the tables.
class TServicesCompetencesEssai : public TObjetInterfacable,
                                  public IServicePalier,
                                  public IServicePilierDeCompetence,
                                  public IServiceRelationPalierPilierDeCompetence,
                                  public IServiceCompetence,
                                  public IServiceSousItem {
 public:
  explicit TServicesCompetencesEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // ---- levels
  void CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiPalier(), APalier);
  }
  void Modifier(uint32_t ANumero, TypePalier& APalier) override {
    FBase->XiPalier()->ModifierArticle(ANumero, APalier);
  }
  void EchangerOrdre(uint32_t ANumero1, uint32_t ANumero2) override {
    TypePalier p1, p2;
    FBase->XiPalier()->LireArticle(ANumero1, p1);
    FBase->XiPalier()->LireArticle(ANumero2, p2);
    // The order index is unique: the second level steps aside first.
    const int32_t ordre1 = p1.Ordre;
    p1.Ordre = p2.Ordre;
    p2.Ordre = INT32_MIN;
    FBase->XiPalier()->ModifierArticle(ANumero2, p2);
    FBase->XiPalier()->ModifierArticle(ANumero1, p1);
    p2.Ordre = ordre1;
    FBase->XiPalier()->ModifierArticle(ANumero2, p2);
  }
  // ---- pillars
  void Creer(const Chaine& ALibelle, const Chaine& ALibelleCourt, const Chaine& ACode, int32_t AOrdre,
             TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML, uint32_t& ANumeroCree) override {
    TypePilierDeCompetence pilier{};
    pilier.Libelle = ALibelle;
    pilier.LibelleCourt = ALibelleCourt;
    pilier.Code = ACode;
    pilier.Ordre = AOrdre;
    pilier.OrigineCreation = AOrigineCreation;
    pilier.DepuisXML = ADepuisXML;
    ANumeroCree = CreerLigne(*FBase->XiPilierDeCompetence(), pilier);
  }
  void ModifierCode(uint32_t ANumero, const Chaine& ACode) override {
    ModifierPilier(ANumero, [&](TypePilierDeCompetence& P) { P.Code = ACode; });
  }
  void ModifierLibelle(uint32_t ANumero, const Chaine& ALibelle) override {
    ModifierPilier(ANumero, [&](TypePilierDeCompetence& P) { P.Libelle = ALibelle; });
  }
  void ModifierLibelleCourt(uint32_t ANumero, const Chaine& ALibelleCourt) override {
    ModifierPilier(ANumero, [&](TypePilierDeCompetence& P) { P.LibelleCourt = ALibelleCourt; });
  }
  void ModifierOrdre(uint32_t ANumero, int32_t AOrdre) override {
    ModifierPilier(ANumero, [&](TypePilierDeCompetence& P) { P.Ordre = AOrdre; });
  }
  // ---- links
  void Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, bool ALectureSeule, bool AAvecSousItems,
             bool AAvecValidationDomaine, const Chaine& AReferenceBO, bool ADepuisXML, const Chaine& AIdLPC,
             const Chaine& ACodeNOTANET, int32_t AOrdreDansPalier, uint32_t& ANumeroCree) override {
    TypeRelationPalierPilierDeCompetence lien{};
    lien.NumeroPalier = ANumeroPalier;
    lien.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    lien.LectureSeule = ALectureSeule;
    lien.AvecSousItems = AAvecSousItems;
    lien.AvecValidationDomaine = AAvecValidationDomaine;
    lien.ReferenceBO = AReferenceBO;
    lien.DepuisXML = ADepuisXML;
    lien.IdLPC = AIdLPC;
    lien.CodeNOTANET = ACodeNOTANET;
    lien.OrdreDansPalier = AOrdreDansPalier;
    ANumeroCree = CreerLigne(*FBase->XiRelationPalierPilierDeCompetence(), lien);
  }
  void Modifier(uint32_t ANumero, TypeRelationPalierPilierDeCompetence& ALien) override {
    FBase->XiRelationPalierPilierDeCompetence()->ModifierArticle(ANumero, ALien);
  }
  void ModifierAvecSousItems(uint32_t ANumero, bool AAvecSousItems) override {
    TypeRelationPalierPilierDeCompetence lien;
    FBase->XiRelationPalierPilierDeCompetence()->LireArticle(ANumero, lien);
    lien.AvecSousItems = AAvecSousItems;
    FBase->XiRelationPalierPilierDeCompetence()->ModifierArticle(ANumero, lien);
  }
  // ---- competences
  void CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiCompetence(), ACompetence);
  }
  void ModifierSurModele(uint32_t ANumero, TypeCompetence& ACompetence) override {
    FBase->XiCompetence()->ModifierArticle(ANumero, ACompetence);
  }
  // The import changes competences only whole.
  void Creer(uint32_t, int32_t, const Chaine&, const Chaine&, bool, uint32_t&) override {
    throw Exception(u"inattendu");
  }
  void ModifierTexteLibelle(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }
  // ---- sub-items
  void CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiSousItem(), ASousItem);
  }
  void Modifier(uint32_t ANumero, TypeSousItem& ASousItem) override {
    FBase->XiSousItem()->ModifierArticle(ANumero, ASousItem);
  }
  // Every interface's Supprimer: the table is told by the test.
  void Supprimer(uint32_t ANumero) override { FSupprimes.push_back(ANumero); }

  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServicePalier::IID, static_cast<IServicePalier*>(this));
    AListe.RecenserProxy(IServicePilierDeCompetence::IID, static_cast<IServicePilierDeCompetence*>(this));
    AListe.RecenserProxy(IServiceRelationPalierPilierDeCompetence::IID,
                         static_cast<IServiceRelationPalierPilierDeCompetence*>(this));
    AListe.RecenserProxy(IServiceCompetence::IID, static_cast<IServiceCompetence*>(this));
    AListe.RecenserProxy(IServiceSousItem::IID, static_cast<IServiceSousItem*>(this));
  }

  std::vector<uint32_t> FSupprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesCompetencesEssai, IServicePalier, IServicePilierDeCompetence,
                              IServiceRelationPalierPilierDeCompetence, IServiceCompetence, IServiceSousItem>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  template <class F>
  void ModifierPilier(uint32_t ANumero, F AChangement) {
    TypePilierDeCompetence pilier;
    FBase->XiPilierDeCompetence()->LireArticle(ANumero, pilier);
    AChangement(pilier);
    FBase->XiPilierDeCompetence()->ModifierArticle(ANumero, pilier);
  }
  TBaseXiTrv* FBase;
};

// The elements' service, apart: its label change has the pillars' form.
class TServiceElementsEssai : public TObjetInterfacable, public IServiceElementPilierDeCompetence {
 public:
  explicit TServiceElementsEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void CreerSurModele(TypeElementPilierDeCompetence& AElement, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiElementPilierDeCompetence(), AElement);
  }
  void ModifierLibelle(uint32_t ANumero, const Chaine& ALibelle) override {
    Modifier(ANumero, [&](TypeElementPilierDeCompetence& E) { E.Libelle = ALibelle; });
  }
  void ModifierPalier(uint32_t ANumero, uint32_t ANumeroPalier) override {
    Modifier(ANumero, [&](TypeElementPilierDeCompetence& E) { E.NumeroPalier = ANumeroPalier; });
  }
  void Supprimer(uint32_t ANumero) override { FSupprimes.push_back(ANumero); }
  // Not asked by the import.
  void Creer(uint32_t, uint32_t, int32_t, const Chaine&, const Chaine&, bool, uint32_t&) override {
    throw Exception(u"inattendu");
  }
  void ModifierCode(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void EchangerOrdre(uint32_t, uint32_t) override { throw Exception(u"inattendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }
  std::vector<uint32_t> FSupprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceElementsEssai, IServiceElementPilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  template <class F>
  void Modifier(uint32_t ANumero, F AChangement) {
    TypeElementPilierDeCompetence element;
    FBase->XiElementPilierDeCompetence()->LireArticle(ANumero, element);
    AChangement(element);
    FBase->XiElementPilierDeCompetence()->ModifierArticle(ANumero, element);
  }

  TBaseXiTrv* FBase;
};

// A reference file in the temporary folder, removed at the end.
struct TFichierCompetencesEssai {
  explicit TFichierCompetencesEssai(const std::string& AXml) {
    Chemin =
        TPath::Make(TPath::RepertoireTemporaire(), u"competences-essai-" + IntToStr(static_cast<int64_t>(getpid())) +
                                                       u"-" + IntToStr(++gNumero) + u".xml");
    std::ofstream(VersUtf8(Chemin), std::ios::binary) << AXml;
  }
  ~TFichierCompetencesEssai() { std::remove(VersUtf8(Chemin).c_str()); }
  Chaine Chemin;
  static inline int gNumero = 0;
};

// A base with the services registered, and its importer over AXml.
struct TContexteImportEssai {
  explicit TContexteImportEssai(const std::string& AXml) : Fichier(AXml) {
    Base = NouvelleBaseXiTrvEssai();
    Services = new TServicesCompetencesEssai(Base.get());
    Services->Recenser(Liste);
    Elements = new TServiceElementsEssai(Base.get());
    IServiceElementPilierDeCompetence& serviceElements = *Elements;
    IInterface& proxyElements = serviceElements;
    Liste.RecenserProxy(IServiceElementPilierDeCompetence::IID, &proxyElements);
    Base->SetServices(&Liste);
  }
  ~TContexteImportEssai() { Base->SetServices(nullptr); }
  std::unique_ptr<TImportateurCompetences> Importateur() {
    return std::make_unique<TImportateurCompetences>(Base.get(), false, Fichier.Chemin, true);
  }
  template <class T, class TTable>
  T Lire(TTable* ATable, uint32_t ANumero) {
    T ligne;
    ATable->LireArticle(ANumero, ligne);
    return ligne;
  }

  TFichierCompetencesEssai Fichier;
  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Liste;
  TServicesCompetencesEssai* Services;
  TServiceElementsEssai* Elements;
};

const char* const cReferentielEssai = R"(<?xml version="1.0" encoding="UTF-8"?>
<Referentiel>
  <Paliers>
    <Palier IDPalier="P3" Libelle="Palier 3" Ordre="3" EquivalenceCadreEuropeen="A2" IdLPC="lp3"/>
    <Palier IDPalier="P4" Libelle="Palier 4" Ordre="4"/>
  </Paliers>
  <PilierDeCompetence Code="INFCOM" Libelle="Informatique" LibelleCourt="Info" Ordre="4">
    <Lien IDPalier="P3" LectureSeule="true" ReferenceBO="BO" IdLPC="r1" CodeNOTANET="N4">
      <Element CodeReference="E1" Ordre="1" Libelle="Environnement">
        <Competence ID="23" Ordre="1" CodeReference="C1" LibelleEtendu="Je sais m'identifier" IdLPC="c23">
          <SousItem Libelle="Premier" Code="X.1" Ordre="1" Optionnel="true" ID="s1"/>
          <Groupe><SousItem Libelle="Second" Ordre="2" ID="s2"/></Groupe>
        </Competence>
        <Competence ID="24" Ordre="2" CodeReference="C2" LibelleEtendu="Je sais accéder"/>
      </Element>
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="MATH" Libelle="Mathématiques" Ordre="3">
    <Lien IDPalier="PX"><Element CodeReference="E9" Ordre="1" Libelle="Jamais"/></Lien>
  </PilierDeCompetence>
</Referentiel>
)";

}  // namespace

TEST(ImportateurCompetences, OrigineDuCode) {
  EXPECT_EQ(ImportateurCompetences::OrigineCreationDeCode(u"INFCOM"), OCPIL_INFCOM);
  EXPECT_EQ(ImportateurCompetences::OrigineCreationDeCode(u"B2I Lycée"), OCPIL_INFCOM);
  EXPECT_EQ(ImportateurCompetences::OrigineCreationDeCode(u"LVE-A2"), OCPIL_LVE_A2);
  EXPECT_EQ(ImportateurCompetences::OrigineCreationDeCode(u"CSCT"), OCPIL_CSCT);
  EXPECT_EQ(ImportateurCompetences::OrigineCreationDeCode(u"math"), OCPIL_Utilisateur);
  EXPECT_TRUE(ImportateurCompetences::EstHorsSocle(u"P8"));
  EXPECT_FALSE(ImportateurCompetences::EstHorsSocle(u"HUMAN"));
}

TEST(ImportateurCompetences, ImportCompletCreeLeReferentiel) {
  TContexteImportEssai contexte(cReferentielEssai);
  TBaseXiTrv* base = contexte.Base.get();
  auto importateur = contexte.Importateur();
  importateur->SetImportSocleComm(true);
  EXPECT_EQ(importateur->Importer(3, false), 2);
  EXPECT_FALSE(importateur->GetImportSocleComm());

  const uint32_t p3 = base->XiPalier()->NumeroPalierDeCode(u"P3");
  ASSERT_NE(p3, 0u);
  const auto palier = contexte.Lire<TypePalier>(base->XiPalier(), p3);
  EXPECT_EQ(palier.Libelle, u"Palier 3");
  EXPECT_EQ(palier.Ordre, 3);
  EXPECT_EQ(palier.EquivalenceCadreEuropeen, u"A2");
  EXPECT_EQ(palier.IdLPC, u"lp3");
  EXPECT_TRUE(palier.DepuisXML);

  const uint32_t infcom = base->XiPilierDeCompetence()->ChercherParCode(u"INFCOM", false);
  ASSERT_NE(infcom, 0u);
  const auto pilier = contexte.Lire<TypePilierDeCompetence>(base->XiPilierDeCompetence(), infcom);
  EXPECT_EQ(pilier.Libelle, u"Informatique");
  EXPECT_EQ(pilier.LibelleCourt, u"Info");
  EXPECT_EQ(pilier.OrigineCreation, OCPIL_INFCOM);
  EXPECT_TRUE(pilier.DepuisXML);
  const uint32_t lien = base->XiRelationPalierPilierDeCompetence()->NumeroRelation(p3, infcom);
  ASSERT_NE(lien, 0u);
  const auto relation =
      contexte.Lire<TypeRelationPalierPilierDeCompetence>(base->XiRelationPalierPilierDeCompetence(), lien);
  EXPECT_TRUE(relation.LectureSeule);
  EXPECT_TRUE(relation.AvecSousItems);
  EXPECT_TRUE(relation.DepuisXML);
  EXPECT_EQ(relation.ReferenceBO, u"BO");
  EXPECT_EQ(relation.CodeNOTANET, u"N4");
  EXPECT_EQ(relation.OrdreDansPalier, 4);

  const uint32_t element = base->XiElementPilierDeCompetence()->NumeroElementDePilierPalierOrdre(infcom, p3, 1);
  ASSERT_NE(element, 0u);
  const uint32_t competence = base->XiCompetence()->NumeroCompetenceDIdCompetence(u"23");
  ASSERT_NE(competence, 0u);
  const auto lue = contexte.Lire<TypeCompetence>(base->XiCompetence(), competence);
  EXPECT_EQ(lue.NumeroElementPilierDeCompetence, element);
  EXPECT_EQ(lue.Libelle, u"Je sais m'identifier");
  EXPECT_EQ(lue.IdLPC, u"c23");
  EXPECT_NE(base->XiCompetence()->NumeroCompetenceDIdCompetence(u"24"), 0u);

  // A sub-item with its code keeps it; one without, under the INFCOM
  // pillar, is numbered after the pillar's code.
  const auto sousItems = base->XiSousItem()->NumerosSousItemsDeCompetence(competence);
  ASSERT_EQ(sousItems.Length(), 2);
  const auto premier = contexte.Lire<TypeSousItem>(base->XiSousItem(), sousItems[0]);
  const auto second = contexte.Lire<TypeSousItem>(base->XiSousItem(), sousItems[1]);
  EXPECT_EQ(premier.Code, u"X.1");
  EXPECT_TRUE(premier.Optionnel);
  EXPECT_TRUE(premier.EstReferenceParBO);
  EXPECT_EQ(second.Code.substr(0, 7), u"INFCOM.");
  EXPECT_EQ(second.IdSousItem, u"s2");

  // A link to an unknown level brings no element.
  const uint32_t math = base->XiPilierDeCompetence()->ChercherParCode(u"MATH", false);
  ASSERT_NE(math, 0u);
  EXPECT_EQ(base->XiElementPilierDeCompetence()->NumeroElementDePilierPalierOrdre(math, 0, 1), 0u);
}

TEST(ImportateurCompetences, PilierRetrouveSansCasseNiAccents) {
  TContexteImportEssai contexte(cReferentielEssai);
  TBaseXiTrv* base = contexte.Base.get();
  TypePilierDeCompetence ancien{};
  ancien.Code = u"Infcôm";
  ancien.Libelle = u"Ancien";
  ancien.Ordre = 9;
  const uint32_t numero = CreerLigne(*base->XiPilierDeCompetence(), ancien);
  contexte.Importateur()->Importer(0, false);
  EXPECT_EQ(base->XiPilierDeCompetence()->ChercherParCode(u"INFCOM", false), numero);
  const auto pilier = contexte.Lire<TypePilierDeCompetence>(base->XiPilierDeCompetence(), numero);
  EXPECT_EQ(pilier.Code, u"INFCOM");
  EXPECT_EQ(pilier.Libelle, u"Informatique");
  EXPECT_EQ(pilier.Ordre, 4);
  // Depth 0: no element.
  EXPECT_EQ(base->XiElementPilierDeCompetence()->NbArticles(), 0u);
}

TEST(ImportateurCompetences, PaliersEchangentLeursOrdres) {
  TContexteImportEssai contexte(cReferentielEssai);
  TBaseXiTrv* base = contexte.Base.get();
  TypePalier p3{}, p4{};
  p3.Code = u"P3";
  p3.Libelle = u"Palier 3";
  p3.Ordre = 4;
  p4.Code = u"P4";
  p4.Libelle = u"Palier 4";
  p4.Ordre = 3;
  const uint32_t n3 = CreerLigne(*base->XiPalier(), p3);
  const uint32_t n4 = CreerLigne(*base->XiPalier(), p4);
  contexte.Importateur()->ImporterPaliers();
  EXPECT_EQ(contexte.Lire<TypePalier>(base->XiPalier(), n3).Ordre, 3);
  EXPECT_EQ(contexte.Lire<TypePalier>(base->XiPalier(), n4).Ordre, 4);
  EXPECT_EQ(base->XiPalier()->NbArticles(), 2u);
}

TEST(ImportateurCompetences, PurgeEtPilierAbsent) {
  TContexteImportEssai contexte(cReferentielEssai);
  TBaseXiTrv* base = contexte.Base.get();
  auto importateur = contexte.Importateur();
  importateur->Importer(3, false);
  // A competence of an imported element that the file no longer lists.
  const uint32_t infcom = base->XiPilierDeCompetence()->ChercherParCode(u"INFCOM", false);
  const uint32_t p3 = base->XiPalier()->NumeroPalierDeCode(u"P3");
  TypeCompetence orpheline{};
  orpheline.NumeroElementPilierDeCompetence =
      base->XiElementPilierDeCompetence()->NumeroElementDePilierPalierOrdre(infcom, p3, 1);
  orpheline.Ordre = 7;
  orpheline.IdCompetence = u"99";
  const uint32_t numero = CreerLigne(*base->XiCompetence(), orpheline);
  contexte.Services->FSupprimes.clear();
  importateur->Importer(3, true);
  ASSERT_EQ(contexte.Services->FSupprimes.size(), 1u);
  EXPECT_EQ(contexte.Services->FSupprimes[0], numero);
  // A code the file lacks changes nothing.
  const uint32_t pilierAvant = base->XiPilierDeCompetence()->NbArticles();
  importateur->ImporterPilier(u"ABSENT", 3);
  EXPECT_EQ(base->XiPilierDeCompetence()->NbArticles(), pilierAvant);
  EXPECT_EQ(importateur->PiliersImportes().Count(), 0);
}

TEST(ImportateurCompetences, FichiersRefuses) {
  auto base = NouvelleBaseXiTrvEssai();
  const Chaine absent = TPath::Make(TPath::RepertoireTemporaire(), u"competences-absent.xml");
  try {
    TImportateurCompetences importateur(base.get(), false, absent, true);
    ADD_FAILURE();
  } catch (const EFileNotFoundException& e) {
    EXPECT_EQ(e.Message(), absent);
  }
  // A comment among the links, a sub-item order that is not a number.
  {
    TContexteImportEssai contexte(R"(<R><PilierDeCompetence Code="A" Ordre="1"><!-- x --></PilierDeCompetence></R>)");
    EXPECT_THROW(contexte.Importateur()->Importer(3, false), EXMLDocError);
  }
  {
    TContexteImportEssai contexte(R"(<R><Palier IDPalier="P3" Ordre="1"/>
      <PilierDeCompetence Code="A" Ordre="1"><L IDPalier="P3"><E Ordre="1"><C ID="c">
      <SousItem Libelle="s" Ordre="deux"/></C></E></L></PilierDeCompetence></R>)");
    EXPECT_THROW(contexte.Importateur()->Importer(3, false), EConvertError);
  }
}

TEST(ImportateurCompetences, GestionnaireNImportePasDansUneTableNonVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxBaseCompetence gestionnaire(base.get(), false);
  TypePilierDeCompetence pilier{};
  pilier.Code = u"MIEN";
  CreerLigne(*base->XiPilierDeCompetence(), pilier);
  gestionnaire.CompleterArticlesInitiaux(1);
  EXPECT_EQ(TImportateurCompetenceFactrory::Importateur(), nullptr);
  // An empty table with no reference file beside the program: nothing, and
  // no exception.
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(base->XiPalier()->NbArticles(), 0u);
  TImportateurCompetenceFactrory::Finaliser();
}

}  // namespace ImportateurCompetencesTest
