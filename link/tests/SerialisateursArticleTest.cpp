// The serialisers of row numbers and rows: a number travels as its row's
// ident (0 as 0, without the table), a number-and-genre as the genre's byte
// and the number, translated only by the genre's table; their own forms name
// the storage mappings (bytes written by hand), resolved on reading with the
// tables of the reading side; a call between two bases whose rows are
// numbered differently reaches the same row; a missing row raises the
// missing-article error.
#include "link/SerialisateursArticle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/OutilsSerialisation.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/InvocateurBouclageEssai.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "foundation/tests/FormatterSections.h"
#include "storage/tests/NetBaseStockageEssai.h"

namespace SerialisateursArticleTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;
using namespace Type_ProduitMorvaneKelsa;

std::string HexaArticle(const std::string& AHexa) { return Hexa(DepuisHexa(AHexa)); }

// A stored base with towns whose idents start after ADernierIdent; its
// serialisation context resolves the mappings' names.
struct TCoteEssaiArticle {
  explicit TCoteEssaiArticle(uint32_t ADernierIdent) {
    Stockage.Base->Ouvrir(PMK_VIRAMEL, {21, 0, 0, 0});
    Stockage.Villes()->SetDernierIdent(ADernierIdent);
    Contexte = IPtr<IContexteSerialisation>(new TContexteSerialisationNetBase(Stockage.Base.get()));
  }
  uint32_t CreerVille(const Chaine& ANom) {
    TypeVille ville{};
    Stockage.Villes()->InitialiserArticle(&ville);
    ville.Libelle = ANom;
    return Stockage.Villes()->Creer(&ville);
  }
  TContexteStockageEssai Stockage;
  IPtr<IContexteSerialisation> Contexte;
};

std::string EcrireValeur(ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneur) {
  TMemoryStream flux;
  {
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    ASerialisateur->SerialiserValeur(AConteneur, &formatter, false);
  }
  return Hexa(flux.Octets());
}

void LireValeur(ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneur, const std::string& AHexa) {
  TBytesStream flux(DepuisHexa(AHexa));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  ASerialisateur->DeserialiserValeur(AConteneur, &formatter, false);
}

std::string EcrireObjetArticle(TObject* AObjet, IContexteSerialisation* AContexte) {
  TMemoryStream flux;
  {
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.SetContexte(AContexte);
    formatter.WriteObject(AObjet, TFSComplet::Classe());
  }
  return Hexa(flux.Octets());
}

IPtr<IInterface> LireObjetArticle(const std::string& AHexa, IContexteSerialisation* AContexte) {
  TBytesStream flux(DepuisHexa(AHexa));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.SetContexte(AContexte);
  IPtr<IInterface> objet;
  LireObjet(&formatter, TFSComplet::Classe(), objet);
  return objet;
}

class SerialisateursArticle : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerInvocationServices();
  }
};

struct TCasNumero {
  const char* Nom;
  uint32_t Numero;
  const char* Hexa;
};

TEST_F(SerialisateursArticle, NumeroVoyageCommeIdent) {
  TCoteEssaiArticle cote(40);
  ASSERT_EQ(cote.CreerVille(u"Lyon"), 1u);  // ident 41
  ASSERT_EQ(cote.CreerVille(u"Nice"), 2u);  // ident 42
  IPtr<TSerialisateurNumeroArticle> serialisateur(new TSerialisateurNumeroArticle(cote.Stockage.Villes()));
  std::unique_ptr<TConteneurParametre> conteneur(serialisateur->CreerConteneur(nullptr, u"ANumero"));
  auto& valeur = *static_cast<uint32_t*>(conteneur->FAdresseValeur);
  const TCasNumero cas[] = {{"numéro 2", 2, "2A000000"}, {"numéro 1", 1, "29000000"}, {"zéro", 0, "00000000"}};
  for (const TCasNumero& c : cas) {
    valeur = c.Numero;
    EXPECT_EQ(EcrireValeur(serialisateur.get(), conteneur.get()), c.Hexa) << c.Nom;
    valeur = 77;
    LireValeur(serialisateur.get(), conteneur.get(), c.Hexa);
    EXPECT_EQ(valeur, c.Numero) << c.Nom;
  }
  // No row: the missing-article error, both ways.
  valeur = 3;
  EXPECT_THROW(EcrireValeur(serialisateur.get(), conteneur.get()), EExceptionArticleInexistant);
  EXPECT_THROW(LireValeur(serialisateur.get(), conteneur.get(), "63000000"), EExceptionArticleInexistant);

  // Number 0 does not need the table.
  IPtr<TSerialisateurNumeroArticle> sansTable(new TSerialisateurNumeroArticle(nullptr));
  valeur = 0;
  EXPECT_EQ(EcrireValeur(sansTable.get(), conteneur.get()), "00000000");
  LireValeur(sansTable.get(), conteneur.get(), "00000000");
  EXPECT_EQ(valeur, 0u);
}

TEST_F(SerialisateursArticle, NumeroEtGenreTraduitParLaTableDuGenre) {
  TCoteEssaiArticle cote(40);
  cote.CreerVille(u"Lyon");
  cote.CreerVille(u"Nice");
  TInfoParametreServiceInvocable genre;
  genre.FNom = u"AGenre";
  genre.FNomComplet = u"Essai.AGenre";
  genre.FMode = 1;
  genre.SetSerialisateur(new TSerialisateurParametreRaw(1));
  TInfoParametreServiceInvocable numero;
  numero.FNom = u"ANumero";
  numero.FNomComplet = u"Essai.ANumero";
  numero.FMode = 1;
  auto* serialisateur = new TSerialisateurNumeroEtGenreArticle();
  serialisateur->FInfoParametreGenre = &genre;
  serialisateur->FNomParametreGenre = genre.FNomComplet;
  serialisateur->FTables = {nullptr, cote.Stockage.Villes()};
  numero.SetSerialisateur(serialisateur);

  TGestionnaireConteneurs conteneurs;
  TConteneurParametre* conteneur = conteneurs.GetOrCreate(&numero);
  TConteneurParametre* conteneurGenre = conteneurs.Chercher(&genre);
  ASSERT_NE(conteneurGenre, nullptr);
  auto& valeurGenre = *static_cast<uint8_t*>(conteneurGenre->FAdresseValeur);
  auto& valeur = *static_cast<uint32_t*>(conteneur->FAdresseValeur);
  // Genre 0 has no table: the number as it is, after its genre.
  valeurGenre = 0;
  valeur = 7;
  EXPECT_EQ(EcrireValeur(serialisateur, conteneur), HexaArticle("00 07000000"));
  valeurGenre = 1;
  valeur = 2;
  EXPECT_EQ(EcrireValeur(serialisateur, conteneur), HexaArticle("01 2A000000"));
  LireValeur(serialisateur, conteneur, "01 29000000");
  EXPECT_EQ(valeur, 1u);
  LireValeur(serialisateur, conteneur, "00 29000000");
  EXPECT_EQ(valeur, 0x29u);
  // A genre beyond the tables is refused.
  EXPECT_THROW(LireValeur(serialisateur, conteneur, "05 29000000"), EReadError);

  // Its own form: the genre's full name, the tables' mappings ("" for nil).
  EXPECT_EQ(EcrireObjetArticle(serialisateur, cote.Contexte.get()),
            HexaArticle("22000000 5453455249414C495341544555524E554D45524F455447454E524541525449434C45"
                        "0C000000 45737361692E4147656E7265"  // "Essai.AGenre"
                        "02000000 00000000 0A000000 56494C4C454553534149"));
}

TEST_F(SerialisateursArticle, FormePropreResolueParLeLecteur) {
  TCoteEssaiArticle ecrivain(40);
  TCoteEssaiArticle lecteur(0);
  IPtr<TSerialisateurNumeroArticle> serialisateur(new TSerialisateurNumeroArticle(ecrivain.Stockage.Villes()));
  const std::string forme = EcrireObjetArticle(serialisateur.get(), ecrivain.Contexte.get());
  EXPECT_EQ(forme, HexaArticle("1B000000 5453455249414C495341544555524E554D45524F41525449434C45"
                               "0A000000 56494C4C454553534149"));  // "VILLEESSAI"
  IPtr<IInterface> lu = LireObjetArticle(forme, lecteur.Contexte.get());
  auto* relu = dynamic_cast<TSerialisateurNumeroArticle*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->FTable, lecteur.Stockage.Villes());
  // A mapping this side does not have.
  EXPECT_THROW(LireObjetArticle("1B000000 5453455249414C495341544555524E554D45524F41525449434C45"
                                "08000000 494E434F4E4E5545",
                                lecteur.Contexte.get()),
               EReadError);
}

TEST_F(SerialisateursArticle, ArticleEcritParSonStockage) {
  TCoteEssaiArticle cote(40);
  cote.CreerVille(u"Lyon");
  IPtr<TSerialisateurArticle> serialisateur(new TSerialisateurArticle(cote.Stockage.Villes()));
  // The mapping is found when the serialiser's own form is written.
  const std::string forme = EcrireObjetArticle(serialisateur.get(), cote.Contexte.get());
  EXPECT_EQ(forme.substr(0, 2 * 25), HexaArticle("15000000 5453455249414C4953415445555241525449434C45"));
  EXPECT_EQ(forme.substr(forme.size() - 2 * 14), HexaArticle("0A000000 56494C4C454553534149"));
  std::unique_ptr<TConteneurParametre> conteneur(serialisateur->CreerConteneur(nullptr, u"AVille"));
  ASSERT_TRUE(cote.Stockage.Villes()->CopierArticle(1, conteneur->FAdresseValeur));
  // The stored form of a town: its ident, its department's ident.
  EXPECT_EQ(EcrireValeur(serialisateur.get(), conteneur.get()), HexaArticle("29000000 00000000"));
  LireValeur(serialisateur.get(), conteneur.get(), "2B000000 00000000");
  EXPECT_EQ(static_cast<TypeVille*>(conteneur->FAdresseValeur)->Ident, 0x2Bu);
}

// ---- a call between two bases whose towns are numbered differently

class IServiceVillesEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2B3C4D5E-6F70-4182-93A4-B5C6D7E8F901}"_guid;
  virtual void Supprimer(uint32_t ANumeroVille) = 0;

 protected:
  ~IServiceVillesEssai() = default;
};

const TDescriptionParametre cParametresVillesEssai[] = {{u"ANumeroVille", &TypeInfo_Cardinal}};
const TFonctionClasse cTablesVillesEssai[] = {&TXiVille::StaticClass};
const TDescriptionTraduction cTraductionsVillesEssai[] = {
    {GenreTraduction::Numero, u"ANumeroVille", cTablesVillesEssai, 1}};
const TDescriptionMethode cMethodesVillesEssai[] = {
    {u"Supprimer", cParametresVillesEssai, 1, nullptr, 0, cTraductionsVillesEssai, 1}};

class TStubVillesEssai final : public TStubService, public IServiceVillesEssai {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceVillesEssai* service = this;
    service->_AddRef();
    return service;
  }
  void Supprimer(uint32_t ANumeroVille) override {
    void* arguments[] = {&ANumeroVille};
    Appeler(0, arguments);
  }
};

const TDescriptionService cDescriptionVillesEssai{
    u"IServiceVillesEssai", IServiceVillesEssai::IID, cMethodesVillesEssai, 1,
    [](IInterface* AImplementation, int32_t, void* const* AArguments) {
      InterfaceComme<IServiceVillesEssai>(AImplementation)->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
    },
    [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubVillesEssai(AAppel, AConteneur);
    }};

class TServiceVillesEssai : public TObjetInterfacable, public IServiceVillesEssai {
 public:
  TServiceVillesEssai() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumeroVille) override { Recus.push_back(ANumeroVille); }
  std::vector<uint32_t> Recus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceVillesEssai, IServiceVillesEssai>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The bytes of each call, in hexadecimal.
std::vector<std::string> HexaRequetes(const TInvocateurBouclageEssai& AInvocateur) {
  std::vector<std::string> requetes;
  for (const TypeOctetsService& octets : AInvocateur.Requetes) requetes.push_back(Hexa(octets));
  return requetes;
}

TEST_F(SerialisateursArticle, AppelEntreDeuxBasesParLesIdents) {
  DeclarerDescriptionService(cDescriptionVillesEssai);
  // The serving side: towns numbered 1, 2, 3 with idents 41, 42, 43. The
  // calling side: the same towns, 42 and 43 only, numbered 1 and 2.
  TCoteEssaiArticle serveur(40);
  serveur.CreerVille(u"Lyon");
  serveur.CreerVille(u"Nice");
  serveur.CreerVille(u"Metz");
  TCoteEssaiArticle client(41);
  client.CreerVille(u"Nice");
  client.CreerVille(u"Metz");

  TListeProxiesServicesInvocables listeServeur;
  auto* service = new TServiceVillesEssai();
  IPtr<TProxyAutoServiceInvocable> proxy(
      new TProxyAutoServiceInvocable(cDescriptionVillesEssai, serveur.Stockage.BaseXi.get()));
  proxy->SetImplementation(service->CommeInterface());
  listeServeur.SetProxy(IServiceVillesEssai::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));

  // The proxy crosses to the client, which resolves the mapping's name.
  IPtr<IInterface> recu =
      LireObjetArticle(EcrireObjetArticle(proxy.get(), serveur.Contexte.get()), client.Contexte.get());
  IPtr<IProxyServiceInvocable> proxyRecu = InterfaceComme<IProxyServiceInvocable>(recu);
  IPtr<TInvocateurBouclageEssai> invocateur(
      new TInvocateurBouclageEssai(&listeServeur, serveur.Contexte.get(), client.Contexte.get()));
  proxyRecu->SetInvocateur(invocateur.get());
  IPtr<IServiceVillesEssai> villes = InterfaceComme<IServiceVillesEssai>(proxyRecu);

  villes->Supprimer(2);  // Metz, ident 43, number 3 there
  villes->Supprimer(0);
  EXPECT_EQ(HexaRequetes(*invocateur), (std::vector<std::string>{"2B000000", "00000000"}));
  EXPECT_EQ(service->Recus, (std::vector<uint32_t>{3, 0}));
  // A number without a row here, an ident without a row there.
  EXPECT_THROW(villes->Supprimer(5), EExceptionArticleInexistant);
  serveur.Stockage.Villes()->Supprimer(3);
  EXPECT_THROW(villes->Supprimer(2), EExceptionArticleInexistant);
  EXPECT_EQ(service->Recus.size(), 2u);
}

// ---- a number whose table is chosen by a field of its own record

struct TypeLieuEssai {
  uint8_t Genre;  // 0: no table, 1: a town
  uint32_t Numero;
};
MK_TYPEINFO_RECORD(TypeLieuEssai, MK_CHAMP(TypeLieuEssai, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeLieuEssai, Numero, &TypeInfo_Cardinal));

class IServiceLieuxEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3C4D5E6F-7081-4293-A4B5-C6D7E8F90A12}"_guid;
  virtual void Placer(const TypeLieuEssai& ALieu) = 0;

 protected:
  ~IServiceLieuxEssai() = default;
};

const TDescriptionParametre cParametresLieuxEssai[] = {
    {u"ALieu", &TypeInfo_TypeLieuEssai, DrapeauParametre::Const}};
const TFonctionClasse cTablesLieuxEssai[] = {nullptr, &TXiVille::StaticClass};
const TDescriptionTraduction cTraductionsLieuxEssai[] = {
    {GenreTraduction::NumeroGenre, u"ALieu.Numero", cTablesLieuxEssai, 2, u"ALieu.Genre"}};
const TDescriptionMethode cMethodesLieuxEssai[] = {
    {u"Placer", cParametresLieuxEssai, 1, nullptr, 0, cTraductionsLieuxEssai, 1}};

class TStubLieuxEssai final : public TStubService, public IServiceLieuxEssai {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceLieuxEssai* service = this;
    service->_AddRef();
    return service;
  }
  void Placer(const TypeLieuEssai& ALieu) override {
    void* arguments[] = {const_cast<TypeLieuEssai*>(&ALieu)};
    Appeler(0, arguments);
  }
};

const TDescriptionService cDescriptionLieuxEssai{
    u"IServiceLieuxEssai", IServiceLieuxEssai::IID, cMethodesLieuxEssai, 1,
    [](IInterface* AImplementation, int32_t, void* const* AArguments) {
      InterfaceComme<IServiceLieuxEssai>(AImplementation)->Placer(ArgumentService<TypeLieuEssai>(AArguments, 0));
    },
    [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubLieuxEssai(AAppel, AConteneur);
    }};

class TServiceLieuxEssai : public TObjetInterfacable, public IServiceLieuxEssai {
 public:
  TServiceLieuxEssai() : TObjetInterfacable(true) {}
  void Placer(const TypeLieuEssai& ALieu) override { Recus.push_back(ALieu); }
  std::vector<TypeLieuEssai> Recus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceLieuxEssai, IServiceLieuxEssai>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The genre read from the record's own field, on both sides, whatever
// proxy crosses.
TEST_F(SerialisateursArticle, GenreDansUnChampDuRecord) {
  DeclarerDescriptionService(cDescriptionLieuxEssai);
  TCoteEssaiArticle serveur(40);
  serveur.CreerVille(u"Lyon");
  serveur.CreerVille(u"Nice");
  TCoteEssaiArticle client(41);
  client.CreerVille(u"Nice");

  TListeProxiesServicesInvocables listeServeur;
  auto* service = new TServiceLieuxEssai();
  IPtr<TProxyAutoServiceInvocable> proxy(
      new TProxyAutoServiceInvocable(cDescriptionLieuxEssai, serveur.Stockage.BaseXi.get()));
  proxy->SetImplementation(service->CommeInterface());
  listeServeur.SetProxy(IServiceLieuxEssai::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
  IPtr<IInterface> recu =
      LireObjetArticle(EcrireObjetArticle(proxy.get(), serveur.Contexte.get()), client.Contexte.get());
  IPtr<IProxyServiceInvocable> proxyRecu = InterfaceComme<IProxyServiceInvocable>(recu);
  IPtr<TInvocateurBouclageEssai> invocateur(
      new TInvocateurBouclageEssai(&listeServeur, serveur.Contexte.get(), client.Contexte.get()));
  proxyRecu->SetInvocateur(invocateur.get());
  IPtr<IServiceLieuxEssai> lieux = InterfaceComme<IServiceLieuxEssai>(proxyRecu);

  lieux->Placer(TypeLieuEssai{1, 1});  // Nice: number 1 here, ident 42, number 2 there
  lieux->Placer(TypeLieuEssai{0, 7});  // no table: the number as it is
  // The genre field, then the number after its own genre byte.
  EXPECT_EQ(HexaRequetes(*invocateur), (std::vector<std::string>{"01012A000000", "000007000000"}));
  ASSERT_EQ(service->Recus.size(), 2u);
  EXPECT_EQ(service->Recus[0].Genre, 1);
  EXPECT_EQ(service->Recus[0].Numero, 2u);
  EXPECT_EQ(service->Recus[1].Genre, 0);
  EXPECT_EQ(service->Recus[1].Numero, 7u);
  EXPECT_THROW(lieux->Placer(TypeLieuEssai{1, 9}), EExceptionArticleInexistant);
}

TEST_F(SerialisateursArticle, FormesTrace) {
  TCoteEssaiArticle cote(40);
  IPtr<TSerialisateurNumeroArticle> numero(new TSerialisateurNumeroArticle(cote.Stockage.Villes()));
  TFormatterSections trace;
  numero->TracerInfoInvocation(&trace, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(trace.FTexte, u"Classe(TSerialisateurNumeroArticle)NomTable(VILLEESSAI)");

  IPtr<TSerialisateurNumeroEtGenreArticle> genre(new TSerialisateurNumeroEtGenreArticle());
  genre->FNomParametreGenre = u"AGenre";
  genre->FTables = {nullptr, cote.Stockage.Villes()};
  TFormatterSections traceGenre;
  genre->TracerInfoInvocation(&traceGenre, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(traceGenre.FTexte,
            u"Classe(TSerialisateurNumeroEtGenreArticle)InfoParametreGenre(AGenre)Tables(Table(NIL)Table(VILLEESSAI))");

  IPtr<TSerialisateurArticle> article(new TSerialisateurArticle(cote.Stockage.Villes()));
  article->FTaille = 8;
  TFormatterSections traceArticle;
  article->TracerInfoInvocation(&traceArticle, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(traceArticle.FTexte, u"Classe(TSerialisateurArticle)Taille(8)NomNetTable(VILLEESSAI)");
}

}  // namespace SerialisateursArticleTest
