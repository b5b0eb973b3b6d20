#pragma once
// The four address lists the blacklist consults: privileged addresses (never
// refused), forbidden proxies (always refused), proxies allowed to relay CAS
// requests, and trusted sources of the X-Forwarded-For header. Each list
// holds its addresses in memory, fills them from its source when created
// (and when asked again) and answers whether a client belongs to it.
// Two lists come from the settings (publication, ENT), two from text files
// beside the program, read once. Nothing is ever written back.
// Main thread only; no lock.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Classe.h"
#include "platform/Texte.h"

struct TypeClientBlackList;

class THTTPGestionAdressesAvecPrivilege : public TObject {
  MK_CLASSE(THTTPGestionAdressesAvecPrivilege);

 public:
  // Stores the name; a subclass reads its source (LireAdressesAvecPrivilege)
  // at the end of its own constructor, once it can.
  explicit THTTPGestionAdressesAvecPrivilege(const Chaine& ANomFichier);
  ~THTTPGestionAdressesAvecPrivilege() override;
  THTTPGestionAdressesAvecPrivilege(const THTTPGestionAdressesAvecPrivilege&) = delete;
  THTTPGestionAdressesAvecPrivilege& operator=(const THTTPGestionAdressesAvecPrivilege&) = delete;

  // Fills the list from its source.
  virtual void LireAdressesAvecPrivilege() = 0;
  // Would write the list back: the lists are never written, so nothing.
  virtual void EcrireAdressesAvecPrivilege();

  // The client's peer address (not what X-Forwarded-For says) is listed.
  bool EstUneAdresseAvecPrivilege(const TypeClientBlackList& AClient) const;
  // One entry equals the address, ignoring case.
  bool Contient(ChaineVue AAdresse) const;
  // Appends the address (duplicates kept); with AEcritureFichier, then
  // writes the list back.
  void AjouterAdressesAvecPrivilege(const Chaine& AAdresse, bool AEcritureFichier);
  void EffacerToutesLesAdressesAvecPrivilege();

  const Chaine& NomFichier() const { return FNomFichier; }
  // In the order they were added.
  const std::vector<Chaine>& Adresses() const { return FAdresses; }

 protected:
  // The program's folder followed by the file name.
  Chaine CheminFichier() const;
  // Every line of the file, as read (no trimming; an empty line is an
  // empty entry), appended in file order; nothing when there is no file.
  void AjouterLignesDuFichier();

 private:
  Chaine FNomFichier;
  // The entries in order, and how many of each (upper-cased) are held, so
  // that a request's membership test costs one lookup.
  std::vector<Chaine> FAdresses;
  std::unordered_map<Chaine, int32_t> FCompte;
};

// Where a settings list takes its addresses: the settings object registered
// in the program-wide registry, asked at each reading (empty when none is
// registered).
using TSourceAdressesAvecPrivilege = std::function<std::vector<Chaine>()>;

// The privileged addresses of the publication settings ("IP" under
// "IPPRIVILEGIEES" of "SECURITE" in "PARAMETRESPUBLICATION").
class THTTPAdressesPrivilegiees : public THTTPGestionAdressesAvecPrivilege {
  MK_CLASSE(THTTPAdressesPrivilegiees);

 public:
  // ASource: nil reads the registered publication settings.
  explicit THTTPAdressesPrivilegiees(const Chaine& ANomFichier, TSourceAdressesAvecPrivilege ASource = nullptr);
  // Empties the list, then appends the settings' addresses in order.
  void LireAdressesAvecPrivilege() override;

 private:
  TSourceAdressesAvecPrivilege FSource;
};

// The proxies allowed to relay CAS requests, from the ENT settings ("IP"
// under "IPSAUTORISEES" of "AVECCAS").
class THTTPAdressesProxyCASAutorisees : public THTTPGestionAdressesAvecPrivilege {
  MK_CLASSE(THTTPAdressesProxyCASAutorisees);

 public:
  // ASource: nil reads the registered ENT settings.
  explicit THTTPAdressesProxyCASAutorisees(const Chaine& ANomFichier, TSourceAdressesAvecPrivilege ASource = nullptr);
  void LireAdressesAvecPrivilege() override;

 private:
  TSourceAdressesAvecPrivilege FSource;
};

// The trusted sources of X-Forwarded-For, one per line of their file.
class THTTPAdressesXForwardedFor : public THTTPGestionAdressesAvecPrivilege {
  MK_CLASSE(THTTPAdressesXForwardedFor);

 public:
  explicit THTTPAdressesXForwardedFor(const Chaine& ANomFichier);
  void LireAdressesAvecPrivilege() override;
  // The client's proxy chain (the X-Forwarded-For entries after the first,
  // then the peer; the peer alone) is listed as a whole text.
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList& AClient) const;
  // Every address of every listed chain, as the HTTP engine takes its
  // trusted proxies ("a;b"): the proxies whose X-Forwarded-For the program
  // believes. Pieces that are no IPv4 address are left out.
  Chaine ProxysDeConfiance() const;
};

// The forbidden proxies, one per line of their file.
class THTTPAdressesProxyInterdit : public THTTPGestionAdressesAvecPrivilege {
  MK_CLASSE(THTTPAdressesProxyInterdit);

 public:
  explicit THTTPAdressesProxyInterdit(const Chaine& ANomFichier);
  void LireAdressesAvecPrivilege() override;
};
