// The default orientations: the bindings of "Orientations.xml" and the
// loading through stand-in services that note their calls and create the
// rows, so that the lookups by label see what was created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/VlmImportOrientations.h"
#include "domain/VlmLiaisonOrientations.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/DocumentXml.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace VlmImportOrientationsTest {

using V = std::vector<std::string>;

std::string U(const Chaine& ATexte) { return VersUtf8(ATexte); }

// The stand-ins of the seven services the loading calls, over one base and
// one journal.
struct TStandInsIO {
  TBaseXiTrv* Base;
  V Appels;
};

#define MK_STANDIN_IO(Classe, Interface)                                        \
  class Classe final : public TObjetInterfacable, public Interface {            \
   public:                                                                      \
    explicit Classe(TStandInsIO& AEtat) : TObjetInterfacable(true), E(AEtat) {} \
    METHODES                                                                    \
                                                                                \
   protected:                                                                   \
    bool ChercherInterface(const TGUID& AIID, void** AObj) override {           \
      return ChercherInterfaces<Classe, Interface>(this, AIID, AObj) ||         \
             TObjetInterfacable::ChercherInterface(AIID, AObj);                 \
    }                                                                           \
                                                                                \
   private:                                                                     \
    TStandInsIO& E;                                                             \
  };

#define METHODES                                                                       \
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {                 \
    E.Appels.push_back("Niveau.Creer " + U(ALibelle));                                 \
    ANumeroCree = CreerLigneAvec(*E.Base->XiNiveau(), &TypeNiveau::Libelle, ALibelle); \
  }
MK_STANDIN_IO(TNiveauIO, IServiceNiveau)
#undef METHODES

#define METHODES                                                                       \
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {                 \
    E.Appels.push_back("Nature.Creer " + U(ALibelle));                                 \
    ANumeroCree = CreerLigneAvec(*E.Base->XiNature(), &TypeNature::Libelle, ALibelle); \
  }
MK_STANDIN_IO(TNatureIO, IServiceNature)
#undef METHODES

#define METHODES                                                                           \
  void Creer(const Chaine& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) override {   \
    E.Appels.push_back("Orientation.Creer " + U(ALibelle) + " " + std::to_string(ACycle)); \
    TypeOrientation orientation{};                                                         \
    orientation.Libelle = ALibelle;                                                        \
    orientation.Cycle = ACycle;                                                            \
    ANumeroCree = CreerLigne(*E.Base->XiOrientation(), orientation);                       \
  }
MK_STANDIN_IO(TOrientationIO, IServiceOrientation)
#undef METHODES

#define METHODES                                                                                      \
  void Creer(const Chaine& ALibelle, uint32_t ANumeroOrientation, uint32_t& ANumeroCree) override {   \
    E.Appels.push_back("Specialite.Creer " + U(ALibelle) + " " + std::to_string(ANumeroOrientation)); \
    TypeSpecialite specialite{};                                                                      \
    specialite.Libelle = ALibelle;                                                                    \
    specialite.NumeroOrientation = ANumeroOrientation;                                                \
    ANumeroCree = CreerLigne(*E.Base->XiSpecialite(), specialite);                                    \
  }
MK_STANDIN_IO(TSpecialiteIO, IServiceSpecialite)
#undef METHODES

#define METHODES                                                                                              \
  void Creer(const Chaine& AOpt1, const Chaine& AOpt2, const Chaine& AOpt3, uint32_t& ANumeroCree) override { \
    E.Appels.push_back("Option.Creer " + U(AOpt1) + "/" + U(AOpt2) + "/" + U(AOpt3));                         \
    TypeOption option{};                                                                                      \
    option.Option1 = AOpt1;                                                                                   \
    option.Option2 = AOpt2;                                                                                   \
    option.Option3 = AOpt3;                                                                                   \
    ANumeroCree = CreerLigne(*E.Base->XiOption(), option);                                                    \
  }
MK_STANDIN_IO(TOptionIO, IServiceOption)
#undef METHODES

#define METHODES                                                                                   \
  void Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite, uint32_t& ANumeroCree) override { \
    E.Appels.push_back("SpecialiteOption.Creer " + std::to_string(ANumeroOption) + " " +           \
                       std::to_string(ANumeroSpecialite));                                         \
    TypeRelationSpecialiteOption relation{};                                                       \
    relation.NumeroOption = ANumeroOption;                                                         \
    relation.NumeroSpecialite = ANumeroSpecialite;                                                 \
    ANumeroCree = CreerLigne(*E.Base->XiRelationSpecialiteOption(), relation);                     \
  }
MK_STANDIN_IO(TSpecialiteOptionIO, IServiceRelationSpecialiteOption)
#undef METHODES

#define METHODES                                                                                                 \
  void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau, uint32_t ANumeroNature, uint32_t& ANumeroCree) \
      override {                                                                                                 \
    E.Appels.push_back("OrientationNiveau.Creer " + std::to_string(ANumeroOrientation) + " " +                   \
                       std::to_string(ANumeroNiveau) + " " + std::to_string(ANumeroNature));                     \
    TypeRelationOrientationNiveau relation{};                                                                    \
    relation.NumeroOrientation = ANumeroOrientation;                                                             \
    relation.NumeroNiveau = ANumeroNiveau;                                                                       \
    relation.NumeroNature = ANumeroNature;                                                                       \
    ANumeroCree = CreerLigne(*E.Base->XiRelationOrientationNiveau(), relation);                                  \
  }
MK_STANDIN_IO(TOrientationNiveauIO, IServiceRelationOrientationNiveau)
#undef METHODES
#undef MK_STANDIN_IO

struct TBaseIO {
  TBaseIO() : B(0, true) {
    Etat.Base = B.Base;
    B->SetServices(&Liste);
    Garder<IServiceNiveau>(new TNiveauIO(Etat));
    Garder<IServiceNature>(new TNatureIO(Etat));
    Garder<IServiceOrientation>(new TOrientationIO(Etat));
    Garder<IServiceSpecialite>(new TSpecialiteIO(Etat));
    Garder<IServiceOption>(new TOptionIO(Etat));
    Garder<IServiceRelationSpecialiteOption>(new TSpecialiteOptionIO(Etat));
    Garder<IServiceRelationOrientationNiveau>(new TOrientationNiveauIO(Etat));
  }
  ~TBaseIO() { B->SetServices(nullptr); }
  template <class I, class T>
  void Garder(T* AService) {
    IPtr<IInterface> service(AService->CommeInterface());
    Liste.SetProxy(I::IID, service.get());
    Services.push_back(service);
  }
  void Charger(const char16_t* AXml) {
    const IPtr<IXMLORIENTATIONS> orientations = VlmLiaisonOrientations::LireORIENTATIONS(AXml);
    VlmImportOrientations::ChargerOrientations(B.Base, orientations.get());
  }
  uint32_t Niveau(const char16_t* ALibelle) { return B->XiNiveau()->NumeroNiveauDeLibelle(ALibelle); }
  uint32_t Orientation(const char16_t* ALibelle) { return B->XiOrientation()->NumeroDeLibelle(ALibelle); }

  TBaseCouranteEssai B;
  TListeProxiesServicesInvocables Liste;
  TStandInsIO Etat;
  std::vector<IPtr<IInterface>> Services;
};

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TEST(VlmLiaisonOrientations, LiaisonDesElements) {
  const IPtr<IXMLORIENTATIONS> o = VlmLiaisonOrientations::LireORIENTATIONS(
      u"<ORIENTATIONS VERSION=\"3\"><NIVEAU Libelle=\"3EME\"><ORIENTATION Libelle=\"2GT\" Cycle=\"L\" "
      u"Nature=\"Voie\"><SPECIALITE Libelle=\"S\"><OPTION Libelle=\"a\" Libelle2=\"b\" Libelle3=\"c\"/>"
      u"</SPECIALITE></ORIENTATION></NIVEAU><AUTRE/><NIVEAU Libelle=\"2NDE\"/></ORIENTATIONS>");
  EXPECT_EQ(o->GetVERSION(), u"3");
  ASSERT_EQ(o->Count(), 2);
  EXPECT_EQ(o->GetNIVEAU(1)->GetLibelle(), u"2NDE");
  const IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> orientation = o->GetNIVEAU(0)->GetORIENTATION(0);
  EXPECT_EQ(orientation->GetCycle(), u"L");
  EXPECT_EQ(orientation->GetNature(), u"Voie");
  EXPECT_EQ(orientation->GetSPECIALITE(0)->GetOPTION(0)->GetLibelle3(), u"c");
  EXPECT_THROW(o->GetNIVEAU(2), EListError);
  // A missing attribute raises when it is read.
  EXPECT_THROW(o->GetNIVEAU(1)->Add()->GetLibelle(), EXMLDocError);
  // Add appends, Insert puts the item at its position.
  o->GetNIVEAU(1)->Add()->SetLibelle(u"fin");
  o->GetNIVEAU(1)->Insert(0)->SetLibelle(u"debut");
  EXPECT_EQ(o->GetNIVEAU(1)->Count(), 3);
  EXPECT_EQ(o->GetNIVEAU(1)->GetORIENTATION(0)->GetLibelle(), u"debut");
  EXPECT_EQ(o->GetNIVEAU(1)->GetORIENTATION(2)->GetLibelle(), u"fin");
  // Another document element is no orientations file.
  EXPECT_THROW(VlmLiaisonOrientations::LireORIENTATIONS(u"<AUTRE/>"), EXMLDocError);
}

TEST(VlmImportOrientations, Cycles) {
  const struct {
    const char16_t* Texte;
    TypeCycle Cycle;
  } cas[] = {{u"C", CycleCourt},       {u"c", CycleCourt},      {u"L", CycleLong},        {u"l", CycleLong},
             {u"X", CycleIndetermine}, {u"", CycleIndetermine}, {u"LL", CycleIndetermine}};
  for (const auto& c : cas) EXPECT_EQ(VlmImportOrientations::CycleDeTexte(c.Texte), c.Cycle) << U(c.Texte);
}

TEST(VlmImportOrientations, FichierVideNeCreeRien) {
  TBaseIO e;
  e.Charger(u"<ORIENTATIONS VERSION=\"1\"/>");
  EXPECT_EQ(e.Etat.Appels, V{});
}

// An orientation under two levels is created once and linked to both (the
// link made without looking for one); two specialities of one label under
// two orientations are two; an existing level, nature and option are
// reused, only the option's link being created.
TEST(VlmImportOrientations, CreationsEtReutilisations) {
  TBaseIO e;
  const uint32_t troisieme = e.B.Niveau(u"3EME");
  TypeOption option{};
  option.Option1 = u"LV2";
  option.Option2 = u"Allemand";
  option.Option3 = u"";
  const uint32_t optionExistante = CreerLigne(*e.B->XiOption(), option);
  e.Charger(
      u"<ORIENTATIONS>"
      u"<NIVEAU Libelle=\"3EME\">"
      u"<ORIENTATION Libelle=\"2GT\" Cycle=\"l\" Nature=\"Voie\">"
      u"<SPECIALITE Libelle=\"Generale\"><OPTION Libelle=\"LV2\" Libelle2=\"Allemand\" Libelle3=\"\"/></SPECIALITE>"
      u"</ORIENTATION>"
      u"<ORIENTATION Libelle=\"2PRO\" Cycle=\"X\" Nature=\"Voie\"><SPECIALITE Libelle=\"Generale\"/></ORIENTATION>"
      u"</NIVEAU>"
      u"<NIVEAU Libelle=\"2NDE\"><ORIENTATION Libelle=\"2GT\" Cycle=\"L\" Nature=\"Voie\"/></NIVEAU>"
      u"</ORIENTATIONS>");
  const uint32_t gt = e.Orientation(u"2GT");
  const uint32_t pro = e.Orientation(u"2PRO");
  const uint32_t seconde = e.Niveau(u"2NDE");
  const uint32_t voie = e.B->XiNature()->NumeroDeLibelle(u"Voie");
  const uint32_t specialiteGT = e.B->XiSpecialite()->NumeroDeLibelle(gt, u"Generale");
  const uint32_t specialitePro = e.B->XiSpecialite()->NumeroDeLibelle(pro, u"Generale");
  EXPECT_NE(specialiteGT, specialitePro);
  const V attendu{
      "Orientation.Creer 2GT " + std::to_string(CycleLong),
      "Specialite.Creer Generale " + N(gt),
      "SpecialiteOption.Creer " + N(optionExistante) + " " + N(specialiteGT),
      "Nature.Creer Voie",
      "OrientationNiveau.Creer " + N(gt) + " " + N(troisieme) + " " + N(voie),
      "Orientation.Creer 2PRO " + std::to_string(CycleIndetermine),
      "Specialite.Creer Generale " + N(pro),
      "OrientationNiveau.Creer " + N(pro) + " " + N(troisieme) + " " + N(voie),
      "Niveau.Creer 2NDE",
      "OrientationNiveau.Creer " + N(gt) + " " + N(seconde) + " " + N(voie),
  };
  EXPECT_EQ(e.Etat.Appels, attendu);
}

// A missing attribute stops the loading at once: what was created stays.
TEST(VlmImportOrientations, AttributManquantArreteLeChargement) {
  TBaseIO e;
  EXPECT_THROW(e.Charger(u"<ORIENTATIONS><NIVEAU Libelle=\"3EME\"><ORIENTATION Libelle=\"2GT\" Cycle=\"L\">"
                         u"<SPECIALITE Libelle=\"S\"/></ORIENTATION></NIVEAU><NIVEAU Libelle=\"2NDE\"/>"
                         u"</ORIENTATIONS>"),
               EXMLDocError);
  EXPECT_EQ(e.Etat.Appels, (V{"Niveau.Creer 3EME", "Orientation.Creer 2GT " + std::to_string(CycleLong),
                              "Specialite.Creer S " + N(e.Orientation(u"2GT"))}));
  EXPECT_NE(e.Orientation(u"2GT"), 0u);
}

// The routine the new base calls reads the program's folder, never raises,
// and refuses a file that declares a DTD (no entity is ever expanded).
class VlmImportOrientationsFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    FRepertoire = VersUtf8(RepertoireTemporaireSysteme()) + "mk_orientations_essai/";
    std::filesystem::create_directories(FRepertoire);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FRepertoire));
  }
  void TearDown() override {
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    std::filesystem::remove_all(FRepertoire);
  }
  void Ecrire(const std::string& AContenu) { std::ofstream(FRepertoire + "Orientations.xml") << AContenu; }
  std::string FRepertoire;
};

TEST_F(VlmImportOrientationsFichier, ChargementParDefaut) {
  const struct {
    const char* Nom;
    const char* Contenu;  // nullptr: no file
    V Appels;
  } cas[] = {
      {"pas de fichier", nullptr, {}},
      {"mal formé", "<ORIENTATIONS><NIVEAU Libelle=\"3EME\">", {}},
      {"DTD et entité externe",
       "<?xml version=\"1.0\"?><!DOCTYPE ORIENTATIONS [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
       "<ORIENTATIONS><NIVEAU Libelle=\"&e;\"/></ORIENTATIONS>",
       {}},
      {"un niveau", "<ORIENTATIONS><NIVEAU Libelle=\"3EME\"/></ORIENTATIONS>", {"Niveau.Creer 3EME"}},
  };
  for (const auto& c : cas) {
    TBaseIO e;
    std::filesystem::remove(FRepertoire + "Orientations.xml");
    if (c.Contenu != nullptr) Ecrire(c.Contenu);
    EXPECT_NO_THROW(VlmImportOrientations::ChargerOrientationsParDefaut(e.B.Base)) << c.Nom;
    EXPECT_EQ(e.Etat.Appels, c.Appels) << c.Nom;
  }
}

}  // namespace VlmImportOrientationsTest
