#pragma once
// Allowed IPv4 address ranges of a request handler, read from texts such as
// "127.0.0.1" or "10.0.0.1-10.0.0.254;192.168.1.1". Addresses compare as
// unsigned 32-bit numbers, the first dotted number most significant, so a
// range may cross 128.0.0.0. A bound that did not parse is absent, and a
// range with an absent bound contains nothing. Main thread only.
#include <memory>
#include <vector>

#include "link/IPAddress.h"

class TPlageAdressesIp {
 public:
  TPlageAdressesIp() = default;
  // Both bounds become copies of AAdresse.
  bool Initialiser(const TIPAddress& AAdresse);
  bool Initialiser(const TIPAddress& ADebut, const TIPAddress& AFin);
  // "start-end" (split at the first "-") or a single address for both
  // bounds; true when both bounds parsed.
  bool Initialiser(ChaineVue ATexte);
  // The single address when both bounds are equal, "start-end" otherwise,
  // and two double quotes when a bound is absent.
  Chaine EnChaine() const;
  bool Contient(const TIPAddress* AAdresse) const;

  const TIPAddress* Debut() const { return FDebut.get(); }
  const TIPAddress* Fin() const { return FFin.get(); }

 private:
  std::unique_ptr<TIPAddress> FDebut;
  std::unique_ptr<TIPAddress> FFin;
};

class TPlagesAdressesIp {
 public:
  TPlagesAdressesIp() = default;
  // Empties the list, then adds one range per ";"-separated piece (the rest
  // after each ";" trimmed). Once a piece fails, the later ones are added as
  // empty ranges without being read. True when every piece parsed (an empty
  // text: an empty list).
  bool Initialiser(ChaineVue ATexte);
  void Ajouter(std::unique_ptr<TPlageAdressesIp> APlage);
  void Vider();
  // Each range's text followed by ";", the last one included.
  Chaine EnChaine() const;
  bool Contient(const TIPAddress* AAdresse) const;
  size_t Nombre() const { return FPlages.size(); }
  const TPlageAdressesIp& Plage(size_t AIndice) const { return *FPlages[AIndice]; }

 private:
  std::vector<std::unique_ptr<TPlageAdressesIp>> FPlages;
};
