#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Cryptage.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/people/NetTableTrv_InfosProfesseurVlmAvantTarvik.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InfosProfesseurVlmAvantTarvikTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

// Rows of grades bases from 11 on start with the written-article canary.
constexpr char kCanary[] = "41725469";

// Creates the credentials in the table; with FRefuserLoginsStockes, refuses
// every login that is not a provisional "1RAZ..." one; with FToujoursRefuser,
// refuses everything.
class TServiceAuthentifiantInfosEssai : public TObjetInterfacable, public IServiceAuthentifiant {
 public:
  explicit TServiceAuthentifiantInfosEssai(TXiAuthentifiant* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceAuthentifiant* CommeInterface() { return this; }
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    ++FAppels;
    const bool provisoire = AAuthentifiant.Login.GetLogin().rfind(u"1RAZ", 0) == 0;
    if (FToujoursRefuser || (FRefuserLoginsStockes && !provisoire)) throw Exception(u"Identifiant déjà utilisé");
    FCrees.push_back(AAuthentifiant);
    ANumeroCree = CreerLigne(*FTable, AAuthentifiant);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override { ADD_FAILURE() << "not called"; }
  std::vector<TypeAuthentifiant> FCrees;
  bool FRefuserLoginsStockes = false;
  bool FToujoursRefuser = false;
  int FAppels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAuthentifiantInfosEssai, IServiceAuthentifiant>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAuthentifiant* FTable;
};

class TServiceCoordonneesInfosEssai : public TObjetInterfacable, public IServiceCoordonnees {
 public:
  explicit TServiceCoordonneesInfosEssai(TXiCoordonnees* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceCoordonnees* CommeInterface() { return this; }
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"Refus");
    FCrees.push_back(ACoordonnees);
    ANumeroCree = CreerLigne(*FTable, ACoordonnees);
  }
  std::vector<TypeCoordonnees> FCrees;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCoordonneesInfosEssai, IServiceCoordonnees>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiCoordonnees* FTable;
};

struct TContexteInfosProfesseurEssai {
  explicit TContexteInfosProfesseurEssai(std::initializer_list<uint8_t> AVersion)
      : Contexte(PMK_VIRAMEL, CreerVersion(AVersion),
                 [](TNetBase* ANetBase) { TInstanciateurInfosProfesseurVlmAvantTarvik::Instancier(ANetBase); }) {
    Contexte.BaseXi->SetServices(&Services);
    Authentifiants = new TServiceAuthentifiantInfosEssai(Contexte.BaseXi->XiAuthentifiant());
    Services.RecenserProxy(IServiceAuthentifiant::IID, Authentifiants->CommeInterface());
    Coordonnees = new TServiceCoordonneesInfosEssai(Contexte.BaseXi->XiCoordonnees());
    Services.RecenserProxy(IServiceCoordonnees::IID, Coordonnees->CommeInterface());
    TypeVille lyon{};
    lyon.Libelle = u"Lyon";
    Lyon = CreerLigne(*Contexte.BaseXi->XiVille(), lyon);
  }
  ~TContexteInfosProfesseurEssai() { Contexte.BaseXi->SetServices(nullptr); }
  // The temporary row of that ident after a read.
  TypeInfosProfesseurVlmAvantTarvik Ligne(uint32_t AIdent) const {
    auto* table = static_cast<TXiInfosProfesseurVlmAvantTarvik*>(
        Contexte.BaseXi->GetTable(TXiInfosProfesseurVlmAvantTarvik::StaticClass()));
    TypeInfosProfesseurVlmAvantTarvik ligne{};
    EXPECT_NE(table, nullptr);
    if (table != nullptr) {
      EXPECT_TRUE(table->TryLireArticle(table->GetNumeroDIdent(AIdent), ligne)) << AIdent;
    }
    return ligne;
  }

  TListeProxiesServicesInvocables Services;
  TContexteMatieresEssai Contexte;
  TServiceAuthentifiantInfosEssai* Authentifiants = nullptr;
  TServiceCoordonneesInfosEssai* Coordonnees = nullptr;
  uint32_t Lyon = 0;
};

// A record from 11 to below 12, built byte by byte at the offsets of the
// stored layout.
class TEnregistrementAvant12Essai {
 public:
  TEnregistrementAvant12Essai() : FOctets(sizeof(TypeNetInfosProfesseurAvant12_0_0), 0) {}
  template <class T>
  void Poser(size_t AOffset, const T& AValeur) {
    std::memcpy(FOctets.data() + AOffset, &AValeur, sizeof(T));
  }
  void Octet(size_t AOffset, uint8_t AValeur) { FOctets[AOffset] = AValeur; }
  std::string Hexa() const { return std::string(kCanary) + NetTableEssai::Hexa(FOctets); }

 private:
  std::vector<uint8_t> FOctets;
};

using NetAvant12 = TypeNetInfosProfesseurAvant12_0_0;

}  // namespace

TEST(NetTableTrv_InfosProfesseurVlmAvantTarvik, ChoixDuFormatEtTableTemporaire) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {
      {PMK_VIRAMEL, {10, 2}, "TNetInfosProfesseurVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 5}, "TNetInfosProfesseurVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "nil"},
      {PMK_QEL, {10}, "nil"},
      {PMK_TARVIK, {11}, "nil"},
  };
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), [](TNetBase* ANetBase) {
      TInstanciateurInfosProfesseurVlmAvantTarvik::Instancier(ANetBase);
    });
    EXPECT_EQ(contexte.ClasseNetXi(u"INFOSPROFESSEUR"), c.Classe);
    const bool avecClasse = std::string(c.Classe) != "nil";
    EXPECT_EQ(contexte.BaseXi->GetTable(TXiInfosProfesseurVlmAvantTarvik::StaticClass()) != nullptr, avecClasse);
  }
}

TEST(NetTableTrv_InfosProfesseurVlmAvantTarvik, AvantDouzeLigneIdentifiantsEtCoordonnees) {
  TContexteInfosProfesseurEssai c({11, 0, 0, 0});
  TEnregistrementAvant12Essai e;
  e.Poser(offsetof(NetAvant12, Ident), uint32_t{0x31});
  TypeLoginCrypte login;
  login.SetLogin(u"dupont");
  e.Poser(offsetof(NetAvant12, Login), login);
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"secret");
  e.Poser(offsetof(NetAvant12, MotDePasseInternet), motDePasse);
  e.Octet(offsetof(NetAvant12, MasquerMDPInternet), 1);
  e.Poser(offsetof(NetAvant12, Adresse1), TypeChaineCourte32(u"1 rue Haute"));
  e.Poser(offsetof(NetAvant12, CodePostal), TypeChaineCourte10(u"69001"));
  e.Poser(offsetof(NetAvant12, Ville), TypeChaineCourte32(u"LYON"));
  e.Poser(offsetof(NetAvant12, NumTelFixe), TypeChaineCourte20(u"0400000000"));
  e.Poser(offsetof(NetAvant12, NumTelPort) + 42, TypeChaineCourte20(u"0600000000"));
  e.Octet(offsetof(NetAvant12, SMSAutorise), 1);
  e.Poser(offsetof(NetAvant12, NUMEN), TypeChaineCourte16(u"12AB"));
  e.Poser(offsetof(NetAvant12, ParametresInternet), TypeChaineCourte255(u"p=1"));
  TypeLoginCrypte loginENT;
  loginENT.SetLogin(u"ent.dupont");
  e.Poser(offsetof(NetAvant12, LoginENT), loginENT);
  e.Poser(offsetof(NetAvant12, EMails), TypeChaineCourte60(u"d@x.fr"));
  e.Octet(offsetof(NetAvant12, EMails) + 122, 0x03);  // the school and the parents
  e.Poser(offsetof(NetAvant12, EMails) + 123, TypeChaineCourte60(u"second@x.fr"));
  e.Octet(offsetof(NetAvant12, ConsultationCDTAutorisee), 1);
  e.Poser(offsetof(NetAvant12, CodeProfesseur), TypeChaineCourte30(u"DUP"));
  e.Poser(offsetof(NetAvant12, DateDerniereModificationMotDePasse), 40000.5);
  e.Poser(offsetof(NetAvant12, DateDerniereTentativeAuthentification), 41000.25);
  e.Poser(offsetof(NetAvant12, TentativeConnexionCompteAvecEchec) + 2 * 10, uint16_t{7});

  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"INFOSPROFESSEUR", e.Hexa(), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  const TypeInfosProfesseurVlmAvantTarvik ligne = c.Ligne(0x31);
  EXPECT_EQ(ligne.NUMEN, u"12AB");
  EXPECT_EQ(ligne.ParametresInternet, u"p=1");
  EXPECT_EQ(ligne.CodeProfesseur, u"DUP");
  EXPECT_TRUE(ligne.ConsultationCDTAutorisee);
  EXPECT_TRUE(ligne.DestinataireInfosGenerales);
  EXPECT_TRUE(ligne.DestinataireInfosParents);
  EXPECT_EQ(ligne.DateDerniereTentativeAuthentification, 41000.25);
  EXPECT_EQ(ligne.TentativeConnexionCompteAvecEchec[10], 7);
  EXPECT_EQ(ligne.TentativeConnexionCompteAvecEchec[0], 0);
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);

  ASSERT_EQ(c.Authentifiants->FCrees.size(), 2u);
  const TypeAuthentifiant& propre = c.Authentifiants->FCrees[0];
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(propre.Login.GetLogin(), u"DUPONT");
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse(), u"SECRET");
  EXPECT_TRUE(propre.MasquerMDP);
  EXPECT_EQ(propre.DateModifMDP, 40000.5);
  const TypeAuthentifiant& ent = c.Authentifiants->FCrees[1];
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ent.Login.GetLogin(), u"ENT.DUPONT");
  EXPECT_EQ(ent.MotDePasse.GetMotDePasse(), u"");
  EXPECT_FALSE(ent.MasquerMDP);
  EXPECT_NE(ligne.NumeroAuthentifiant, 0u);
  EXPECT_NE(ligne.NumeroAuthentifiantENT, 0u);
  EXPECT_NE(ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT);

  ASSERT_EQ(c.Coordonnees->FCrees.size(), 1u);
  const TypeCoordonnees& adresse = c.Coordonnees->FCrees[0];
  EXPECT_NE(ligne.NumeroCoordonnees, 0u);
  EXPECT_EQ(adresse.Adresse1, u"1 rue Haute");
  EXPECT_EQ(adresse.CodePostal, u"69001");
  EXPECT_EQ(adresse.NumeroVille, c.Lyon);
  EXPECT_EQ(adresse.NumeroDepartement, 0u);
  EXPECT_EQ(adresse.Email, u"d@x.fr");
  EXPECT_EQ(adresse.TelephoneFixe, u"0400000000");
  EXPECT_EQ(adresse.TelephonePortable.Numero, u"0600000000");
  TypeCoordonnees neuve;
  c.Contexte.BaseXi->XiCoordonnees()->InitialiserArticle(neuve);
  // A blank stored prefix keeps the default one.
  EXPECT_EQ(adresse.TelephonePortable.Indicatif, neuve.TelephonePortable.Indicatif);
  EXPECT_TRUE(adresse.SMSAutorise);
  EXPECT_TRUE(adresse.EmailAutorise);
}

// A refused stored login becomes "1RAZ" and one character (own login) or
// twelve (ENT login); nothing to keep: no contact details, no error.
TEST(NetTableTrv_InfosProfesseurVlmAvantTarvik, LoginsRefusesEtSansCoordonnees) {
  TContexteInfosProfesseurEssai c({11, 0, 0, 0});
  c.Authentifiants->FRefuserLoginsStockes = true;
  TEnregistrementAvant12Essai e;
  e.Poser(offsetof(NetAvant12, Ident), uint32_t{0x32});
  TypeLoginCrypte login;
  login.SetLogin(u"pris");
  e.Poser(offsetof(NetAvant12, Login), login);
  e.Poser(offsetof(NetAvant12, NumTelPort), TypeChaineCourte20(u"+33"));  // a prefix alone is no contact
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"INFOSPROFESSEUR", e.Hexa(), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  ASSERT_EQ(c.Authentifiants->FCrees.size(), 2u);
  const Chaine propre = c.Authentifiants->FCrees[0].Login.GetLogin();
  const Chaine ent = c.Authentifiants->FCrees[1].Login.GetLogin();
  EXPECT_EQ(propre.size(), 5u);
  EXPECT_EQ(propre.substr(0, 4), u"1RAZ");
  EXPECT_EQ(ent.size(), 16u);
  EXPECT_EQ(ent.substr(0, 4), u"1RAZ");
  for (char16_t car : ent.substr(4)) EXPECT_TRUE((car >= u'A' && car <= u'Z') || (car >= u'0' && car <= u'9'));
  EXPECT_TRUE(c.Coordonnees->FCrees.empty());
  const TypeInfosProfesseurVlmAvantTarvik ligne = c.Ligne(0x32);
  EXPECT_EQ(ligne.NumeroCoordonnees, 0u);
  EXPECT_FALSE(ligne.DestinataireInfosGenerales);
}

// Credentials still refused after every retry and contact details refused
// are reported; the row is inserted with 0 in their numbers.
TEST(NetTableTrv_InfosProfesseurVlmAvantTarvik, EchecsSignalesLigneInseree) {
  TContexteInfosProfesseurEssai c({11, 0, 0, 0});
  c.Authentifiants->FToujoursRefuser = true;
  c.Coordonnees->FRefuser = true;
  TEnregistrementAvant12Essai e;
  e.Poser(offsetof(NetAvant12, Ident), uint32_t{0x33});
  e.Octet(offsetof(NetAvant12, SMSAutorise), 1);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"INFOSPROFESSEUR", e.Hexa(), erreur);
  const std::string messages = MessagesErreur(erreur);
  EXPECT_NE(messages.find("Pb conversion base"), std::string::npos) << messages;
  EXPECT_NE(messages.find("NumeroAuthentifiant pas cree"), std::string::npos) << messages;
  EXPECT_NE(messages.find("NumeroAuthentifiantENT pas cree"), std::string::npos) << messages;
  EXPECT_NE(messages.find("NumeroCoordonnees pas cree"), std::string::npos) << messages;
  // The stored login, then 101 provisional ones, for each credential.
  EXPECT_EQ(c.Authentifiants->FAppels, 2 * 102);
  const TypeInfosProfesseurVlmAvantTarvik ligne = c.Ligne(0x33);
  EXPECT_EQ(ligne.NumeroAuthentifiant, 0u);
  EXPECT_EQ(ligne.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(ligne.NumeroCoordonnees, 0u);
}

// Below 11: an aligned record of 804 bytes read raw, with the legacy
// scrambled credentials.
TEST(NetTableTrv_InfosProfesseurVlmAvantTarvik, AvantOnzeEnregistrementBrut) {
  TContexteInfosProfesseurEssai c({10});
  uint8_t loginAncien[36];
  const std::string texte = "martin";
  Cryptage::CrypterChamp(texte.data(), static_cast<int32_t>(texte.size()), loginAncien, true, 36);
  uint8_t loginENTAncien[36];
  Cryptage::CrypterChamp(texte.data(), 0, loginENTAncien, true, 36);
  uint8_t motDePasseAncien[16];
  const std::string secret = "abc";
  Cryptage::CrypterChamp(secret.data(), static_cast<int32_t>(secret.size()), motDePasseAncien, true, 16);
  std::string hexa = "34000000" + HexCardinal(99) + NetTableEssai::Hexa({loginAncien, loginAncien + 36}) +
                     NetTableEssai::Hexa({motDePasseAncien, motDePasseAncien + 16}) + "00" + HexCourteAnsi("", 32) +
                     HexCourteAnsi("", 32) + HexCourteAnsi("", 32) + HexCourteAnsi("", 32) + HexCourteAnsi("", 10) +
                     HexCourteAnsi("", 31) + HexCardinal(0) + HexCourteAnsi("", 20) + HexCourteAnsi("+32", 20) +
                     HexCourteAnsi("", 20) + "00" + HexCourteAnsi("N10", 16) + HexCourteAnsi("", 255) +
                     NetTableEssai::Hexa({loginENTAncien, loginENTAncien + 36}) + HexCourteAnsi("m@x.fr", 50) + "02" +
                     std::string(2 * 104, '0') + "01" + HexCourteAnsi("MAR", 30) + "000000";
  ASSERT_EQ(hexa.size(), 2u * 804);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"INFOSPROFESSEUR", hexa, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  const TypeInfosProfesseurVlmAvantTarvik ligne = c.Ligne(0x34);
  EXPECT_EQ(ligne.NUMEN, u"N10");
  EXPECT_EQ(ligne.CodeProfesseur, u"MAR");
  EXPECT_TRUE(ligne.ConsultationCDTAutorisee);
  EXPECT_FALSE(ligne.DestinataireInfosGenerales);
  EXPECT_TRUE(ligne.DestinataireInfosParents);
  ASSERT_EQ(c.Authentifiants->FCrees.size(), 2u);
  EXPECT_EQ(c.Authentifiants->FCrees[0].Login.GetLogin(), u"MARTIN");
  EXPECT_EQ(c.Authentifiants->FCrees[0].MotDePasse.GetMotDePasse(), u"ABC");
  EXPECT_EQ(c.Authentifiants->FCrees[1].Login.GetLogin(), u"");
  ASSERT_EQ(c.Coordonnees->FCrees.size(), 1u);
  EXPECT_EQ(c.Coordonnees->FCrees[0].Email, u"m@x.fr");
  EXPECT_EQ(c.Coordonnees->FCrees[0].TelephonePortable.Indicatif, u"+32");
  EXPECT_TRUE(c.Coordonnees->FCrees[0].EmailAutorise);
  EXPECT_FALSE(c.Coordonnees->FCrees[0].SMSAutorise);
}

}  // namespace NetTableTrv_InfosProfesseurVlmAvantTarvikTest
