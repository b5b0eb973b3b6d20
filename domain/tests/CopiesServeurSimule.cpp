#include "domain/tests/CopiesServeurSimule.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BaseCourante.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace CopiesServeurSimule {

using namespace std::chrono_literals;

namespace {

// The folders made once per run, removed at its end.
struct TDossiersDuProgramme {
  ~TDossiersDuProgramme() {
    std::error_code erreur;
    for (const std::string& dossier : Dossiers) std::filesystem::remove_all(dossier, erreur);
  }
  std::vector<std::string> Dossiers;
};

std::string NouveauDossierDuProgramme(const std::string& APrefixe) {
  static TDossiersDuProgramme dossiers;
  std::string modele = "/tmp/" + APrefixe + "-XXXXXX";
  if (mkdtemp(modele.data()) == nullptr) return std::string();
  dossiers.Dossiers.push_back(modele);
  return modele;
}

// The generated base of the seed and options, written once per run.
std::string BaseGeneree(uint32_t AGraine, bool AComptesEssai) {
  static std::map<std::pair<uint32_t, bool>, std::string> chemins;
  std::string& chemin = chemins[{AGraine, AComptesEssai}];
  if (!chemin.empty()) return chemin;
  GenerateurBaseScolaire::PreparerProgramme();
  const std::string modele = NouveauDossierDuProgramme("copies-base-generee");
  if (modele.empty()) return std::string();
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = AGraine;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.ComptesEssai = AComptesEssai;
  options.Sortie = DepuisUtf8(modele + "/Generee.vlm");
  GenerateurBaseScolaire::Generer(options);
  chemin = VersUtf8(options.Sortie);
  return chemin;
}

// The server serving the generated base of the seed and options with the
// program's services, made ready once per run: each test's server is a
// copy of it, from the same state (the base as generated). Its base is
// named as each test's would be ("Serveur"): the server names its saved
// copies after it. Kept to the run's end, which ends it; nil on a failure
// (reported).
AidesReseau::TModeleServeurSimule* ModeleServeur(uint32_t AGraine, bool AComptesEssai, const std::string& AGeneree) {
  // The main loop the model's output is read on outlives the models.
  ContexteBouclePrincipale();
  static auto* modeles = new std::map<std::pair<uint32_t, bool>, std::unique_ptr<AidesReseau::TModeleServeurSimule>>();
  std::unique_ptr<AidesReseau::TModeleServeurSimule>& modele = (*modeles)[{AGraine, AComptesEssai}];
  if (modele) return modele.get();
  const std::string dossier = NouveauDossierDuProgramme("copies-serveur-modele");
  if (dossier.empty()) {
    ADD_FAILURE() << "cannot make the model server's folder";
    return nullptr;
  }
  std::error_code erreur;
  std::filesystem::copy_file(AGeneree, dossier + "/Serveur.vlm", erreur);
  if (erreur) {
    ADD_FAILURE() << "cannot copy the generated base: " << erreur.message();
    return nullptr;
  }
  auto nouveau = std::make_unique<AidesReseau::TModeleServeurSimule>();
  if (!nouveau->Demarrer({"--base", dossier + "/Serveur.vlm", "--services-base"})) return nullptr;
  modele = std::move(nouveau);
  return modele.get();
}

// The client's base at rank 0: the product's school base, read from the
// file given.
class TInstanciateurCopies : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurCopies() : TObjetInterfacable(true), FPersonnalisation(new TPersonnalisationViraMelEssai()) {}
  void InstancierBase(int32_t ANumero, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlm>(ANumero);
    ANetBase = new TNetBaseClientServeurVLM(static_cast<uint32_t>(ANumero), nullptr,
                                           ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
                                           FPersonnalisation->CommeInterface(), 0, ABaseXi);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurCopies, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<TPersonnalisationViraMelEssai> FPersonnalisation;
};

}  // namespace

void TCopiesServeurSimule::Ouvrir(uint32_t AGraine, bool AComptesEssai) {
  const std::string generee = BaseGeneree(AGraine, AComptesEssai);
  ASSERT_FALSE(generee.empty());
  char modele[] = "/tmp/copies-serveur-simule-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  Dossier = modele;
  // Both sides start from the same file, under names of their own: each
  // names its copy after its base. With no argument of its own, the server
  // is a copy of the one made ready on that file.
  std::filesystem::copy_file(generee, Dossier + "/Client.vlm");
  if (ArgumentsServeur.empty()) {
    Connexion.Modele = ModeleServeur(AGraine, AComptesEssai, generee);
    ASSERT_NE(Connexion.Modele, nullptr);
  } else {
    std::filesystem::copy_file(generee, Dossier + "/Serveur.vlm");
  }
  std::filesystem::create_directories(Dossier + "/copies");
  DeclarerOrdresEnregistrementBase();

  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  FAncienInstanciateur = liste->GetInstanciateurBase();
  NetBase = liste->GetNetBase(0, IPtr<IInstanciateurBase>(new TInstanciateurCopies()));
  IPtr<IResultat> erreur;
  NetBase->Ouvrir(DepuisUtf8(Dossier + "/Client.vlm"), {GOF_LectureSeule}, erreur, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(erreur && erreur->EstErreur()) << VersUtf8(erreur->GetMessage());
  Base = static_cast<TBaseXiVlm*>(NetBase->GetBaseXi());
  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  FAnciennesBases = bases;
  if (bases.empty()) bases.resize(1, nullptr);
  bases[0] = Base;
  FAncienneCourante = Stockage::BaseCourante;
  Stockage::ChangerBaseCourante(0);

  std::vector<std::string> arguments{"--base", Dossier + "/Serveur.vlm", "--services-base"};
  arguments.insert(arguments.end(), ArgumentsServeur.begin(), ArgumentsServeur.end());
  Connexion.Connecter(
      IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(NetBase))), arguments);
  Connexion.RecupererListePropre();
}

void TCopiesServeurSimule::Fermer() {
  if (NetBase != nullptr) {
    NetBase->SetProxiesClients(nullptr);
    if (Connexion.Interlocuteur) Connexion.Interlocuteur->SetContexteSerialisation(nullptr);
    NetBase->FermerBase(false, 0, nullptr, 0);
    ListeNetBases::ListeNetBases()->FreeNetBase(0);
    BaseXiVlm::BasesXiVlm() = FAnciennesBases;
    Stockage::ChangerBaseCourante(FAncienneCourante);
    NetBase = nullptr;
    Base = nullptr;
  }
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(FAncienInstanciateur);
  std::error_code erreur;
  if (!Dossier.empty()) std::filesystem::remove_all(Dossier, erreur);
}

std::string TCopiesServeurSimule::Commander(const std::string& ACommande, std::vector<std::string>& ALignes) {
  std::string reponse = Connexion.Serveur.Commande(ACommande);
  while (reponse.rfind("ERREUR ordre ", 0) == 0) {
    ALignes.push_back(reponse);
    for (reponse = Connexion.Serveur.AttendreLigne("");
         !reponse.empty() && reponse != "OK" && reponse.rfind("ERREUR ", 0) != 0;
         reponse = Connexion.Serveur.AttendreLigne(""))
      ALignes.push_back(reponse);
  }
  return reponse;
}

std::vector<std::string> TCopiesServeurSimule::LignesServeur() {
  std::vector<std::string> lignes;
  if (Commander("lignes JOURFERIE", lignes) != "OK") return {"lignes refusé"};
  for (std::string ligne = Connexion.Serveur.AttendreLigne("");
       !ligne.empty() && ligne.rfind("LIGNES JOURFERIE", 0) != 0; ligne = Connexion.Serveur.AttendreLigne(""))
    lignes.push_back(ligne);
  return lignes;
}

std::vector<std::string> TCopiesServeurSimule::ComparerCopies() {
  std::vector<std::string> resultat;
  std::vector<std::string> ignorees;
  // The copies of an earlier comparison go first.
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator(Dossier + "/copies"))
    std::filesystem::remove(entree.path(), erreur);
  if (Commander("enregistrer " + Dossier + "/copies", ignorees) != "OK") return {"enregistrer refusé"};
  std::string client, serveur;
  const bool ecrites = TraiterMessagesJusqua(
      [&] {
        for (const auto& entree : std::filesystem::directory_iterator(Dossier + "/copies")) {
          const std::string nom = entree.path().filename().string();
          if (nom.size() < 12 || nom.compare(nom.size() - 12, 12, "_MEMOIRE.SAV") != 0) continue;
          (nom.rfind("Client_", 0) == 0 ? client : serveur) = entree.path().string();
        }
        return !client.empty() && !serveur.empty();
      },
      60s);
  if (!ecrites) return {"copies manquantes"};
  // The client's copy is written once the server's has come back, then it
  // answers the order (an exception order when it failed): once the server
  // has that answer, both copies are whole.
  const auto reponse = [](const std::string& ALigne) {
    return ALigne.find(" CM_REPONDRE_OrdreReseau ") != std::string::npos &&
           (ALigne.find(" classe=TOrdreDemanderEnregistrementBaseClientEtServeur") != std::string::npos ||
            ALigne.find(" classe=TOrdreDeclencherException") != std::string::npos);
  };
  for (std::string ligne = Connexion.Serveur.AttendreLigne("RECU tcp "); !reponse(ligne);
       ligne = Connexion.Serveur.AttendreLigne("RECU tcp "))
    if (ligne.empty()) return {"enregistrer sans réponse"};
  if (Commander("comparer " + client + " " + serveur, ignorees) != "OK") return {"comparer refusé"};
  for (std::string ligne = Connexion.Serveur.AttendreLigne(""); !ligne.empty();
       ligne = Connexion.Serveur.AttendreLigne("")) {
    if (ligne.rfind("DIFFERENCE ", 0) == 0 || ligne.rfind("ABSENTE ", 0) == 0) resultat.push_back(ligne);
    if (ligne.rfind("COMPARAISON ", 0) == 0) {
      resultat.push_back(ligne.substr(0, ligne.find(' ', 12)));
      break;
    }
  }
  return resultat;
}

std::vector<std::string> Debutant(const std::vector<std::string>& ALignes, const std::string& APrefixe) {
  std::vector<std::string> choisies;
  std::copy_if(ALignes.begin(), ALignes.end(), std::back_inserter(choisies),
               [&](const std::string& L) { return L.rfind(APrefixe, 0) == 0; });
  return choisies;
}

}  // namespace CopiesServeurSimule
