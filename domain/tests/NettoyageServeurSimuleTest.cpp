// The new-year cleaning of a generated school base against the simulated
// main server serving the same base (--services-base): every change goes
// through the server's services, which apply it to their base and send it
// back before each reply. With no option the pupils stay (their memberships
// end), the services stay and nothing is archived; the step texts come in
// order, "Suppression des correspondances" twice; a table already empty
// makes no call; the year moves to the new first date and a grading period
// labelled "Annuelle" gives its relations the year's date of kind 5, one
// labelled "annuelle" the date 0; deleting every service takes precedence
// over the sub-services. Afterwards the copies both sides write of their
// base agree, table by table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "domain/TraitementsNettoyage.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/GestionnaireFichier.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ProxiesBaseCliente.h"
#include "link/VlmNettoyage.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "link/tests/EtapesNettoyageEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "storage/NetBaseClientServeurVLM.h"
#include "storage/NetFichierParametresVLM.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_InternetEvenement.h"
#include "tables/reference/TableTrv_RelationRessourceEleve.h"
#include "tables/teaching/TableTrv_Devoir.h"
#include "tables/teaching/TableTrv_Historique.h"
#include "tables/teaching/TableTrv_PeriodeNotation.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/teaching/TableTrv_Service.h"
#include "tables/teaching/TableTrv_Stage.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace NettoyageServeurSimuleTest {

using namespace std::chrono_literals;

// The generated base (small size, one seed), written once per run.
std::string BaseGeneree() {
  static std::string chemin;
  if (!chemin.empty()) return chemin;
  GenerateurBaseScolaire::PreparerProgramme();
  char modele[] = "/tmp/nettoyage-base-generee-XXXXXX";
  if (mkdtemp(modele) == nullptr) return std::string();
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 11;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  // The cleaning below counts on the tables the login fixture fills
  // (internships, guardians, staff) being empty.
  options.ComptesEssai = false;
  options.Sortie = DepuisUtf8(std::string(modele) + "/Generee.vlm");
  GenerateurBaseScolaire::Generer(options);
  chemin = VersUtf8(options.Sortie);
  return chemin;
}

// The client's base at rank 0: the product's school base, read from the
// file given.
class TInstanciateurNSS : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurNSS() : TObjetInterfacable(true), FPersonnalisation(new TPersonnalisationViraMelEssai()) {}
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
    return ChercherInterfaces<TInstanciateurNSS, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<TPersonnalisationViraMelEssai> FPersonnalisation;
};

// The wait screen: its texts, in order.
class TAttenteNSS : public TObjetInterfacable, public IProgression {
 public:
  TAttenteNSS() : TObjetInterfacable(true) {}
  void SetTitre(const Chaine& ATitre) override { Textes.push_back(VersUtf8(ATitre)); }
  void SetTotal(int32_t) override {}
  void Commencer() override {}
  void Avancer() override {}
  void Terminer() override {}
  std::vector<std::string> Textes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAttenteNSS, IProgression>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TIHMNSS : public TIHMGestionFichierJournal {
 public:
  IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t) override {
    Attente->Textes.push_back("attente " + VersUtf8(ATexte));
    return IPtr<IProgression>(static_cast<IProgression*>(Attente.get()));
  }
  IPtr<TAttenteNSS> Attente{new TAttenteNSS()};
};

// The texts of a run with no option on the pupils and, with AServices, every
// service deleted.
std::vector<std::string> TextesAttendus(bool AServices) {
  std::vector<std::string> textes = {"attente Traitement en cours ..."};
  const std::vector<std::string> etapes = EtapesNettoyageEssai::EtapesSansOption(AServices);
  textes.insert(textes.end(), etapes.begin(), etapes.end());
  return textes;
}

class NettoyageServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string generee = BaseGeneree();
    ASSERT_FALSE(generee.empty());
    char modele[] = "/tmp/nettoyage-serveur-simule-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
    // Both sides start from the same file, under names of their own: each
    // names its copy after its base.
    std::filesystem::copy_file(generee, FDossier + "/Client.vlm");
    std::filesystem::copy_file(generee, FDossier + "/Serveur.vlm");
    std::filesystem::create_directories(FDossier + "/copies");
    DeclarerOrdresEnregistrementBase();

    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    FAncienInstanciateur = liste->GetInstanciateurBase();
    FNetBase = liste->GetNetBase(0, IPtr<IInstanciateurBase>(new TInstanciateurNSS()));
    IPtr<IResultat> erreur;
    FNetBase->Ouvrir(DepuisUtf8(FDossier + "/Client.vlm"), {GOF_LectureSeule}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur && erreur->EstErreur()) << VersUtf8(erreur->GetMessage());
    FBase = static_cast<TBaseXiVlm*>(FNetBase->GetBaseXi());
    std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
    FAnciennesBases = bases;
    if (bases.empty()) bases.resize(1, nullptr);
    bases[0] = FBase;
    FAncienneCourante = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(0);

    FConnexion.Connecter(IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(FNetBase))),
                         {"--base", FDossier + "/Serveur.vlm", "--services-base"});
    FConnexion.RecupererListePropre();
    FNetBase->SetProxiesClients(new TProxiesServicesDistantsClientVLM(FConnexion.Interlocuteur.get(), FBase, FNetBase));
    DeclarerOperationsNettoyage();
  }

  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    if (FNetBase != nullptr) {
      FNetBase->SetProxiesClients(nullptr);
      if (FConnexion.Interlocuteur) FConnexion.Interlocuteur->SetContexteSerialisation(nullptr);
      FNetBase->FermerBase(false, 0, nullptr, 0);
      ListeNetBases::ListeNetBases()->FreeNetBase(0);
      BaseXiVlm::BasesXiVlm() = FAnciennesBases;
      Stockage::ChangerBaseCourante(FAncienneCourante);
    }
    ListeNetBases::ListeNetBases()->SetInstanciateurBase(FAncienInstanciateur);
    std::error_code erreur;
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier, erreur);
  }

  // The grading period with the most class-period relations: its ident, and
  // its label changed there to ALibelle and back here.
  uint32_t RenommerPeriode(const std::string& ALibelle) {
    TXiRelationPeriodeNotationClasse& relations = *FBase->XiRelationPeriodeNotationClasse();
    std::map<uint32_t, int32_t> nombres;
    for (uint32_t numero : Numeros(&relations)) {
      TypeRelationPeriodeNotationClasse relation;
      relations.LireArticle(numero, relation);
      ++nombres[relation.NumeroPeriodeNotation];
    }
    if (nombres.empty()) return 0;
    const uint32_t periode =
        std::max_element(nombres.begin(), nombres.end(), [](const auto& A, const auto& B) { return A.second < B.second; })
            ->first;
    TXiPeriodeNotation& periodes = *FBase->XiPeriodeNotation();
    const uint32_t ident = periodes.GetIdentDeNumero(periode);
    EXPECT_EQ(FConnexion.Serveur.Commande("libelleperiode " + std::to_string(ident) + " " + ALibelle), "OK");
    EXPECT_TRUE(TraiterMessagesJusqua([&] { return periodes.LibellePeriode(periode) == DepuisUtf8(ALibelle); }, 20s));
    return periode;
  }

  // Runs the cleaning with AOptions; its failures.
  IPtr<IResultat> Nettoyer(const TypeOptionsNettoyage& AOptions) {
    VlmNettoyage::Options() = AOptions;
    return VlmNettoyage::NettoyerBase(FNetBase, FIHM.get());
  }

  // The answer of ACommande. The server's own "ERREUR ordre" lines read
  // like an answer: they go to ALignes with every line up to the answer.
  std::string Commander(const std::string& ACommande, std::vector<std::string>& ALignes) {
    std::string reponse = FConnexion.Serveur.Commande(ACommande);
    while (reponse.rfind("ERREUR ordre ", 0) == 0) {
      ALignes.push_back(reponse);
      for (reponse = FConnexion.Serveur.AttendreLigne(""); !reponse.empty() && reponse != "OK" &&
                                                           reponse.rfind("ERREUR ", 0) != 0;
           reponse = FConnexion.Serveur.AttendreLigne(""))
        ALignes.push_back(reponse);
    }
    return reponse;
  }

  // The lines the server wrote since the last command, up to the answer of
  // a command of its own.
  std::vector<std::string> LignesServeur() {
    std::vector<std::string> lignes;
    if (Commander("lignes JOURFERIE", lignes) != "OK") return {"lignes refusé"};
    for (std::string ligne = FConnexion.Serveur.AttendreLigne("");
         !ligne.empty() && ligne.rfind("LIGNES JOURFERIE", 0) != 0; ligne = FConnexion.Serveur.AttendreLigne(""))
      lignes.push_back(ligne);
    return lignes;
  }

  // Both sides write their copy; the server compares them table by table:
  // the lines of the tables that differ, then the verdict.
  std::vector<std::string> ComparerCopies() {
    std::vector<std::string> resultat;
    std::vector<std::string> ignorees;
    if (Commander("enregistrer " + FDossier + "/copies", ignorees) != "OK") return {"enregistrer refusé"};
    std::string client, serveur;
    const bool ecrites = TraiterMessagesJusqua(
        [&] {
          for (const auto& entree : std::filesystem::directory_iterator(FDossier + "/copies")) {
            const std::string nom = entree.path().filename().string();
            if (nom.size() < 12 || nom.compare(nom.size() - 12, 12, "_MEMOIRE.SAV") != 0) continue;
            (nom.rfind("Client_", 0) == 0 ? client : serveur) = entree.path().string();
          }
          return !client.empty() && !serveur.empty();
        },
        60s);
    if (!ecrites) return {"copies manquantes"};
    // The client's copy is written once the server's has come back.
    TraiterMessagesJusqua([] { return false; }, 200ms);
    if (Commander("comparer " + client + " " + serveur, ignorees) != "OK") return {"comparer refusé"};
    for (std::string ligne = FConnexion.Serveur.AttendreLigne(""); !ligne.empty();
         ligne = FConnexion.Serveur.AttendreLigne("")) {
      if (ligne.rfind("DIFFERENCE ", 0) == 0 || ligne.rfind("ABSENTE ", 0) == 0) resultat.push_back(ligne);
      if (ligne.rfind("COMPARAISON ", 0) == 0) {
        resultat.push_back(ligne.substr(0, ligne.find(' ', 12)));
        break;
      }
    }
    return resultat;
  }

  static TDynArray<uint32_t> Numeros(const TXi* ATable) {
    TDynArray<uint32_t> numeros;
    ATable->GetNumerosArticles(numeros);
    return numeros;
  }
  static std::vector<std::string> Messages(const IPtr<IResultat>& AEchecs) {
    std::vector<std::string> messages;
    if (AEchecs)
      for (const IPtr<IResultat>& echec : AEchecs->GetResultats()) messages.push_back(VersUtf8(echec->GetMessage()));
    return messages;
  }
  static bool Contient(const std::vector<std::string>& ALignes, const std::string& APrefixe) {
    return std::any_of(ALignes.begin(), ALignes.end(),
                       [&](const std::string& L) { return L.rfind(APrefixe, 0) == 0; });
  }
  // The school-life closing dates of the relations of the period.
  std::set<int64_t> DatesClotureVS(uint32_t APeriode) {
    std::set<int64_t> dates;
    TXiRelationPeriodeNotationClasse& relations = *FBase->XiRelationPeriodeNotationClasse();
    for (uint32_t numero : Numeros(&relations)) {
      TypeRelationPeriodeNotationClasse relation;
      relations.LireArticle(numero, relation);
      if (relation.NumeroPeriodeNotation == APeriode) dates.insert(static_cast<int64_t>(relation.DateClotureVS));
    }
    return dates;
  }

  std::string FDossier;
  ConnexionServeurSimule::TConnexionServeurSimule FConnexion;
  IPtr<IInstanciateurBase> FAncienInstanciateur;
  TNetBase* FNetBase = nullptr;
  TBaseXiVlm* FBase = nullptr;
  std::vector<TBaseXiVlm*> FAnciennesBases;
  int32_t FAncienneCourante = 0;
  IPtr<TIHMNSS> FIHM{new TIHMNSS()};
};

TEST_F(NettoyageServeurSimule, SansOptionElevesEtServicesGardesCopiesEgales) {
  const uint32_t eleves = FBase->XiEleve()->NbArticles();
  const uint32_t services = FBase->XiService()->NbArticles();
  const uint32_t historiques = FBase->XiHistorique()->NbArticles();
  ASSERT_GT(eleves, 0u);
  ASSERT_GT(services, 0u);
  ASSERT_GT(FBase->XiRelationRessourceEleve()->NbArticles(), 0u);
  ASSERT_GT(FBase->XiDevoir()->NbArticles(), 0u);
  // Tables the generated base leaves empty: their services are never called.
  ASSERT_EQ(FBase->XiStage()->NbArticles(), 0u);
  ASSERT_EQ(FBase->XiInternetEvenement()->NbArticles(), 0u);
  const uint32_t annuelle = RenommerPeriode("Annuelle");
  ASSERT_NE(annuelle, 0u);
  LignesServeur();

  TypeOptionsNettoyage options;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  const IPtr<IResultat> echecs = Nettoyer(options);
  EXPECT_TRUE(Messages(echecs).empty()) << Messages(echecs).front();
  const std::vector<std::string> lignes = LignesServeur();

  std::vector<std::string> textes = TextesAttendus(false);
  EXPECT_EQ(FIHM->Attente->Textes, textes);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Suppression des correspondances"), 2);

  // The pupils stay, without their memberships; the services stay; nothing
  // is archived.
  EXPECT_EQ(FBase->XiEleve()->NbArticles(), eleves);
  EXPECT_EQ(FBase->XiRelationRessourceEleve()->NbArticles(), 0u);
  EXPECT_EQ(FBase->XiService()->NbArticles(), services);
  EXPECT_EQ(FBase->XiHistorique()->NbArticles(), historiques);
  EXPECT_EQ(FBase->XiDevoir()->NbArticles(), 0u);
  EXPECT_TRUE(Contient(lignes, "SERVICE IServiceEleve.TtTableauSurChangementAnneeScolaire "));
  EXPECT_TRUE(Contient(lignes, "SERVICE IServiceDevoir.SupprimerTableau "));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceHistorique."));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceService.Supprimer "));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceStage."));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceInternetEvenement."));
  // Every change came back as commands, each before its call's reply.
  EXPECT_TRUE(Contient(lignes, "NOTIFICATION MA:"));

  // The new year: its first date, and the relations of the period labelled
  // "Annuelle" closed on the year's date of kind 5.
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  EXPECT_EQ(static_cast<int64_t>(annee.GetPremiereDate()), static_cast<int64_t>(options.PremiereDate));
  const TDateTime dateAnnuelle = annee.GetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(5));
  EXPECT_NE(static_cast<int64_t>(dateAnnuelle), 0);
  EXPECT_EQ(DatesClotureVS(annuelle), std::set<int64_t>{static_cast<int64_t>(dateAnnuelle)});

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(NettoyageServeurSimule, TousLesServicesPrimentSurLesSousServices) {
  TXiService& services = *FBase->XiService();
  std::set<uint32_t> peres;
  for (uint32_t numero : Numeros(&services))
    if (services.NumeroServicePere(numero) == numero) peres.insert(services.GetIdentDeNumero(numero));
  ASSERT_FALSE(peres.empty());
  const uint32_t annuelle = RenommerPeriode("annuelle");
  ASSERT_NE(annuelle, 0u);
  LignesServeur();

  TypeOptionsNettoyage options;
  options.SupprimerTousLesServices = true;
  options.SupprimerTousLesSousServices = true;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  const IPtr<IResultat> echecs = Nettoyer(options);
  EXPECT_TRUE(Messages(echecs).empty()) << Messages(echecs).front();
  const std::vector<std::string> lignes = LignesServeur();

  EXPECT_EQ(FIHM->Attente->Textes, TextesAttendus(true));
  // Only the services that are their own parents were asked for; their
  // sub-services went with them.
  std::set<uint32_t> supprimes;
  for (const std::string& ligne : lignes)
    if (ligne.rfind("SERVICE IServiceService.Supprimer ", 0) == 0)
      supprimes.insert(static_cast<uint32_t>(std::stoul(ligne.substr(34))));
  EXPECT_EQ(supprimes, peres);
  EXPECT_EQ(services.NbArticles(), 0u);
  // A label that differs from "Annuelle" in case only gives the date 0.
  EXPECT_EQ(DatesClotureVS(annuelle), std::set<int64_t>{0});

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace NettoyageServeurSimuleTest
