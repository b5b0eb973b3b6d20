#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/common/ConvertisseurRespAccepteEMailProf.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/people/NetTableTrv_Responsable.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ResponsableTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TResponsableServiceAuthentifiantEssai : public TObjetInterfacable, public IServiceAuthentifiant {
 public:
  explicit TResponsableServiceAuthentifiantEssai(TXiAuthentifiant* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    FCrees.push_back(AAuthentifiant);
    ANumeroCree = CreerLigne(*FTable, AAuthentifiant);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}
  std::vector<TypeAuthentifiant> FCrees;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TResponsableServiceAuthentifiantEssai, IServiceAuthentifiant>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAuthentifiant* FTable;
};

class TResponsableServiceCoordonneesEssai : public TObjetInterfacable, public IServiceCoordonnees {
 public:
  explicit TResponsableServiceCoordonneesEssai(TXiCoordonnees* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    FCrees.push_back(ACoordonnees);
    ANumeroCree = CreerLigne(*FTable, ACoordonnees);
  }
  std::vector<TypeCoordonnees> FCrees;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TResponsableServiceCoordonneesEssai, IServiceCoordonnees>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiCoordonnees* FTable;
};

class TResponsableServiceVilleEssai : public TObjetInterfacable, public IServiceVille {
 public:
  explicit TResponsableServiceVilleEssai(TXiVille* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    TypeVille ville{};
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = CreerLigne(*FTable, ville);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TResponsableServiceVilleEssai, IServiceVille>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiVille* FTable;
};

// The services an old guardian's conversion calls, registered in the base.
struct TResponsableServicesEssai {
  explicit TResponsableServicesEssai(TBaseXiTrv* ABase) : Base(ABase) {
    Authentifiants = new TResponsableServiceAuthentifiantEssai(ABase->XiAuthentifiant());
    Coordonnees = new TResponsableServiceCoordonneesEssai(ABase->XiCoordonnees());
    Villes = new TResponsableServiceVilleEssai(ABase->XiVille());
    Liste.RecenserProxy(IServiceAuthentifiant::IID, Authentifiants->CommeInterface());
    Liste.RecenserProxy(IServiceCoordonnees::IID, Coordonnees->CommeInterface());
    Liste.RecenserProxy(IServiceVille::IID, Villes->CommeInterface());
    ABase->SetServices(&Liste);
  }
  ~TResponsableServicesEssai() { Base->SetServices(nullptr); }

  TBaseXiTrv* Base;
  TListeProxiesServicesInvocables Liste;
  TResponsableServiceAuthentifiantEssai* Authentifiants;
  TResponsableServiceCoordonneesEssai* Coordonnees;
  TResponsableServiceVilleEssai* Villes;
};

uint32_t ResponsableEssaiAuthentifiant(TBaseXiTrv* ABase, uint32_t AIdent) {
  TypeAuthentifiant authentifiant;
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.Ident = AIdent;
  authentifiant.Login.SetLogin(u"L" + DepuisUtf8(std::to_string(AIdent)));
  return ABase->XiAuthentifiant()->CreerArticle(authentifiant);
}

TClass ResponsableEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurResponsable::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RESPONSABLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// The stored form of a guardian holding authenticators 40 and 41 and the
// given profession ident; AExtrait: the timetable product's flag inserted.
std::string ResponsableEssaiHexa(uint32_t AIdentProfession, bool AExtrait, bool ALiveEdu) {
  return std::string("07000000") + ChaineFormatee(u"Dupont") + ChaineFormatee(u"Anne") +
         "00000000"
         "00000000" +
         (AExtrait ? "05000000" : "") + Hexa32(AIdentProfession) +
         "FFFFFFFF"
         "01"
         "00"
         "02000000"
         "01000000"
         "00000000"
         "28000000"
         "29000000"
         "00000000"
         "00000000" +
         (ALiveEdu ? "00000000" : "");
}

}  // namespace

TEST(NetTableTrv_Responsable, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetResponsable>(base.get(), base->XiResponsable(), u"RESPONSABLE");
  TypeResponsable responsable;
  base->XiResponsable()->InitialiserArticle(responsable);
  responsable.Ident = 7;
  responsable.Nom = u"Dupont";
  responsable.Prenoms = u"Anne";
  responsable.EstDelegue = true;
  responsable.DestinataireInfosGenerales = false;
  responsable.NbEnfantsACharge = 2;
  responsable.NbEnfantsSecondDegre = 1;
  responsable.NumeroAuthentifiant = ResponsableEssaiAuthentifiant(base.get(), 40);
  responsable.NumeroAuthentifiantENT = ResponsableEssaiAuthentifiant(base.get(), 41);
  const std::string hexa = ResponsableEssaiHexa(0, false, true);
  // 62 bytes, the two texts adding their 10 characters.
  EXPECT_EQ(hexa.size(), 2u * 72);
  EXPECT_EQ(Ecrire(*net, responsable), hexa);
  const auto lu = Lire<TypeResponsable>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Nom, u"Dupont");
  EXPECT_EQ(lu.Prenoms, u"Anne");
  EXPECT_EQ(lu.IdPrv, cIdPrvResponsableAucun);
  EXPECT_TRUE(lu.EstDelegue);
  EXPECT_EQ(lu.NbEnfantsACharge, 2u);
  EXPECT_EQ(lu.NbEnfantsSecondDegre, 1u);
  EXPECT_EQ(lu.NumeroAuthentifiant, responsable.NumeroAuthentifiant);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, responsable.NumeroAuthentifiantENT);
  // Read from a file: a creation, so part of the extraction.
  EXPECT_TRUE(lu.EstExtrait);
}

TEST(NetTableTrv_Responsable, ExtractionSelonCommande) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetResponsable>(base.get(), base->XiResponsable(), u"RESPONSABLE");
  ResponsableEssaiAuthentifiant(base.get(), 40);
  ResponsableEssaiAuthentifiant(base.get(), 41);
  TypeNetResponsable stocke{};
  stocke.Ident = 7;
  stocke.Nom = u"Dupont";
  stocke.IdentAuthentifiant = 40;
  stocke.IdentAuthentifiantENT = 41;
  for (const TypeNetCommande commande : {TypeNetCommande::C, TypeNetCommande::M}) {
    TypeResponsable responsable{};
    responsable.EstExtrait = false;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, responsable, erreur, GenreDeNetCommande(commande));
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(bool(responsable.EstExtrait), commande == TypeNetCommande::C);
  }
  // A required credential that is missing is reported, the row handed on.
  TypeNetResponsable sansAuthentifiant = stocke;
  sansAuthentifiant.IdentAuthentifiantENT = 99;
  TypeResponsable responsable{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(sansAuthentifiant, responsable, erreur, 0);
  EXPECT_EQ(responsable.NumeroAuthentifiantENT, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiAuthentifiant - IDENT = 99"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_Responsable, FormesAvant21EtQELAvant2000) {
  auto base = NouvelleBaseXiTrvEssai();
  ResponsableEssaiAuthentifiant(base.get(), 40);
  ResponsableEssaiAuthentifiant(base.get(), 41);
  TypeProfession profession{};
  profession.LibelleLong = u"Agriculteur";
  const uint32_t numeroProfession = CreerLigne(*base->XiProfession(), profession);
  auto avant21 = Mapping<TNetResponsableAvant21>(base.get(), base->XiResponsable(), u"RESPONSABLE");
  const auto lu = Lire<TypeResponsable>(*avant21, ResponsableEssaiHexa(profession.Ident, false, false));
  EXPECT_EQ(lu.NumeroProfession, numeroProfession);
  EXPECT_EQ(lu.NbEnfantsSecondDegre, 1u);
  EXPECT_TRUE(lu.EstExtrait);
  auto qel = Mapping<TNetResponsableQELAvant2000>(base.get(), base->XiResponsable(), u"RESPONSABLE");
  const auto luQel = Lire<TypeResponsable>(*qel, ResponsableEssaiHexa(profession.Ident, true, false));
  EXPECT_EQ(luQel.NumeroProfession, numeroProfession);
  EXPECT_EQ(luQel.NumeroAuthentifiantENT, lu.NumeroAuthentifiantENT);
  EXPECT_EQ(luQel.Nom, u"Dupont");
}

TEST(NetTableTrv_Responsable, TimetableAvant1600CreeIdentifiantsEtCoordonnees) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurResponsable::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_QEL, {15, 0, 0, 0});
  TBaseXiTrv* base = contexte.BaseXi.get();
  TResponsableServicesEssai services(base);
  auto* net = dynamic_cast<TNetResponsableQELAvant1600*>(contexte.Base->GetNetXiParNom(u"RESPONSABLE"));
  ASSERT_NE(net, nullptr);
  auto* accepte = dynamic_cast<TConvertisseurRespAccepteEMailProf*>(
      ConvertisseursNetXiTrv::Convertisseur(net, u"ResponsableAccepteEMailProf"));
  ASSERT_NE(accepte, nullptr);
  accepte->AjouterTranslation(12, 1);

  TypeNetResponsableQELAvant1600 stocke{};
  stocke.Ident = 12;
  stocke.Nom = u"Martin";
  stocke.Prenoms = u"Paul";
  stocke.NbEnfantsACharge = 3;
  stocke.NbEnfantsACharge2ndDeg = 2;
  stocke.IdPrv = 77;
  stocke.EMail = u"p@m.fr";
  stocke.AvecSMS = true;
  TypeResponsable responsable;
  base->XiResponsable()->InitialiserArticle(responsable);
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, responsable, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(responsable.Nom, u"Martin");
  EXPECT_EQ(responsable.NbEnfantsSecondDegre, 2u);
  EXPECT_EQ(responsable.IdPrv, 77u);
  ASSERT_EQ(services.Authentifiants->FCrees.size(), 2u);
  const TypeAuthentifiant& propre = services.Authentifiants->FCrees[0];
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_Resp);
  EXPECT_FALSE(propre.Login.GetLogin().empty());
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 12u);
  EXPECT_TRUE(propre.MasquerMDP);
  const TypeAuthentifiant& ent = services.Authentifiants->FCrees[1];
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_TRUE(ent.MotDePasse.GetMotDePasse().empty());
  EXPECT_FALSE(ent.MasquerMDP);
  EXPECT_NE(responsable.NumeroAuthentifiant, 0u);
  EXPECT_NE(responsable.NumeroAuthentifiantENT, 0u);
  ASSERT_EQ(services.Coordonnees->FCrees.size(), 1u);
  EXPECT_EQ(services.Coordonnees->FCrees[0].Email, u"p@m.fr");
  EXPECT_TRUE(services.Coordonnees->FCrees[0].EmailAutorise);
  EXPECT_TRUE(services.Coordonnees->FCrees[0].SMSAutorise);
  EXPECT_NE(responsable.NumeroCoordonnees, 0u);
  // The timetable product never accepted teachers' e-mail.
  EXPECT_FALSE(accepte->AccepteEMail(12));

  // No address, telephone, e-mail nor SMS flag: no contact row.
  TypeNetResponsableQELAvant1600 sansContact{};
  sansContact.Ident = 13;
  sansContact.Nom = u"Durand";
  TypeResponsable autre;
  base->XiResponsable()->InitialiserArticle(autre);
  net->ConvertirDepuisNet(sansContact, autre, erreur, 0);
  EXPECT_EQ(autre.NumeroCoordonnees, 0u);
  EXPECT_EQ(services.Coordonnees->FCrees.size(), 1u);

  // Credentials refused: reported under one parent, the row still read.
  services.Authentifiants->FRefuser = true;
  sansContact.Ident = 14;
  net->ConvertirDepuisNet(sansContact, autre, erreur, 0);
  EXPECT_EQ(autre.NumeroAuthentifiant, 0u);
  EXPECT_EQ(autre.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(Messages(erreur), "Pb conversion base / NumeroAuthentifiant pas cree / NumeroAuthentifiantENT pas cree");
}

TEST(NetTableTrv_Responsable, GradesAvant12) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurResponsable::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 5, 0, 0});
  TBaseXiTrv* base = contexte.BaseXi.get();
  TResponsableServicesEssai services(base);
  auto* net = dynamic_cast<TNetResponsableVLMAvant12_0_0*>(contexte.Base->GetNetXiParNom(u"RESPONSABLE"));
  ASSERT_NE(net, nullptr);
  EXPECT_NE(dynamic_cast<TConvertisseurVilleDepartement*>(
                ConvertisseursNetXiTrv::Convertisseur(net, u"VilleDepartementAvantTarvik")),
            nullptr);
  TypeCivilite sansNom{};
  CreerLigne(*base->XiCivilite(), sansNom);

  TypeNetResponsableVlmAvant12 stocke{};
  stocke.Ident = 20;
  stocke.Nom = u"Leroy";
  stocke.IdentSconet = 555;
  stocke.IdentCivilite = sansNom.Ident;
  stocke.Ville = u"Lyon";
  stocke.EmailProfAutorise = true;
  stocke.MasquerMDP = true;
  TypeLoginCrypte login;
  login.SetLogin(u"leroy");
  stocke.Login = login;
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"SECRET");
  stocke.MotDePasse = motDePasse;
  TypeResponsable responsable;
  base->XiResponsable()->InitialiserArticle(responsable);
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, responsable, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(responsable.IdPrv, 555u);
  // A civility without name stands for none.
  EXPECT_EQ(responsable.NumeroCivilite, 0u);
  ASSERT_EQ(services.Authentifiants->FCrees.size(), 2u);
  EXPECT_EQ(services.Authentifiants->FCrees[0].Login.GetLogin(), login.GetLogin());
  EXPECT_EQ(services.Authentifiants->FCrees[0].MotDePasse.GetMotDePasse(), u"SECRET");
  EXPECT_TRUE(services.Authentifiants->FCrees[0].MasquerMDP);
  EXPECT_EQ(services.Authentifiants->FCrees[1].GenreAuthentifiant, GAut_ENT);
  EXPECT_TRUE(services.Authentifiants->FCrees[1].MotDePasse.GetMotDePasse().empty());
  ASSERT_EQ(services.Coordonnees->FCrees.size(), 1u);
  const TypeCoordonnees& coordonnees = services.Coordonnees->FCrees[0];
  EXPECT_NE(coordonnees.NumeroVille, 0u);
  EXPECT_EQ(base->XiVille()->GetLibelle(coordonnees.NumeroVille), u"Lyon");
  EXPECT_TRUE(coordonnees.EmailAutorise);
  auto* accepte = dynamic_cast<TConvertisseurRespAccepteEMailProf*>(
      ConvertisseursNetXiTrv::Convertisseur(net, u"ResponsableAccepteEMailProf"));
  ASSERT_NE(accepte, nullptr);
  EXPECT_TRUE(accepte->AccepteEMail(20));
  EXPECT_FALSE(accepte->AccepteEMail(21));

  // The mobile's dialling code alone is no contact datum.
  TypeNetResponsableVlmAvant12 indicatifSeul{};
  indicatifSeul.Ident = 21;
  indicatifSeul.Nom = u"Petit";
  indicatifSeul.TelephonePortable.Indicatif = u"+33";
  TypeResponsable autre;
  base->XiResponsable()->InitialiserArticle(autre);
  net->ConvertirDepuisNet(indicatifSeul, autre, erreur, 0);
  EXPECT_EQ(autre.NumeroCoordonnees, 0u);
  EXPECT_EQ(services.Coordonnees->FCrees.size(), 1u);
}

TEST(NetTableTrv_Responsable, ChoixDuFormat) {
  EXPECT_EQ(ResponsableEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetResponsableQELAvant1600::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetResponsableQELAvant2000::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetResponsableAvant21::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), nullptr);
  EXPECT_EQ(ResponsableEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetResponsableVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetResponsableAvant21::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetResponsableAvant21::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetResponsableAvant21::StaticClass());
  EXPECT_EQ(ResponsableEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetResponsable::StaticClass());
}

}  // namespace NetTableTrv_ResponsableTest
