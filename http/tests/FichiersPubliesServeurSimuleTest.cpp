// The published external files of the web server against the simulated main
// server serving a generated school base. The program's link reaches the
// loaded base through the HTTP server's base instanciator; the base's
// external-file cache fetches the files of the mirrored kinds into the
// program's "wwwroot" folder; the published-files table, registered as the
// server application registers it, then holds every file of the kinds marked
// for publication and none other, and each URL names a disk file whose MD5 is
// its row's digest. A renaming pushed by the main server moves the file's
// URL; the main server's save order leaves the table alone; the link going
// down unloads the base and empties it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "foundation/CheminFichier.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Hachage.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "domain/FabriquesBaseServeurHttp.h"
#include "http/GestionnaireCacheFichiersExternes.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "http/tests/PublicationServeurSimuleEssai.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/FicheNetClient.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/InformationsConnexion.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MkClient.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ParametresClient.h"
#include "link/ResultatsServices.h"
#include "link/TableInfosFichierATraiter.h"
#include "link/TransfertFlux.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/ProcessusEnfant.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CustomJournal.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/ParametresServeurHttp.h"
#include "storage/bases/DeclarationsStockage.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/ResultatFichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace FichiersPubliesServeurSimuleTest {

using namespace std::chrono_literals;

// The published-files journal, kept in memory.
class TJournalLignesFPS : public TCustomJournal {
 public:
  TJournalLignesFPS()
      : TCustomJournal(u"FichiersExternes", u"/inexistant/Journaux/FichiersExternes/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  bool Contient(const std::string& ALigne) const {
    for (const std::string& ligne : Lignes)
      if (ligne == ALigne) return true;
    return false;
  }
  std::vector<std::string> Lignes;
};

// The disk side of the program's local external-file service, as the cache
// calls it: a fetched content written at its row's place, a renamed file
// moved within its kind's folder, a file deleted. (The program's service
// layer brings the whole service; the cache finds it among the base's local
// services.)
class TServiceFichierExterneFPS : public TServiceFichierExterneNeutreEssai {
 public:
  explicit TServiceFichierExterneFPS(TXiFichierExterne* ATable)
      : TServiceFichierExterneNeutreEssai(true), FTable(ATable) {}
  void CreerEnregistrement(const Chaine& ANom, uint32_t, int64_t, const Chaine&, uint32_t& ANumeroCree) override {
    ADD_FAILURE() << "the cache registers no file: " << VersUtf8(ANom);
    ANumeroCree = 0;
  }
  // Asked after each read of a base of the program's version; the rows of
  // the generated base all have their files on the server.
  void SupprimerFichiersObsoletes() override { ++NettoyagesApresLecture; }
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  void ModifierFichier(uint32_t ANumero, TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement) override {
    EXPECT_TRUE(AFichierPhysiqueSeulement);
    const Chaine chemin = FTable->GetCheminComplet(ANumero);
    if (chemin.empty()) throw Exception(u"Fichier externe sans chemin : " + UIntToStr(ANumero));
    std::vector<char> octets(static_cast<size_t>(AStream->GetSize()));
    AStream->SetPosition(0);
    if (!octets.empty() &&
        AStream->Read(octets.data(), static_cast<int32_t>(octets.size())) != static_cast<int32_t>(octets.size()))
      throw Exception(u"Flux incomplet : " + chemin);
    const std::filesystem::path cible(CheminNatif(chemin));
    std::filesystem::create_directories(cible.parent_path());
    std::ofstream fichier(cible, std::ios::binary | std::ios::trunc);
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!fichier) throw Exception(u"Écriture impossible : " + chemin);
  }
  bool RenommerFichierPhysique(const Chaine& AAncien, const Chaine& ANouveau, uint32_t AGenre) override {
    Renommages.push_back(VersUtf8(AAncien) + " > " + VersUtf8(ANouveau));
    const Chaine racine = FTable->GetRepertoireRacine(AGenre);
    Chaine ancien, nouveau;
    if (racine.empty() || !TPath::MakeConfine(racine, AAncien, ancien) ||
        !TPath::MakeConfine(racine, ANouveau, nouveau))
      return false;
    const std::filesystem::path cible(CheminNatif(nouveau));
    std::error_code erreur;
    std::filesystem::create_directories(cible.parent_path(), erreur);
    if (!erreur) std::filesystem::rename(CheminNatif(ancien), cible, erreur);
    return !erreur;
  }
  bool SupprimerFichierPhysique(uint32_t ANumero) override {
    const Chaine chemin = FTable->GetCheminComplet(ANumero);
    if (chemin.empty()) return false;
    std::error_code erreur;
    std::filesystem::remove(CheminNatif(chemin), erreur);
    return true;
  }
  std::vector<std::string> Renommages;
  int32_t NettoyagesApresLecture = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierExterneFPS, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiFichierExterne* FTable;
};

// The local services of each published base: the external-file service.
class TFabriqueServicesLocauxFPS : public TObjetInterfacable, public IFabriqueServicesLocaux {
 public:
  TFabriqueServicesLocauxFPS() : TObjetInterfacable(true) {}
  TListeProxiesServicesInvocables* CreerProxiesServicesLocaux(TBaseXiVlm* ABaseXi, TNetBase*) override {
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    Dernier = IPtr<TServiceFichierExterneFPS>(new TServiceFichierExterneFPS(ABaseXi->XiFichierExterne()));
    liste->RecenserProxy(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(Dernier.get()));
    return liste.release();
  }
  IPtr<TServiceFichierExterneFPS> Dernier;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFabriqueServicesLocauxFPS, IFabriqueServicesLocaux>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A URL as a browser sends it: every byte outside the unreserved characters
// and "/" percent-encoded.
std::string EncoderUrl(const std::string& AChemin) {
  static const char kHexa[] = "0123456789ABCDEF";
  std::string url;
  for (const unsigned char c : AChemin) {
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHexa[c >> 4];
      url += kHexa[c & 15];
    }
  }
  return url;
}

std::vector<uint8_t> LireOctetsFPS(const Chaine& AChemin) {
  std::ifstream fichier(CheminNatif(AChemin), std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// The published base's local services are the external-file service alone,
// and its published files are followed as the server application registers
// them: the program's "wwwroot" folder, the "FichiersExternes" journal. The
// cache's tick is hastened: it runs at every idle pass rather than every
// second.
class FichiersPubliesServeurSimule : public PublicationServeurSimuleEssai::TPublicationServeurSimule {
 protected:
  void Enregistrer() override {
    FServicesLocaux = IPtr<TFabriqueServicesLocauxFPS>(new TFabriqueServicesLocauxFPS());
    Ajouter({IFabriqueServicesLocaux::IID}, IPtr<IInterface>(FServicesLocaux->CommeInterface()));
    FFichiersPublies.SetJournal(&FJournal);
    FFichiersPublies.AddChemin(DisqueVolumeInformations::RepertoireApplication() + u"wwwroot");
    Ajouter({IGestionnaireFichiersPubliesServeurHttp::IID}, IPtr<IInterface>(FFichiersPublies.CommeInterface()));
  }
  void Retirer() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueServicesLocaux::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireFichiersPubliesServeurHttp::IID);
  }
  void ApresPassage() override {
    if (TGestionnaireCacheFichiersExternes* cache = Cache()) cache->TraiterTimer();
  }

  TGestionnaireCacheFichiersExternes* Cache() const {
    TVlmNetBaseServeurHttp* base = Base();
    return base != nullptr ? base->GetGestionnaireCacheFichiersExternes() : nullptr;
  }
  TXiFichierExterne* Table() const {
    TVlmNetBaseServeurHttp* base = Base();
    return base != nullptr ? static_cast<TBaseXiVlm*>(base->GetBaseXi())->XiFichierExterne() : nullptr;
  }
  // Every file to mirror is on disk: nothing left to examine or fetch.
  bool CacheAJour() const {
    TGestionnaireCacheFichiersExternes* cache = Cache();
    return cache != nullptr && cache->EstActif() && cache->GetFichiersATraiter()->NbArticles() == 0 &&
           cache->GetTelechargement() != nullptr && cache->GetTelechargement()->GetEtat() == ET_Aucun;
  }
  // The URL of a row as a page gives it to the browser: the kind's folder
  // and the relative path, in their own case.
  std::string UrlDe(const TypeFichierExterne& AFichier) {
    return "/FichiersExternes/" +
           EncoderUrl(VersUtf8(
               AvecBarresObliques(Table()->GetSousRepertoireGenre(AFichier.Genre) + u"/" + AFichier.CheminRelatif)));
  }
  // The published file of the URL is on disk, with the row's digest.
  void VerifierFichierServi(const std::string& AUrl, const TypeFichierExterne& AFichier) {
    const Chaine nom = FFichiersPublies.GetNomFichierDUrl(DepuisUtf8(AUrl));
    ASSERT_FALSE(nom.empty()) << AUrl;
    EXPECT_EQ(VersUtf8(nom).rfind(FDossier + "/programme/wwwroot/", 0), 0u) << VersUtf8(nom);
    const std::vector<uint8_t> contenu = LireOctetsFPS(nom);
    EXPECT_EQ(static_cast<int64_t>(contenu.size()), AFichier.Taille) << AUrl;
    EXPECT_TRUE(SameText(Hachage::MD5EnHexa(Hachage::MD5Octets(contenu)), AFichier.Checksum)) << AUrl;
  }

  IPtr<TFabriqueServicesLocauxFPS> FServicesLocaux;
  TJournalLignesFPS FJournal;
  TGestionnaireFichiersPubliesRurovEra FFichiersPublies;
};

TEST_F(FichiersPubliesServeurSimule, BaseChargeeCacheAJourRenommageEtDeconnexion) {
  ASSERT_TRUE(GenererBase());
  ASSERT_TRUE(DemarrerServeur());
  Connecter();
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  EXPECT_TRUE(FMessages.empty()) << FMessages.front();

  // The base is published: the table follows its external files.
  TXiFichierExterne* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(FFichiersPublies.TableFichierExterne(), table);
  EXPECT_EQ(FFichiersPublies.BaseXi(), Base()->GetBaseXi());
  EXPECT_TRUE(FJournal.Contient("TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation"));

  // The cache fetches every file of the mirrored kinds from the server.
  ASSERT_TRUE(Tourner([&] { return CacheAJour(); }))
      << "files left: " << (Cache() != nullptr ? Cache()->GetFichiersATraiter()->NbArticles() : 0u);
  EXPECT_TRUE(FServeur.AttendreLigne("FICHIER ").find("CRFEX_OK") != std::string::npos);

  // Every file of the kinds marked for publication is in the table, and
  // none other; the generated base holds both sorts.
  TypeListeCardinal genresPublies;
  table->GetGenresAvecOption(OGFEX_APublier, genresPublies);
  std::set<uint32_t> publies;
  for (int32_t i = 0; i < genresPublies.Count(); ++i) publies.insert(genresPublies.Element(i));
  EXPECT_EQ(publies, (std::set<uint32_t>{1, 6, 7}));
  int32_t nombrePublies = 0, nombrePrives = 0;
  uint32_t numeroARenommer = 0;
  for (uint32_t numero = 1; numero <= table->PlusGrandNumero(); ++numero) {
    TypeFichierExterne fichier{};
    if (!table->TryLireArticle(numero, fichier)) continue;
    const std::string url = UrlDe(fichier);
    SCOPED_TRACE(url);
    if (publies.count(fichier.Genre) == 0) {
      ++nombrePrives;
      EXPECT_EQ(FFichiersPublies.GetInfosPublicationFichierExterne(numero), nullptr);
      EXPECT_FALSE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(url)));
      continue;
    }
    ++nombrePublies;
    TInfosPublicationFichierExterne* infos = FFichiersPublies.GetInfosPublicationFichierExterne(numero);
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(infos->FNumeroFichierExterne, numero);
    EXPECT_EQ(FFichiersPublies.GetFichierDUrl(DepuisUtf8(url)), infos);
    EXPECT_TRUE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(url)));
    VerifierFichierServi(url, fichier);
    if (fichier.CheminRelatif == u"Maths/Exercices_fractions.pdf") numeroARenommer = numero;
  }
  EXPECT_EQ(nombrePublies, 5);
  EXPECT_GE(nombrePrives, 1);
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), nombrePublies);

  // The main server renames a document: its row's path changes, the cache
  // moves its copy, the table its key.
  ASSERT_NE(numeroARenommer, 0u);
  TypeFichierExterne avant{};
  table->LireArticle(numeroARenommer, avant);
  const std::string ancienneUrl = UrlDe(avant);
  FJournal.Lignes.clear();
  ASSERT_EQ(FServeur.Commande("pousser fichier " + std::to_string(avant.Ident) + " Maths/Fractions corrigees.pdf"),
            "OK");
  ASSERT_TRUE(Tourner([&] {
    TypeFichierExterne fichier{};
    return table->TryLireArticle(numeroARenommer, fichier) && fichier.CheminRelatif == u"Maths/Fractions corrigees.pdf";
  }));
  TypeFichierExterne apres{};
  table->LireArticle(numeroARenommer, apres);
  const std::string nouvelleUrl = UrlDe(apres);
  EXPECT_NE(nouvelleUrl.find("Fractions%20corrigees.pdf"), std::string::npos) << nouvelleUrl;
  EXPECT_FALSE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(ancienneUrl)));
  EXPECT_TRUE(FFichiersPublies.GetNomFichierDUrl(DepuisUtf8(ancienneUrl)).empty());
  EXPECT_TRUE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(nouvelleUrl)));
  VerifierFichierServi(nouvelleUrl, apres);
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), nombrePublies);
  ASSERT_NE(FServicesLocaux->Dernier.get(), nullptr);
  EXPECT_EQ(FServicesLocaux->Dernier->Renommages,
            (std::vector<std::string>{"Maths/Exercices_fractions.pdf > Maths/Fractions corrigees.pdf"}));
  const Chaine dossierDocuments =
      UIntToStr(static_cast<TBaseXiVlm*>(Base()->GetBaseXi())->ParametresPropriete()->GetIdentificateur());
  const std::string cle = "docjoint/" + VersUtf8(dossierDocuments) + "/maths/";
  EXPECT_TRUE(FJournal.Contient("EnleverFichierExterne> " + cle + "exercices_fractions.pdf"));
  EXPECT_TRUE(FJournal.Contient("AjouterFichierExterne> " + cle + "fractions corrigees.pdf"));

  // The main server asks for both sides' copies: the published files stay.
  std::filesystem::create_directories(FDossier + "/copies");
  ASSERT_EQ(FServeur.Commande("enregistrer " + FDossier + "/copies"), "OK");
  ASSERT_TRUE(Tourner([&] {
    int32_t copies = 0;
    for (const auto& entree : std::filesystem::directory_iterator(FDossier + "/copies")) {
      const std::string nom = entree.path().filename().string();
      if (nom.size() > 12 && nom.compare(nom.size() - 12, 12, "_MEMOIRE.SAV") == 0) ++copies;
    }
    return copies >= 2;
  }));
  EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1"), "");
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(1));
  EXPECT_EQ(FFichiersPublies.TableFichierExterne(), table);
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), nombrePublies);
  VerifierFichierServi(nouvelleUrl, apres);

  // The main server disconnects the program: the base is unloaded, the
  // table holds no external file any more.
  ASSERT_EQ(FServeur.Commande("deconnecter 2"), "OK");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(0));
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), 0);
  EXPECT_EQ(FFichiersPublies.TableFichierExterne(), nullptr);
  EXPECT_EQ(FFichiersPublies.BaseXi(), nullptr);
  EXPECT_FALSE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(nouvelleUrl)));
}

}  // namespace FichiersPubliesServeurSimuleTest
