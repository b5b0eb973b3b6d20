#pragma once
// A stand-in for the publication manager in tests and test servers: every
// operation answers from public fields (publication running, the spaces not
// published, the browser check, the settings) and starts nothing. A double
// derives from it and from TObjetInterfacable, overriding what it records.
#include <set>
#include <vector>

#include "http/ServicesApplicationServeurHttp.h"

class TGestionPublicationEssai : public IGestionPublicationServeurHttp {
 public:
  void Publier() override { Active = true; }
  void Arreter() override { Active = false; }
  void LibererClientCas(bool) override {}
  void PublierAutomatique(bool) override {}
  void SetBaseXi(TBaseXi* ABaseXi) override { BaseXi = ABaseXi; }
  void SetPublicationActive(bool AValeur) override { Active = AValeur; }
  bool GetPublicationActive() override { return Active; }
  TPublisherServeurHttp* GetPublisher() override { return nullptr; }
  void SetPort(const Chaine& AValeur) override { Port = AValeur; }
  Chaine GetPort() override { return Port; }
  Chaine GetAdresse() override { return Adresse; }
  void SetPublicationAutomatique(bool AValeur) override { Automatique = AValeur; }
  bool GetPublicationAutomatique() override { return Automatique; }
  void SetAccesSupport(bool AValeur) override { AccesSupport = AValeur; }
  bool GetAccesSupport() override { return AccesSupport; }
  void SetControleNavigateur(bool AValeur) override { ControleNavigateur = AValeur; }
  bool GetControleNavigateur() override { return ControleNavigateur; }
  void SetCompression(bool AValeur) override { Compression = AValeur; }
  bool GetCompression() override { return Compression; }
  void SetKeepAlive(bool AValeur) override { KeepAlive = AValeur; }
  bool GetKeepAlive() override { return KeepAlive; }
  bool EspaceAutorise(TypeGenreEspace) override { return true; }
  bool EspacePublie(TypeGenreEspace AGenreEspace) override { return !NonPublies.count(AGenreEspace); }
  void SetEspacePublie(TypeGenreEspace AGenreEspace, bool APublie) override {
    if (APublie)
      NonPublies.erase(AGenreEspace);
    else
      NonPublies.insert(AGenreEspace);
  }
  int32_t NombreEspacesPublies() override {
    int32_t nombre = 0;
    for (int espace : {1, 2, 3, 4, 5, 13})
      if (EspacePublie(static_cast<TypeGenreEspace>(espace))) ++nombre;
    return nombre;
  }
  TypeGenreEspace EspaceUniquePublie() override {
    if (NombreEspacesPublies() != 1) return static_cast<TypeGenreEspace>(0);
    for (int espace : {1, 2, 3, 4, 5, 13})
      if (EspacePublie(static_cast<TypeGenreEspace>(espace))) return static_cast<TypeGenreEspace>(espace);
    return static_cast<TypeGenreEspace>(0);
  }
  int32_t NombreGenresEspaces() override { return 14; }
  Chaine NomPageEspace(TypeGenreEspace) override { return Chaine(); }
  void SetDureeQuarantaineIPSuspecte(int32_t AValeur) override { DureeQuarantaine = AValeur; }
  int32_t GetDureeQuarantaineIPSuspecte() override { return DureeQuarantaine; }
  void SetQuarantaineIPSuspecte(bool AValeur) override { Quarantaine = AValeur; }
  bool GetQuarantaineIPSuspecte() override { return Quarantaine; }
  void SetNbrTentativesAvantBlacklist(int32_t AValeur) override { Tentatives = AValeur; }
  int32_t GetNbrTentativesAvantBlacklist() override { return Tentatives; }
  void SetQuarantaineProxySuspect(bool AValeur) override { QuarantaineProxy = AValeur; }
  bool GetQuarantaineProxySuspect() override { return QuarantaineProxy; }
  void SetConserverFichierSaisie(bool AValeur) override { ConserverFichierSaisie = AValeur; }
  bool GetConserverFichierSaisie() override { return ConserverFichierSaisie; }
  std::vector<Chaine> ListeIPAdressesPrivilegiees() override { return Privilegiees; }
  int32_t AjouterIPAdressePrivilegiee(const Chaine& AAdresse) override {
    Privilegiees.push_back(AAdresse);
    return static_cast<int32_t>(Privilegiees.size()) - 1;
  }
  void SupprimerIPAdressePrivilegiee(const Chaine&) override {}
  int32_t ModifierIPAdressePrivilegiee(const Chaine&, const Chaine&) override { return -1; }
  void TrierIPAdressesPrivilegiees() override {}
  TClientCas* GetClientCas() override { return nullptr; }

  bool Active = true;
  std::set<int> NonPublies;
  TBaseXi* BaseXi = nullptr;
  Chaine Port = u"80";
  Chaine Adresse = u"0.0.0.0";
  bool Automatique = false;
  bool AccesSupport = false;
  bool ControleNavigateur = true;
  bool Compression = true;
  bool KeepAlive = false;
  int32_t DureeQuarantaine = 0;
  bool Quarantaine = true;
  int32_t Tentatives = 4;
  bool QuarantaineProxy = true;
  bool ConserverFichierSaisie = false;
  std::vector<Chaine> Privilegiees;

 protected:
  ~TGestionPublicationEssai() = default;
};
