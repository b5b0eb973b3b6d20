#include "storage/common/InstanciateurNetXiTrv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "datacore/GestionnaireArticlesInitiaux.h"
#include "datacore/ResultatsBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/ErreursClasses.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/structure/TableTrv_Departement.h"

namespace InstanciateurNetXiTrvTest {

using namespace InstanciateurNetXiTrv;

namespace {

// Stand-ins for mapping classes: only their identity matters to the choice.
TNetXi* ClasseCourante(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) { return nullptr; }
TNetXi* ClasseVlmAvant11(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
TNetXi* ClasseTessarinVlmAvant11(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
TNetXi* ClasseVlmAvant12(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
TNetXi* ClasseQelAvant1600(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
TNetXi* ClasseAvantTarvik(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
TNetXi* ClasseTrvAvant2000(TNetBase*, TOpenArray<uint8_t>, const Chaine&, TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}

TNetXiClass Choix(TNetBase* ANetBase, TNetXiClass ACourante) {
  return ChoisirClasse(ANetBase, ACourante,
                       {FormatAncien(PMK_VIRAMEL, {11}, ClasseTessarinVlmAvant11, TypeConditionTessarin::Tessarin),
                        FormatAncien(PMK_VIRAMEL, {11}, ClasseVlmAvant11, TypeConditionTessarin::NonTessarin),
                        FormatAncien(PMK_VIRAMEL, {12}, ClasseVlmAvant12),
                        FormatAncien(PMK_QEL, {16}, ClasseQelAvant1600),
                        FormatAncien(PMK_VIRAMEL, {20}, ClasseAvantTarvik),
                        FormatAncien(PMK_QEL, {20}, ClasseAvantTarvik),
                        FormatAncien(PMK_TARVIK, {20, 0, 0, 0}, ClasseTrvAvant2000)});
}

struct CasChoix {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  TNetXiClass Attendue;
};

class TNetBaseTessarinEssai : public TNetBaseStockageEssai, public INetBaseTessarin {
 public:
  using TNetBaseStockageEssai::TNetBaseStockageEssai;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseTessarinEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseStockageEssai::ChercherInterface(AIID, AObj);
  }
};

class TBaseXiNonScolaireEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;

 protected:
  void CreerTables() override {}
};

class TGestionnaireCompteurEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireCompteurEssai(int* AAppels) : FAppels(AAppels) {}
  void PreparerArticlesInitiaux(bool) override { ++*FAppels; }

 private:
  int* FAppels;
};

}  // namespace

TEST(InstanciateurNetXiTrv, ChoixDuFormatParProduitEtVersion) {
  const CasChoix cas[] = {
      {PMK_VIRAMEL, {10, 5, 0, 0}, ClasseVlmAvant11},
      {PMK_VIRAMEL, {11, 0, 0, 0}, ClasseVlmAvant12},
      {PMK_VIRAMEL, {11, 9, 9, 9}, ClasseVlmAvant12},
      {PMK_VIRAMEL, {12, 0, 0, 0}, ClasseAvantTarvik},
      {PMK_VIRAMEL, {19, 255, 0, 0}, ClasseAvantTarvik},
      {PMK_VIRAMEL, {20, 0, 0, 0}, ClasseCourante},
      {PMK_QEL, {15, 9, 0, 0}, ClasseQelAvant1600},
      {PMK_QEL, {16, 0, 0, 0}, ClasseAvantTarvik},
      {PMK_QEL, {20, 0, 0, 0}, ClasseCourante},
      {PMK_TARVIK, {19, 9, 0, 0}, ClasseTrvAvant2000},
      {PMK_TARVIK, {20, 0, 0, 0}, ClasseCourante},
      {PMK_TARVIK, {21, 0, 0, 0}, ClasseCourante},
      {PMK_GK, {1, 0, 0, 0}, ClasseCourante},
      {PMK_BASEUTILISATEUR, {1, 0, 0, 0}, ClasseCourante},
  };
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = nullptr;
  for (const CasChoix& c : cas) {
    contexte.Base->Ouvrir(c.Produit, c.Version);
    SCOPED_TRACE(static_cast<int>(c.Produit));
    SCOPED_TRACE(static_cast<int>(*c.Version.begin()));
    EXPECT_EQ(Choix(contexte.Base.get(), ClasseCourante), c.Attendue);
  }
}

TEST(InstanciateurNetXiTrv, TableDesSeulesAnciennesBasesSansClasseAuDela) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = nullptr;
  contexte.Base->Ouvrir(PMK_VIRAMEL, {19, 0, 0, 0});
  EXPECT_EQ(Choix(contexte.Base.get(), nullptr), ClasseAvantTarvik);
  contexte.Base->Ouvrir(PMK_VIRAMEL, {20, 0, 0, 0});
  EXPECT_EQ(Choix(contexte.Base.get(), nullptr), nullptr);
  contexte.Base->Ouvrir(PMK_GK, {1, 0, 0, 0});
  EXPECT_EQ(Choix(contexte.Base.get(), nullptr), nullptr);
  EXPECT_EQ(ChoisirClasse(nullptr, ClasseCourante, {FormatAncien(PMK_NONASSIGNE, {1}, ClasseVlmAvant11)}),
            ClasseVlmAvant11);
}

TEST(InstanciateurNetXiTrv, VarianteDesCarnetsDeNotes) {
  auto baseXi = NouvelleBaseXiTrvEssai();
  TNetBaseTessarinEssai base(baseXi.get());
  EXPECT_TRUE(EstBaseTessarin(&base));
  base.Ouvrir(PMK_VIRAMEL, {10, 5, 0, 0});
  EXPECT_EQ(Choix(&base, ClasseCourante), ClasseTessarinVlmAvant11);
  base.Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  EXPECT_EQ(Choix(&base, ClasseCourante), ClasseVlmAvant12);
  TContexteStockageEssai contexte;
  EXPECT_FALSE(EstBaseTessarin(contexte.Base.get()));
  EXPECT_FALSE(EstBaseTessarin(nullptr));
}

TEST(InstanciateurNetXiTrv, VersionsEtProduitDeLaBase) {
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_QEL, {16, 0, 0, 0});
  EXPECT_EQ(Produit(contexte.Base.get()), PMK_QEL);
  EXPECT_TRUE(VersionInferieure(contexte.Base.get(), {16, 0, 0, 1}));
  EXPECT_FALSE(VersionInferieure(contexte.Base.get(), {16}));
  EXPECT_TRUE(VersionInferieure(contexte.Base.get(), {17}));
  EXPECT_EQ(Produit(nullptr), PMK_NONASSIGNE);
  EXPECT_EQ(VersionDonnees(nullptr).Numeros.Length(), 0);
  EXPECT_EQ(VersionExistence(contexte.Base.get(), {20, 0, 0, 0}, {16, 0, 0, 0}, {}).Length(), 4);
  EXPECT_EQ(VersionExistence(contexte.Base.get(), {20, 0, 0, 0}, {16, 0, 0, 0}, {})[0], 16);
  contexte.Base->Ouvrir(PMK_VIRAMEL, {16, 0, 0, 0});
  EXPECT_EQ(VersionExistence(contexte.Base.get(), {20, 0, 0, 0}, {16, 0, 0, 0}, {}).Length(), 0);
  contexte.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  EXPECT_EQ(VersionExistence(contexte.Base.get(), {20, 0, 0, 0}, {16, 0, 0, 0}, {})[0], 20);
  contexte.Base->Ouvrir(PMK_GK, {21, 0, 0, 0});
  EXPECT_EQ(VersionExistence(contexte.Base.get(), {20, 0, 0, 0}, {16, 0, 0, 0}, {12}).Length(), 0);
}

TEST(InstanciateurNetXiTrv, EnregistrementSelonLaVersionDExistence) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    Enregistrer(ANetBase, ClasseNetXi<TNetVilleEssai>(), TXiVille::StaticClass(), u"VILLEESSAI", u".VIL",
                VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  };
  contexte.Base->Ouvrir(PMK_TARVIK, {20, 0, 0, 0});
  ASSERT_NE(contexte.NetVilles(), nullptr);
  EXPECT_EQ(contexte.NetVilles()->GetXi(), contexte.Villes());
  EXPECT_NE(contexte.Base->GetFichierParExtension(u".VIL"), nullptr);

  // A school base older than the table: nothing stored, yet the table hands
  // out idents for the rows its managers create.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 5, 0, 0});
  EXPECT_EQ(contexte.NetVilles(), nullptr);
  TypeVille ville{0, u"Lyon", 0, Chaine()};
  const uint32_t numero = contexte.Villes()->Creer(&ville);
  EXPECT_NE(numero, 0u);
  EXPECT_NE(contexte.Villes()->GetIdentDeNumero(numero), 0u);

  // Another product stores it in every version; no class, nothing.
  contexte.Base->Ouvrir(PMK_QEL, {10, 0, 0, 0});
  EXPECT_NE(contexte.NetVilles(), nullptr);
  EXPECT_EQ(Enregistrer(contexte.Base.get(), nullptr, TXiVille::StaticClass(), u"AUTRE", u".AUT", {}), nullptr);
  EXPECT_EQ(Enregistrer(nullptr, ClasseNetXi<TNetVilleEssai>(), TXiVille::StaticClass(), u"AUTRE", u".AUT", {}),
            nullptr);
}

TEST(InstanciateurNetXiTrv, EnregistrementDansLeFichierPrincipal) {
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  ASSERT_NE(contexte.NetVilles(), nullptr);
  EXPECT_EQ(contexte.Base->NbFichiers(), 1);
}

TEST(InstanciateurNetXiTrv, GestionnaireDeclareOuRemplace) {
  TContexteStockageEssai contexte;
  int premiers = 0;
  int seconds = 0;
  DeclarerGestionnaire(contexte.Base.get(), TXiVille::StaticClass(), new TGestionnaireCompteurEssai(&premiers));
  contexte.BaseXi->InitialiserArticlesInitiaux(TXiVille::StaticClass(), true);
  DeclarerGestionnaire(contexte.Base.get(), TXiVille::StaticClass(), new TGestionnaireCompteurEssai(&seconds));
  contexte.BaseXi->InitialiserArticlesInitiaux(TXiVille::StaticClass(), true);
  EXPECT_EQ(premiers, 1);
  EXPECT_EQ(seconds, 1);
  // Without a base the manager is only released (the sanitizer sees a leak otherwise).
  DeclarerGestionnaire(nullptr, TXiVille::StaticClass(), new TGestionnaireCompteurEssai(&seconds));
  EXPECT_EQ(seconds, 1);
}

TEST(InstanciateurNetXiTrv, TableTemporaireCreeeUneSeuleFois) {
  TContexteStockageEssai contexte;
  int creations = 0;
  const int32_t nbTables = contexte.BaseXi->NbTables();
  auto creer = [&creations]() -> TXiClientServeur_* {
    ++creations;
    return new TXiDepartement();
  };
  // The test base has its departments: the existing table is kept.
  EXPECT_EQ(TableTemporaire(contexte.Base.get(), TXiDepartement::StaticClass(), creer), contexte.Departements());
  EXPECT_EQ(creations, 0);
  EXPECT_EQ(TableTemporaire(nullptr, TXiDepartement::StaticClass(), creer), nullptr);

  std::unique_ptr<TBaseXiNonScolaireEssai> vide(TBaseXi::Creer<TBaseXiNonScolaireEssai>(3));
  TNetBaseStockageEssai base(vide.get());
  TXiClientServeur_* table = TableTemporaire(&base, TXiDepartement::StaticClass(), creer);
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(vide->GetTable(TXiDepartement::StaticClass()), table);
  EXPECT_EQ(TableTemporaire(&base, TXiDepartement::StaticClass(), creer), table);
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(contexte.BaseXi->NbTables(), nbTables);
}

TEST(InstanciateurNetXiTrv, ObjetBaseScolaireExige) {
  TContexteStockageEssai contexte;
  EXPECT_EQ(BaseXiTrv(contexte.Base.get()), static_cast<TBaseXiTrv*>(contexte.BaseXi.get()));
  EXPECT_EQ(BaseXiTrv(nullptr), nullptr);
  std::unique_ptr<TBaseXiNonScolaireEssai> autre(TBaseXi::Creer<TBaseXiNonScolaireEssai>(3));
  TNetBaseStockageEssai base(autre.get());
  EXPECT_THROW(BaseXiTrv(&base), EInvalidCast);
}

// ---- Stored records of a registered mapping, through the binary formatter

namespace {

struct SectionStockageEssai {
  TMemoryStream Flux;
  TBinaryFormatter Formatter{TEncoding::UTF8(), true, &Flux, false, nullptr};
  explicit SectionStockageEssai(const std::string& AHex = std::string()) {
    const std::vector<uint8_t> octets = OctetsHexStockage(AHex);
    if (!octets.empty()) Flux.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    Flux.SetPosition(0);
  }
  std::string Octets() const { return HexStockage(Flux.Octets()); }
};

std::string Le32(uint32_t AValeur) {
  std::vector<uint8_t> octets;
  for (int i = 0; i < 4; ++i) octets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
  return HexStockage(octets);
}

const std::string kArTiEssai = "41725469";
const std::string kFFEssai = "FFFFFFFFFFFFFFFF";

// The towns of the table as "ident:label:department number", in ident order.
std::string VillesEssai(TContexteStockageEssai& AContexte) {
  TDynArray<uint32_t> numeros;
  AContexte.Villes()->GetNumerosParIdent(numeros);
  std::string texte;
  for (uint32_t numero : numeros) {
    TypeVille ville;
    AContexte.Villes()->LireArticle(numero, ville);
    if (!texte.empty()) texte += ' ';
    texte += std::to_string(ville.Ident) + ":" + VersUtf8(ville.Libelle) + ":" + std::to_string(ville.NumeroDepartement);
  }
  return texte;
}

IPtr<IResultat> LireArticlesEssai(TContexteStockageEssai& AContexte, const std::string& AHex, int ANombre) {
  SectionStockageEssai section(AHex);
  IPtr<IResultat> erreurs;
  for (int i = 0; i < ANombre; ++i) {
    IPtr<IResultat> erreur;
    AContexte.NetVilles()->LireArticle(&section.Formatter, erreur);
    CumulerErreur(erreur, erreurs);
  }
  EXPECT_EQ(section.Flux.GetPosition(), section.Flux.GetSize());
  return erreurs;
}

}  // namespace

TEST(InstanciateurNetXiTrv, EnregistrementEcritPuisRelu) {
  TContexteStockageEssai ecriture;
  const uint32_t departement = ecriture.CreerDepartement(u"75", u"Paris");
  const uint32_t identDepartement = ecriture.Departements()->GetIdentDeNumero(departement);
  TypeVille ville{0, u"Lyon", departement, Chaine()};
  const uint32_t numero = ecriture.Villes()->Creer(&ville);
  const uint32_t identVille = ecriture.Villes()->GetIdentDeNumero(numero);
  ecriture.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  SectionStockageEssai section;
  IPtr<IResultat> erreur;
  ecriture.NetVilles()->EcrireArticle(&section.Formatter, numero, erreur);
  EXPECT_EQ(ArbreResultatStockage(erreur), "<nil>");
  EXPECT_EQ(section.Octets(), kArTiEssai + Le32(identVille) + Le32(identDepartement));

  TContexteStockageEssai lecture;
  const uint32_t departementLu = lecture.CreerDepartement(u"75", u"Paris");
  ASSERT_EQ(lecture.Departements()->GetIdentDeNumero(departementLu), identDepartement);
  lecture.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  EXPECT_EQ(ArbreResultatStockage(LireArticlesEssai(lecture, section.Octets(), 1)), "<nil>");
  EXPECT_EQ(VillesEssai(lecture), std::to_string(identVille) + ":V" + std::to_string(identVille) + ":" +
                                      std::to_string(departementLu));
}

TEST(InstanciateurNetXiTrv, ReferenceInconnueSignaleeArticleGarde) {
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  const IPtr<IResultat> erreur =
      LireArticlesEssai(contexte, kArTiEssai + Le32(5) + Le32(99) + kArTiEssai + Le32(0) + Le32(0), 2);
  EXPECT_EQ(ArbreResultatStockage(erreur),
            "LireArticle VILLEESSAI : Erreur de convertion | Erreur conversion déserialisation TXiVille | Article "
            "inexistant TXiDepartement - IDENT = 99 | LireArticle VILLEESSAI : Ident = 0");
  EXPECT_EQ(VillesEssai(contexte), "5:V5:0");
  EXPECT_GE(contexte.Villes()->DernierIdent(), 5u);
}

TEST(InstanciateurNetXiTrv, ModesDesBasesDuProduitDeNotes) {
  // Below 11: raw records without markers, all-0xFF records are free slots.
  {
    TContexteStockageEssai contexte;
    contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 5, 0, 0});
    EXPECT_EQ(ArbreResultatStockage(LireArticlesEssai(contexte, Le32(5) + Le32(0) + kFFEssai + Le32(6) + Le32(0), 3)),
              "<nil>");
    EXPECT_EQ(VillesEssai(contexte), "5:V5:0 6:V6:0");
  }
  // 11: markers, still free slots.
  {
    TContexteStockageEssai contexte;
    contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
    EXPECT_EQ(ArbreResultatStockage(LireArticlesEssai(contexte, kArTiEssai + kFFEssai + kArTiEssai + Le32(6) + Le32(0), 2)),
              "<nil>");
    EXPECT_EQ(VillesEssai(contexte), "6:V6:0");
  }
  // From 12 such a record is data.
  {
    TContexteStockageEssai contexte;
    contexte.Base->Ouvrir(PMK_VIRAMEL, {12, 0, 0, 0});
    EXPECT_EQ(ArbreResultatStockage(LireArticlesEssai(contexte, kArTiEssai + kFFEssai, 1)),
              "LireArticle VILLEESSAI : Erreur de convertion | Erreur conversion déserialisation TXiVille | Article "
              "inexistant TXiDepartement - IDENT = 4294967295");
    EXPECT_EQ(VillesEssai(contexte), "4294967295:V4294967295:0");
  }
}

TEST(InstanciateurNetXiTrv, ProduitHorsTableDesModesAvecMarqueurs) {
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_BASEUTILISATEUR, {1, 0, 0, 0});
  EXPECT_EQ(ArbreResultatStockage(LireArticlesEssai(contexte, kArTiEssai + Le32(8) + Le32(0), 1)), "<nil>");
  EXPECT_EQ(VillesEssai(contexte), "8:V8:0");
}

TEST(InstanciateurNetXiTrv, ChampsNonEcritsALaZero) {
  TContexteStockageEssai contexte;
  const uint32_t departement = contexte.CreerDepartement(u"69", u"Rhône");
  const uint32_t identDepartement = contexte.Departements()->GetIdentDeNumero(departement);
  TypeVille lyon{0, u"Lyon", departement, Chaine()};
  TypeVille sans{0, u"Sans", 0, Chaine()};
  const uint32_t numeroLyon = contexte.Villes()->Creer(&lyon);
  const uint32_t numeroSans = contexte.Villes()->Creer(&sans);
  contexte.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  SectionStockageEssai section;
  IPtr<IResultat> erreur;
  contexte.NetVilles()->EcrireArticle(&section.Formatter, numeroLyon, erreur);
  contexte.NetVilles()->EcrireArticle(&section.Formatter, numeroSans, erreur);
  // The second record reuses the buffer of the first: what its conversion
  // does not set is written as zero, not as the previous town's department.
  EXPECT_EQ(section.Octets(), kArTiEssai + Le32(contexte.Villes()->GetIdentDeNumero(numeroLyon)) +
                                  Le32(identDepartement) + kArTiEssai +
                                  Le32(contexte.Villes()->GetIdentDeNumero(numeroSans)) + Le32(0));
}

}  // namespace InstanciateurNetXiTrvTest
