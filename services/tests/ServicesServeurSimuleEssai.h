#pragma once
// The fixture of the local services' tests on the real path: the simulated
// main server serves a generated base with the program's local services
// (--services-base), and the client's copy of that base gets the published
// base's remote list, as the web server's base instanciator gives it, with
// the program's factory of local services registered as at its start. Calls
// through the proxies run on the server, whose changes come back before each
// reply.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/Publisher.h"
#include "foundation/TraceSimple.h"
#include "link/ProxiesBaseCliente.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Conversions.h"
#include "platform/TableauDynamique.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/tests/ReferencesInvalidesEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"

// A subscriber of the base's publisher that keeps the path of each
// announcement it receives, its elements joined by "/".
class TAbonneCheminsEssai {
 public:
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
    std::string chemin;
    for (const Chaine& element : ASuffixe) chemin += (chemin.empty() ? "" : "/") + VersUtf8(element);
    Recus.push_back(chemin);
  }
  std::vector<std::string> Recus;
};

class ServicesServeurSimuleEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    FCopies.Ouvrir(5, true);
    if (HasFatalFailure()) return;
    FBase = FCopies.Base;
    AvantListe();
    if (HasFatalFailure()) return;
    // The published base's list, the program's factory registered as at its
    // start.
    TFabriqueServicesLocauxClient::Enregistrer();
    FListe = new TProxiesServicesDistantsServeurHttpVLM(FConnexion.Interlocuteur.get(), FBase, FCopies.NetBase);
    FCopies.NetBase->SetProxiesClients(FListe);
  }

  // What a test tells the server before the client's list asks for its
  // proxies (a command that changes what it announces, for instance).
  virtual void AvantListe() {}

  void TearDown() override {
    TFabriqueServicesLocauxClient::Retirer();
    FCopies.Fermer();
  }

  // The server's lines since the last call.
  std::vector<std::string> LignesServeur() { return FCopies.LignesServeur(); }
  std::vector<std::string> ComparerCopies() { return FCopies.ComparerCopies(); }

  // A change of the row of ident AIdent of ATable in a notification line
  // (the stored tables are named alike on both sides).
  bool Notifie(const std::vector<std::string>& ALignes, const TXi* ATable, uint8_t AGenre, uint32_t AIdent) const {
    std::string nom;
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) nom = VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    const std::string motif = " MA:" + nom + ":" + std::to_string(AGenre) + ":" + std::to_string(AIdent);
    for (const std::string& ligne : CopiesServeurSimule::Debutant(ALignes, "NOTIFICATION MA:"))
      for (size_t p = ligne.find(motif); !nom.empty() && p != std::string::npos; p = ligne.find(motif, p + 1))
        if (p + motif.size() == ligne.size() || ligne[p + motif.size()] == ' ') return true;
    return false;
  }

  // Whether each ident of AIdents is notified as a change of that kind
  // (rows deleted meanwhile included).
  bool TousNotifies(const std::vector<std::string>& ALignes, const TXi* ATable, uint8_t AGenre,
                    const std::set<uint32_t>& AIdents) const {
    for (const uint32_t ident : AIdents)
      if (!Notifie(ALignes, ATable, AGenre, ident)) return false;
    return true;
  }

  // The service I of the published base's list.
  template <class I>
  IPtr<I> Service() const {
    return ServicesInvocables::Service<I>(FListe);
  }

  // Every stored table of the client's copy: its rows' idents.
  std::map<std::string, std::set<uint32_t>> IdentsDesTables() const {
    std::map<std::string, std::set<uint32_t>> tables;
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i) {
      auto* table = dynamic_cast<TXiClientServeur_*>(FCopies.NetBase->GetNetXi(i)->GetXi());
      if (table == nullptr) continue;
      std::set<uint32_t>& idents = tables[VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom())];
      TDynArray<uint32_t> numeros;
      table->GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) idents.insert(table->GetIdentDeNumero(numero));
    }
    return tables;
  }

  // The rows of every stored table of the client's copy whose references do
  // not all hold, as "table:ident".
  std::set<std::string> LignesAReferencesInvalides() const {
    std::set<std::string> lignes;
    PourChaqueLigneAReferencesInvalides(*FCopies.NetBase, [&](TXiClientServeur_& ATable, uint32_t ANumero) {
      lignes.insert(VersUtf8(ATable.ClassName()) + ":" + std::to_string(ATable.GetIdentDeNumero(ANumero)));
    });
    return lignes;
  }

  // A teacher of the fixture: its number in the client's copy.
  uint32_t Professeur() const {
    TDynArray<uint32_t> numeros;
    FBase->XiProfesseur()->GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }

  // The class of that name in the client's copy; 0 when none is.
  uint32_t Classe(const Chaine& ANom) const {
    TDynArray<uint32_t> numeros;
    FBase->XiClasse()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeClasse ligne;
      if (FBase->XiClasse()->TryLireArticle(numero, ligne) && ligne.Nom == ANom) return numero;
    }
    return 0;
  }

  // ESSAI.ELEVE, the login fixture's pupil: his number in the client's
  // copy; 0 when none is.
  uint32_t EleveEssai() const {
    TDynArray<uint32_t> eleves;
    FBase->XiEleve()->GetNumerosArticles(eleves);
    for (const uint32_t eleve : eleves) {
      TypeEleve ligne;
      FBase->XiEleve()->LireArticle(eleve, ligne);
      TypeAuthentifiant login;
      if (FBase->XiAuthentifiant()->TryLireArticle(ligne.NumeroAuthentifiant, login) &&
          login.Login.GetLogin() == u"ESSAI.ELEVE")
        return eleve;
    }
    return 0;
  }

  // The lines of the "DebugME" trace (where the call wrappers write what
  // failed) written while AAppels runs: the trace as the link's client made
  // it (inactive), or one of the test's own, active meanwhile and emptied
  // after.
  std::vector<std::string> LignesTraceDebugME(const std::function<void()>& AAppels) {
    std::unique_ptr<TTraceSimple> propre;
    TTraceSimple* trace = TTraceSimple::Trouver(u"DebugME");
    if (trace == nullptr) {
      propre =
          std::make_unique<TTraceSimple>(u"DebugME", false, 1, false, DepuisUtf8(FCopies.Dossier + "/DebugME.log"));
      trace = propre.get();
    }
    trace->Effacer();
    trace->Activer(1);
    AAppels();
    trace->Desactiver();
    std::vector<std::string> lignes;
    std::ifstream lecture(VersUtf8(trace->GetNomFichier()));
    for (std::string ligne; std::getline(lecture, ligne);) lignes.push_back(ligne);
    lecture.close();
    trace->Effacer();
    return lignes;
  }

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  ConnexionServeurSimule::TConnexionServeurSimule& FConnexion = FCopies.Connexion;
  TBaseXiVlm* FBase = nullptr;
  TListeProxiesServicesInvocables* FListe = nullptr;
};

// The same, the server keeping the external files of the served base under
// a folder of its own (--fichiers), empty at start and removed afterwards:
// the files the program's services make there land in it.
class ServicesServeurSimuleFichiersEssai : public ServicesServeurSimuleEssai {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/mk-fichiers-serveur-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FFichiers = modele;
    FCopies.ArgumentsServeur = {"--fichiers", FFichiers.string()};
    ServicesServeurSimuleEssai::SetUp();
  }
  void TearDown() override {
    ServicesServeurSimuleEssai::TearDown();
    std::error_code erreur;
    std::filesystem::remove_all(FFichiers, erreur);
  }

  // The server's stored files, as paths relative to its folder.
  std::set<std::string> FichiersServeur() const {
    std::set<std::string> fichiers;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(FFichiers))
      if (entree.is_regular_file())
        fichiers.insert(std::filesystem::relative(entree.path(), FFichiers).generic_string());
    return fichiers;
  }

  // How many file rows of that kind the client's copy holds.
  uint32_t FichiersDeGenre(uint32_t AGenre) const {
    TypeListeCardinal fichiers;
    FBase->XiFichierExterne()->GetFichiersDeGenre(AGenre, fichiers);
    return static_cast<uint32_t>(fichiers.Count());
  }

  std::filesystem::path FFichiers;
};
