#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_Matiere.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_MatiereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_MatiereDeclarer(TNetBase* ANetBase) { TInstanciateurMatiere::Instancier(ANetBase); }

uint32_t NetTableTrv_MatiereMeta(TBaseXiTrv* ABase, const Chaine& ALibelle, uint32_t& AIdent) {
  TypeMetaMatiere meta{};
  meta.Libelle = ALibelle;
  const uint32_t numero = CreerLigne(*ABase->XiMetaMatiere(), meta);
  AIdent = meta.Ident;
  return numero;
}

// The transactions asked for, committed or abandoned.
class TTransactionMatiereEssai : public TObjetInterfacable, public ITransactionBase {
 public:
  explicit TTransactionMatiereEssai(std::vector<char>& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  int32_t GetNiveau() override { return 0; }
  void Annuler() override { FJournal.push_back('A'); }
  void Valider() override { FJournal.push_back('V'); }
  void CreerSousTransaction(IPtr<ITransactionBase>&) override {}
  void AjouterInfosSupplementaires(TOpenArray<TInfosTransactionSupplementaire*>) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const Chaine&) override { return nullptr; }
  IPtr<ITransactionBase> GetTransactionEnglobante() override { return {}; }
  bool EstLocale() override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTransactionMatiereEssai, ITransactionBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::vector<char>& FJournal;
};

class TGestionnaireTransactionsMatiereEssai : public TObjetInterfacable, public IBaseTrans {
 public:
  TGestionnaireTransactionsMatiereEssai() : TObjetInterfacable(true) {}
  void DebuterTransaction(bool, IPtr<ITransactionBase>& ATransaction) override {
    ATransaction = IPtr<ITransactionBase>(new TTransactionMatiereEssai(FJournal));
  }
  bool EnSimulation() override { return false; }
  std::vector<char> FJournal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionnaireTransactionsMatiereEssai, IBaseTrans>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The three services the subjects' storage calls.
class TServicesMatiereEssai : public TObjetInterfacable,
                              public IServiceMatiere,
                              public IServiceMatiereGEP,
                              public IServiceRelationMatiereMatiereGEP {
 public:
  explicit TServicesMatiereEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur, bool, bool,
             uint32_t& ANumeroCree) override {
    TypeMatiere matiere;
    FBase->XiMatiere()->InitialiserArticle(matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
    matiere.CouleurMatiere = ACouleur;
    ANumeroCree = CreerLigne(*FBase->XiMatiere(), matiere);
  }
  void CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiMatiereGEP(), AMatiereGEP);
  }
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const Chaine& ACode, const Chaine& AMatricule,
             uint32_t& ANumeroCree) override {
    if (FRefuserLiens) throw Exception(u"refusé");
    FLiens.emplace_back(ANumeroMatiere, ANumeroMatiereGEP, VersUtf8(ACode), VersUtf8(AMatricule));
    ANumeroCree = static_cast<uint32_t>(FLiens.size());
  }

  bool FRefuserLiens = false;
  std::vector<std::tuple<uint32_t, uint32_t, std::string, std::string>> FLiens;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesMatiereEssai, IServiceMatiere, IServiceMatiereGEP,
                              IServiceRelationMatiereMatiereGEP>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

struct TServicesMatiereRecenses {
  explicit TServicesMatiereRecenses(TBaseXiTrv* ABase) : Base(ABase) {
    Services = new TServicesMatiereEssai(ABase);
    IServiceMatiere& matiere = *Services;
    Liste.RecenserProxy(IServiceMatiere::IID, &static_cast<IInterface&>(matiere));
    IServiceMatiereGEP& gep = *Services;
    Liste.RecenserProxy(IServiceMatiereGEP::IID, &static_cast<IInterface&>(gep));
    IServiceRelationMatiereMatiereGEP& lien = *Services;
    Liste.RecenserProxy(IServiceRelationMatiereMatiereGEP::IID, &static_cast<IInterface&>(lien));
    Base->SetServices(&Liste);
  }
  ~TServicesMatiereRecenses() { Base->SetServices(nullptr); }
  TBaseXiTrv* Base;
  TListeProxiesServicesInvocables Liste;
  TServicesMatiereEssai* Services = nullptr;
};

}  // namespace

TEST(NetTableTrv_Matiere, ClasseSelonProduitVersionEtCarnet) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    bool Tessarin;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10, 0, 0}, false, "TNetMatiereVLMAvant10_0_1"},
      {PMK_VIRAMEL, {10, 0, 0}, true, "TNetMatiereTessarinVLMAvant10_0_0"},
      {PMK_VIRAMEL, {10, 0, 1}, false, "TNetMatiereVLMAvant11_0_0"},
      {PMK_VIRAMEL, {10, 0, 1}, true, "TNetMatiereTessarinVLMAvant10_0_0"},
      {PMK_VIRAMEL, {11, 5}, false, "TNetMatiereVLMAvant1200"},
      {PMK_VIRAMEL, {12}, false, "TNetMatiere"},
      {PMK_QEL, {15}, false, "TNetMatiereQELAvant1600"},
      {PMK_QEL, {16}, false, "TNetMatiereQELAvant2000"},
      {PMK_QEL, {20}, false, "TNetMatiere"},
      {PMK_TARVIK, {19}, false, "nil"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_MatiereDeclarer, c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(u"MATIERE"), c.Classe) << c.Classe;
    // The converter of the SCONET codes only below 12 in the grades product.
    EXPECT_EQ(ConvertisseursNetXiTrv::Convertisseur(contexte.NetXi(u"MATIERE"),
                                                    NetTableTrv_Matiere::cConvertisseurCodeSconet) != nullptr,
              c.Produit == PMK_VIRAMEL && std::string(c.Classe) != "TNetMatiere")
        << c.Classe;
  }
}

TEST(NetTableTrv_Matiere, FormatsCourantEtEmploiDuTemps) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_MatiereDeclarer);
  TBaseXiTrv* base = contexte.BaseXi.get();
  uint32_t identMeta = 0;
  const uint32_t meta = NetTableTrv_MatiereMeta(base, u"LV2", identMeta);
  TypeDiscipline discipline{};
  discipline.Nom = u"D";
  const uint32_t numeroDiscipline = CreerLigne(*base->XiDiscipline(), discipline);
  TypeMatiere matiere;
  base->XiMatiere()->InitialiserArticle(matiere);
  matiere.Ident = 2;
  matiere.Code = u"AN";
  matiere.Libelle = u"A";
  matiere.LibelleLong = u"";
  matiere.CouleurMatiere = 0x0000FF;
  matiere.EffectifParGroupe = 12;
  matiere.NumeroMetaMatiere = meta;
  matiere.NumeroDiscipline = numeroDiscipline;
  matiere.EstSpecialite = true;
  matiere.EstLVE = false;
  const std::string hex = contexte.Ecrire(u"MATIERE", &matiere);
  EXPECT_EQ(hex,
            "02000000"
            "02000000"
            "414E"
            "01000000"
            "41"
            "00000000"
            "FF000000"
            "0C000000" +
                HexCardinal(identMeta) + HexCardinal(discipline.Ident) +
                "01"
                "00");
  TypeMatiere lu{};
  contexte.Lire(u"MATIERE", hex, &lu);
  EXPECT_EQ(lu.NumeroMetaMatiere, meta);
  EXPECT_EQ(lu.NumeroDiscipline, numeroDiscipline);
  EXPECT_TRUE(lu.EstSpecialite);
  EXPECT_FALSE(lu.EstLVE);  // stored, not derived

  TContexteMatieresEssai qel(PMK_QEL, CreerVersion({19}), NetTableTrv_MatiereDeclarer);
  const uint32_t metaQel = NetTableTrv_MatiereMeta(qel.BaseXi.get(), u"LV2", identMeta);
  lu = TypeMatiere{};
  lu.EstSpecialite = true;
  qel.Lire(u"MATIERE",
           "03000000"
           "01000000"
           "43"
           "00000000"
           "00000000"
           "00000000"
           "00000000" +
               HexCardinal(identMeta) + "00000000",
           &lu);
  EXPECT_EQ(lu.NumeroMetaMatiere, metaQel);
  EXPECT_TRUE(lu.EstLVE);
  EXPECT_TRUE(lu.EstSpecialite);

  // Below 16 the discipline is required and the nameless one means none.
  TContexteMatieresEssai vieux(PMK_QEL, CreerVersion({15}), NetTableTrv_MatiereDeclarer);
  TypeDiscipline sansNom{};
  sansNom.Libelle = u"sans nom";
  CreerLigne(*vieux.BaseXi->XiDiscipline(), sansNom);
  TypeDiscipline maths{};
  maths.Nom = u"M";
  const uint32_t numeroMaths = CreerLigne(*vieux.BaseXi->XiDiscipline(), maths);
  const std::string debut = "04000000" + HexCourte("MA", 6) + HexCourte("Maths", 30) +
                            "80000000"
                            "05000000";
  lu = TypeMatiere{};
  lu.NumeroDiscipline = 77;
  vieux.Lire(u"MATIERE",
             debut + HexCardinal(sansNom.Ident) +
                 "10000000"
                 "01",
             &lu);
  EXPECT_EQ(lu.Code, u"MA");
  EXPECT_EQ(lu.Libelle, u"Maths");
  EXPECT_EQ(lu.CouleurMatiere, 0x80);
  EXPECT_EQ(lu.EffectifParGroupe, 16u);
  EXPECT_EQ(lu.NumeroDiscipline, 77u);
  vieux.Lire(u"MATIERE",
             debut + HexCardinal(maths.Ident) +
                 "10000000"
                 "01",
             &lu);
  EXPECT_EQ(lu.NumeroDiscipline, numeroMaths);
  EXPECT_THROW(vieux.Lire(u"MATIERE",
                          debut + "00000000"
                                  "10000000"
                                  "01",
                          &lu),
               Exception);
}

TEST(NetTableTrv_Matiere, NotesAnciennesMetaMatiereEtCodeSconet) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), NetTableTrv_MatiereDeclarer);
  uint32_t identMeta = 0;
  const uint32_t meta = NetTableTrv_MatiereMeta(contexte.BaseXi.get(), u"LV1", identMeta);
  auto* net = dynamic_cast<TNetMatiereVLMAvant1200*>(contexte.NetXi(u"MATIERE"));
  ASSERT_NE(net, nullptr);
  auto* convertisseur = dynamic_cast<TConvertisseurMatiereVLMAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(net, NetTableTrv_Matiere::cConvertisseurCodeSconet));
  ASSERT_NE(convertisseur, nullptr);
  const std::string hex = "05000000" + HexCourte("ANG", 16) + HexCourte("Anglais", 30) + HexCourte("Anglais LV1", 65) +
                          HexCardinal(identMeta) + HexCourte("030201", 6);
  TypeMatiere lu{};
  contexte.Lire(u"MATIERE", hex, &lu);
  EXPECT_EQ(lu.Code, u"ANG");
  EXPECT_EQ(lu.LibelleLong, u"Anglais LV1");
  EXPECT_EQ(lu.NumeroMetaMatiere, meta);
  EXPECT_TRUE(lu.EstLVE);
  EXPECT_EQ(convertisseur->GetCodeSconet(5), u"030201");
  // Meta-subject 0: allowed when reading, refused for a modification, but
  // for the substitute subject.
  TypeNetMatiereVLMAvant1200 stocke{};
  stocke.Ident = 6;
  stocke.Code = u"X";
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(convertisseur->GetCodeSconet(6), u"");
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_NE(MessagesErreur(erreur).find("TXiMetaMatiere - IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
  stocke.Code = u"";
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);

  // Below 11 the meta-subject is required for any subject but the
  // substitute one; single-byte strings.
  TContexteMatieresEssai vieux(PMK_VIRAMEL, CreerVersion({10, 0, 1}), NetTableTrv_MatiereDeclarer);
  const std::string hexVieux = "07000000" + HexCourteAnsi("ESP", 16) + HexCourteAnsi("Espa\xF1ol", 30) +
                               HexCourteAnsi("", 65) +
                               "0000"
                               "00000000" +
                               HexCourteAnsi("0302", 6) + "00";
  ASSERT_EQ(hexVieux.size(), 2u * 132);
  EXPECT_THROW(vieux.Lire(u"MATIERE", hexVieux, &lu), Exception);
  const std::string substitut = "08000000" + HexCourteAnsi("", 16) + HexCourteAnsi("", 30) + HexCourteAnsi("", 65) +
                                "0000"
                                "00000000" +
                                HexCourteAnsi("", 6) + "00";
  vieux.Lire(u"MATIERE", substitut, &lu);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.NumeroMetaMatiere, 0u);
}

TEST(NetTableTrv_Matiere, MatiereSubstitutEtProfesseurs) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TServicesMatiereRecenses services(base.get());
  {
    std::unique_ptr<TGestionnaireArticlesInitiauxMatiere> gestionnaire(
        new TGestionnaireArticlesInitiauxMatiere(base.get(), false));
    gestionnaire->PreparerArticlesInitiaux(true);
    EXPECT_EQ(base->XiMatiere()->GetNumeroMatiereVide(), 0u);
    gestionnaire->PreparerArticlesInitiaux(false);
  }
  const uint32_t substitut = base->XiMatiere()->GetNumeroMatiereVide();
  ASSERT_NE(substitut, 0u);
  TypeMatiere lu;
  base->XiMatiere()->LireArticle(substitut, lu);
  EXPECT_EQ(lu.CouleurMatiere, 0xC0C0C0);
  EXPECT_EQ(base->XiMatiere()->NbArticles(), 1u);

  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  TConvertisseurMatierePasEncoreLueVlmAvant12 convertisseur(base.get(), false);
  EXPECT_TRUE(base->XiProfesseur()->ToleranceReferencesNulles());
  // This teacher lacks references the table requires: the check that ends
  // the tolerance fails, silently, and the tolerance stays on.
  EXPECT_NO_THROW(convertisseur.NettoyerMatiereSubstitut());
  EXPECT_TRUE(base->XiProfesseur()->ToleranceReferencesNulles());
  base->XiProfesseur()->LireArticle(numeroProfesseur, professeur);
  EXPECT_EQ(professeur.NumeroMatierePref, substitut);
  // Without a substitute subject every teacher gets 0.
  base->XiMatiere()->SetNumeroMatiereVide(0);
  TConvertisseurMatierePasEncoreLueVlmAvant12 carnet(base.get(), true);
  carnet.NettoyerMatiereSubstitut();
  base->XiProfesseur()->LireArticle(numeroProfesseur, professeur);
  EXPECT_EQ(professeur.NumeroMatierePref, 0u);
  EXPECT_TRUE(base->XiProfesseur()->ToleranceReferencesNulles());
  base->XiProfesseur()->Supprimer(numeroProfesseur);
  base->XiProfesseur()->SetToleranceReferencesNulles(false);
  EXPECT_FALSE(base->XiProfesseur()->ToleranceReferencesNulles());
}

TEST(NetTableTrv_Matiere, CodesSconetEnMatieresDeLImport) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TServicesMatiereRecenses services(base.get());
  auto* transactions = new TGestionnaireTransactionsMatiereEssai();
  base->SetGestionnaireTransactions(transactions);
  uint32_t etablissement = base->XiEtablissementBase()->GetEtablissementPrincipal();
  if (etablissement == 0) {
    TypeEtablissementBase principal{};
    principal.Rang = Et_Principal;
    etablissement = CreerLigne(*base->XiEtablissementBase(), principal);
  }
  auto matiere = [&](const Chaine& ACode, const Chaine& ALibelle) {
    TypeMatiere m;
    base->XiMatiere()->InitialiserArticle(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return CreerLigne(*base->XiMatiere(), m);
  };
  auto gep = [&](const Chaine& AMatricule, const Chaine& ACode) {
    TypeMatiereGEP g{};
    g.Matricule = AMatricule;
    g.Code = ACode;
    g.Libelle = ACode;
    g.NumeroEtablissementBase = etablissement;
    return CreerLigne(*base->XiMatiereGEP(), g);
  };
  const uint32_t francais = matiere(u"FRANCAIS", u"Français");
  const uint32_t histoire = matiere(u"HISTOIRE", u"Histoire");
  const uint32_t sans = matiere(u"SANS", u"Sans code");
  const uint32_t existante = gep(u"0100", u"FR");
  gep(u"9999", u"HISTOI");
  gep(u"9998", u"HIST0");
  TConvertisseurMatiereVLMAvantTarvik convertisseur(base.get());
  auto ident = [&](uint32_t ANumero) {
    TypeMatiere m;
    base->XiMatiere()->LireArticle(ANumero, m);
    return m.Ident;
  };
  convertisseur.AjouterCodeSconet(ident(francais), u"0100");
  convertisseur.AjouterCodeSconet(ident(histoire), u"0200");
  convertisseur.AjouterCodeSconet(ident(sans), u"");
  convertisseur.TraiterPostLecture();
  const auto& liens = services.Services->FLiens;
  ASSERT_EQ(liens.size(), 2u);
  EXPECT_EQ(liens[0], std::make_tuple(francais, existante, std::string("FR"), std::string("0100")));
  // "HISTOI" and "HIST0" are taken: "HIST1" is the first free code.
  EXPECT_EQ(std::get<0>(liens[1]), histoire);
  EXPECT_EQ(std::get<2>(liens[1]), "HIST1");
  const uint32_t cree = base->XiMatiereGEP()->NumeroMatiereGEPDeMatricule(etablissement, u"0200");
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(std::get<1>(liens[1]), cree);
  TypeMatiereGEP lu;
  base->XiMatiereGEP()->LireArticle(cree, lu);
  EXPECT_EQ(lu.Code, u"HIST1");
  EXPECT_EQ(lu.Libelle, u"Histoire");
  EXPECT_EQ(transactions->FJournal, (std::vector<char>{'V', 'V'}));
  // A refused link abandons that subject's transaction only.
  services.Services->FRefuserLiens = true;
  EXPECT_NO_THROW(convertisseur.TraiterPostLecture());
  EXPECT_EQ(transactions->FJournal, (std::vector<char>{'V', 'V', 'A', 'A'}));
  base->SetGestionnaireTransactions(nullptr);
}

}  // namespace NetTableTrv_MatiereTest
