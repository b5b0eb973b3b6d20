#include "storage/people/NetTableTrv_Professeur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Cryptage.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/people/NetTableTrv_InfosProfesseurVlmAvantTarvik.h"
#include "storage/people/NetTableTrv_InspecteurPedagogique.h"
#include "storage/structure/NetTableTrv_Matiere.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

namespace NetTableTrv_ProfesseurTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerProfesseurs(TNetBase* ANetBase) { TInstanciateurProfesseur::Instancier(ANetBase); }

// ---- Stored fields in hexadecimal

std::string HexTexteProf(const std::string& ATexte) {
  std::string hex = HexCardinal(static_cast<uint32_t>(ATexte.size()));
  static const char* kChiffres = "0123456789ABCDEF";
  for (unsigned char c : ATexte) {
    hex += kChiffres[c >> 4];
    hex += kChiffres[c & 15];
  }
  return hex;
}

std::string HexZerosProf(size_t ANbOctets) { return std::string(2 * ANbOctets, '0'); }

std::string HexOctetsProf(const uint8_t* AOctets, size_t ANbOctets) {
  static const char* kChiffres = "0123456789ABCDEF";
  std::string hex;
  for (size_t i = 0; i < ANbOctets; ++i) {
    hex += kChiffres[AOctets[i] >> 4];
    hex += kChiffres[AOctets[i] & 15];
  }
  return hex;
}

// The references that every test record fills: status, authorisation
// profile, constraints, preferred subject and the three required
// credentials, by ident.
struct TReferencesProf {
  uint32_t Statut = 0, Autorisation = 0, Contraintes = 0, Matiere = 0;
  uint32_t Authentifiant = 0, AuthentifiantENT = 0, AuthentifiantTessarin = 0;
};

// A current record (or, with AAvant21, a record below 21 whose birth town
// is ALieu): name "N", first name "P", NombreHeuresP1 5, Support Gele,
// DestinataireInfosParent set, the first failed attempt 0x0102.
std::string HexProfesseurCourant(uint32_t AIdent, const TReferencesProf& ARef, bool AAvant21 = false,
                                 const std::string& ALieu = "", uint32_t AIdentMatiere = 0xFFFFFFFF) {
  const std::string d0 = HexZerosProf(8);
  std::string h = HexCardinal(AIdent) + HexTexteProf("N") + HexTexteProf("P") + HexTexteProf("") + HexTexteProf("");
  h += HexCardinal(1) + HexCardinal(0) + HexCardinal(0) + HexTexteProf("") + d0 + d0 + d0 + d0;
  h += HexCardinal(ARef.Statut) + "00" + HexCardinal(5) + d0;
  h += AAvant21 ? HexTexteProf(ALieu) : HexCardinal(0);
  h += HexTexteProf("") + HexCardinal(0) + HexTexteProf("") + HexTexteProf("") + d0 + d0;
  h += HexCardinal(0) + HexCardinal(AIdentMatiere == 0xFFFFFFFF ? ARef.Matiere : AIdentMatiere);
  h += HexCardinal(ARef.Autorisation) + HexCardinal(ARef.Contraintes) + HexCardinal(0);
  if (!AAvant21) h += HexCardinal(0);
  h += HexCardinal(ARef.Authentifiant) + HexCardinal(ARef.AuthentifiantENT) + HexCardinal(ARef.AuthentifiantTessarin);
  h += HexCardinal(0) + HexTexteProf("");
  for (int i = 0; i < 7; ++i) h += HexCardinal(0);
  h += "02" + d0 + d0 + d0 + HexCardinal(0) + HexTexteProf("") + HexTexteProf("") + "00" + HexTexteProf("") + d0;
  h += "0201" + HexZerosProf(20) + "00" "01";
  return h;
}

// ---- Fakes of the services

class TServiceVilleProfEssai : public TObjetInterfacable, public IServiceVille {
 public:
  explicit TServiceVilleProfEssai(TXiVille* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    TypeVille ville;
    FTable->InitialiserArticle(ville);
    ville.Ident = FProchainIdent++;
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = FTable->CreerArticle(ville);
    ++FNbCreations;
  }
  int FNbCreations = 0;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceVilleProfEssai, IServiceVille>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiVille* FTable;
  uint32_t FProchainIdent = 900;
};

class TServiceProfesseurEssai : public TObjetInterfacable, public IServiceProfesseur {
 public:
  explicit TServiceProfesseurEssai(TXiProfesseur* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const Chaine& ANom, const Chaine& APrenom, const Chaine&, const Chaine&, int32_t ANombreDoccurences, uint32_t,
      uint32_t, const Chaine&, uint32_t ANumeroStatut, const TypeDuree&, const TypeDuree&, const TypeDuree&,
      const TypeDuree&, bool, uint32_t, uint32_t, TDateTime, uint32_t, const Chaine&, uint32_t, const Chaine&,
      const Chaine&, TDateTime, double, uint32_t, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation, uint32_t,
      const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, TypeSupport, TDateTime,
      TDateTime, TDateTime, uint32_t, const Chaine&, const Chaine&, bool, const Chaine&, TDateTime,
      const TypeTableauTentativeConnexionCompte&, bool, bool, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    TypeProfesseur professeur{};
    professeur.Ident = FProchainIdent++;
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NombreDOccurences = ANombreDoccurences;
    professeur.NumeroStatut = ANumeroStatut;
    professeur.NumeroMatierePref = ANumeroMatierePref;
    professeur.NumeroAutorisation = ANumeroAutorisation;
    professeur.EstExtrait = true;
    ANumeroCree = FTable->CreerArticle(professeur);
    FNoms.push_back(ANom);
  }
  void ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const Chaine& AMotDePasse, bool) override {
    FMotsDePasse.emplace_back(ANumeroProfesseur, AMotDePasse);
  }
  std::vector<Chaine> FNoms;
  std::vector<std::pair<uint32_t, Chaine>> FMotsDePasse;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProfesseurEssai, IServiceProfesseur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiProfesseur* FTable;
  uint32_t FProchainIdent = 700;
};

class TServiceAuthentifiantProfEssai : public TObjetInterfacable, public IServiceAuthentifiant {
 public:
  explicit TServiceAuthentifiantProfEssai(TXiAuthentifiant* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    AAuthentifiant.Ident = FProchainIdent++;
    AAuthentifiant.Login.SetLogin(u"L" + DepuisUtf8(std::to_string(AAuthentifiant.Ident)));
    ANumeroCree = FTable->CreerArticle(AAuthentifiant);
    FCrees.push_back(AAuthentifiant);
  }
  void Modifier(uint32_t ANumero, const TypeAuthentifiant& AAuthentifiant, bool) override {
    FModifies.push_back(ANumero);
    FTable->ModifierArticle(ANumero, AAuthentifiant);
  }
  std::vector<TypeAuthentifiant> FCrees;
  std::vector<uint32_t> FModifies;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAuthentifiantProfEssai, IServiceAuthentifiant>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAuthentifiant* FTable;
  uint32_t FProchainIdent = 600;
};

class TServiceProfesseurHistoriqueEssai : public TObjetInterfacable, public IServiceProfesseurHistorique {
 public:
  explicit TServiceProfesseurHistoriqueEssai(TXiProfesseurHistorique* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t, uint32_t& ANumeroCree) override {
    TypeProfesseurHistorique ancien;
    FTable->InitialiserArticle(ancien);
    ancien.Ident = 800;
    ancien.Nom = ANom;
    ancien.Prenom = APrenom;
    ANumeroCree = FTable->CreerArticle(ancien);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProfesseurHistoriqueEssai, IServiceProfesseurHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiProfesseurHistorique* FTable;
};

// ---- Rows the records refer to

uint32_t CreerAuthentifiantProf(TBaseXiTrv* ABase, uint32_t AIdent, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant;
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.Ident = AIdent;
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  authentifiant.Login.SetLogin(u"A" + DepuisUtf8(std::to_string(AIdent)));
  return ABase->XiAuthentifiant()->CreerArticle(authentifiant);
}

struct TNumerosProf {
  uint32_t Statut, Autorisation, Contraintes, Matiere, Authentifiant, AuthentifiantENT, AuthentifiantTessarin;
};

// One row of each referenced table, idents 21 to 24 and 31 to 33; the
// subject is made the substitute subject.
TNumerosProf CreerReferencesProf(TBaseXiTrv* ABase, TReferencesProf& ARef) {
  TNumerosProf n{};
  TypeStatut statut;
  ABase->XiStatut()->InitialiserArticle(statut);
  statut.Ident = ARef.Statut = 21;
  statut.Libelle = u"Titulaire essai";
  n.Statut = ABase->XiStatut()->CreerArticle(statut);
  TypeAutorisationProfesseur autorisation;
  ABase->XiAutorisationProfesseur()->InitialiserArticle(autorisation);
  autorisation.Ident = ARef.Autorisation = 22;
  autorisation.Libelle = u"Profil essai";
  n.Autorisation = ABase->XiAutorisationProfesseur()->CreerArticle(autorisation);
  TypeContraintesProfesseur contraintes{};
  ABase->XiContraintesProfesseur()->InitialiserArticle(contraintes);
  contraintes.Ident = ARef.Contraintes = 23;
  n.Contraintes = ABase->XiContraintesProfesseur()->CreerArticle(contraintes);
  TypeMatiere matiere;
  ABase->XiMatiere()->InitialiserArticle(matiere);
  matiere.Ident = ARef.Matiere = 24;
  n.Matiere = ABase->XiMatiere()->CreerArticle(matiere);
  ABase->XiMatiere()->SetNumeroMatiereVide(n.Matiere);
  n.Authentifiant = CreerAuthentifiantProf(ABase, ARef.Authentifiant = 31, GAut_Tarvik);
  n.AuthentifiantENT = CreerAuthentifiantProf(ABase, ARef.AuthentifiantENT = 32, GAut_ENT);
  n.AuthentifiantTessarin = CreerAuthentifiantProf(ABase, ARef.AuthentifiantTessarin = 33, GAut_Tessarin);
  return n;
}

template <class TService, class TInterface, class TTable>
TService* RecenserProf(TListeProxiesServicesInvocables& AServices, TTable* ATable) {
  auto* objet = new TService(ATable);
  TInterface& service = *objet;
  IInterface& proxy = service;
  AServices.RecenserProxy(TInterface::IID, &proxy);
  return objet;
}

struct CasClasseProfesseur {
  TypeProduitMorvaneKelsa Produit;
  std::vector<uint8_t> Version;
  bool Tessarin;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Professeur, ClasseSelonProduitEtVersion) {
  const CasClasseProfesseur cas[] = {
      {PMK_QEL, {15, 9}, false, "TNetProfesseurQELAvant1600"},
      {PMK_QEL, {16, 0}, false, "TNetProfesseurTRVAvant20_0_0"},
      {PMK_QEL, {19, 5}, false, "TNetProfesseurTRVAvant20_0_0"},
      {PMK_VIRAMEL, {10, 2}, false, "TNetProfesseurVLMAvant11_0_0"},
      {PMK_VIRAMEL, {10, 2}, true, "TNetProfesseurTessarinVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 0, 0}, true, "TNetProfesseurVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, false, "TNetProfesseurTRVAvant20_0_0"},
      {PMK_VIRAMEL, {19, 9}, false, "TNetProfesseurTRVAvant20_0_0"},
      // The integrated base stores its teachers from 20.0.0.0 only.
      {PMK_TARVIK, {19, 0, 0, 0}, false, "nil"},
      {PMK_TARVIK, {20, 0, 0}, false, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, false, "TNetProfesseurAvant21"},
      {PMK_QEL, {20, 0, 0}, false, "TNetProfesseurAvant21"},
      {PMK_VIRAMEL, {20, 1}, false, "TNetProfesseurAvant21"},
      {PMK_QEL, {20}, false, "TNetProfesseur"},
      {PMK_TARVIK, {21, 0}, false, "TNetProfesseur"},
      {PMK_QEL, {21, 0}, false, "TNetProfesseur"},
  };
  for (const CasClasseProfesseur& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(TOpenArray<uint8_t>(c.Version.data(),
                                                                                 static_cast<int32_t>(c.Version.size()))),
                                    DeclarerProfesseurs, c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(u"PROFESSEUR"), c.Classe)
        << static_cast<int>(c.Produit) << " " << static_cast<int>(c.Version[0]);
  }
}

TEST(NetTableTrv_Professeur, ConvertisseursEnregistres) {
  {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerProfesseurs);
    TDictionnaireConvertisseurs* dictionnaire = contexte.NetXi(u"PROFESSEUR")->GetDictionnaireConvertisseurs();
    ASSERT_NE(dictionnaire, nullptr);
    EXPECT_NE(dynamic_cast<TConvertisseurRessourceHistorique*>(dictionnaire->Get(u"SeparationProfesseurHistoriqueVLM")),
              nullptr);
    EXPECT_NE(dynamic_cast<TConvertisseurInspecteurPedagogique*>(dictionnaire->Get(u"InspecteurQELAvantTarvik")),
              nullptr);
    EXPECT_NE(dynamic_cast<TConvertisseurMatierePasEncoreLueVlmAvant12*>(
                  dictionnaire->Get(u"MatierePasEncoreLueVlmAvant12")),
              nullptr);
  }
  {
    TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerProfesseurs);
    TDictionnaireConvertisseurs* dictionnaire = contexte.NetXi(u"PROFESSEUR")->GetDictionnaireConvertisseurs();
    ASSERT_NE(dictionnaire, nullptr);
    EXPECT_EQ(dictionnaire->Get(u"SeparationProfesseurHistoriqueVLM"), nullptr);
    EXPECT_EQ(dictionnaire->Get(u"MatierePasEncoreLueVlmAvant12"), nullptr);
    EXPECT_NE(dictionnaire->Get(u"InspecteurQELAvantTarvik"), nullptr);
  }
}

TEST(NetTableTrv_Professeur, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  const TNumerosProf n = CreerReferencesProf(base, ref);
  TypeProfesseur professeur{};
  professeur.Ident = 7;
  professeur.Nom = u"N";
  professeur.Prenom = u"P";
  professeur.NombreDOccurences = 1;
  professeur.NumeroStatut = n.Statut;
  professeur.NombreHeuresP1 = 5;
  professeur.NumeroMatierePref = n.Matiere;
  professeur.NumeroAutorisation = n.Autorisation;
  professeur.NumeroContraintes = n.Contraintes;
  professeur.NumeroAuthentifiant = n.Authentifiant;
  professeur.NumeroAuthentifiantENT = n.AuthentifiantENT;
  professeur.NumeroAuthentifiantTessarin = n.AuthentifiantTessarin;
  professeur.Support = TypeSupport::Gele;
  professeur.TentativeConnexionCompteAvecEchec[0] = 0x0102;
  professeur.DestinataireInfosParent = true;
  const std::string hex = contexte.Ecrire(u"PROFESSEUR", &professeur);
  EXPECT_EQ(hex, HexProfesseurCourant(7, ref));

  TypeProfesseur lu{};
  lu.EstExtrait = true;
  lu.DemiJourneesAbsence = 3;
  contexte.Lire(u"PROFESSEUR", hex, &lu);
  EXPECT_EQ(lu.Nom, u"N");
  EXPECT_EQ(lu.Prenom, u"P");
  EXPECT_EQ(lu.NumeroStatut, n.Statut);
  EXPECT_EQ(lu.NumeroMatierePref, n.Matiere);
  EXPECT_EQ(lu.NumeroAuthentifiantTessarin, n.AuthentifiantTessarin);
  EXPECT_EQ(lu.NombreHeuresP1, 5u);
  EXPECT_EQ(lu.Support, TypeSupport::Gele);
  EXPECT_EQ(lu.TentativeConnexionCompteAvecEchec[0], 0x0102);
  EXPECT_TRUE(lu.DestinataireInfosParent);
  // Fields no stored form holds keep the article's value.
  EXPECT_TRUE(lu.EstExtrait);
  EXPECT_EQ(lu.DemiJourneesAbsence, 3u);

  // A zero preferred subject, or an unknown one, is the substitute subject,
  // without error; written back, it stores the substitute's ident.
  for (uint32_t identMatiere : {0u, 4242u}) {
    TypeProfesseur substitut{};
    contexte.Lire(u"PROFESSEUR", HexProfesseurCourant(7, ref, false, "", identMatiere), &substitut);
    EXPECT_EQ(substitut.NumeroMatierePref, n.Matiere) << identMatiere;
  }
  // A missing status is refused (the row's error raises here).
  TReferencesProf sansStatut = ref;
  sansStatut.Statut = 0;
  EXPECT_THROW(contexte.Lire(u"PROFESSEUR", HexProfesseurCourant(7, sansStatut), &lu), Exception);
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"PROFESSEUR", "41725469" + HexProfesseurCourant(8, sansStatut), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
  // Writing without subject is refused too: the subject is required there.
  professeur.NumeroMatierePref = 0;
  EXPECT_THROW(contexte.Ecrire(u"PROFESSEUR", &professeur), Exception);
}

TEST(NetTableTrv_Professeur, LieuDeNaissanceAvant21) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  CreerReferencesProf(base, ref);
  TListeProxiesServicesInvocables services;
  auto* villes = RecenserProf<TServiceVilleProfEssai, IServiceVille>(services, base->XiVille());
  base->SetServices(&services);
  TypeVille ville;
  base->XiVille()->InitialiserArticle(ville);
  ville.Ident = 51;
  ville.Libelle = u"Brest";
  const uint32_t brest = base->XiVille()->CreerArticle(ville);
  TypeDepartement departement;
  base->XiDepartement()->InitialiserArticle(departement);
  departement.Ident = 61;
  departement.Code = u"029";
  departement.Libelle = u"Finistère";
  const uint32_t finistere = base->XiDepartement()->CreerArticle(departement);
  ville.Ident = 52;
  ville.Libelle = u"Quimper";
  ville.NumeroDepartement = finistere;
  const uint32_t quimper = base->XiVille()->CreerArticle(ville);

  TypeProfesseur lu{};
  // Found ignoring case and accents, without department.
  contexte.Lire(u"PROFESSEUR", HexProfesseurCourant(7, ref, true, "BREST"), &lu);
  EXPECT_EQ(lu.NumeroVilleNaissance, brest);
  EXPECT_EQ(lu.NumeroLiveEdu, 0u);
  EXPECT_EQ(villes->FNbCreations, 0);
  // The only town of that label has a department: a new town is made.
  contexte.Lire(u"PROFESSEUR", HexProfesseurCourant(7, ref, true, "Quimper"), &lu);
  EXPECT_NE(lu.NumeroVilleNaissance, quimper);
  ASSERT_NE(lu.NumeroVilleNaissance, 0u);
  EXPECT_EQ(base->XiVille()->GetLibelle(lu.NumeroVilleNaissance), u"Quimper");
  EXPECT_EQ(villes->FNbCreations, 1);
  // An empty label gives no town; a refused creation gives 0, without error.
  contexte.Lire(u"PROFESSEUR", HexProfesseurCourant(7, ref, true, ""), &lu);
  EXPECT_EQ(lu.NumeroVilleNaissance, 0u);
  villes->FRefuser = true;
  contexte.Lire(u"PROFESSEUR", HexProfesseurCourant(7, ref, true, "Lorient"), &lu);
  EXPECT_EQ(lu.NumeroVilleNaissance, 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Professeur, ChainesCourtesAvant20) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({17}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  const TNumerosProf n = CreerReferencesProf(base, ref);
  const std::string d0 = HexZerosProf(8);
  std::string h = HexCardinal(9) + HexCourte("DUPONT", 30) + HexCourte("Jean", 16) + HexCourte("JD", 5) +
                  HexCourte("", 40) + HexCardinal(2) + HexCardinal(0) + HexCardinal(0) + HexCourte("123", 10);
  h += d0 + d0 + d0 + d0 + HexCardinal(ref.Statut) + "01" + HexCardinal(0) + d0 + HexCourte("", 30);
  h += HexCourte("CAPES", 60) + HexCardinal(0) + HexCourte("Note", 255) + HexCourte("", 13) + d0 + d0;
  h += HexCardinal(0) + HexCardinal(ref.Matiere) + HexCardinal(ref.Autorisation) + HexCardinal(ref.Contraintes);
  h += HexCardinal(0) + HexCardinal(ref.Authentifiant) + HexCardinal(ref.AuthentifiantENT);
  h += HexCardinal(ref.AuthentifiantTessarin) + HexCardinal(0) + HexCourte("MARTIN", 30);
  for (int i = 0; i < 7; ++i) h += HexCardinal(0);
  h += "01" + d0 + d0 + d0 + HexCardinal(0) + HexCourte("NUMEN1", 16) + HexCourte("", 255) + "01";
  h += HexCourte("JDU", 30) + d0 + HexZerosProf(22) + "01" "00";
  ASSERT_EQ(h.size(), 2u * 1817);
  TypeProfesseur lu{};
  contexte.Lire(u"PROFESSEUR", h, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.Nom, u"DUPONT");
  EXPECT_EQ(lu.Prenom, u"Jean");
  EXPECT_EQ(lu.AbreviationNom, u"JD");
  EXPECT_EQ(lu.NombreDOccurences, 2);
  EXPECT_EQ(lu.NumeroIndividu, u"123");
  EXPECT_TRUE(lu.RemplacantPotentiel);
  EXPECT_EQ(lu.Diplome, u"CAPES");
  EXPECT_EQ(lu.Commentaire, u"Note");
  EXPECT_EQ(lu.NomJeuneFille, u"MARTIN");
  EXPECT_EQ(lu.Support, TypeSupport::Secondaire);
  EXPECT_EQ(lu.NUMEN, u"NUMEN1");
  EXPECT_TRUE(lu.ConsultationCDTAutorisee);
  EXPECT_EQ(lu.CodeProfesseur, u"JDU");
  EXPECT_TRUE(lu.DestinataireInfosGenerales);
  EXPECT_EQ(lu.NumeroStatut, n.Statut);
  EXPECT_EQ(lu.NumeroContraintes, n.Contraintes);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, n.AuthentifiantENT);
  EXPECT_EQ(lu.NumeroVilleNaissance, 0u);
  // A short string whose stored length exceeds its capacity stops the read.
  std::string trop = h;
  trop.replace(8, 4, "1F00");
  EXPECT_THROW(contexte.Lire(u"PROFESSEUR", trop, &lu), Exception);
}

TEST(NetTableTrv_Professeur, ProfesseursReserves) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({21, 0, 0, 0}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TXiProfesseur* professeurs = base->XiProfesseur();
  TListeProxiesServicesInvocables services;
  auto* service = RecenserProf<TServiceProfesseurEssai, IServiceProfesseur>(services, professeurs);
  base->SetServices(&services);

  // Server-copy mode only looks the rows up.
  base->InitialiserArticlesInitiaux(TXiProfesseur::StaticClass(), true);
  EXPECT_TRUE(service->FNoms.empty());
  EXPECT_EQ(professeurs->GetNumeroProfesseurVide(), 0u);

  base->InitialiserArticlesInitiaux(TXiProfesseur::StaticClass(), false);
  ASSERT_EQ(service->FNoms.size(), 2u);
  const uint32_t vide = professeurs->GetNumeroProfesseurVide();
  const uint32_t nonDesigne = professeurs->GetNumeroProfesseurNonDesigne();
  ASSERT_NE(vide, 0u);
  ASSERT_NE(nonDesigne, 0u);
  TypeProfesseur lu;
  professeurs->LireArticle(vide, lu);
  EXPECT_EQ(lu.Nom, u"");
  EXPECT_EQ(lu.NombreDOccurences, 1);
  // The extraction flag comes from the table's defaults, not the service.
  TypeProfesseur defauts;
  professeurs->InitialiserArticle(defauts);
  EXPECT_EQ(static_cast<bool>(lu.EstExtrait), static_cast<bool>(defauts.EstExtrait));
  professeurs->LireArticle(nonDesigne, lu);
  EXPECT_EQ(lu.Nom, u"- Non encore désigné -");
  EXPECT_EQ(lu.NombreDOccurences, 300);

  // A second run finds both rows and creates nothing.
  professeurs->SetNumeroProfesseurVide(0);
  base->InitialiserArticlesInitiaux(TXiProfesseur::StaticClass(), true);
  EXPECT_EQ(service->FNoms.size(), 2u);
  EXPECT_EQ(professeurs->GetNumeroProfesseurVide(), vide);
  EXPECT_EQ(professeurs->GetNumeroProfesseurNonDesigne(), nonDesigne);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Professeur, ProfesseursReservesAutresProduits) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({21, 0, 0, 0}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TXiProfesseur* professeurs = base->XiProfesseur();
  TListeProxiesServicesInvocables services;
  auto* service = RecenserProf<TServiceProfesseurEssai, IServiceProfesseur>(services, professeurs);
  base->SetServices(&services);
  base->InitialiserArticlesInitiaux(TXiProfesseur::StaticClass(), false);
  ASSERT_EQ(service->FNoms.size(), 1u);
  EXPECT_NE(professeurs->GetNumeroProfesseurVide(), 0u);
  EXPECT_EQ(professeurs->GetNumeroProfesseurNonDesigne(), 0u);
  // A failing service leaves the reserved number at 0, without raising.
  professeurs->Vider();
  service->FRefuser = true;
  base->InitialiserArticlesInitiaux(TXiProfesseur::StaticClass(), false);
  EXPECT_EQ(professeurs->GetNumeroProfesseurVide(), 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Professeur, EmploiDuTempsAvant16) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  const TNumerosProf n = CreerReferencesProf(base, ref);
  TListeProxiesServicesInvocables services;
  auto* authentifiants =
      RecenserProf<TServiceAuthentifiantProfEssai, IServiceAuthentifiant>(services, base->XiAuthentifiant());
  base->SetServices(&services);
  TypeDiscipline discipline;
  base->XiDiscipline()->InitialiserArticle(discipline);
  discipline.Ident = 41;
  const uint32_t sansNom = base->XiDiscipline()->CreerArticle(discipline);
  ASSERT_EQ(base->XiDiscipline()->GetDisciplineSansNom(), sansNom);

  const std::string d0 = HexZerosProf(8);
  auto record = [&](const std::string& AEmail, bool ASMS) {
    std::string h = HexCardinal(3) + HexCourte("DURAND", 30) + HexCourte("Anne", 16) + HexCourte("", 5) +
                    HexCourte("", 40) + HexCourte(AEmail, 60) + HexCardinal(1) + HexCardinal(0) + HexCardinal(41) +
                    HexCourte("", 10) + "01" + d0 + d0 + d0 + HexCardinal(6) + HexCardinal(4) + HexCardinal(3) + d0;
    h += HexCardinal(5) + HexCardinal(4) + HexCardinal(1) + HexCardinal(2) + HexCardinal(ref.Statut) + "00" +
         HexCardinal(0) + d0 + HexCourte("", 30) + HexCourte("", 60) + HexCardinal(0) + d0 + HexCourte("", 255) +
         HexCourte("", 13) + d0 + d0 + HexCourte("", 60) + HexCardinal(ref.Matiere) + (ASMS ? "01" : "00");
    h += HexCardinal(1) + HexCardinal(2) + HexCardinal(0) + HexCardinal(0) + "05";
    return h;
  };
  IPtr<IResultat> erreur;
  contexte.NetXi(u"PROFESSEUR")->AvantLecture(erreur);
  const std::string sansContact = record("", false);
  ASSERT_EQ(sansContact.size(), 2u * 1324);
  TypeProfesseur lu{};
  contexte.Lire(u"PROFESSEUR", sansContact, &lu);
  EXPECT_EQ(lu.Nom, u"DURAND");
  EXPECT_EQ(lu.NumeroDiscipline, 0u);
  EXPECT_EQ(lu.NumeroStatut, n.Statut);
  EXPECT_EQ(lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(lu.NumeroAutorisation, base->XiAutorisationProfesseur()->GetAutorisationPreProfil1());
  ASSERT_NE(lu.NumeroContraintes, 0u);
  TypeContraintesProfesseur contraintes;
  base->XiContraintesProfesseur()->LireArticle(lu.NumeroContraintes, contraintes);
  EXPECT_TRUE(contraintes.TravailEnDemiJournee);
  EXPECT_EQ(contraintes.MaxHeuresParJour, 6u);
  EXPECT_EQ(contraintes.MaxApresMidisTravailles, 4u);
  EXPECT_EQ(contraintes.DemiJoursLibresGarantis, 2u);
  EXPECT_EQ(contraintes.JoursEcourtesAuPlusTotGarantis, 1u);
  EXPECT_TRUE(contraintes.JoursConcernesDemiPension.Contient(static_cast<TypeJourSemaine>(0)));
  EXPECT_TRUE(contraintes.JoursConcernesDemiPension.Contient(static_cast<TypeJourSemaine>(2)));
  ASSERT_EQ(authentifiants->FCrees.size(), 3u);
  EXPECT_EQ(authentifiants->FCrees[0].GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(authentifiants->FCrees[1].GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(authentifiants->FCrees[2].GenreAuthentifiant, GAut_Tessarin);
  EXPECT_EQ(authentifiants->FCrees[2].GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_NE(lu.NumeroAuthentifiantTessarin, 0u);

  // An e-mail gives a contact row; SMS consent alone too.
  TypeProfesseur avecEmail{};
  contexte.Lire(u"PROFESSEUR", record("anne@ecole.fr", false), &avecEmail);
  ASSERT_NE(avecEmail.NumeroCoordonnees, 0u);
  TypeCoordonnees contact;
  base->XiCoordonnees()->LireArticle(avecEmail.NumeroCoordonnees, contact);
  EXPECT_EQ(contact.Email, u"anne@ecole.fr");
  EXPECT_TRUE(contact.EmailAutorise);
  EXPECT_FALSE(contact.SMSAutorise);
  TypeProfesseur avecSMS{};
  contexte.Lire(u"PROFESSEUR", record("", true), &avecSMS);
  ASSERT_NE(avecSMS.NumeroCoordonnees, 0u);
  base->XiCoordonnees()->LireArticle(avecSMS.NumeroCoordonnees, contact);
  EXPECT_TRUE(contact.SMSAutorise);
  EXPECT_FALSE(contact.EmailAutorise);

  // Refused credentials leave 0 and the teacher is still read.
  authentifiants->FRefuser = true;
  TypeProfesseur refuse{};
  contexte.Lire(u"PROFESSEUR", sansContact, &refuse);
  EXPECT_EQ(refuse.NumeroAuthentifiant, 0u);
  EXPECT_NE(refuse.NumeroContraintes, 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Professeur, NotesAvant12SeparationHistorique) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  const TNumerosProf n = CreerReferencesProf(base, ref);
  TListeProxiesServicesInvocables services;
  auto* authentifiants =
      RecenserProf<TServiceAuthentifiantProfEssai, IServiceAuthentifiant>(services, base->XiAuthentifiant());
  RecenserProf<TServiceProfesseurHistoriqueEssai, IServiceProfesseurHistorique>(services,
                                                                                base->XiProfesseurHistorique());
  base->SetServices(&services);
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasseBrut(u"secret");
  auto record = [&](uint32_t AIdent, uint32_t AIdentAutorisation, bool AHistorique) {
    return HexCardinal(AIdent) + HexCardinal(AIdentAutorisation) + HexCourte("DUPONT", 30) + HexCourte("Luc", 16) +
           HexCardinal(0) + HexCardinal(4) + HexOctetsProf(motDePasse.FValeurCryptee, 28) + "01" + (AHistorique ? "01" : "00") +
           HexCardinal(0) + HexCardinal(0);
  };
  auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
      contexte.NetXi(u"PROFESSEUR")->GetDictionnaireConvertisseurs()->Get(u"SeparationProfesseurHistoriqueVLM"));
  ASSERT_NE(separation, nullptr);

  // A current teacher: unknown profile gives the first predefined profile,
  // a grade-book credential holds the stored password, constraints are made.
  TypeProfesseur lu{};
  contexte.Lire(u"PROFESSEUR", record(5, 999, false), &lu);
  EXPECT_EQ(lu.Nom, u"DUPONT");
  EXPECT_EQ(lu.NumeroGeneration, 4u);
  EXPECT_EQ(lu.NumeroAutorisation, base->XiAutorisationProfesseur()->GetAutorisationPreProfil1());
  ASSERT_EQ(authentifiants->FCrees.size(), 1u);
  EXPECT_EQ(authentifiants->FCrees[0].GenreAuthentifiant, GAut_Tessarin);
  EXPECT_EQ(authentifiants->FCrees[0].MotDePasse.GetMotDePasse(), u"secret");
  EXPECT_TRUE(authentifiants->FCrees[0].MasquerMDP);
  EXPECT_NE(lu.NumeroAuthentifiantTessarin, 0u);
  EXPECT_NE(lu.NumeroContraintes, 0u);
  EXPECT_EQ(separation->TranslaterHistorique(5).Numero, 5u);
  EXPECT_FALSE(separation->TranslaterHistorique(5).Historique);

  // A former teacher goes to the former teachers, silently.
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"PROFESSEUR", "41725469" + record(6, ref.Autorisation, true), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "") << MessagesErreur(erreur);
  EXPECT_EQ(base->XiProfesseur()->GetNumeroDIdent(6), 0u);
  EXPECT_EQ(base->XiProfesseurHistorique()->NbArticles(), 1u);
  EXPECT_EQ(separation->TranslaterHistorique(6).Numero, 800u);
  EXPECT_TRUE(separation->TranslaterHistorique(6).Historique);

  // A refused grade-book credential is reported under "Pb conversion base".
  authentifiants->FRefuser = true;
  erreur.reset();
  contexte.LireArticle(u"PROFESSEUR", "41725469" + record(7, n.Autorisation, false), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Pb conversion base | Créetion de AuthentifiantTessarin imposssible"),
            std::string::npos)
      << MessagesErreur(erreur);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Professeur, NotesAvant11MotDePasseAncien) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  const TNumerosProf n = CreerReferencesProf(base, ref);
  TListeProxiesServicesInvocables services;
  auto* authentifiants =
      RecenserProf<TServiceAuthentifiantProfEssai, IServiceAuthentifiant>(services, base->XiAuthentifiant());
  base->SetServices(&services);
  // The old password field: its length byte and 15 scrambled characters
  // holding "abc".
  uint8_t ancien[16] = {};
  ancien[0] = 15;
  Cryptage::CrypterChamp("abc", 3, ancien + 1, true, 15);
  const std::string h = HexCardinal(5) + HexCardinal(ref.Autorisation) + HexCourteAnsi("MARTIN", 30) +
                        HexCourteAnsi("Paul", 16) + HexCardinal(0) + HexCardinal(2) + HexOctetsProf(ancien, 16) + "00" +
                        "00" + "0000" + HexCardinal(0) + HexCardinal(0);
  ASSERT_EQ(h.size(), 2u * 92);
  TypeProfesseur lu{};
  contexte.Lire(u"PROFESSEUR", h, &lu);
  EXPECT_EQ(lu.Nom, u"MARTIN");
  EXPECT_EQ(lu.Prenom, u"Paul");
  EXPECT_EQ(lu.NumeroAutorisation, n.Autorisation);
  ASSERT_EQ(authentifiants->FCrees.size(), 1u);
  EXPECT_EQ(authentifiants->FCrees[0].MotDePasse.GetMotDePasse(), u"abc");
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Professeur, NotesAvant12InfosProfesseur) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerProfesseurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesProf ref;
  const TNumerosProf n = CreerReferencesProf(base, ref);
  TListeProxiesServicesInvocables services;
  auto* authentifiants =
      RecenserProf<TServiceAuthentifiantProfEssai, IServiceAuthentifiant>(services, base->XiAuthentifiant());
  base->SetServices(&services);
  auto* infos = dynamic_cast<TXiInfosProfesseurVlmAvantTarvik*>(InstanciateurNetXiTrv::TableTemporaire(
      contexte.Base, TXiInfosProfesseurVlmAvantTarvik::StaticClass(),
      [] { return new TXiInfosProfesseurVlmAvantTarvik(); }));
  ASSERT_NE(infos, nullptr);
  // A provisional login on the own credential; the workspace one is kept.
  TypeAuthentifiant provisoire;
  base->XiAuthentifiant()->LireArticle(n.Authentifiant, provisoire);
  provisoire.Login.SetLogin(u"1RAZ0001");
  base->XiAuthentifiant()->ModifierArticle(n.Authentifiant, provisoire);
  TypeInfosProfesseurVlmAvantTarvik info;
  infos->InitialiserArticle(info);
  EXPECT_NE(info.DateDerniereTentativeAuthentification, 0.0);
  info.Ident = 90;
  info.NumeroAuthentifiant = n.Authentifiant;
  info.NumeroAuthentifiantENT = n.AuthentifiantENT;
  info.NUMEN = u"NUM90";
  info.DestinataireInfosParents = true;
  info.CodeProfesseur = u"DL";
  infos->CreerArticle(info);
  TypeMotDePasseCrypte motDePasse;
  auto record = [&](uint32_t AIdent, uint32_t AIdentInfos) {
    return HexCardinal(AIdent) + HexCardinal(ref.Autorisation) + HexCourte("DUPONT", 30) + HexCourte("Luc", 16) +
           HexCardinal(0) + HexCardinal(4) + HexOctetsProf(motDePasse.FValeurCryptee, 28) + "00" "00" +
           HexCardinal(AIdentInfos) + HexCardinal(0);
  };
  TypeProfesseur lu{};
  contexte.Lire(u"PROFESSEUR", record(5, 90), &lu);
  EXPECT_EQ(lu.NumeroAuthentifiant, n.Authentifiant);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, n.AuthentifiantENT);
  EXPECT_EQ(lu.NUMEN, u"NUM90");
  EXPECT_TRUE(lu.DestinataireInfosParent);
  EXPECT_EQ(lu.CodeProfesseur, u"DL");
  ASSERT_EQ(authentifiants->FModifies.size(), 1u);
  EXPECT_EQ(authentifiants->FModifies[0], n.Authentifiant);
  TypeAuthentifiant regenere;
  base->XiAuthentifiant()->LireArticle(n.Authentifiant, regenere);
  EXPECT_NE(regenere.Login.GetLogin().rfind(u"1RAZ", 0), 0u);
  EXPECT_EQ(regenere.GenreModifMDP, TMMDP_Initialisation);
  EXPECT_NE(lu.NumeroAuthentifiantTessarin, 0u);

  // An unknown information row is reported, and the later steps are skipped.
  IPtr<IResultat> erreur;
  const size_t crees = authentifiants->FCrees.size();
  contexte.LireArticle(u"PROFESSEUR", "41725469" + record(6, 91), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Pb conversion base | Récupération des données infos Professeur non faites"),
            std::string::npos)
      << MessagesErreur(erreur);
  EXPECT_EQ(authentifiants->FCrees.size(), crees);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_ProfesseurTest
