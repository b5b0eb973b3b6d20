// The import of a teacher's grade book through its service: its place in
// the product's registry, a call that comes from the link served, hostile
// streams refused with the school base untouched, a grade book made from the school and left
// unchanged merged with nothing to report, one field changed written and
// counted once by each importer that writes over school articles, a
// failure at the top undoing what the merge did, the owner's lookup
// failing after the merge (unknown to the grade book, or missing from the
// school base), and an exception escaping the driver answered as an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "base/MajGlobalesTablesXiViramel.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/XiClientServeur.h"
#include "domain/VlmEleve.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/InfosChamps.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/PublisherStd.h"
#include "datacore/SessionDeTravail.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/InvocateurBouclageEssai.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "services/interfaces/ServiceVlm_ImportTessarin.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "shell/I_JournalEvenements.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tools/GenerateurCarnetDeNotes/GenerateurCarnetDeNotes.h"
#include "verification/import/FabriqueImportateurs.h"
#include "verification/import/ImportTessarin.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ServiceImportTessarin.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportTessarinTest {

namespace {

using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using BaseScolaireVerifieeEssai::TexteArbre;

const TGUID cGUIDImport = "{D56DE86B-7931-471E-B170-DC6D4EDCE46E}"_guid;

// The import's service joins the registry of every base read afterwards.
void DeclarerImport() {
  DeclarerServiceImportTessarin();
  DeclarerVlmInfosFusionClient();
  DeclarerVlmResultatImportTessarin();
}

// The program-wide base objects follow the list of open bases, as the
// program's start makes them (the domain's post-treatments reach the
// school base through them), for the object's life.
class TGlobalesBases {
 public:
  TGlobalesBases()
      : FAvant(ListeNetBases::ListeNetBases()->GetMajGlobalesTablesXi()), FBases(BaseXiVlm::BasesXiVlm()) {
    ListeNetBases::ListeNetBases()->SetMajGlobalesTablesXi(
        TMajGlobalesTablesXi::Creer<TMajGlobalesTablesXiViramel>());
  }
  ~TGlobalesBases() {
    ListeNetBases::ListeNetBases()->SetMajGlobalesTablesXi(FAvant);
    BaseXiVlm::BasesXiVlm() = FBases;
  }
  TGlobalesBases(const TGlobalesBases&) = delete;
  TGlobalesBases& operator=(const TGlobalesBases&) = delete;

 private:
  IPtr<IMajGlobalesTablesXi> FAvant;
  std::vector<TBaseXiVlm*> FBases;
};

TNetBase* NetBaseEcole() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

// Every row of every table of the base, table by table in the base's
// order: "<table> <number> <field>:<value>; ...". Two equal snapshots are
// two bases whose tables hold the same rows.
std::vector<std::string> Instantane(TBaseXiVlm& ABase) {
  std::vector<std::string> lignes;
  for (int32_t rang = 0; rang < ABase.NbTables(); ++rang) {
    TXiClientServeur_* table = ABase.GetTableParRang(rang);
    TDynArray<uint32_t> numeros;
    table->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      Chaine ligne = table->ClassName() + u" " + IntToStr(static_cast<int64_t>(numero));
      for (const Chaine& champ : table->GetInfosChamps()->StrContenu(table->RecordDeNumero(numero), true))
        ligne += u" " + champ + u";";
      lignes.push_back(VersUtf8(ligne));
    }
  }
  return lignes;
}

// The lines of one snapshot missing from the other, for the failures.
std::string Ecarts(const std::vector<std::string>& AAvant, const std::vector<std::string>& AApres) {
  std::string texte;
  const std::set<std::string> avant(AAvant.begin(), AAvant.end());
  const std::set<std::string> apres(AApres.begin(), AApres.end());
  int32_t nombre = 0;
  for (const std::string& ligne : avant)
    if (!apres.contains(ligne) && ++nombre <= 10) texte += "- " + ligne + "\n";
  for (const std::string& ligne : apres)
    if (!avant.contains(ligne) && ++nombre <= 20) texte += "+ " + ligne + "\n";
  return texte;
}

// What the service answered.
struct TReponse {
  IPtr<IResultat> Resultat;
  bool Reussi = true;
  std::unique_ptr<TVlmInfosFusionClient> Infos;
  bool InfosAutres = false;  // an object that is no merge counts
};

TReponse Importer(IServiceImportTessarin& AService, const std::vector<uint8_t>& AFlux) {
  TFluxSerialisable flux;
  if (!AFlux.empty()) flux.WriteBuffer(AFlux.data(), static_cast<int32_t>(AFlux.size()));
  // Left anywhere: the import reads the stream from its start.
  flux.SetPosition(static_cast<int64_t>(AFlux.size() / 2));
  TReponse reponse;
  TObject* infos = nullptr;
  reponse.Resultat = AService.Importer(&flux, reponse.Reussi, infos);
  if (infos != nullptr) {
    reponse.Infos.reset(dynamic_cast<TVlmInfosFusionClient*>(infos));
    if (!reponse.Infos) {
      reponse.InfosAutres = true;
      delete infos;
    }
  }
  return reponse;
}

IPtr<IServiceImportTessarin> ServiceImport(TBaseXiVlm& ABase) {
  return ServicesInvocables::Service<IServiceImportTessarin>(ABase.Services());
}

// The grade book of the school's test teacher, as the grade-book program
// writes it.
GenerateurCarnetDeNotes::TOptionsCarnet OptionsCarnet() {
  GenerateurCarnetDeNotes::TOptionsCarnet options;
  options.Graine = 3;
  options.NumeroBase = 7;
  return options;
}

// The messages of a result and what it holds, each node after its parent
// and its elder siblings' subtrees.
void AjouterMessages(const IPtr<IResultat>& AResultat, std::vector<std::string>& AMessages) {
  if (!AResultat) return;
  AMessages.push_back(VersUtf8(AResultat->GetMessage()));
  for (const IPtr<IResultat>& sousResultat : AResultat->GetResultats()) AjouterMessages(sousResultat, AMessages);
}
std::vector<std::string> Lignes(const IPtr<IResultat>& AResultat) {
  std::vector<std::string> messages;
  AjouterMessages(AResultat, messages);
  return messages;
}

// The events written to the journal while it lives.
class TJournauxEssai final : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine&, const Chaine&, const Chaine& ADescription, const Chaine& ADetail,
                        uint32_t) override {
    Evenements.push_back(VersUtf8(ADescription) + "|" + VersUtf8(ADetail));
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return IPtr<IJournalEvenements>(); }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::vector<std::string> Evenements;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TJournalCapte {
 public:
  TJournalCapte() : FAvant(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID)) {
    Journaux = new TJournauxEssai();
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       IPtr<IInterface>(Journaux->CommeInterface()));
  }
  ~TJournalCapte() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FAvant);
  }
  TJournauxEssai* Journaux;

 private:
  IPtr<IInterface> FAvant;
};

// The levels' importer of the driver's tests: what it is asked, and, for
// the numbers it is told, an exception or an alert (no error).
struct TConsignesNiveaux {
  uint32_t Panne = 0;
  uint32_t Alerte = 0;
  std::vector<uint32_t> Importes;
  std::vector<uint32_t> IdentsSupprimes;
  // Set: the first deletion is told to the school's tables as a cascade
  // would tell it, for the school level of this ident.
  uint32_t IdentCascade = 0;
  TBaseXiVlm* Ecole = nullptr;
};
TConsignesNiveaux* GConsignes = nullptr;

class TImportNiveauxEssai : public TImportTessarinTable {
 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override {
    GConsignes->IdentsSupprimes.push_back(ANetXiSource->GetXi()->IdentDe(AArticleSource));
    if (GConsignes->IdentCascade != 0) {
      TXiNiveau* niveaux = GConsignes->Ecole->XiNiveau();
      const uint32_t numero = niveaux->GetNumeroDIdent(GConsignes->IdentCascade);
      GConsignes->IdentCascade = 0;
      GConsignes->Ecole->Publisher()->Notifier(niveaux, cNotifAvantSuppression, nullptr, static_cast<int32_t>(numero));
    }
    AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(u"niveau supprimé"));
  }
  void ImportDepuisTessarin(TNetXi*, uint32_t ANumero, IPtr<IResultat>& AResultat, TTranslateurCle&,
                            const void* AArticleSource) override {
    AResultat.reset();
    if (AArticleSource == nullptr) return;
    GConsignes->Importes.push_back(ANumero);
    if (ANumero == GConsignes->Panne) throw Exception(u"panne");
    if (ANumero == GConsignes->Alerte) AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(u"alerte"));
  }
};

TImportTessarinTable* FabriqueNiveauxEssai(const Chaine& AClasse, TNetXi* ANetXi,
                                          TComparateurBasesImportTessarin* AComparateurs) {
  return AClasse == u"TXiNiveau" ? new TImportNiveauxEssai(ANetXi, AComparateurs) : nullptr;
}

}  // namespace

// Every service of the school registry and of the product's, the import's
// last, registered in the registry of a base; the import's proxy is
// announced to the product's clients.
TEST(ImportTessarin, RecenseDansLeRegistreEtAnnonceAuxClients) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  TListeProxiesServicesInvocables* registre = ecole.Base().Services();
  ASSERT_NE(registre, nullptr);
  const auto& services = ServicesLocauxRegistre::ServicesTrvEtVlm();
  ASSERT_EQ(services.size(), 341u + 7u);
  EXPECT_EQ(Chaine(services.back().Classe), u"TServiceImportTessarin");
  size_t total = 0;
  for (const auto& service : services) {
    TListeProxiesServicesInvocables seule;
    service.Creer(&seule, &ecole.Base(), NetBaseEcole());
    const auto proxies = seule.TableauProxies(-1);
    EXPECT_FALSE(proxies.empty()) << VersUtf8(service.Classe);
    for (const IPtr<IProxyServiceInvocable>& proxy : proxies) {
      TGUID guid;
      proxy->GetService(guid);
      EXPECT_TRUE(registre->ProxyRecense(guid)) << VersUtf8(service.Classe) << " " << VersUtf8(GUIDToString(guid));
      ++total;
    }
    seule.Vider();
  }
  EXPECT_EQ(static_cast<size_t>(registre->TableauProxies(-1).size()), total);

  ASSERT_TRUE(registre->ProxyRecense(cGUIDImport));
  auto* implementation = dynamic_cast<TServiceImportTessarin*>(registre->GetProxy(cGUIDImport).get());
  ASSERT_NE(implementation, nullptr);
  EXPECT_EQ(implementation->Liste(), registre);
  EXPECT_NE(ServiceImport(ecole.Base()).get(), nullptr);
  const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(registre->Proxy(cGUIDImport).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 8);
  // Offered to the product's clients, and to them only.
  const auto offert = [&](int32_t ATypeClient) {
    for (const IPtr<IProxyServiceInvocable>& annonce : registre->TableauProxies(ATypeClient)) {
      TGUID guid;
      annonce->GetService(guid);
      if (guid == cGUIDImport) return true;
    }
    return false;
  };
  EXPECT_TRUE(offert(8));
  EXPECT_FALSE(offert(16));
}

// A call that arrives from the link: the stub's bytes handed to the
// registry's proxy as the link hands them, the answer read back from its
// bytes. The grade book's new sub-subject is merged and counted; a method
// position the interface does not have, and a stream that is no grade book
// (the read failure comes back whole, AReussi False), merge nothing.
TEST(ImportTessarin, AppelVenuDuLienFusionneLeCarnet) {
  DeclarerImport();
  // The link's classes, as the program declares them at start.
  DeclarerInvocationServices();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  GenerateurCarnetDeNotes::TOptionsCarnet options = OptionsCarnet();
  options.Editions.NouvelleSousMatiere = u"Oral venu par le lien";
  const std::vector<uint8_t> carnet = [&] {
    GenerateurCarnetDeNotes::TCarnetDeNotes c(ecole.Base(), options);
    return c.Flux();
  }();
  IPtr<TInvocateurBouclageEssai> invocateur(new TInvocateurBouclageEssai(
      ecole.Base().Services(), new TContexteSerialisationNetBase(NetBaseEcole()),
      new TContexteSerialisationNetBase(NetBaseEcole())));
  IPtr<TProxyAutoServiceInvocable> client(
      new TProxyAutoServiceInvocable(DescriptionServiceImportTessarin, &ecole.Base()));
  client->SetService(cGUIDImport);
  client->SetInvocateur(invocateur.get());
  const IPtr<IServiceImportTessarin> distant =
      InterfaceComme<IServiceImportTessarin>(static_cast<IProxyServiceInvocable*>(client.get()));
  ASSERT_TRUE(distant);
  const auto sousMatieres = [&] {
    std::vector<std::string> libelles;
    TXiSousMatiere* table = ecole.Base().XiSousMatiere();
    TDynArray<uint32_t> numeros;
    table->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeSousMatiere ligne;
      table->LireArticle(numero, ligne);
      libelles.push_back(VersUtf8(ligne.Libelle));
    }
    return std::count(libelles.begin(), libelles.end(), "Oral venu par le lien");
  };
  ASSERT_EQ(sousMatieres(), 0);

  const TReponse reponse = Importer(*distant, carnet);
  ASSERT_EQ(invocateur->Requetes.size(), 1u);
  EXPECT_GT(invocateur->Requetes[0].size(), carnet.size());
  EXPECT_TRUE(reponse.Reussi);
  EXPECT_EQ(TexteArbre(reponse.Resultat), "");
  ASSERT_TRUE(reponse.Infos);
  TypeInfosFusionClient comptes;
  reponse.Infos->GetInfos(u"TXiSousMatiere", comptes);
  EXPECT_EQ(comptes.NombreArticlesCrees, 1);
  EXPECT_GT(comptes.NombreDansBaseTessarin, 0);
  EXPECT_EQ(sousMatieres(), 1);

  const std::vector<std::string> avant = Instantane(ecole.Base());
  for (const int32_t position : {4, 0}) {
    TypeOctetsService resultat;
    EXPECT_THROW(ecole.Base().Services()->InvoquerViaProxy(cGUIDImport, position, nullptr, invocateur->Requetes[0],
                                                           {}, resultat),
                 Exception)
        << position;
  }
  const TReponse illisible = Importer(*distant, std::vector<uint8_t>(64, 0x5A));
  EXPECT_FALSE(illisible.Reussi);
  ASSERT_TRUE(illisible.Resultat);
  EXPECT_TRUE(illisible.Resultat->EstErreur());
  const std::vector<std::string> messages = Lignes(illisible.Resultat);
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Erreur dans TImportTessarin.Importer");
  EXPECT_EQ(messages[1].rfind("Echec de lecture de la base Tessarin", 0), 0u) << messages[1];
  EXPECT_EQ(Instantane(ecole.Base()), avant);
}

// Streams that are no readable grade book: a read failure under the
// driver's text, AReussi False, empty counts, the school base as it was,
// the current base and teacher put back and no base left in the list.
TEST(ImportTessarin, FluxHostilesRefusesSansToucherLaBase) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  const std::vector<uint8_t> carnet = [&] {
    GenerateurCarnetDeNotes::TCarnetDeNotes c(ecole.Base(), OptionsCarnet());
    return c.Flux();
  }();
  ASSERT_GT(carnet.size(), 4u + 276u + 44u);
  // The stream: a 4-byte size, then the file (its 276-byte file header,
  // then the base header).
  const auto patche = [&](size_t APosition, std::vector<uint8_t> AOctets) {
    std::vector<uint8_t> flux = carnet;
    std::memcpy(flux.data() + APosition, AOctets.data(), AOctets.size());
    return flux;
  };
  std::mt19937 tirage(17);
  std::vector<uint8_t> hasard(4096);
  for (uint8_t& octet : hasard) octet = static_cast<uint8_t>(tirage());
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Flux;
  };
  const std::vector<Cas> cas = {
      {"vide", {}},
      {"coupé", std::vector<uint8_t>(carnet.begin(), carnet.begin() + static_cast<long>(carnet.size() / 2))},
      {"octets au hasard", hasard},
      {"base d'un autre produit", patche(4, {0x55, 0x01})},
      {"version ultérieure", patche(4 + 260, {99, 0, 0, 0})},
      {"taille de bloc démesurée", patche(0, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"nombre de données démesuré", patche(4 + 276, {0xFF, 0xFF, 0xFF, 0x7F})},
  };
  const std::vector<std::string> avant = Instantane(ecole.Base());
  const IPtr<IServiceImportTessarin> service = ServiceImport(ecole.Base());
  ASSERT_TRUE(service);
  VlmEleve::SetNumeroProfesseurCourant(3);
  const int32_t rangLibre = ListeNetBases::RangLibre();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TReponse reponse = Importer(*service, c.Flux);
    EXPECT_FALSE(reponse.Reussi);
    ASSERT_TRUE(reponse.Resultat);
    EXPECT_TRUE(reponse.Resultat->EstErreur());
    const std::vector<std::string> lignes = Lignes(reponse.Resultat);
    ASSERT_GE(lignes.size(), 2u) << TexteArbre(reponse.Resultat);
    EXPECT_EQ(lignes[0], "Erreur dans TImportTessarin.Importer");
    EXPECT_EQ(lignes[1].rfind("Echec de lecture de la base Tessarin ", 0), 0u) << lignes[1];
    ASSERT_TRUE(reponse.Infos);
    EXPECT_TRUE(reponse.Infos->GetListe().empty());
    EXPECT_EQ(Instantane(ecole.Base()), avant) << Ecarts(avant, Instantane(ecole.Base()));
    EXPECT_EQ(Stockage::BaseCourante, 0);
    EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 3u);
    EXPECT_EQ(ListeNetBases::RangLibre(), rangLibre);
  }
  VlmEleve::SetNumeroProfesseurCourant(0);
}

// A grade book made from the school and left as it was: nothing to
// report, kept, and counts that hold only the grade book's rows.
TEST(ImportTessarin, CarnetInchangeSansResultat) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  std::vector<uint8_t> flux;
  {
    GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
    flux = carnet.Flux();
  }
  const GenerateurCarnetDeNotes::TCarnetRelu relu(flux, 8);
  const std::vector<std::string> avant = Instantane(ecole.Base());
  const TReponse reponse = Importer(*ServiceImport(ecole.Base()), flux);
  EXPECT_FALSE(reponse.Resultat) << TexteArbre(reponse.Resultat);
  EXPECT_TRUE(reponse.Reussi);
  ASSERT_TRUE(reponse.Infos);
  size_t tablesPleines = 0;
  for (int32_t rang = 0; rang < relu.Base().NbTables(); ++rang) {
    TXiClientServeur_* table = relu.Base().GetTableParRang(rang);
    if (table->NbArticles() == 0) continue;
    ++tablesPleines;
    TypeInfosFusionClient infos;
    reponse.Infos->GetInfos(table->ClassName(), infos);
    EXPECT_EQ(infos.NombreDansBaseTessarin, static_cast<int32_t>(table->NbArticles())) << VersUtf8(table->ClassName());
  }
  EXPECT_GT(tablesPleines, 10u);
  for (const auto& [table, infos] : reponse.Infos->GetListe()) {
    EXPECT_EQ(infos.NombreArticlesCrees, 0) << VersUtf8(table);
    EXPECT_EQ(infos.NombreArticlesModifies, 0) << VersUtf8(table);
    EXPECT_EQ(infos.NombreArticlesSupprimes, 0) << VersUtf8(table);
  }
  EXPECT_EQ(Instantane(ecole.Base()), avant) << Ecarts(avant, Instantane(ecole.Base()));
  EXPECT_EQ(Stockage::BaseCourante, 0);
}

// A school assessment whose services are all gone (another teacher's, the
// grade book knows nothing of it) keeps its marks through an import: the
// post-treatments re-establish the assessments' links, they do not delete
// an assessment for the want of one.
TEST(ImportTessarin, DevoirSansServiceVivantGardeSesNotes) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  std::vector<uint8_t> flux;
  uint32_t proprietaire = 0;
  {
    GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
    proprietaire = carnet.ProfesseurEcole();
    flux = carnet.Flux();
  }
  TXiDevoir& devoirs = *ecole.Base().XiDevoir();
  TXiRelationDevoirService& liens = *ecole.Base().XiRelationDevoirService();
  uint32_t orphelin = 0;
  for (const uint32_t numero : devoirs) {
    TypeDevoir devoir;
    devoirs.LireArticle(numero, devoir);
    TypeService service;
    if (orphelin == 0 && ecole.Base().XiNoteDEleve()->NumerosNotesDeDevoir(numero).Count() > 0 &&
        ecole.Base().XiService()->TryLireArticle(devoir.NumeroService, service) &&
        service.NumeroProfesseur != proprietaire)
      orphelin = numero;
  }
  ASSERT_NE(orphelin, 0u);
  // Its services gone as a base of an older version may hold them: every
  // number it names of a service is one no service has.
  constexpr uint32_t cServiceDisparu = 999999;
  CarnetDeNotesEssai::Changer<TypeDevoir>(devoirs, orphelin,
                                          [](TypeDevoir& A) { A.NumeroService = cServiceDisparu; });
  for (const uint32_t lien : liens.NumerosRelationsDeDevoir(orphelin).VersTableau())
    CarnetDeNotesEssai::Changer<TypeRelationDevoirService>(
        liens, lien, [](TypeRelationDevoirService& A) { A.NumeroService = cServiceDisparu; });
  const int32_t notes = ecole.Base().XiNoteDEleve()->NumerosNotesDeDevoir(orphelin).Count();
  const TReponse reponse = Importer(*ServiceImport(ecole.Base()), flux);
  EXPECT_TRUE(reponse.Reussi) << TexteArbre(reponse.Resultat);
  ASSERT_TRUE(devoirs.ArticleExiste(orphelin));
  EXPECT_EQ(ecole.Base().XiNoteDEleve()->NumerosNotesDeDevoir(orphelin).Count(), notes);
  ASSERT_TRUE(reponse.Infos);
  TypeInfosFusionClient comptes;
  reponse.Infos->GetInfos(u"TXiDevoir", comptes);
  EXPECT_EQ(comptes.NombreArticlesSupprimes, 0);
}

namespace {

// The first article of the table that APredicat accepts; 0 when none.
template <class T>
uint32_t Premier(TXiClientServeur<T>& ATable, const std::function<bool(const T&)>& APredicat) {
  for (const uint32_t numero : ATable) {
    T record;
    ATable.LireArticle(numero, record);
    if (APredicat(record)) return numero;
  }
  return 0;
}

// One field of one grade-book article changed: its ident, and, once
// merged, whether the school's article of that ident holds the change.
struct TCasModification {
  const char* Nom;
  const char16_t* Table;  // the school table whose count takes the change
  std::function<uint32_t(TBaseXiVlm& ACarnet, uint32_t AProprietaire)> Changer;
  // AEcole after the merge, ACarnet the grade book as read back.
  std::function<bool(TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent)> Verifier;
};

template <class T>
T Lu(TXiClientServeur<T>& ATable, uint32_t AIdent) {
  T record;
  ATable.LireArticle(ATable.GetNumeroDIdent(AIdent), record);
  return record;
}

// The service of the grade book is the owner's.
bool DuProprietaire(TBaseXiVlm& ACarnet, uint32_t AService, uint32_t AProprietaire) {
  TypeService service;
  return ACarnet.XiService()->TryLireArticle(AService, service) && service.NumeroProfesseur == AProprietaire;
}

const Chaine cAutreTexte = u"Texte changé dans le carnet";

}  // namespace

// Each importer that writes over a school article: one field changed in
// the grade book is written and counted once (one article modified, however
// many writes the services make of it: the owner's credential takes two),
// and the table's other articles, equal, are neither written nor counted;
// nothing else changes.
TEST(ImportTessarin, UnChampChangeEstEcritEtCompteUneFois) {
  DeclarerImport();
  const TGlobalesBases globales;
  const std::vector<TCasModification> cas = {
      {"élève : appel", u"TXiEleve",
       [](TBaseXiVlm& ACarnet, uint32_t) {
         const uint32_t numero = BaseScolaireVerifieeEssai::Article(ACarnet.XiEleve(), 0);
         CarnetDeNotesEssai::Changer<TypeEleve>(*ACarnet.XiEleve(), numero, [](TypeEleve& A) { A.Appel = !A.Appel; });
         return ACarnet.XiEleve()->GetIdentDeNumero(numero);
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent) {
         return Lu(*AEcole.XiEleve(), AIdent).Appel == Lu(*ACarnet.XiEleve(), AIdent).Appel;
       }},
      {"appréciation : texte", u"TXiAppreciation",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         TXiAppreciation& table = *ACarnet.XiAppreciation();
         const uint32_t numero = Premier<TypeAppreciation>(table, [&](const TypeAppreciation& A) {
           return A.Rang != 8 && DuProprietaire(ACarnet, A.NumeroService, AProprietaire);
         });
         CarnetDeNotesEssai::Changer<TypeAppreciation>(table, numero,
                                                       [](TypeAppreciation& A) { A.Intitule = cAutreTexte; });
         return numero != 0 ? table.GetIdentDeNumero(numero) : 0;
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm&, uint32_t AIdent) {
         return Lu(*AEcole.XiAppreciation(), AIdent).Intitule == cAutreTexte;
       }},
      {"appréciation annuelle : texte", u"TXiAppreciationAnnuelle",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         TXiAppreciationAnnuelle& table = *ACarnet.XiAppreciationAnnuelle();
         const uint32_t numero = Premier<TypeAppreciationAnnuelle>(table, [&](const TypeAppreciationAnnuelle& A) {
           return DuProprietaire(ACarnet, A.NumeroService, AProprietaire);
         });
         CarnetDeNotesEssai::Changer<TypeAppreciationAnnuelle>(
             table, numero, [](TypeAppreciationAnnuelle& A) { A.Libelle = cAutreTexte; });
         return numero != 0 ? table.GetIdentDeNumero(numero) : 0;
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm&, uint32_t AIdent) {
         return Lu(*AEcole.XiAppreciationAnnuelle(), AIdent).Libelle == cAutreTexte;
       }},
      {"période d'une classe : coefficient", u"TXiRelationPeriodeNotationClasse",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         TXiRelationPeriodeNotationClasse& table = *ACarnet.XiRelationPeriodeNotationClasse();
         const uint32_t numero =
             Premier<TypeRelationPeriodeNotationClasse>(table, [&](const TypeRelationPeriodeNotationClasse& A) {
               TypeClasse classe;
               return !A.NoteCloturee && ACarnet.XiClasse()->TryLireArticle(A.NumeroClasse, classe) &&
                      (classe.NumeroProfPrincipal == AProprietaire || classe.NumeroProfPrincipal2 == AProprietaire);
             });
         CarnetDeNotesEssai::Changer<TypeRelationPeriodeNotationClasse>(
             table, numero, [](TypeRelationPeriodeNotationClasse& A) { A.Coefficient += 256; });
         return numero != 0 ? table.GetIdentDeNumero(numero) : 0;
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent) {
         return Lu(*AEcole.XiRelationPeriodeNotationClasse(), AIdent).Coefficient ==
                Lu(*ACarnet.XiRelationPeriodeNotationClasse(), AIdent).Coefficient;
       }},
      {"propriétaire : génération", u"TXiProfesseur",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         CarnetDeNotesEssai::Changer<TypeProfesseur>(*ACarnet.XiProfesseur(), AProprietaire,
                                                     [](TypeProfesseur& A) { A.NumeroGeneration += 5; });
         return ACarnet.XiProfesseur()->GetIdentDeNumero(AProprietaire);
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent) {
         return Lu(*AEcole.XiProfesseur(), AIdent).NumeroGeneration ==
                Lu(*ACarnet.XiProfesseur(), AIdent).NumeroGeneration;
       }},
      {"propriétaire : mot de passe du carnet", u"TXiAuthentifiant",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         TypeProfesseur professeur;
         ACarnet.XiProfesseur()->LireArticle(AProprietaire, professeur);
         CarnetDeNotesEssai::Changer<TypeAuthentifiant>(
             *ACarnet.XiAuthentifiant(), professeur.NumeroAuthentifiantTessarin,
             [](TypeAuthentifiant& A) { A.MotDePasse.SetMotDePasse(u"autre secret"); });
         return professeur.Ident;
       },
       // The owner's grade-book credential in the school holds the grade
       // book's scrambled password.
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent) {
         TypeAuthentifiant ecole;
         AEcole.RequetesAuthentifiantProfesseur()->AuthentifiantTessarin(AEcole.XiProfesseur()->GetNumeroDIdent(AIdent),
                                                                         ecole);
         TypeAuthentifiant carnet;
         ACarnet.RequetesAuthentifiantProfesseur()->AuthentifiantTessarin(
             ACarnet.XiProfesseur()->GetNumeroDIdent(AIdent), carnet);
         return ecole.MotDePasse.EnHexa() == carnet.MotDePasse.EnHexa();
       }},
      {"lien période-service : volume horaire", u"TXiRelationPeriodeNotationService",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         TXiRelationPeriodeNotationService& table = *ACarnet.XiRelationPeriodeNotationService();
         const uint32_t numero =
             Premier<TypeRelationPeriodeNotationService>(table, [&](const TypeRelationPeriodeNotationService& A) {
               return DuProprietaire(ACarnet, A.NumeroService, AProprietaire);
             });
         CarnetDeNotesEssai::Changer<TypeRelationPeriodeNotationService>(
             table, numero, [](TypeRelationPeriodeNotationService& A) { A.VolumeHoraire += 7; });
         return numero != 0 ? table.GetIdentDeNumero(numero) : 0;
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent) {
         return Lu(*AEcole.XiRelationPeriodeNotationService(), AIdent).VolumeHoraire ==
                Lu(*ACarnet.XiRelationPeriodeNotationService(), AIdent).VolumeHoraire;
       }},
      {"sous-service : volume horaire", u"TXiService",
       [](TBaseXiVlm& ACarnet, uint32_t AProprietaire) {
         TXiService& table = *ACarnet.XiService();
         const uint32_t numero = Premier<TypeService>(table, [&](const TypeService& A) {
           return A.GenreService == GS_SousMatiere && A.NumeroProfesseur == AProprietaire;
         });
         CarnetDeNotesEssai::Changer<TypeService>(table, numero, [](TypeService& A) { A.VolumeHoraire += 7; });
         return numero != 0 ? table.GetIdentDeNumero(numero) : 0;
       },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet, uint32_t AIdent) {
         return Lu(*AEcole.XiService(), AIdent).VolumeHoraire == Lu(*ACarnet.XiService(), AIdent).VolumeHoraire;
       }},
  };
  for (const TCasModification& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee ecole;
    std::vector<uint8_t> flux;
    uint32_t ident = 0;
    {
      GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
      const uint32_t proprietaire = carnet.Base().XiProfesseur()->GetNumeroDIdent(
          carnet.Base().ParametresPropriete()->GetIdentProfesseurProprietaire());
      ASSERT_NE(proprietaire, 0u);
      ident = c.Changer(carnet.Base(), proprietaire);
      flux = carnet.Flux();
    }
    ASSERT_NE(ident, 0u) << "no article of the case in the grade book";
    const GenerateurCarnetDeNotes::TCarnetRelu relu(flux, 8);
    ASSERT_FALSE(c.Verifier(ecole.Base(), relu.Base(), ident)) << "the change is the grade book's only";
    const TReponse reponse = Importer(*ServiceImport(ecole.Base()), flux);
    EXPECT_TRUE(reponse.Reussi) << TexteArbre(reponse.Resultat);
    ASSERT_TRUE(reponse.Infos);
    for (const auto& [table, infos] : reponse.Infos->GetListe()) {
      EXPECT_EQ(infos.NombreArticlesModifies, table == c.Table ? 1 : 0) << VersUtf8(table);
      EXPECT_EQ(infos.NombreArticlesCrees, 0) << VersUtf8(table);
      EXPECT_EQ(infos.NombreArticlesSupprimes, 0) << VersUtf8(table);
    }
    EXPECT_TRUE(c.Verifier(ecole.Base(), relu.Base(), ident));
  }
}

// A period-service link the grade book made again (another ident, the same
// period and service) is the school's link: written over under the
// school's ident when the grade book changed it, neither written nor
// counted when it holds what the school's does.
TEST(ImportTessarin, LienPeriodeRefaitDansLeCarnetGardeLIdentDeLEcole) {
  DeclarerImport();
  const TGlobalesBases globales;
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "volume horaire changé" : "inchangé");
    TBaseScolaireVerifiee ecole;
    std::vector<uint8_t> flux;
    uint32_t identCarnet = 0;
    uint32_t identEcole = 0;
    uint32_t volume = 0;
    {
      GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
      TBaseXiVlm& livre = carnet.Base();
      const uint32_t proprietaire = livre.XiProfesseur()->GetNumeroDIdent(
          livre.ParametresPropriete()->GetIdentProfesseurProprietaire());
      TXiRelationPeriodeNotationService& liens = *livre.XiRelationPeriodeNotationService();
      // A link of the owner's that no grade-book row refers to, taken out
      // and made again.
      const uint32_t numero =
          Premier<TypeRelationPeriodeNotationService>(liens, [&](const TypeRelationPeriodeNotationService& A) {
            const uint32_t n = liens.GetNumeroDIdent(A.Ident);
            TCardinalDynArray ects;
            livre.XiECTSEleve()->NumerosECTSDeRelationPeriodeNotationService(n, ects);
            return DuProprietaire(livre, A.NumeroService, proprietaire) &&
                   livre.XiRelationEleveService()->NumerosRelationsDeRelationPeriodeNotationService(n).Count() == 0 &&
                   ects.Length() == 0;
          });
      ASSERT_NE(numero, 0u);
      TypeRelationPeriodeNotationService lien;
      liens.LireArticle(numero, lien);
      identEcole = lien.Ident;
      CarnetDeNotesEssai::Retirer(liens, numero);
      if (change) lien.VolumeHoraire += 7;
      volume = lien.VolumeHoraire;
      identCarnet = liens.GetIdentDeNumero(CarnetDeNotesEssai::Ajouter(liens, &lien));
      flux = carnet.Flux();
    }
    ASSERT_NE(identCarnet, identEcole);
    const TReponse reponse = Importer(*ServiceImport(ecole.Base()), flux);
    EXPECT_TRUE(reponse.Reussi) << TexteArbre(reponse.Resultat);
    EXPECT_FALSE(reponse.Resultat && reponse.Resultat->EstErreur()) << TexteArbre(reponse.Resultat);
    ASSERT_TRUE(reponse.Infos);
    TypeInfosFusionClient comptes;
    reponse.Infos->GetInfos(u"TXiRelationPeriodeNotationService", comptes);
    EXPECT_EQ(comptes.NombreArticlesModifies, change ? 1 : 0);
    EXPECT_EQ(comptes.NombreArticlesCrees, 0);
    TXiRelationPeriodeNotationService& liensEcole = *ecole.Base().XiRelationPeriodeNotationService();
    ASSERT_NE(liensEcole.GetNumeroDIdent(identEcole), 0u);
    EXPECT_EQ(liensEcole.GetNumeroDIdent(identCarnet), 0u);
    EXPECT_EQ(Lu(liensEcole, identEcole).VolumeHoraire, volume);
  }
}

// What the merge did (a level the teacher added, created in the school)
// is kept when the top of the tree is no error and undone when it is: the
// owner unknown to the lookup fails the post-treatment, under its text.
TEST(ImportTessarin, ErreurAuSommetAnnuleToutEtProprietaireIntrouvable) {
  DeclarerImport();
  const TGlobalesBases globales;
  struct Cas {
    const char* Nom;
    bool ProprietaireConnu;
  };
  for (const Cas& c : {Cas{"propriétaire connu", true}, Cas{"propriétaire inconnu", false}}) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee ecole;
    std::vector<uint8_t> flux;
    const Chaine libelle = u"Niveau ajouté au carnet";
    {
      GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
      CarnetDeNotesEssai::AjouterDepuisDefauts<TypeNiveau>(*carnet.Base().XiNiveau(),
                                                           [&](TypeNiveau& ANiveau) { ANiveau.Libelle = libelle; });
      if (!c.ProprietaireConnu) carnet.Base().ParametresPropriete()->SetIdentProfesseurProprietaire(987654);
      flux = carnet.Flux();
    }
    const std::vector<std::string> avant = Instantane(ecole.Base());
    ASSERT_EQ(ecole.Base().XiNiveau()->NumeroNiveauDeLibelle(libelle), 0u);
    const TReponse reponse = Importer(*ServiceImport(ecole.Base()), flux);
    ASSERT_TRUE(reponse.Infos);
    TypeInfosFusionClient niveaux;
    reponse.Infos->GetInfos(u"TXiNiveau", niveaux);
    // Created in either case: counted while the merge ran.
    EXPECT_EQ(niveaux.NombreArticlesCrees, 1);
    if (c.ProprietaireConnu) {
      EXPECT_TRUE(reponse.Reussi) << TexteArbre(reponse.Resultat);
      EXPECT_FALSE(reponse.Resultat && reponse.Resultat->EstErreur()) << TexteArbre(reponse.Resultat);
      EXPECT_NE(ecole.Base().XiNiveau()->NumeroNiveauDeLibelle(libelle), 0u);
      EXPECT_NE(Instantane(ecole.Base()), avant);
    } else {
      EXPECT_FALSE(reponse.Reussi);
      // The importers that need the owner fail each article on his lookup;
      // the post-treatment fails on it too, its wrapper put under the first
      // one of the merge (the wrappers after the first go under it).
      ASSERT_TRUE(reponse.Resultat);
      EXPECT_EQ(VersUtf8(reponse.Resultat->GetMessage()), "Erreur dans TImportTessarin.Importer");
      ASSERT_EQ(reponse.Resultat->GetResultats().Length(), 1);
      const IPtr<IResultat> import = reponse.Resultat->GetResultats()[0];
      EXPECT_EQ(VersUtf8(import->GetMessage()), "Erreur dans TImportTessarin.ImporterBase");
      const auto& branches = import->GetResultats();
      ASSERT_GE(branches.Length(), 2);
      EXPECT_EQ(Lignes(branches[branches.Length() - 1]),
                (std::vector<std::string>{"Erreur Post traitement Import base\r\n Tessarin",
                                          "Professeur propriétaire non trouvé dans la base Tessarin"}));
      for (int32_t i = 0; i + 1 < branches.Length(); ++i)
        for (const std::string& ligne : Lignes(branches[i]))
          EXPECT_TRUE(ligne.rfind("Erreur sur ", 0) == 0 ||
                      ligne == "Professeur propriétaire non trouvé dans la base Tessarin")
              << ligne;
      EXPECT_EQ(ecole.Base().XiNiveau()->NumeroNiveauDeLibelle(libelle), 0u);
      EXPECT_EQ(Instantane(ecole.Base()), avant) << Ecarts(avant, Instantane(ecole.Base()));
    }
  }
}

namespace {

// Every family's importers but the teachers'.
TImportTessarinTable* FabriqueSansProfesseurs(const Chaine& AClasse, TNetXi* ANetXi,
                                              TComparateurBasesImportTessarin* AComparateurs) {
  return AClasse == u"TXiProfesseur" ? nullptr : CreerImportateurTessarin(AClasse, ANetXi, AComparateurs);
}

// The node of that message in the tree, nil when none.
IPtr<IResultat> Noeud(const IPtr<IResultat>& AResultat, const std::string& AMessage) {
  if (!AResultat) return IPtr<IResultat>();
  if (VersUtf8(AResultat->GetMessage()) == AMessage) return AResultat;
  for (const IPtr<IResultat>& sousResultat : AResultat->GetResultats())
    if (IPtr<IResultat> trouve = Noeud(sousResultat, AMessage)) return trouve;
  return IPtr<IResultat>();
}

}  // namespace

// The grade book's owner is a teacher the school base does not hold (not
// his names, not his ident). Through the service, the teachers' importer
// creates him and the merge goes through. When he is still missing once
// the tables are merged (here: the driver without the teachers' importer),
// the owner's lookup finds no one in the school base: the post-treatment
// fails under its text with the lookup's error, and the import is an error.
TEST(ImportTessarin, ProprietaireAbsentDeLaBaseScolaire) {
  DeclarerImport();
  const TGlobalesBases globales;
  const Chaine nom = u"NOUVEAU";
  const Chaine prenom = u"Propriétaire";
  std::vector<uint8_t> flux;
  {
    TBaseScolaireVerifiee ecole;
    {
      GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
      // A copy of the owner's row (its constraints and credentials with it)
      // under other names and a new ident.
      TXiProfesseur& professeurs = *carnet.Base().XiProfesseur();
      TypeProfesseur copie;
      professeurs.LireArticle(
          professeurs.GetNumeroDIdent(carnet.Base().ParametresPropriete()->GetIdentProfesseurProprietaire()), copie);
      copie.Nom = nom;
      copie.Prenom = prenom;
      const uint32_t nouveau = CarnetDeNotesEssai::Ajouter(professeurs, &copie);
      CarnetDeNotesEssai::DefinirProprietaire(carnet.Base(), nouveau);
      const uint32_t ident = carnet.Base().XiProfesseur()->GetIdentDeNumero(nouveau);
      ASSERT_EQ(ecole.Base().XiProfesseur()->GetNumeroDIdent(ident), 0u);
      flux = carnet.Flux();
    }
    ASSERT_EQ(ecole.Base().XiProfesseur()->NumeroProfesseurDeNomPrenom(nom, prenom), 0u);
    const TReponse reponse = Importer(*ServiceImport(ecole.Base()), flux);
    EXPECT_TRUE(reponse.Reussi) << TexteArbre(reponse.Resultat);
    EXPECT_FALSE(Noeud(reponse.Resultat, "Erreur Post traitement Import base\r\n Tessarin"));
    ASSERT_TRUE(reponse.Infos);
    TypeInfosFusionClient professeurs;
    reponse.Infos->GetInfos(u"TXiProfesseur", professeurs);
    EXPECT_EQ(professeurs.NombreArticlesCrees, 1);
    EXPECT_NE(ecole.Base().XiProfesseur()->NumeroProfesseurDeNomPrenom(nom, prenom), 0u);
  }
  TBaseScolaireVerifiee ecole;
  TImportTessarin import({&FabriqueSansProfesseurs});
  TFluxSerialisable lu;
  lu.WriteBuffer(flux.data(), static_cast<int32_t>(flux.size()));
  import.Importer(&lu);
  ASSERT_TRUE(import.Resultat());
  EXPECT_EQ(VersUtf8(import.Resultat()->GetMessage()), "Erreur dans TImportTessarin.Importer");
  EXPECT_TRUE(import.Resultat()->EstErreur()) << TexteArbre(import.Resultat());
  const IPtr<IResultat> postTraitement = Noeud(import.Resultat(), "Erreur Post traitement Import base\r\n Tessarin");
  ASSERT_TRUE(postTraitement) << TexteArbre(import.Resultat());
  EXPECT_TRUE(postTraitement->EstErreur());
  // The lookup's error first; what the merge reported before it (the
  // appreciations the owner, unknown, may not enter) under it, its error
  // being the top's.
  ASSERT_GE(postTraitement->GetResultats().Length(), 1);
  EXPECT_EQ(Lignes(postTraitement->GetResultats()[0]),
            (std::vector<std::string>{"Professeur propriétaire non trouvé dans la base Tessarin"}));
  for (int32_t i = 1; i < postTraitement->GetResultats().Length(); ++i)
    EXPECT_FALSE(postTraitement->GetResultats()[i]->EstErreur()) << TexteArbre(postTraitement->GetResultats()[i]);
  EXPECT_EQ(ecole.Base().XiProfesseur()->NumeroProfesseurDeNomPrenom(nom, prenom), 0u);
  EXPECT_EQ(Stockage::BaseCourante, 0);
}

// An exception that escapes the driver (here: the service's base is no
// base of the list, so no school base is current) is answered as an error
// of its text, AReussi False and no counts, and journalled.
TEST(ImportTessarin, ExceptionDuPiloteRendueEnErreurEtJournalisee) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  std::vector<uint8_t> flux;
  {
    GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
    flux = carnet.Flux();
  }
  const GenerateurCarnetDeNotes::TCarnetRelu horsListe(flux, 9);
  TListeProxiesServicesInvocables liste;
  CreerService<TServiceImportTessarin>(&liste, &horsListe.Base(), horsListe.NetBase());
  const IPtr<IServiceImportTessarin> service = ServicesInvocables::Service<IServiceImportTessarin>(&liste);
  ASSERT_TRUE(service);
  TJournalCapte journal;
  const TReponse reponse = Importer(*service, flux);
  EXPECT_FALSE(reponse.Reussi);
  EXPECT_FALSE(reponse.Infos);
  EXPECT_FALSE(reponse.InfosAutres);
  ASSERT_TRUE(reponse.Resultat);
  EXPECT_TRUE(reponse.Resultat->EstErreur());
  EXPECT_EQ(VersUtf8(reponse.Resultat->GetMessage()), "La base courante n'est pas une base scolaire chargée");
  EXPECT_EQ(journal.Journaux->Evenements,
            (std::vector<std::string>{
                "Erreur dans TImportTessarin.Importer|La base courante n'est pas une base scolaire chargée"}));
  EXPECT_EQ(Stockage::BaseCourante, 0);
  liste.Vider();
}

// The driver alone, with an importer of the levels only: each article of
// the table is handed over in turn, an exception stops only its article
// and an alert stays a non-error at every level, while an error after an
// alert still makes the top an error; the deletions kept by the grade book
// go first, table by table.
TEST(ImportTessarin, ArbreDesResultatsDuPilote) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  std::vector<uint8_t> flux;
  uint32_t identSupprime = 0;
  {
    GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
    TXiNiveau& niveaux = *carnet.Base().XiNiveau();
    const uint32_t premier = BaseScolaireVerifieeEssai::Article(&niveaux, 0);
    identSupprime = niveaux.GetIdentDeNumero(premier);
    carnet.Base().ParametresTessarin()->GetArticlesSupprimes()->AjouterArticleSupprime(&niveaux, premier);
    flux = carnet.Flux();
  }
  const GenerateurCarnetDeNotes::TCarnetRelu relu(flux, 8);
  TXiClientServeur_& niveaux = *relu.Base().XiNiveau();
  ASSERT_GE(niveaux.NbArticles(), 3u);
  const Chaine nom = CarnetDeNotesEssai::NetXi(relu.Base(), u"TXiNiveau")->GetNom();
  const std::string table = VersUtf8(nom);
  const uint32_t n1 = BaseScolaireVerifieeEssai::Article(&niveaux, 0);
  const uint32_t n2 = BaseScolaireVerifieeEssai::Article(&niveaux, 1);
  struct Cas {
    const char* Nom;
    bool AvecPanne;
    std::vector<std::string> Arbre;
    bool Erreur;
  };
  const std::string suppressions = "Erreur dans SupprimerArticlesSupprimesTessarin, Table " + table;
  const std::vector<Cas> cas = {
      {"une alerte", false,
       {"Erreur dans TImportTessarin.Importer", "Erreur dans TImportTessarin.SupprimerArticlesSupprimesTessarin",
        suppressions, "niveau supprimé", "Erreur dans TImportTessarin.ImporterBase", "Erreur sur la table " + table,
        "Erreur sur l'article " + std::to_string(n2), "alerte"},
       false},
      {"une panne puis une alerte", true,
       {"Erreur dans TImportTessarin.Importer", "Erreur dans TImportTessarin.ImporterBase",
        "Erreur sur la table " + table, "Exception dans TImportTessarin.ImporterDonneesTable " + table, "panne",
        "Erreur sur l'article " + std::to_string(n2), "alerte",
        "Erreur dans TImportTessarin.SupprimerArticlesSupprimesTessarin", suppressions, "niveau supprimé"},
       // An error never goes under an alert that came first (the
       // deletions'), which would hide it: it becomes the top, the alert
       // under it, and the merge is undone.
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TConsignesNiveaux consignes;
    consignes.Panne = c.AvecPanne ? n1 : 0;
    consignes.Alerte = n2;
    GConsignes = &consignes;
    TImportTessarin import({&FabriqueNiveauxEssai});
    TFluxSerialisable lu;
    lu.WriteBuffer(flux.data(), static_cast<int32_t>(flux.size()));
    import.Importer(&lu);
    GConsignes = nullptr;
    EXPECT_EQ(Lignes(import.Resultat()), c.Arbre) << TexteArbre(import.Resultat());
    ASSERT_TRUE(import.Resultat());
    EXPECT_EQ(import.Resultat()->EstErreur(), c.Erreur);
    EXPECT_EQ(consignes.IdentsSupprimes, (std::vector<uint32_t>{identSupprime}));
    EXPECT_EQ(consignes.Importes.size(), static_cast<size_t>(niveaux.NbArticles()));
    TypeInfosFusionClient infos;
    import.InfosFusion().GetInfos(u"TXiNiveau", infos);
    EXPECT_EQ(infos.NombreDansBaseTessarin, static_cast<int32_t>(niveaux.NbArticles()));
    EXPECT_EQ(Stockage::BaseCourante, 0);
  }
}

// What a school cascade deletes is dropped from the grade book's kept
// deletions before its turn: of two kept levels, the second is not asked
// for when the first one's deletion took its school row too.
TEST(ImportTessarin, LesSuppressionsEnCascadeSortentDesListes) {
  DeclarerImport();
  const TGlobalesBases globales;
  TBaseScolaireVerifiee ecole;
  std::vector<uint8_t> flux;
  uint32_t identA = 0;
  uint32_t identB = 0;
  {
    GenerateurCarnetDeNotes::TCarnetDeNotes carnet(ecole.Base(), OptionsCarnet());
    TXiNiveau& niveaux = *carnet.Base().XiNiveau();
    const uint32_t a = BaseScolaireVerifieeEssai::Article(&niveaux, 0);
    const uint32_t b = BaseScolaireVerifieeEssai::Article(&niveaux, 1);
    identA = niveaux.GetIdentDeNumero(a);
    identB = niveaux.GetIdentDeNumero(b);
    TArticlesSupprimes& listes = *carnet.Base().ParametresTessarin()->GetArticlesSupprimes();
    listes.AjouterArticleSupprime(&niveaux, a);
    listes.AjouterArticleSupprime(&niveaux, b);
    flux = carnet.Flux();
  }
  ASSERT_NE(ecole.Base().XiNiveau()->GetNumeroDIdent(identB), 0u);
  TConsignesNiveaux consignes;
  consignes.IdentCascade = identB;
  consignes.Ecole = &ecole.Base();
  GConsignes = &consignes;
  TImportTessarin import({&FabriqueNiveauxEssai});
  TFluxSerialisable lu;
  lu.WriteBuffer(flux.data(), static_cast<int32_t>(flux.size()));
  import.Importer(&lu);
  GConsignes = nullptr;
  EXPECT_EQ(consignes.IdentsSupprimes, (std::vector<uint32_t>{identA}));
  int32_t suppressions = 0;
  for (const std::string& ligne : Lignes(import.Resultat())) suppressions += ligne == "niveau supprimé";
  EXPECT_EQ(suppressions, 1) << TexteArbre(import.Resultat());
}

}  // namespace ImportTessarinTest
