#include "storage/people/NetTableTrv_Personnel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "storage/people/NetTableTrv_FonctionPersonnel.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"

namespace NetTableTrv_PersonnelTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerPersonnels(TNetBase* ANetBase) {
  TInstanciateurFonctionPersonnel::Instancier(ANetBase);
  TInstanciateurPersonnel::Instancier(ANetBase);
}

std::string HexTextePers(const std::string& ATexte) {
  std::string hex = HexCardinal(static_cast<uint32_t>(ATexte.size()));
  static const char* kChiffres = "0123456789ABCDEF";
  for (unsigned char c : ATexte) {
    hex += kChiffres[c >> 4];
    hex += kChiffres[c & 15];
  }
  return hex;
}

class TServicePersonnelEssai : public TObjetInterfacable, public IServicePersonnel {
 public:
  explicit TServicePersonnelEssai(TXiPersonnel* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IPtr<IResultat> Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override {
    TypePersonnel personnel;
    FTable->InitialiserArticle(personnel);
    personnel.Ident = FProchainIdent++;
    personnel.Nom = ANom;
    personnel.Prenom = APrenom;
    ANumeroCree = FTable->CreerArticle(personnel);
    FNoms.push_back(ANom);
    return nullptr;
  }
  void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) override {
    TypePersonnel personnel;
    FTable->LireArticle(ANumeroPersonnel, personnel);
    personnel.NumeroFonction = ANumeroFonction;
    FTable->ModifierArticle(ANumeroPersonnel, personnel);
  }
  std::vector<Chaine> FNoms;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePersonnelEssai, IServicePersonnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPersonnel* FTable;
  uint32_t FProchainIdent = 400;
};

class TServiceAuthentifiantPersEssai : public TObjetInterfacable, public IServiceAuthentifiant {
 public:
  explicit TServiceAuthentifiantPersEssai(TXiAuthentifiant* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    AAuthentifiant.Ident = 600 + static_cast<uint32_t>(FCrees.size());
    ANumeroCree = FTable->CreerArticle(AAuthentifiant);
    FCrees.push_back(AAuthentifiant);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}
  std::vector<TypeAuthentifiant> FCrees;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAuthentifiantPersEssai, IServiceAuthentifiant>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAuthentifiant* FTable;
};

uint32_t CreerAuthentifiantPers(TBaseXiTrv* ABase, uint32_t AIdent, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant;
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.Ident = AIdent;
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  authentifiant.Login.SetLogin(u"P" + DepuisUtf8(std::to_string(AIdent)));
  return ABase->XiAuthentifiant()->CreerArticle(authentifiant);
}

struct CasClassePersonnel {
  TypeProduitMorvaneKelsa Produit;
  std::vector<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Personnel, ClasseSelonVersion) {
  const CasClassePersonnel cas[] = {
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetPersonnelAvantTarvik"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetPersonnelAvantTarvik"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetPersonnelAvant21"},
      {PMK_TARVIK, {20, 9}, "TNetPersonnelAvant21"},
      {PMK_TARVIK, {21}, "TNetPersonnel"},
  };
  for (const CasClassePersonnel& c : cas) {
    TContexteMatieresEssai contexte(
        c.Produit, CreerVersion(TOpenArray<uint8_t>(c.Version.data(), static_cast<int32_t>(c.Version.size()))),
        DeclarerPersonnels);
    EXPECT_EQ(contexte.ClasseNetXi(u"PERSONNEL"), c.Classe) << static_cast<int>(c.Version[0]);
  }
}

TEST(NetTableTrv_Personnel, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPersonnels);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const uint32_t propre = CreerAuthentifiantPers(base, 11, GAut_Tarvik);
  const uint32_t ent = CreerAuthentifiantPers(base, 12, GAut_ENT);
  TypePersonnel personnel{};
  personnel.Ident = 3;
  personnel.OrigineCreation = OCPe_Expl_CPE;
  personnel.Nom = u"N";
  personnel.Prenom = u"P";
  personnel.NumeroAuthentifiant = propre;
  personnel.NumeroAuthentifiantENT = ent;
  personnel.PresidentConseil = true;
  personnel.EtatLienUtilisateur = ELU_Desynchronise;
  const std::string hex = contexte.Ecrire(u"PERSONNEL", &personnel);
  const std::string attendu = HexCardinal(3) + HexCardinal(2) + HexCardinal(0) + HexTextePers("N") +
                              HexTextePers("P") + HexCardinal(0) + HexCardinal(11) + HexCardinal(12) +
                              HexCardinal(0) + HexCardinal(0) + HexCardinal(0) + "00010000" + HexCardinal(0) +
                              HexCardinal(0) + HexCardinal(3);
  EXPECT_EQ(hex, attendu);
  TypePersonnel lu{};
  lu.EstExtrait = true;
  contexte.Lire(u"PERSONNEL", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCPe_Expl_CPE);
  EXPECT_EQ(lu.Nom, u"N");
  EXPECT_EQ(lu.NumeroAuthentifiantENT, ent);
  EXPECT_TRUE(lu.PresidentConseil);
  EXPECT_EQ(lu.EtatLienUtilisateur, ELU_Desynchronise);
  EXPECT_TRUE(lu.EstExtrait);
  // Only the low byte of the stored origin counts; a value beyond the
  // enumeration is reported and read as a user's row.
  std::string hautOctets = attendu;
  hautOctets.replace(8, 8, "02FF0000");
  contexte.Lire(u"PERSONNEL", hautOctets, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCPe_Expl_CPE);
  std::string inconnue = attendu;
  inconnue.replace(8, 8, "09000000");
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"PERSONNEL", "41725469" + inconnue, erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Valeur 9 inconnue pour le champ OrigineCreation"), std::string::npos)
      << MessagesErreur(erreur);
}

TEST(NetTableTrv_Personnel, AvantTarvikCreeLAuthentifiantENT) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({17}), DeclarerPersonnels);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const uint32_t propre = CreerAuthentifiantPers(base, 11, GAut_Tarvik);
  TListeProxiesServicesInvocables services;
  auto* objet = new TServiceAuthentifiantPersEssai(base->XiAuthentifiant());
  IServiceAuthentifiant& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServiceAuthentifiant::IID, &proxy);
  base->SetServices(&services);
  const std::string hex = HexCardinal(4) + HexCardinal(0) + HexCardinal(0) + HexTextePers("DUPON") +
                          HexTextePers("ADLE") + HexCardinal(0) + HexCardinal(11) + HexCardinal(0) + HexCardinal(0) +
                          HexCardinal(0) + "01000001";
  TypePersonnel lu{};
  contexte.Lire(u"PERSONNEL", hex, &lu);
  EXPECT_EQ(lu.Nom, u"DUPON");
  EXPECT_EQ(lu.NumeroAuthentifiant, propre);
  EXPECT_TRUE(lu.AutoriseSanction);
  EXPECT_FALSE(lu.PresidentConseil);
  EXPECT_TRUE(lu.DestinataireInfosParent);
  ASSERT_EQ(objet->FCrees.size(), 1u);
  EXPECT_EQ(objet->FCrees[0].GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(objet->FCrees[0].GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_NE(lu.NumeroAuthentifiantENT, 0u);
  objet->FRefuser = true;
  contexte.Lire(u"PERSONNEL", hex, &lu);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Personnel, PersonnelsParDefaut) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPersonnels);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TXiPersonnel* personnels = base->XiPersonnel();
  TListeProxiesServicesInvocables services;
  auto* objet = new TServicePersonnelEssai(personnels);
  IServicePersonnel& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServicePersonnel::IID, &proxy);
  base->SetServices(&services);
  TypeFonctionPersonnel fonction;
  base->XiFonctionPersonnel()->InitialiserArticle(fonction);
  fonction.Ident = 70;
  fonction.Nom = u"CPE";
  fonction.OrigineCreation = OCFP_CPE;
  const uint32_t fonctionCPE = base->XiFonctionPersonnel()->CreerArticle(fonction);

  // A table that already holds a row receives nothing.
  TypePersonnel existant;
  personnels->InitialiserArticle(existant);
  existant.Ident = 1;
  existant.Nom = u"CPE";
  const uint32_t cpe = personnels->CreerArticle(existant);
  base->InitialiserArticlesInitiaux(TXiPersonnel::StaticClass(), false);
  EXPECT_TRUE(objet->FNoms.empty());
  EXPECT_EQ(personnels->NbArticles(), 1u);

  // Server-copy mode creates nothing either.
  personnels->Vider();
  base->InitialiserArticlesInitiaux(TXiPersonnel::StaticClass(), true);
  EXPECT_EQ(personnels->NbArticles(), 0u);

  base->InitialiserArticlesInitiaux(TXiPersonnel::StaticClass(), false);
  ASSERT_EQ(objet->FNoms.size(), 5u);
  EXPECT_EQ(objet->FNoms[0], u"Chef d'établissement");
  EXPECT_EQ(objet->FNoms[4], u"Conseil de discipline");
  const uint32_t numeroCPE = personnels->GetNumeroPersonnelDOrigine(OCPe_Expl_CPE);
  ASSERT_NE(numeroCPE, 0u);
  TypePersonnel lu;
  personnels->LireArticle(numeroCPE, lu);
  EXPECT_EQ(lu.Nom, u"CPE");
  EXPECT_EQ(lu.NumeroFonction, fonctionCPE);
  EXPECT_NE(personnels->GetNumeroPersonnelDOrigine(OCPe_Expl_ConseilDiscipline), 0u);
  (void)cpe;
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Personnel, MembreExistantReprisParSonNom) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPersonnels);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TXiPersonnel* personnels = base->XiPersonnel();
  TListeProxiesServicesInvocables services;
  auto* objet = new TServicePersonnelEssai(personnels);
  IServicePersonnel& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServicePersonnel::IID, &proxy);
  base->SetServices(&services);
  // A user's "CPE" with an empty first name, in an otherwise empty table
  // seen before the manager ran: it becomes the predefined member.
  TypePersonnel existant;
  personnels->InitialiserArticle(existant);
  existant.Ident = 1;
  existant.Nom = u"CPE";
  const uint32_t cpe = personnels->CreerArticle(existant);
  auto* gestionnaire = new TGestionnaireArticlesInitiauxPersonnel(base);
  IPtr<IGestionnaireArticlesInitiaux> tenu(gestionnaire);
  gestionnaire->InitialiserArticlesParDefaut(0);
  EXPECT_EQ(objet->FNoms.size(), 4u);
  EXPECT_EQ(personnels->GetNumeroPersonnelDOrigine(OCPe_Expl_CPE), cpe);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_PersonnelTest
