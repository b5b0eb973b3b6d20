#pragma once
// What the tests of the domain layer's calls through the services share:
// stand-in services registered in a base's list of service proxies, which
// note every call as a short text in one journal (in the order made) and,
// where a caller needs the effect, apply it to the base's tables as the
// real services would; a mode in which every call raises after being
// noted, and one in which the array operations answer an error result; and
// event journals registered program-wide that keep their events as texts.
//
//   TServicesDomaineEssai services(base.Base);
//   ... ServiceTrv_Eleve::ModifierIdPrv(3, 7) ...
//   EXPECT_EQ(services.Appels(), (std::vector<std::string>{"Eleve.ModifierIdPrv 3 7"}));
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "shell/I_JournalEvenements.h"

class TBaseXiTrv;

// How the stand-ins answer.
enum class TypeReponseServiceEssai : uint8_t {
  Normale,
  // Every call raises Exception "refusé" once noted.
  Exception,
  // The array operations answer an error result (and change nothing); the
  // others act normally.
  ResultatErreur,
};

struct TJournalServicesEssai {
  std::vector<std::string> Appels;
  TypeReponseServiceEssai Reponse = TypeReponseServiceEssai::Normale;
  // The calls whose text is here raise, whatever the mode.
  std::set<std::string> Refus;
};

// "[3,5]".
std::string TexteTableauEssai(TOpenArray<uint32_t> ANumeros);

// The stand-ins of the pupils', exam-certificate records', memberships',
// guardians', departments', towns', teaching services', classes' and groups'
// interfaces, registered in ABase's
// list for the object's life (the base's list is put back to nil after).
// The memberships' and guardians' deletions and date changes, and the
// creations of departments, towns and records, are applied to ABase.
class TServicesDomaineEssai {
 public:
  explicit TServicesDomaineEssai(TBaseXiTrv* ABase);
  ~TServicesDomaineEssai();
  TServicesDomaineEssai(const TServicesDomaineEssai&) = delete;
  TServicesDomaineEssai& operator=(const TServicesDomaineEssai&) = delete;

  std::vector<std::string> Appels() const { return Journal.Appels; }

  TListeProxiesServicesInvocables Liste;
  TJournalServicesEssai Journal;

 private:
  TBaseXiTrv* FBase;
};

// The program's event journals for the object's life; each event as
// "category|priority|description|detail".
class TJournauxDomaineEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxDomaineEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override;
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}

  std::vector<std::string> Lignes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TJournauxDomaineInscrits {
 public:
  TJournauxDomaineInscrits();
  ~TJournauxDomaineInscrits();
  TJournauxDomaineInscrits(const TJournauxDomaineInscrits&) = delete;
  TJournauxDomaineInscrits& operator=(const TJournauxDomaineInscrits&) = delete;

  std::vector<std::string> Lignes() const { return Journaux->Lignes; }

  IPtr<TJournauxDomaineEssai> Journaux;
};
